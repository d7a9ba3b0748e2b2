// The five square faces (45 x 45 logical px): Empty (also used for Legal),
// Hint, Black and White. Their soft edges are blended into `felt`, the colour
// of the board under the squares, since GIF transparency is all or nothing.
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
