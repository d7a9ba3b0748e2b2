// Where things lie on the board picture, in its logical pixels. The main
// window puts the picture 8 px left of its client area, so a square at client
// x = 37 is at picture x = 45.
#pragma once

#include <QRect>

#include <array>

namespace art {

inline constexpr int kBoardWidth = 700;
inline constexpr int kBoardHeight = 450;
inline constexpr int kSquareSize = 45;
inline constexpr std::array<int, 8> kSquareLeft{45, 92, 140, 188, 236, 284, 332, 380};
inline constexpr std::array<int, 8> kSquareTop{35, 82, 130, 178, 226, 274, 322, 370};

// The grid's outer lines lie in a 3-px strip outside the outermost squares,
// as wide as most of the gaps between squares.
inline constexpr int kOuterGap = 3;

// The felt field inside the wooden frame, and the dark seam between the frame
// and the side panel (the seam is the same on the plain wood background).
inline constexpr QRect kFelt{36, 26, 398, 398};       // x 36..433, y 26..423
inline constexpr int kSeamLeft = 461;
inline constexpr int kSeamWidth = 6;                   // x 461..466

// A run of device pixels [begin, end).
struct Span {
    int begin;
    int end;
    int size() const { return end - begin; }
};

// The device pixels that a square starting at logical `start` touches.
Span squareSpan(int start, double scale);

// The nine grid lines across one axis, given the square starts on that axis:
// each lies wholly in the gap between two squares (or just outside the
// outermost ones), never under a square, round(scale) device pixels wide
// where the gap allows and centred in it.
std::array<Span, 9> gridLines(const std::array<int, 8>& starts, double scale);

}  // namespace art
