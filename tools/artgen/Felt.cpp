#include "Felt.h"

#include "Noise.h"
#include "Surface.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace art {

namespace {

// A very dark green: the Hint cross's pure red, which an eye without red cones
// sees only a little lighter than black, must still stand out from it by 3:1,
// and so must every lighter fibre.
constexpr Rgb kBaize{2, 11.5, 4};

}  // namespace

void paintFelt(QImage& image, double scale, const QRect& field, std::uint32_t seed)
{
    const Noise mottle(seed);
    const Noise grain(seed + 1);
    const Noise speck(seed + 2);
    const Noise hue(seed + 3);
    const QRect device(QPoint(std::lround(field.left() * scale), std::lround(field.top() * scale)),
                       QPoint(std::lround((field.right() + 1) * scale) - 1,
                              std::lround((field.bottom() + 1) * scale) - 1));
    paintTexture(image, scale, device, [&](double x, double y) {
        const double light = 1.0 + 0.035 * mottle.fbm(x * 0.045, y * 0.045, 3)
                             + 0.030 * grain.at(x * 0.9, y * 0.9)
                             + 0.020 * speck.at(x * 2.1, y * 2.1);
        Rgb c = kBaize * light;
        c.b += 0.6 * hue.fbm(x * 0.02, y * 0.02, 2);
        return c;
    });

    // The nap: thousands of short curled fibres, a little lighter or darker
    // than the baize, drawn in logical pixels so every density shows the same.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setClipRect(field);
    Rng rng(seed * 7919ULL + 13);
    const int fibres = field.width() * field.height() / 7;
    for (int i = 0; i < fibres; ++i) {
        const QPointF start(field.left() + rng.uniform() * field.width(),
                            field.top() + rng.uniform() * field.height());
        const double angle = rng.uniform(0, 6.283185307179586);
        const double length = rng.uniform(1.5, 4.5);
        const double bend = rng.uniform(-1.2, 1.2);
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF normal(-dir.y(), dir.x());
        const QPointF end = start + dir * length;
        QPainterPath path(start);
        path.quadTo((start + end) / 2 + normal * bend, end);
        const bool lighter = rng.uniform() < 0.55;
        const int alpha = static_cast<int>(rng.uniform(10, 32));
        QPen pen(lighter ? QColor(14, 30, 18, alpha) : QColor(0, 3, 1, alpha));
        pen.setWidthF(rng.uniform(0.35, 0.6));
        pen.setCapStyle(Qt::RoundCap);
        painter.strokePath(path, pen);
    }
}

}  // namespace art
