#pragma once

#include <QHeaderView>
#include <QSize>
#include <optional>
#include <vector>

namespace amort::frontend {

// A table's column header that measures each section's title once. The view asks for the
// header's size hint at every change of its geometry, and each answer measured every title
// again through the style sheet; a title is measured again only when it, the font or the style
// changes.
class MeasuredHeader : public QHeaderView {
public:
    explicit MeasuredHeader(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;

private:
    void Forget() { measured_.clear(); }

    mutable std::vector<std::optional<QSize>> measured_;
};

}  // namespace amort::frontend
