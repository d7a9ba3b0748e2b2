// The five square faces (45 x 45 logical px): Empty (also used for Legal),
// Hint, Black and White. GIF transparency is all or nothing: `felt`, the colour
// of the board under the squares, is the colour of the transparent pixels for
// a viewer that shows them, and a disc's edge is cut sharp, in the disc's own
// colour, never blended towards the felt.
#pragma once

#include "IndexedPicture.h"

#include <QColor>

namespace art {

inline constexpr int kFaceSize = 45;

IndexedPicture makeEmptyFace(double scale, QColor felt);
IndexedPicture makeHintFace(double scale, QColor felt);
IndexedPicture makeBlackFace(double scale, QColor felt);
IndexedPicture makeWhiteFace(double scale, QColor felt);

}  // namespace art
