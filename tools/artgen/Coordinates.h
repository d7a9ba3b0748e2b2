// The names of the columns and rows on the board's wooden frame, as a player
// types them: the letters a to h above and below the felt, each centred on its
// column, and the digits 1 to 8 left and right of it, each centred on its row
// (1 at the top). Drawn as strokes of our own, so that every machine draws them
// alike, in a light cream that stands out from the wood, which a soft shade
// darkens a little around each character.
#pragma once

#include <QChar>
#include <QImage>
#include <QPointF>

#include <vector>

namespace art {

struct Coordinate {
    QChar text;
    // The centre of the character's box, in logical pixels of the board picture.
    QPointF centre;
};

// The 32 characters on the frame: a-h above, a-h below, 1-8 left, 1-8 right.
std::vector<Coordinate> coordinates();

// How much of each device pixel of a board picture drawn at `scale` the strokes
// of the characters cover, 0 to 255 (Grayscale8): where the cream is laid.
QImage coordinateCoverage(double scale);

// Lays the characters on the frame of an RGB32 board picture drawn at `scale`.
void paintCoordinates(QImage& image, double scale);

}  // namespace art
