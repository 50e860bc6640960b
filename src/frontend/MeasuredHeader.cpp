#include "frontend/MeasuredHeader.h"

#include <QEvent>

namespace amort::frontend {

MeasuredHeader::MeasuredHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void MeasuredHeader::setModel(QAbstractItemModel* model) {
    Forget();
    QHeaderView::setModel(model);
    if (model == nullptr) return;
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { Forget(); });
    QObject::connect(model, &QAbstractItemModel::modelReset, this, [this] { Forget(); });
    QObject::connect(model, &QAbstractItemModel::columnsInserted, this, [this] { Forget(); });
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { Forget(); });
}

QSize MeasuredHeader::sectionSizeFromContents(int logicalIndex) const {
    if (logicalIndex < 0) return QHeaderView::sectionSizeFromContents(logicalIndex);
    const auto at = static_cast<std::size_t>(logicalIndex);
    if (at >= measured_.size()) measured_.resize(at + 1);
    if (!measured_[at]) measured_[at] = QHeaderView::sectionSizeFromContents(logicalIndex);
    return *measured_[at];
}

bool MeasuredHeader::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::Polish:
            Forget();
            break;
        default:
            break;
    }
    return QHeaderView::event(event);
}

}  // namespace amort::frontend
