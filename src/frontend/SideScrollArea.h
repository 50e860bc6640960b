#pragma once

#include <QScrollArea>

namespace amort::frontend {

// A scroll area inside a scrolling page: the page scrolls up and down, this one only sideways,
// for content wider than the screen (a table of six columns). Its height is its content's at the
// width it is given, so wrapped text inside shows whole, and it never forces the page wider
// than the screen.
class SideScrollArea : public QScrollArea {
public:
    explicit SideScrollArea(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace amort::frontend
