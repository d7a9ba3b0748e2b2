// The game's messages, drawn inside the main window over the side panel, below the turn
// indicator and the counts, so that every square stays in view as it looks while a
// message is read. A separate box window cannot promise that: the window manager
// decides where it goes (GNOME attaches it over the middle of the window and dims the
// window; on Wayland no program places a window at all), and Replay stops with a
// message after every move.
//
// A message keeps what a message box has: its title, its icon (the style's own message
// icons), its text and one OK button. It is modal to the game: Run() returns once the
// player has answered with OK (a click, or Return, Enter, Space or Escape), and until
// then nothing else in the window takes a click, a key or a shortcut (squares, typed
// squares, buttons, menus) and the window does not close. Other windows of the program
// (How to play, About) stay usable, as they hold nothing of the game.
//
// A screen reader finds an alert named by the title whose text it reads, and the OK
// button taking the focus; once the message is answered the focus goes back where it
// was, or to the next control that can take it. Built with Qt 6.8 or later, the text is
// read as the description of the OK button (and the utterance of the action that
// opened the message is announced after it, Announcer.h): the screen reader beside
// that Qt, Orca 48, reads of the labels in an alert only those of three words or more
// and none close to its title, and Replay's "Move 1" would go unheard under "Move". The
// text's label is then the alert's own, which a screen reader does not read again.
#pragma once

#include "Screen.h"

#include <QFrame>
#include <QPointer>
#include <QRect>

class QLabel;
class QPushButton;

namespace zellan {

class MessagePanel : public QFrame {
    Q_OBJECT
public:
    // A message on `parent`, a widget of the window it belongs to: it fills `area` (in
    // `parent`'s coordinates), the icon and title at its top left and the OK button at
    // its bottom, and grows upwards, no higher than `top`, for a text too long for it.
    MessagePanel(Icon icon, const QString& title, const QString& text, QWidget* parent,
                 const QRect& area, int top);
    ~MessagePanel() override;

    // Shows the message and returns when it has been answered, or at once when the
    // program is ending.
    void Run();

    // Whether a message is up in `window`.
    static bool IsOpenIn(const QWidget* window);

    QString title() const { return windowTitle(); }
    QString text() const;
    Icon icon() const { return icon_; }
    QPushButton* okButton() const { return ok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GiveFocusBack();

    Icon icon_;
    QLabel* text_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPointer<QWidget> focusBefore_;
};

}  // namespace zellan
