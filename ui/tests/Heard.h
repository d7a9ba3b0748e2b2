// What a screen reader is given through the main window's announcer (Announcer.h): the
// name of its notification each time the notification is shown, in order.
#pragma once

#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>

namespace zellan {

class Heard : public QObject {
public:
    // Listens to the announcer of `window` from now on.
    explicit Heard(const QWidget* window) {
        if (const auto* statusBar = window->findChild<QWidget*>(QStringLiteral("announcer")))
            for (QWidget* notification : statusBar->findChildren<QWidget*>()) notification->installEventFilter(this);
    }

    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) said << static_cast<QWidget*>(watched)->accessibleName();
        return false;
    }
};

}  // namespace zellan
