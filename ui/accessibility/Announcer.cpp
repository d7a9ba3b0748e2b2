#include "Announcer.h"

#include "AccessibleRoles.h"
#include "OpenOverWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace zellan {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) { window_->installEventFilter(this); }

void Announcer::Speak(const QString& text) {
    QAccessibleAnnouncementEvent event(window_, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#else

Announcer::Announcer(QWidget* window)
    : QObject(window), window_(window), statusBar_(new QWidget(window)), notification_(new QWidget(statusBar_)) {
    SetAccessibleRole(statusBar_, QAccessible::StatusBar);
    SetAccessibleRole(notification_, QAccessible::Notification);
    statusBar_->setObjectName(QStringLiteral("announcer"));
    statusBar_->setGeometry(0, 0, 0, 0);
    statusBar_->hide();
    window_->installEventFilter(this);
}

void Announcer::Speak(const QString& text) {
    notification_->setAccessibleName(text);
    statusBar_->show();
    statusBar_->hide();
}

#endif

void Announcer::Announce(const QString& text) {
    waiting_ = text;
    sameAction_ = true;
    QTimer::singleShot(0, this, &Announcer::Deliver);
}

void Announcer::Carry(QAbstractButton& ok) {
    if (!sameAction_ || waiting_.isEmpty()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (carrier_) carrier_->removeEventFilter(this);
    carrier_ = &ok;
    carried_ = std::exchange(waiting_, QString());
    ok.installEventFilter(this);
#else
    ok.setAccessibleDescription(std::exchange(waiting_, QString()));
#endif
}

void Announcer::Deliver() {
    sameAction_ = false;
    if (waiting_.isEmpty() || !window_->isActiveWindow() || MessageOpen(window_)) return;
    Speak(std::exchange(waiting_, QString()));
}

// Back to the main window: after the focus has come back to its control.
bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
        QTimer::singleShot(0, this, &Announcer::Deliver);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (watched == carrier_ && event->type() == QEvent::FocusIn) {
        carrier_->removeEventFilter(this);
        carrier_ = nullptr;
        Speak(std::exchange(carried_, QString()));
    }
#endif
    return false;
}

}  // namespace zellan
