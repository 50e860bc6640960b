#include "frontend/StackingRow.h"

#include <algorithm>

namespace amort::frontend {

namespace {

int HeightOf(const QLayoutItem& item, int width) {
    return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
}

}  // namespace

StackingRow::StackingRow(QWidget* parent, int spacing)
    : QBoxLayout(QBoxLayout::LeftToRight, parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
}

QList<QLayoutItem*> StackingRow::Items() const {
    QList<QLayoutItem*> items;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (item != nullptr && !item->isEmpty()) items.append(item);
    }
    return items;
}

int StackingRow::Gaps() const {
    return static_cast<int>(std::max<qsizetype>(0, Items().size() - 1)) * std::max(0, spacing());
}

bool StackingRow::SideBySide(int width) const {
    // The spaces between may come out of the items, as a plain row squeezes them: a button's
    // own margins hide that much.
    int needed = 0;
    for (const QLayoutItem* item : Items()) needed += item->minimumSize().width();
    return needed <= width;
}

int StackingRow::heightForWidth(int width) const {
    int height = 0;
    if (SideBySide(width)) {
        // Each item gets at least its minimum width; the tallest one sets the row's height.
        for (const QLayoutItem* item : Items()) {
            height = std::max(height, HeightOf(*item, item->minimumSize().width()));
        }
        return height;
    }
    for (const QLayoutItem* item : Items()) height += HeightOf(*item, width);
    return height + Gaps();
}

QSize StackingRow::sizeHint() const {
    int width = Gaps();
    for (const QLayoutItem* item : Items()) width += item->sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize StackingRow::minimumSize() const {
    int width = 0;
    for (const QLayoutItem* item : Items()) width = std::max(width, item->minimumSize().width());
    return {width, heightForWidth(width)};
}

void StackingRow::setGeometry(const QRect& rect) {
    const Direction wanted = SideBySide(rect.width()) ? LeftToRight : TopToBottom;
    if (direction() != wanted) setDirection(wanted);
    QBoxLayout::setGeometry(rect);
}

}  // namespace amort::frontend
