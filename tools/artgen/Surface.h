// Filling a picture sample by sample from a colour function given in logical
// pixels: the common ground of the wood and felt textures.
#pragma once

#include <QImage>
#include <QRect>

#include <functional>

namespace art {

struct Rgb {
    double r;
    double g;
    double b;
};

Rgb operator*(Rgb c, double k);
Rgb operator+(Rgb a, Rgb b);
Rgb mix(Rgb a, Rgb b, double t);

using Texture = std::function<Rgb(double x, double y)>;

// Paints every device pixel of `area` (device pixels) of an RGB32 `image`
// drawn at `scale`, with the mean of 2 x 2 samples of `texture` taken inside
// the pixel, so fine grain neither flickers nor aliases at any density.
void paintTexture(QImage& image, double scale, const QRect& area, const Texture& texture);

// The same, but only pixels whose centre satisfies `inside` (logical pixels).
void paintTexture(QImage& image, double scale, const QRect& area, const Texture& texture,
                  const std::function<bool(double x, double y)>& inside);

}  // namespace art
