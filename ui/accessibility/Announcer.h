// How the main window gives a screen reader the utterance of an action
// (Screen::Announce) without moving the focus or showing anything.
//
// Qt 6.4 has no announcement of its own, and the screen reader of Debian 12, Orca 43,
// does not speak a changed name or description that Qt reports (Qt sends the object
// where Orca expects the text). Orca does speak a notification the moment it is shown,
// and inside a status bar it speaks just its text, without the word "notification".
// So the window holds a status bar of no size with a notification in it, both hidden;
// to speak, the notification takes the text as its name and the status bar is shown
// and hidden again at once. Nothing is drawn and nothing is left to be read later.
//
// When: an utterance waits until the action is over, no message is up and the main
// window is active, so that it follows what the screen reader says about a closing
// message and the focus coming back, rather than being cut off by it. A message opened
// by the same action before then carries the utterance instead, as the description of
// its OK button, read with the message when the button takes the focus (so Replay's
// steps each say their step). A newer utterance replaces one still waiting.
#pragma once

#include <QObject>
#include <QString>

class QAbstractButton;
class QWidget;

namespace zellan {

class Announcer : public QObject {
    Q_OBJECT
public:
    // Speaks for `window`, whose child it becomes.
    explicit Announcer(QWidget* window);

    void Announce(const QString& text);
    // Gives the OK button of a message the utterance of the action still running, if
    // one waits.
    void Carry(QAbstractButton& ok);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Deliver();

    QWidget* window_;
    QWidget* statusBar_;
    QWidget* notification_;
    QString waiting_;
    bool sameAction_ = false;  // announced since the event loop last ran
};

}  // namespace zellan
