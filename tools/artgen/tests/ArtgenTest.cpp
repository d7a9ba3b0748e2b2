// Checks the committed pictures in ui/pictures/: that artgen still draws them
// byte for byte, and that they are what the windows rely on (sizes, the one
// transparent colour of each face, grid lines that never cross a square).
#include "BoardGeometry.h"
#include "Scale.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

#include <algorithm>

using namespace art;

namespace {

const QString kPictures = QStringLiteral(ZELLAN_PICTURES_DIR);
const QString kArtgen = QStringLiteral(ZELLAN_ARTGEN);

QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

QImage load(const QString& name)
{
    QImageReader reader(kPictures + QLatin1Char('/') + name);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("%s: %s", qPrintable(name), qPrintable(reader.errorString()));
    return image;
}

// What giflib finds in a GIF: its colour table and transparent index.
struct GifFacts {
    bool ok = false;
    int colours = 0;
    int transparent = NO_TRANSPARENT_COLOR;
    int width = 0;
    int height = 0;
};

GifFacts readGif(const QString& name)
{
    GifFacts facts;
    int status = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(kPictures + QLatin1Char('/') + name).constData(), &status);
    if (!gif)
        return facts;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1 && gif->SColorMap) {
        facts.ok = true;
        facts.colours = gif->SColorMap->ColorCount;
        facts.width = gif->SWidth;
        facts.height = gif->SHeight;
        GraphicsControlBlock control;
        if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
            facts.transparent = control.TransparentColor;
    }
    DGifCloseFile(gif, &status);
    return facts;
}

// The felt is a very dark green: green leads, and nothing comes near the lines.
bool isFelt(QRgb p) { return qGreen(p) >= qRed(p) + 2 && qGreen(p) >= qBlue(p) + 2 && qGreen(p) < 40; }
bool isLine(QRgb p) { return qRed(p) > 170 && qGreen(p) > 170 && qBlue(p) > 170; }

}  // namespace

class ArtgenTest : public QObject {
    Q_OBJECT

private slots:
    void committedPicturesAreWhatArtgenDraws();
    void facesHaveOneTransparentColour_data();
    void facesHaveOneTransparentColour();
    void gridLinesFallBetweenSquares_data();
    void gridLinesFallBetweenSquares();
    void opaquePicturesHaveTheirSizes_data();
    void opaquePicturesHaveTheirSizes();
};

void ArtgenTest::committedPicturesAreWhatArtgenDraws()
{
    // Running artgen afresh must give exactly the committed files: the same
    // names, and the same bytes in each.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess artgen;
    artgen.setProcessChannelMode(QProcess::ForwardedChannels);
    artgen.start(kArtgen, {out.path()});
    QVERIFY2(artgen.waitForFinished(300000), "artgen did not finish");
    QCOMPARE(artgen.exitStatus(), QProcess::NormalExit);
    QCOMPARE(artgen.exitCode(), 0);

    const QStringList drawn = filesUnder(out.path());
    QCOMPARE(filesUnder(kPictures), drawn);
    QStringList differing;
    for (const QString& name : drawn) {
        QFile committed(kPictures + QLatin1Char('/') + name);
        QFile fresh(out.filePath(name));
        QVERIFY(committed.open(QIODevice::ReadOnly) && fresh.open(QIODevice::ReadOnly));
        if (committed.readAll() != fresh.readAll())
            differing << name;
    }
    QVERIFY2(differing.isEmpty(),
             qPrintable(QStringLiteral("differ from artgen's output (redraw with the redraw_pictures target): ")
                        + differing.join(QStringLiteral(", "))));
}

void ArtgenTest::facesHaveOneTransparentColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("size");
    for (const Scale& s : kScales) {
        const int size = s.px(45);
        for (const auto& [stem, colours] : {std::pair{"empty", 2}, {"hint", 2}, {"black", 256}, {"white", 256}}) {
            const QString name = s.fileName(QLatin1String(stem), QStringLiteral("gif"));
            QTest::addRow("%s", qPrintable(name)) << name << colours << size;
        }
    }
}

void ArtgenTest::facesHaveOneTransparentColour()
{
    QFETCH(QString, name);
    QFETCH(int, colours);
    QFETCH(int, size);

    const GifFacts gif = readGif(name);
    QVERIFY2(gif.ok, "giflib cannot read it as a one-image GIF with a colour table");
    QCOMPARE(gif.colours, colours);
    QVERIFY(gif.transparent >= 0 && gif.transparent < colours);
    QCOMPARE(gif.width, size);
    QCOMPARE(gif.height, size);

    const QImage image = load(name).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    int opaque = 0;
    int minX = size, maxX = -1, minY = size, maxY = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY2(qAlpha(p) == 0 || qAlpha(p) == 255, "GIF transparency is all or nothing");
            if (qAlpha(p) == 0)
                continue;
            ++opaque;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }

    const QRgb centre = image.pixel(size / 2, size / 2);
    const double scale = size / 45.0;
    if (name.startsWith(QLatin1String("empty"))) {
        QCOMPARE(opaque, 0);
    } else if (name.startsWith(QLatin1String("hint"))) {
        // A red cross about 16 x 18 logical px, centred; nothing but pure red.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(image.pixel(x, y)))
                    QCOMPARE(image.pixel(x, y), qRgb(255, 0, 0));
        QCOMPARE(centre, qRgb(255, 0, 0));
        QVERIFY(qAbs((maxX - minX + 1) - 16 * scale) <= 1.5);
        QVERIFY(qAbs((maxY - minY + 1) - 18 * scale) <= 1.5);
        QVERIFY(qAbs((minX + maxX) / 2.0 - (size - 1) / 2.0) <= 1.0);
        QVERIFY(qAbs((minY + maxY) / 2.0 - (size - 1) / 2.0) <= 1.0);
    } else {
        // A round disc filling the square, its corners transparent, but for a
        // pixel of felt all round that parts it from the grid lines (more on the
        // denser screens, where a square's edge may fall on either side of a
        // device pixel).
        for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        const int across = maxX - minX + 1;
        QVERIFY2(across >= size - 3 * scale && across <= size - 2, qPrintable(QStringLiteral("%1 px across").arg(across)));
        QCOMPARE(maxY - minY + 1, across);
        const double area = 3.14159265 * (across / 2.0) * (across / 2.0);
        QVERIFY2(qAbs(opaque - area) < 0.04 * area, qPrintable(QStringLiteral("%1 opaque pixels").arg(opaque)));
        if (name.startsWith(QLatin1String("black")))
            QVERIFY(qGray(centre) < 70);
        else
            QVERIFY(qGray(centre) > 220);
    }
}

void ArtgenTest::gridLinesFallBetweenSquares_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");
    for (const Scale& s : kScales)
        QTest::addRow("%s", qPrintable(s.fileName(QStringLiteral("board"), QStringLiteral("jpg"))))
            << s.fileName(QStringLiteral("board"), QStringLiteral("jpg")) << s.factor;
}

void ArtgenTest::gridLinesFallBetweenSquares()
{
    QFETCH(QString, name);
    QFETCH(double, scale);
    const QImage board = load(name).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(board.size(), QSize(Scale{scale, ""}.px(kBoardWidth), Scale{scale, ""}.px(kBoardHeight)));

    // Every pixel a square covers is felt, so a transparent face shows felt.
    for (int top : kSquareTop)
        for (int left : kSquareLeft) {
            const Span rows = squareSpan(top, scale);
            const Span columns = squareSpan(left, scale);
            for (int y = rows.begin; y < rows.end; ++y)
                for (int x = columns.begin; x < columns.end; ++x)
                    if (!isFelt(board.pixel(x, y)))
                        QFAIL(qPrintable(QStringLiteral("not felt at %1,%2 under the square at %3,%4")
                                             .arg(x).arg(y).arg(left).arg(top)));
        }

    // The lines are there, white, all along the field: sampled across each
    // square's side.
    const auto columns = gridLines(kSquareLeft, scale);
    const auto rows = gridLines(kSquareTop, scale);
    for (const Span& c : columns)
        for (int top : kSquareTop) {
            const Span along = squareSpan(top, scale);
            for (int y = along.begin; y < along.end; ++y)
                for (int x = c.begin; x < c.end; ++x)
                    QVERIFY2(isLine(board.pixel(x, y)), qPrintable(QStringLiteral("no line at %1,%2").arg(x).arg(y)));
        }
    for (const Span& r : rows)
        for (int left : kSquareLeft) {
            const Span along = squareSpan(left, scale);
            for (int x = along.begin; x < along.end; ++x)
                for (int y = r.begin; y < r.end; ++y)
                    QVERIFY2(isLine(board.pixel(x, y)), qPrintable(QStringLiteral("no line at %1,%2").arg(x).arg(y)));
        }

    // The dark seam stands between the frame and the side panel, within
    // picture x 448..478 (client x 440..470), the full height.
    const int seam = static_cast<int>((kSeamLeft + kSeamWidth / 2.0) * scale);
    QVERIFY(seam >= 448 * scale && seam <= 478 * scale);
    for (int y = 0; y < board.height(); y += 5)
        QVERIFY2(qGray(board.pixel(seam, y)) < 60, qPrintable(QStringLiteral("seam not dark at y %1").arg(y)));
}

void ArtgenTest::opaquePicturesHaveTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Scale& s : kScales) {
        auto add = [&](const char* stem, const char* extension, int w, int h) {
            const QString name = s.fileName(QLatin1String(stem), QLatin1String(extension));
            QTest::addRow("%s", qPrintable(name)) << name << QSize(s.px(w), s.px(h));
        };
        add("wood", "jpg", 700, 450);
        add("button", "jpg", 140, 50);
        add("icon", "png", 47, 47);
    }
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("hicolor/%1x%1/apps/zellan.png").arg(n);
        QTest::addRow("%s", qPrintable(name)) << name << QSize(n, n);
    }
}

void ArtgenTest::opaquePicturesHaveTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage image = load(name);
    QCOMPARE(image.size(), size);
    QVERIFY(!image.hasAlphaChannel());
    if (name.endsWith(QLatin1String(".png"))) {
        // 24 bits per pixel: 8-bit RGB, PNG colour type 2.
        QFile file(kPictures + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(26);
        QCOMPARE(static_cast<int>(header.at(24)), 8);
        QCOMPARE(static_cast<int>(header.at(25)), 2);
    }
}

QTEST_GUILESS_MAIN(ArtgenTest)
#include "ArtgenTest.moc"
