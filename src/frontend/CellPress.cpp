#include "frontend/CellPress.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace amort::frontend {

namespace {

class PressFilter : public QObject {
public:
    PressFilter(QObject* parent, std::function<void()> press)
        : QObject(parent), press_(std::move(press)) {}
    void Press() const { press_(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            auto* label = static_cast<QWidget*>(watched);
            if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->pos())) {
                press_();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                press_();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> press_;
};

}  // namespace

void MakePressable(QLabel* label, std::function<void()> press) {
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
    label->installEventFilter(new PressFilter(label, std::move(press)));
}

bool PressLabel(QWidget& label) {
    for (QObject* child : label.children()) {
        if (const auto* filter = dynamic_cast<const PressFilter*>(child)) {
            filter->Press();
            return true;
        }
    }
    return false;
}

}  // namespace amort::frontend
