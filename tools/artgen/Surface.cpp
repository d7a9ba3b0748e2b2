/*
 * Implements colour arithmetic on unclamped doubles and the supersampling fill: paintTexture walks
 * the clipped area row by row, skips pixels that fail the optional inside test, averages four
 * texture samples per pixel and writes an opaque pixel.
 */
#include "Surface.h"

#include <algorithm>
#include <cmath>

namespace art {

Rgb operator*(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }

namespace {

// Texture colours may leave 0..255, so each channel is rounded to nearest and clamped here.
int channel(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

}  // namespace

void paintTexture(QImage& image, double scale, const QRect& area, const Texture& texture,
                  const std::function<bool(double x, double y)>& inside)
{
    const QRect clipped = area & image.rect();
    for (int py = clipped.top(); py <= clipped.bottom(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = clipped.left(); px <= clipped.right(); ++px) {
            if (inside && !inside((px + 0.5) / scale, (py + 0.5) / scale))
                continue;
            Rgb sum{0, 0, 0};
            // Samples sit at the quarter points of the pixel: device x 10 at scale 2 samples
            // logical x 5.125 and 5.375.
            for (int sy = 0; sy < 2; ++sy)
                for (int sx = 0; sx < 2; ++sx)
                    sum = sum + texture((px + 0.25 + 0.5 * sx) / scale, (py + 0.25 + 0.5 * sy) / scale);
            line[px] = qRgb(channel(sum.r / 4), channel(sum.g / 4), channel(sum.b / 4));
        }
    }
}

void paintTexture(QImage& image, double scale, const QRect& area, const Texture& texture)
{
    paintTexture(image, scale, area, texture, {});
}

}  // namespace art
