// Where the game's message boxes open: where they hide no square of the board, so that
// every box is read against the position it speaks of and a Replay, which stops with a
// box after every move, can be watched.
//
// The rule, in order of preference, each place kept within the screen's available area:
//   1. beside the main window, on its right, else on its left, vertically centred on
//      the board, a few pixels off the window's frame;
//   2. over the side panel, from its left edge (right of the board), low enough that
//      it covers the buttons (which a modal box makes useless meanwhile) and leaves the
//      turn indicator and the counts in view;
//   3. below the squares, else above them, centred on the board;
//   4. on a screen too small for any of these, the one of them (moved onto the screen)
//      that hides the fewest squares.
// Only the place changes: text, icon, button and keys are QMessageBox's own.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace zellan {

// The main window as a box must respect it, in global device-independent pixels.
struct BoardView {
    QRect window;   // the main window, its window-manager frame included
    QRect squares;  // the 64 squares
    QRect panel;    // the side panel right of the board
};

// Where the top left corner of a box of `box` size (frame included) goes. `screen` is
// the available area of the screen the main window is on.
QPoint BoxPosition(const QSize& box, const BoardView& view, const QRect& screen);

// The board view of `owner` when it is the main window, shown; nothing otherwise.
std::optional<BoardView> BoardViewOf(const QWidget* owner);

// A message box of the game with one OK button, opened by exec() at BoxPosition when
// its owner is the main window; any other owner, or none, places it as Qt does.
class GameMessageBox : public QMessageBox {
    Q_OBJECT
public:
    GameMessageBox(Icon icon, const QString& title, const QString& text, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace zellan
