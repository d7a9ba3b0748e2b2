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
// another file, with another name, as its lock is another lock. A later copy that finds
// no name yet has come between the first copy's opening of the journal and its first
// paint (two starts at once): the caller asks again until the name is there.
//
// The object /org/zellan/zellan offers Activate of the freedesktop Application
// interface; its platform data carries what the desktop gave the later start to bring
// a window to the front: "desktop-startup-id" (X11's startup id, which GNOME also
// gives on Wayland as its activation token) and "activation-token" (Wayland's
// XDG_ACTIVATION_TOKEN, which KDE gives).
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
    // On Wayland, Qt activates the window with the token in XDG_ACTIVATION_TOKEN when
    // it first takes the focus, which ends the launch feedback (a spinning pointer, a
    // starting entry in a task bar); GNOME gives its token as DESKTOP_STARTUP_ID alone.
    // Call once the QApplication is made, before the window is shown.
    static void HandOnLaunchToken(const QVariantMap& launchData);

    enum class Answer {
        Fronted,  // the copy holding the journal brought its window to the front
        NotYet,   // no copy answers for the journal yet
        None,     // no session bus, or the copy that answers for the journal did not
                  // reply within a few seconds
    };
    // Asks the copy holding the journal in the current folder to bring its window to
    // the front.
    static Answer BringToFront(const QVariantMap& launchData);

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
