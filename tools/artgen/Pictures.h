// The opaque pictures of the windows: the board, the wood background of the
// How-to-play and About windows, and the New Game button's wood.
#pragma once

#include <QColor>
#include <QImage>

namespace art {

QImage makeBoard(double scale);
QImage makeWoodBackground(double scale);
QImage makeButton(double scale);

// The mean colour of the felt under the 64 squares of a board picture drawn
// at `scale`: the faces blend their soft edges into it.
QColor feltUnderSquares(const QImage& board, double scale);

}  // namespace art
