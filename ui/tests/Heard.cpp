// The bridge is a plugin compiled into the test, found by Qt where it looks for the
// bridges of a platform; a platform such as offscreen, which has no screen reader of
// its own, hands every accessibility event to it.
#define QT_STATICPLUGIN
#include "Heard.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QWidget>
#include <QtPlugin>

namespace {

zellan::Heard* listening = nullptr;

bool Within(const QObject* object, const QWidget* window) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && (widget == window || window->isAncestorOf(widget));
}

class HeardBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}

    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        if (listening == nullptr || !Within(event->object(), listening->window)) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
            const bool assertive = announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
            listening->said << (assertive ? QStringLiteral("assertive: ") : QString()) + announcement->message();
            return;
        }
#endif
        QAccessibleInterface* shown = event->accessibleInterface();
        if (event->type() != QAccessible::ObjectShow || shown == nullptr || shown->role() != QAccessible::StatusBar)
            return;
        for (int i = 0; i < shown->childCount(); ++i)
            if (QAccessibleInterface* child = shown->child(i); child->role() == QAccessible::Notification)
                listening->said << child->text(QAccessible::Name);
    }
};

}  // namespace

// Where Qt finds it: outside every namespace, under the name Q_IMPORT_PLUGIN gives.
class HeardBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "HeardBridge.json")
public:
    QAccessibleBridge* create(const QString&) override { return new HeardBridge; }
};

Q_IMPORT_PLUGIN(HeardBridgePlugin)

namespace zellan {

Heard::Heard(const QWidget* window) : window(window) { listening = this; }

Heard::~Heard() {
    if (listening == this) listening = nullptr;
}

}  // namespace zellan

#include "Heard.moc"
