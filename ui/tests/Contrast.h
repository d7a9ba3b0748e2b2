// How far apart two colours are for a player's eye: the contrast ratio of WCAG 2.1
// ((lighter + 0.05) / (darker + 0.05) of the relative luminances, 1 to 21), for normal
// vision and for colour-blind eyes, simulated with the matrices of Machado, Oliveira and
// Fernandes (2009) at full severity, applied to linear RGB and clipped to its range.
// Shared by the tests of the pictures, the coordinates on the frame and the board's
// cursor.
#pragma once

#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>

namespace zellan {

enum class Vision { Normal, Protanopia, Deuteranopia };

inline constexpr std::array<Vision, 3> Visions = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia};

inline const char* VisionName(Vision vision) {
    switch (vision) {
        case Vision::Normal: return "normal";
        case Vision::Protanopia: return "protanopia";
        case Vision::Deuteranopia: return "deuteranopia";
    }
    return "?";
}

// One sRGB channel, 0..255, as linear light 0..1.
inline double LinearChannel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of `colour` as an eye of `vision` takes it in.
inline double Luminance(QRgb colour, Vision vision) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix Identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static constexpr Matrix Protan = {{{0.152286, 1.052583, -0.204868},
                                       {0.114503, 0.786281, 0.099216},
                                       {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix Deutan = {{{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}}};
    const Matrix& m = vision == Vision::Protanopia ? Protan : vision == Vision::Deuteranopia ? Deutan : Identity;
    const std::array<double, 3> in = {LinearChannel(qRed(colour)), LinearChannel(qGreen(colour)),
                                      LinearChannel(qBlue(colour))};
    std::array<double, 3> seen{};
    for (int row = 0; row < 3; ++row)
        seen[row] = std::clamp(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2], 0.0, 1.0);
    return 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
}

// The contrast ratio of two luminances, in either order.
inline double RatioOf(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

inline double Ratio(QRgb a, QRgb b, Vision vision) { return RatioOf(Luminance(a, vision), Luminance(b, vision)); }

}  // namespace zellan
