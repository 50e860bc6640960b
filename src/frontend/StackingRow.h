#pragma once

#include <QBoxLayout>

namespace amort::frontend {

// The layout of a row of the model inside the page (the export and print buttons): its items go
// side by side when the width it is given holds them, and one under the other when it does not.
// A narrow phone stacks them rather than the row widening the page beyond the screen; its
// minimum width is its widest item's.
class StackingRow : public QBoxLayout {
public:
    StackingRow(QWidget* parent, int spacing);

    // Whether the items go side by side at `width`: their minimum widths fit in it.
    bool SideBySide(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The shown items.
    QList<QLayoutItem*> Items() const;
    int Gaps() const;
};

}  // namespace amort::frontend
