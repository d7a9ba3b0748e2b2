// The board's cursor: the board as one stop in the Tab order, walked square by square
// from the keyboard, for a player who would rather not type the squares' names and a
// blind player exploring the board.
//
// While the board has the keyboard, the arrow keys move the cursor one square (at an
// edge it stays where it is) and Home and End to the ends of its row; after each of
// these keys the square is told (moved), for a screen reader to say. Return, Enter or
// Space choose the cursor's square (chosen), which the window takes exactly as a click
// on it. The cursor is drawn as a ring on its square, only while the board has the
// keyboard and only once one of those keys has moved it: a press of the mouse in the
// window hides it until the next. A square typed by name is where the cursor goes
// (MoveTo), drawn or not. It starts on d4.
//
// The ring is two circles inside the square, a yellow one around a black one: on the
// dark felt and on a black disc the yellow stands out, on a white disc the black. It
// is drawn above the squares and takes no click; a screen reader does not see it.
#pragma once

#include "Game.h"

#include <QObject>

#include <array>

class QWidget;

namespace zellan {

class BoardCursor : public QObject {
    Q_OBJECT
public:
    // `board` becomes the Tab stop and the cursor its child; `squares` are the 64
    // squares by index, siblings lying over the board, on which the ring is drawn.
    BoardCursor(QWidget* board, const std::array<QWidget*, 64>& squares);

    i16 Square() const { return square_; }
    // Puts the cursor on square `index` without a word.
    void MoveTo(i16 index);

signals:
    // The cursor has been moved to square `index`, or kept there at an edge.
    void moved(i16 index);
    // Return, Enter or Space on square `index`.
    void chosen(i16 index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the ring where and when it belongs, and nowhere else.
    void Update();

    QWidget* board_;
    std::array<QWidget*, 64> squares_;
    QWidget* ring_;
    i16 square_ = 27;
    bool walked_ = false;  // moved by a key since the last press of the mouse
};

}  // namespace zellan
