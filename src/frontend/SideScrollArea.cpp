#include "frontend/SideScrollArea.h"

#include <QEvent>
#include <QScrollBar>
#include <algorithm>

namespace amort::frontend {

SideScrollArea::SideScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int SideScrollArea::heightForWidth(int width) const {
    const QWidget* content = widget();
    if (content == nullptr) return 0;
    const int frame = 2 * frameWidth();
    const int inner = std::max(0, width - frame);
    const int needed = content->minimumSizeHint().width();
    const int laidOut = std::max(inner, needed);
    int height = content->hasHeightForWidth() ? content->heightForWidth(laidOut)
                                              : content->sizeHint().height();
    if (height < 0) height = content->sizeHint().height();
    if (needed > inner) height += horizontalScrollBar()->sizeHint().height();
    return height + frame;
}

QSize SideScrollArea::sizeHint() const {
    const QWidget* content = widget();
    const int width = content == nullptr ? 0 : content->sizeHint().width() + 2 * frameWidth();
    return QSize(width, heightForWidth(width));
}

QSize SideScrollArea::minimumSizeHint() const {
    // Narrow: what does not fit scrolls sideways. As tall as the content at the present width.
    return QSize(48, heightForWidth(std::max(width(), 48)));
}

bool SideScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void SideScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // A new width may wrap the text inside to another height.
    updateGeometry();
}

}  // namespace amort::frontend
