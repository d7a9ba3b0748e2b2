// One window per journal. The copy of the game that holds a journal answers on the
// session bus, and a copy started later on the same journal asks it to bring its
// window to the front instead of showing that the journal is in use:
//
//   first copy                                 later copy (JournalError, InUse())
//   window shown and painted
//   -> RequestName org.zellan.zellan.Journal_<dev>_<ino>
//                                              <- Activate(platform data) on that name
//   raises and activates its window,           ends with status 0
//   ends the later start's launch feedback
//
// The name is made of the device and inode numbers (in hex) of moves.mdb in the current
// folder: the file the journal's lock is on, whichever path reaches it (symbolic or
// hard links, a folder known by two paths), so copies on other journals answer to
// other names and run side by side. A file removed and made anew while a copy runs is
// another file, with another name, as its lock is another lock.
//
// The object /org/zellan/zellan offers Activate of the freedesktop Application
// interface; its platform data carries what the desktop gave the later start to bring
// a window to the front: "desktop-startup-id" on X11, "activation-token" on Wayland.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class QWidget;

namespace zellan {

class RunningCopy : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // The later copy. What the desktop gave this start to bring a window to the front,
    // as Activate's platform data: read before the QApplication is made, which takes
    // the X11 startup id out of the environment.
    static QVariantMap LaunchData();
    // Asks the copy holding the journal to bring its window to the front; true once it
    // has. False, at once or after a few seconds at most, where there is no session
    // bus or no copy answers on it.
    static bool BringToFront(const QVariantMap& launchData);

    // The first copy. Answers for `window` from when it is first painted on: nothing
    // is done for it before, so a start is no slower for it. Without a session bus it
    // does nothing.
    static void AnswerOnceShown(QWidget& window);

public slots:
    // Activate(a{sv}) on the bus: brings the window (with the message it shows) to
    // the front and ends the launch feedback of the start that asked.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RunningCopy(QWidget& window);
    void Register();

    QWidget& window_;
};

}  // namespace zellan
