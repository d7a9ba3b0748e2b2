// The faces the windows ask for. Sizes are in pixels, at 15 twips per pixel, so a
// label's text fits the box it was laid out for whatever DPI the screen reports.
#pragma once

#include <QFont>

namespace zellan {

// Arial, or Liberation Sans (its metric twin) where Arial is missing.
QFont ArialFont(int pixelSize, bool bold = false);
// Arial Black, or the broad bold sans face closest to it where it is missing.
QFont ArialBlackFont(int pixelSize);

// 14.25, 9.75 and 8.25 points at 96 dots per inch.
inline constexpr int Pt14 = 19;
inline constexpr int Pt10 = 13;
inline constexpr int Pt8 = 11;

}  // namespace zellan
