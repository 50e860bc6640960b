#pragma once

#include <QStyledItemDelegate>

namespace amort::frontend {

// Draws a table's cells as the style draws an item of a view, text alone, laying each text out
// once. Through the style each cell was laid out twice (once to see whether it must be
// shortened, once to draw it) and went through the style sheet's rules for the item. A table's
// cells always fit (the view is measured from them): a cell that would not, and a chosen or
// focused one, is drawn by the style itself.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace amort::frontend
