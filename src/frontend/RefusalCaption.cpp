#include "frontend/RefusalCaption.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>

#include "frontend/Accessibility.h"

namespace amort::frontend {

RefusalCaption::RefusalCaption(QLineEdit& field, QWidget* parent) : QLabel(parent), field_(field) {
    setObjectName(field.objectName() + QStringLiteral(".refus"));
    setProperty("role", "refusal");
    // Read out as an alert as soon as it shows.
    SetAccessibleRole(*this, QAccessible::AlertMessage);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    hide();
    field_.installEventFilter(this);
    QObject::connect(&field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.isEmpty()) Clear();
    });
}

void RefusalCaption::Show(const std::string& reason) {
    const QString text = QString::fromStdString(reason);
    const bool news = isHidden() || this->text() != text;
    setText(text);
    show();
    Outline(true);
    if (news) {
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void RefusalCaption::Clear() {
    if (isHidden()) return;
    hide();
    Outline(false);
}

void RefusalCaption::Outline(bool refused) {
    if (field_.property("refused").toBool() == refused) return;
    field_.setProperty("refused", refused);
    // A dynamic property takes effect in the style sheet only once the widget is polished again.
    field_.style()->unpolish(&field_);
    field_.style()->polish(&field_);
}

bool RefusalCaption::eventFilter(QObject* watched, QEvent* event) {
    // A context menu or another window taking the keyboard is not the student leaving the field.
    if (watched == &field_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) Clear();
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace amort::frontend
