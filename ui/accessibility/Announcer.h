// How the main window gives a screen reader the utterance of an action
// (Screen::Announce) without moving the focus or showing anything.
//
// Built with Qt 6.8 or later, the window announces it: Qt's announcement event
// (QAccessibleAnnouncementEvent), which reaches a screen reader as AT-SPI's
// object:announcement, the event Orca 48 (Debian 13) speaks. It is polite: said after
// what the screen reader is saying (the focus coming back, a key echoed), not cutting
// it off. The event comes from the window itself, which Orca never drops as one event
// too many from the program.
//
// Qt 6.4 (Debian 12) has no announcement, and the screen reader beside it, Orca 43,
// does not speak a changed name or description that Qt reports (Qt sends the object
// where Orca expects the text). Orca 43 does speak a notification the moment it is
// shown, and inside a status bar it speaks just its text, without the word
// "notification". So there the window holds a status bar of no size with a
// notification in it, both hidden; to speak, the notification takes the text as its
// name and the status bar is shown and hidden again at once. Nothing is drawn and
// nothing is left to be read later. (Orca 48 would not hear this: it drops a name
// change of an object that is not showing, and keeps only the last of two showing
// changes queued for one object.) Which way is chosen by the Qt the program is built
// with.
//
// When: an utterance waits until the action is over, no message is up and the main
// window is active, so that it follows what the screen reader says about a closing
// message and the focus coming back, rather than being cut off by it. A message opened
// by the same action before then carries the utterance instead, read with the message
// when its OK button takes the focus (so Replay's steps each say their step): built
// with Qt 6.4, as the description of the OK button; built with Qt 6.8, announced once
// the button has the focus, after the message (whose own text describes the button
// there, MessagePanel.h). A newer utterance replaces one still waiting.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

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
    void Speak(const QString& text);

    QWidget* window_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QPointer<QAbstractButton> carrier_;  // the OK button an utterance is carried by
    QString carried_;
#else
    QWidget* statusBar_;
    QWidget* notification_;
#endif
    QString waiting_;
    bool sameAction_ = false;  // announced since the event loop last ran
};

}  // namespace zellan
