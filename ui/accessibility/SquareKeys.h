// Playing from the keyboard: typing a square's name, its column letter a to h (either
// case) and then its row digit 1 to 8, as the screen reader speaks the squares.
//
// Watches every key pressed in the program (an application event filter, so that keys
// another control takes, Tab or Space, are seen too) and takes only those typed into
// `window` while it is the active window and no message box or menu is open. A letter
// waits for its digit; another letter replaces it; any other key forgets it and goes
// on to do what it does (Tab moves the focus, Space presses the focused button), and
// so does a digit with no letter waiting. A key that only modifies (Shift, Alt, ...)
// changes nothing. Keys for a message box or a menu belong to them, and forget the
// letter too.
#pragma once

#include "Game.h"

#include <QObject>

class QWidget;

namespace zellan {

class SquareKeys : public QObject {
    Q_OBJECT
public:
    // Watches for `window`, whose child it becomes.
    explicit SquareKeys(QWidget* window);

signals:
    // A square's name was typed: square `index` is to be played as if clicked.
    void typed(i16 index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    int column_ = -1;  // the letter waiting, 0..7, or -1
};

}  // namespace zellan
