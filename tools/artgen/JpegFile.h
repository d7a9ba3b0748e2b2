// JPEG output through libjpeg-turbo with full-resolution colour. Qt's own
// writer always halves the colour resolution, which tints one-pixel white
// lines on felt green; writing the colour at full resolution keeps them white.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// Returns false and leaves a message in `error` when the file cannot be opened.
// A failure inside the encoder ends the program with libjpeg's message.
bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error);

}  // namespace art
