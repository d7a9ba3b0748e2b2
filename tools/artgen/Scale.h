// The pixel densities the pictures are made for. Every picture is designed in
// logical pixels (those of a 96-dpi screen) and drawn natively at each density.
#pragma once

#include <QString>

#include <array>
#include <cmath>

namespace art {

struct Scale {
    double factor;
    const char* suffix;  // inserted before the file extension: "board@2x.jpg"

    // Device pixels for a length in logical pixels; halves round up, so a
    // 45-px face becomes 68 px at 1.5x and covers its whole 67.5-px square.
    int px(int logical) const { return static_cast<int>(std::floor(logical * factor + 0.5)); }

    QString fileName(const QString& stem, const QString& extension) const
    {
        return stem + QLatin1String(suffix) + QLatin1Char('.') + extension;
    }
};

inline constexpr std::array<Scale, 3> kScales{{{1.0, ""}, {1.5, "@1.5x"}, {2.0, "@2x"}}};

}  // namespace art
