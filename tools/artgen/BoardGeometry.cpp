/*
 * Maps board positions given in source units to pixel spans at a scale: the span one square
 * covers, and the nine grid lines around and between the eight squares.
 */
#include "BoardGeometry.h"

#include <algorithm>
#include <cmath>

namespace art {

Span squareSpan(int start, double scale)
{
    // Floor at the start and ceil at the end, so the span covers every pixel the square touches.
    return {static_cast<int>(std::floor(start * scale)),
            static_cast<int>(std::ceil((start + kSquareSize) * scale))};
}

std::array<Span, 9> gridLines(const std::array<int, 8>& starts, double scale)
{
    std::array<Span, 9> lines{};
    // The line width is the scale rounded to the nearest pixel, at least 1.
    const int width = std::max(1, static_cast<int>(std::floor(scale + 0.5)));
    for (int i = 0; i < 9; ++i) {
        const int before = i == 0 ? starts[0] - kOuterGap : starts[i - 1] + kSquareSize;
        const int after = i == 8 ? starts[7] + kSquareSize + kOuterGap : starts[i];
        // The gap is the whole pixels inside the space between two squares, ceil of its start to
        // floor of its end; the line is centred in it and narrowed to fit.
        const Span gap{static_cast<int>(std::ceil(before * scale)),
                       static_cast<int>(std::floor(after * scale))};
        const int w = std::min(width, gap.size());
        const int begin = gap.begin + (gap.size() - w) / 2;
        lines[i] = {begin, begin + w};
    }
    return lines;
}

}  // namespace art
