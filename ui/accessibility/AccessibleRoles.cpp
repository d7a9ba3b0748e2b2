#include "AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace zellan {

namespace {

constexpr char RoleProperty[] = "zellanAccessibleRole";
constexpr char DecorativeProperty[] = "zellanDecorative";

class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    // As Qt counts a widget's accessible children, less the decoration.
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->property(DecorativeProperty).toBool()) children << child;
        }
        return children;
    }
};

// Qt asks with each class name of the object, the most derived first: answer that one.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || key != QLatin1String(object->metaObject()->className())) return nullptr;
    const QVariant role = widget->property(RoleProperty);
    return role.isValid() ? new RoleAccessible(widget, static_cast<QAccessible::Role>(role.toInt())) : nullptr;
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void SetDecorative(QWidget* widget) { widget->setProperty(DecorativeProperty, true); }

}  // namespace zellan
