/*
 * Turns a full-colour picture with a coverage mask into a 256-entry palette picture and writes it
 * as a GIF. reduce counts the colours of the opaque pixels, median cut picks at most 255 palette
 * colours for entries 1 onward, and each counted colour is matched once to its nearest entry.
 * writeGif passes the palette, transparency and rows to giflib: screen description, control
 * extension, image description, then lines.
 */
#include "IndexedPicture.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <map>

namespace art {

namespace {

// One distinct colour and the number of pixels that have it.
struct Entry {
    std::array<int, 3> rgb;
    long count;
};

struct Box {
    std::vector<Entry> entries;
    long count() const
    {
        long n = 0;
        for (const Entry& e : entries)
            n += e.count;
        return n;
    }
    // Returns the channel (0 red, 1 green, 2 blue) with the widest spread and writes that spread
    // to `range`. A tie keeps the earlier channel, because only a strictly wider spread wins.
    int widest(int* range) const
    {
        int best = 0;
        *range = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const Entry& e : entries) {
                lo = std::min(lo, e.rgb[c]);
                hi = std::max(hi, e.rgb[c]);
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = c;
            }
        }
        return best;
    }
    // Pixel-weighted average, rounded. Each split leaves at least one entry on both sides, so n is
    // never zero.
    QRgb mean() const
    {
        double sum[3] = {0, 0, 0};
        long n = 0;
        for (const Entry& e : entries) {
            for (int c = 0; c < 3; ++c)
                sum[c] += static_cast<double>(e.rgb[c]) * e.count;
            n += e.count;
        }
        auto v = [&](int c) { return static_cast<int>(sum[c] / n + 0.5); };
        return qRgb(v(0), v(1), v(2));
    }
};

// Median cut: keep splitting the box with the widest spread of colour
// (weighted by how many pixels it holds) at its median, until there are
// `limit` boxes or nothing left to split.
std::vector<QRgb> medianCut(const std::map<QRgb, long>& histogram, int limit)
{
    std::vector<Box> boxes(1);
    for (const auto& [rgb, count] : histogram)
        boxes[0].entries.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    // When there are no more distinct colours than the limit, each colour becomes its own entry,
    // exact and not averaged.
    if (histogram.size() <= static_cast<std::size_t>(limit)) {
        std::vector<QRgb> exact;
        for (const auto& [rgb, count] : histogram)
            exact.push_back(rgb);
        return exact;
    }
    while (static_cast<int>(boxes.size()) < limit) {
        int chosen = -1;
        double bestScore = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].entries.size() < 2)
                continue;
            int range = 0;
            boxes[i].widest(&range);
            // A wide box that holds few pixels can lose to a narrower but crowded one. Boxes of
            // one colour are skipped, and when none is left the loop stops short of the limit.
            const double score = static_cast<double>(range) * boxes[i].count();
            if (score > bestScore) {
                bestScore = score;
                chosen = static_cast<int>(i);
            }
        }
        if (chosen < 0)
            break;
        Box& box = boxes[chosen];
        int range = 0;
        const int c = box.widest(&range);
        std::stable_sort(box.entries.begin(), box.entries.end(),
                         [c](const Entry& a, const Entry& b) { return a.rgb[c] < b.rgb[c]; });
        const long half = box.count() / 2;
        long seen = 0;
        // `cut` is the first entry of the upper half. The loop never lets it reach the last index,
        // so both halves keep an entry. Example: counts 1, 1, 10 give half 6, and seen goes 1 then
        // 2, so cut is 2 and the upper box holds the 10.
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < box.entries.size(); ++i) {
            seen += box.entries[i].count;
            cut = i + 1;
            if (seen >= half)
                break;
        }
        Box upper;
        upper.entries.assign(box.entries.begin() + static_cast<long>(cut), box.entries.end());
        box.entries.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes)
        palette.push_back(b.mean());
    return palette;
}

int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    // Squared channel differences weighted 3:4:2, with green counting most.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

IndexedPicture reduce(const QImage& image, const QImage& coverage, int opaqueFrom, QRgb matte)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QImage mask = coverage.convertToFormat(QImage::Format_Grayscale8);
    IndexedPicture out;
    out.width = rgb.width();
    out.height = rgb.height();
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);

    std::map<QRgb, long> histogram;
    auto opaque = [&](int x, int y) { return mask.constScanLine(y)[x] >= opaqueFrom; };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (opaque(x, y))
                ++histogram[rgb.pixel(x, y) | 0xff000000U];

    const std::vector<QRgb> colours = medianCut(histogram, 255);
    out.palette.assign(256, qRgb(0, 0, 0));
    out.palette[0] = matte | 0xff000000U;
    out.transparent = 0;
    std::copy(colours.begin(), colours.end(), out.palette.begin() + 1);

    std::map<QRgb, std::uint8_t> nearest;
    for (const auto& [colour, count] : histogram) {
        // Starts from entry 1 and never looks at 0, so an opaque pixel never takes the transparent
        // index, even when the matte is nearest. Among equally near entries, the first one wins.
        int best = 1;
        for (int i = 2; i <= static_cast<int>(colours.size()); ++i)
            if (distance(colour, out.palette[i]) < distance(colour, out.palette[best]))
                best = i;
        nearest[colour] = static_cast<std::uint8_t>(best);
    }
    // Pixels below `opaqueFrom` keep index 0 from the initial fill.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (opaque(x, y))
                out.at(x, y) = nearest[rgb.pixel(x, y) | 0xff000000U];
    return out;
}

bool writeGif(const IndexedPicture& picture, const QString& path, QString* error)
{
    int status = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &status);
    if (!gif) {
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLatin1(GifErrorString(status)));
        return false;
    }
    EGifSetGifVersion(gif, true);

    std::vector<GifColorType> colours;
    for (QRgb c : picture.palette)
        colours.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                           static_cast<GifByteType>(qBlue(c))});
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = picture.transparent;
    GifByteType extension[4];
    const auto extensionSize = static_cast<int>(EGifGCBToExtension(&control, extension));

    // The background is set to the transparent index, and the control extension must come before
    // the image description to apply to it. A null colour map stops the chain before anything is
    // written.
    bool ok = map && EGifPutScreenDesc(gif, picture.width, picture.height, 8, picture.transparent, map) == GIF_OK
              && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, extensionSize, extension) == GIF_OK
              && EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.width));
    for (int y = 0; ok && y < picture.height; ++y) {
        std::copy_n(picture.pixels.begin() + static_cast<long>(y) * picture.width, picture.width, row.begin());
        ok = EGifPutLine(gif, row.data(), picture.width) == GIF_OK;
    }
    if (!ok)
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLatin1(GifErrorString(gif->Error)));
    GifFreeMapObject(map);
    // The file is closed even after a failure. A closing error replaces the message only when
    // nothing failed before, so the first error is the one reported.
    if (EGifCloseFile(gif, &status) != GIF_OK && ok) {
        *error = QStringLiteral("%1: %2").arg(path, QString::fromLatin1(GifErrorString(status)));
        ok = false;
    }
    return ok;
}

}  // namespace art
