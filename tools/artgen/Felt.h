// Green baize: a slightly mottled base and a nap of short, faint fibres.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

namespace art {

// Covers the logical rectangle `field` of an RGB32 picture drawn at `scale`.
void paintFelt(QImage& image, double scale, const QRect& field, std::uint32_t seed);

}  // namespace art
