// Playing from the keyboard: typing a square's name, its column letter a to h (either
// case) and then its row digit 1 to 8, as the screen reader speaks the squares; and the
// keys a listening player uses beside it.
//
// Watches every key pressed in the program (an application event filter, so that keys
// another control takes, Tab or Space, are seen too) and takes only those typed into
// `window` while it is the active window and no message or menu is open
// (OpenOverWindow.h). Typed there:
//   - a letter waits for its digit; another letter replaces it. A column letter and a
//     row digit are a square (typed); any other letter and digit name no square
//     (noSquare, "i9").
//   - "?", whatever key makes it, asks for the position (askedPosition).
//   - any other character a key types (a digit with no letter before it, a sign) plays
//     nothing, and says so (unusedKey). Space is left to the control with the keyboard.
// Any other key forgets the waiting letter and goes on to do what it does (Tab moves
// the focus, Space presses the focused button or, on the board, chooses the cursor's
// square, the arrows move the cursor, Return and Escape do what they do). A key that
// only modifies (Shift, Alt, ...) changes nothing; with Ctrl, Alt or Meta held a key is
// a shortcut, not typing. Keys for a message or a menu belong to them, and forget the
// letter too.
#pragma once

#include "Game.h"

#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

namespace zellan {

// The character `press` types when it is typing: one printable character other than a
// space, with none of Ctrl, Alt and Meta held; otherwise none (a null QChar).
QChar TypedCharacter(const QKeyEvent& press);

class SquareKeys : public QObject {
    Q_OBJECT
public:
    // Watches for `window`, whose child it becomes.
    explicit SquareKeys(QWidget* window);

signals:
    // A square's name was typed: square `index` is to be played as if clicked.
    void typed(i16 index);
    // A letter and a digit were typed that name no square: `name`, in lower case.
    void noSquare(const QString& name);
    // "?" was typed.
    void askedPosition();
    // A character was typed that plays nothing here: `key` is the character.
    void unusedKey(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QChar letter_;  // the letter waiting, in lower case, or none
};

}  // namespace zellan
