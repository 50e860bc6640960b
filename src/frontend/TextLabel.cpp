#include "frontend/TextLabel.h"

#include <QEvent>

namespace amort::frontend {

int TextLabel::heightForWidth(int width) const {
    if (width == last_.width && text() == last_.text && font() == last_.font &&
        contentsMargins() == last_.margins) {
        return last_.height;
    }
    last_ = {width, text(), font(), contentsMargins(), QLabel::heightForWidth(width)};
    return last_.height;
}

bool TextLabel::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::Polish:
        case QEvent::ContentsRectChange:
        case QEvent::LayoutDirectionChange:
            last_.width = -1;
            break;
        default:
            break;
    }
    return QLabel::event(event);
}

}  // namespace amort::frontend
