// A palette picture with one transparent colour, as GIF holds it, and the
// reduction of a full-colour picture to one.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

namespace art {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;         // 2, 4, ... 256 entries
    int transparent = 0;               // index of the transparent colour
    std::vector<std::uint8_t> pixels;  // row by row

    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reduces the pixels of `image` whose `coverage` is at least `opaqueFrom` to
// at most 255 colours (median cut, nearest colour, no dithering); the rest
// become transparent. The palette has 256 entries: 0 is the transparent
// colour, given `matte` as its colour, and unused entries are black.
IndexedPicture reduce(const QImage& image, const QImage& coverage, int opaqueFrom, QRgb matte);

// Writes a GIF89a with a graphic control block naming the transparent index.
// Returns false and leaves a message in `error` when the file cannot be written.
bool writeGif(const IndexedPicture& picture, const QString& path, QString* error);

}  // namespace art
