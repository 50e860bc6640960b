#include "frontend/Accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "frontend/CellPress.h"

namespace amort::frontend {

namespace {

constexpr const char* kRoleProperty = "accessibleRole";

// A widget of ours as a screen reader sees it: its children are its shown child widgets only.
class ShownChildren : public QAccessibleWidget {
public:
    ShownChildren(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            if (const auto* label = dynamic_cast<const QLabel*>(widget())) text = label->text();
        }
        return text;
    }

private:
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !child->isHidden()) shown.append(child);
        }
        return shown;
    }
};

// A label pressed like a button (CellPress.h): a button a screen reader can press.
class PressableLabel : public ShownChildren {
public:
    explicit PressableLabel(QWidget* label) : ShownChildren(label, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList(pressAction()) + ShownChildren::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            PressLabel(*widget());
        } else {
            ShownChildren::doAction(action);
        }
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid()) {
        const auto asked = static_cast<QAccessible::Role>(role.toInt());
        if (asked == QAccessible::Button && qobject_cast<QLabel*>(widget) != nullptr) {
            return new PressableLabel(widget);
        }
        return new ShownChildren(widget, asked);
    }
    // Plain containers (panels, pages, the advert's views; the window asks for its role above);
    // the metaobject walk reaches these names for our own subclasses of them too.
    if (className == QLatin1String("QWidget") || className == QLatin1String("QFrame")) {
        return new ShownChildren(widget, QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(Factory);  // a second install of the same factory is ignored
}

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

void AnnounceChange(QWidget& label, bool alert) {
    if (!label.isVisible()) return;  // showing it is announced by itself
    QAccessibleEvent changed(&label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    if (alert) {
        QAccessibleEvent event(&label, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace amort::frontend
