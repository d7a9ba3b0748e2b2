/*
 * Encodes a QImage as a JPEG file through libjpeg's stdio destination, converting it to packed RGB
 * first, keeping full colour resolution and carrying the image's density over in dots per inch.
 */
#include "JpegFile.h"

#include <QFile>

#include <cmath>
#include <cstdio>

#include <jpeglib.h>

namespace art {

bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        *error = path + QStringLiteral(": cannot open for writing");
        return false;
    }
    // Packed 8-bit R, G, B rows match input_components 3 and JCS_RGB, so each scanline goes to
    // libjpeg as it is.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    // Set after jpeg_set_defaults, which would otherwise put back its own sampling factors.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    info.density_unit = 1;  // dots per inch
    // Dots per metre to dots per inch: 3780 × 0.0254 = 96.01, stored as 96.
    info.X_density = static_cast<UINT16>(std::lround(rgb.dotsPerMeterX() * 0.0254));
    info.Y_density = static_cast<UINT16>(std::lround(rgb.dotsPerMeterY() * 0.0254));

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose flushes the last buffered bytes, so only its result shows whether the whole file
    // reached the disk.
    if (std::fclose(file) != 0) {
        *error = path + QStringLiteral(": cannot finish writing");
        return false;
    }
    return true;
}

}  // namespace art
