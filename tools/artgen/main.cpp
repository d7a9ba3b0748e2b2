// artgen <folder>: draws every picture of Zellan's windows into <folder>,
// at 1x and in the 1.5x and 2x variants for high-density screens, plus the
// launcher icons under hicolor/. The output is the same on every run.
#include "Faces.h"
#include "Icon.h"
#include "IndexedPicture.h"
#include "JpegFile.h"
#include "Pictures.h"
#include "Scale.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <array>
#include <cstdio>

namespace {

// Each size gets its own hicolor/NxN/apps/zellan.png, e.g. hicolor/16x16/apps for 16.
constexpr std::array<int, 8> kLauncherSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Set by fail; a failed write still lets every other picture be written, and main turns this into
// exit code 1 at the end.
bool failed = false;

void fail(const QString& message)
{
    std::fprintf(stderr, "artgen: %s\n", qPrintable(message));
    failed = true;
}

void saveJpeg(const QImage& image, const QString& path)
{
    QString error;
    if (!art::writeJpeg(image, path, 92, &error))
        fail(error);
}

void savePng(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        fail(path + QStringLiteral(": ") + writer.errorString());
}

void saveGif(const art::IndexedPicture& picture, const QString& path)
{
    QString error;
    if (!art::writeGif(picture, path, &error))
        fail(error);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exactly one argument, the output folder; exit code 2 tells a usage mistake apart from a
    // failed write, which gives 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder and any missing parents; without it nothing can be written,
    // so this is the one failure that stops the run at once.
    if (!out.mkpath(QStringLiteral("."))) {
        fail(out.path() + QStringLiteral(": cannot create"));
        return 1;
    }

    for (const art::Scale& s : art::kScales) {
        auto path = [&](const char* stem, const char* extension) {
            return out.filePath(s.fileName(QLatin1String(stem), QLatin1String(extension)));
        };
        const QImage board = art::makeBoard(s.factor);
        // The faces blend into the mean felt colour of this scale's board, so the board has to be
        // drawn before any face.
        const QColor felt = art::feltUnderSquares(board, s.factor);
        saveJpeg(board, path("board", "jpg"));
        saveJpeg(art::makeWoodBackground(s.factor), path("wood", "jpg"));
        saveJpeg(art::makeButton(s.factor), path("button", "jpg"));
        saveGif(art::makeEmptyFace(s.factor, felt), path("empty", "gif"));
        saveGif(art::makeHintFace(s.factor, felt), path("hint", "gif"));
        saveGif(art::makeBlackFace(s.factor, felt), path("black", "gif"));
        saveGif(art::makeWhiteFace(s.factor, felt), path("white", "gif"));
        // The window icon is drawn at kWindowIconSize in device pixels of this scale, halves
        // rounded up by Scale::px.
        savePng(art::makeIcon(s.px(art::kWindowIconSize)), path("icon", "png"));
    }

    for (int size : kLauncherSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(folder)) {
            fail(out.filePath(folder) + QStringLiteral(": cannot create"));
            // A folder that cannot be made skips only that size.
            continue;
        }
        savePng(art::makeIcon(size), out.filePath(folder + QStringLiteral("/zellan.png")));
    }
    return failed ? 1 : 0;
}
