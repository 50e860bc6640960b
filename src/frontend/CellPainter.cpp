#include "frontend/CellPainter.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace amort::frontend {

namespace {

// The lines one under the other at the given width, as the style lays an item's text out; the
// height they take.
qreal LayOut(QTextLayout& layout, int width) {
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

// Whether the style would draw every line whole, shortening none and leaving none out.
bool DrawnWhole(const QTextLayout& layout, const QRect& room, int top) {
    qreal height = 0;
    const int lines = layout.lineCount();
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        height += line.height();
        if (height + top <= room.top() || line.naturalTextWidth() > room.width()) return false;
        if (i + 1 < lines) {
            // The style shortens a line when less than half of the next one shows, and stops
            // at a line that reaches the bottom.
            const int next = static_cast<int>(height + layout.lineAt(i + 1).height() / 2);
            if (next + top > room.height() + room.top() || height + top >= room.bottom()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyleOptionViewItem::ViewItemFeatures plain =
        QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::Alternate;
    const bool special =
        (item.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing)) ||
        (item.features & ~plain) || item.backgroundBrush.style() != Qt::NoBrush;
    const QWidget* view = item.widget;
    if (special || view == nullptr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (item.text.isEmpty()) return;

    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect room = item.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(item.direction);
    textOption.setAlignment(QStyle::visualAlignment(item.direction, item.displayAlignment));
    QTextLayout layout(item.text, item.font);
    layout.setTextOption(textOption);
    LayOut(layout, room.width());
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, item.displayAlignment,
                                             layout.boundingRect().size().toSize(), room);
    if (!DrawnWhole(layout, room, placed.top())) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QPalette::ColorGroup group =
        (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    painter->save();
    painter->setClipRect(item.rect);
    painter->setPen(item.palette.color(group, QPalette::Text));
    layout.draw(painter, QPointF(room.x(), placed.top()));
    painter->restore();
}

}  // namespace amort::frontend
