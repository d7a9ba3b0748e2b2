// Checks the committed pictures in ui/pictures/: that artgen still draws them
// byte for byte, and that they are what the windows rely on (sizes, the one
// transparent colour of each face, grid lines that never cross a square, the
// names of the columns and rows on the frame).
#include "BoardGeometry.h"
#include "Contrast.h"
#include "Coordinates.h"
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
using zellan::Luminance;
using zellan::RatioOf;
using zellan::Vision;
using zellan::VisionName;
using zellan::Visions;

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
    void coordinatesNameTheColumnsAndRows_data();
    void coordinatesNameTheColumnsAndRows();
    void coordinatesReadClearlyOnTheWood_data();
    void coordinatesReadClearlyOnTheWood();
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

void ArtgenTest::coordinatesNameTheColumnsAndRows_data()
{
    gridLinesFallBetweenSquares_data();
}

// In the committed board picture, each column's letter stands above and below
// it and each row's digit left and right of it, centred on the column or row
// within a logical pixel, at least 7 logical pixels tall, wholly on the part of
// the frame the window shows: found as the pixels far lighter than the wood
// (which never comes near the cream) in the frame beside each column and row.
void ArtgenTest::coordinatesNameTheColumnsAndRows()
{
    QFETCH(QString, name);
    QFETCH(double, scale);
    const QImage board = load(name).convertToFormat(QImage::Format_RGB32);
    auto device = [scale](double logical) { return static_cast<int>(std::lround(logical * scale)); };

    // The frame the window shows, in logical pixels of the board picture: the
    // window starts 8 px into it and ends 2 px short of its bottom.
    const QRectF above(8, 0, kSeamLeft - 8, kFelt.top());
    const QRectF below(8, kFelt.bottom() + 1, kSeamLeft - 8, 448 - kFelt.bottom() - 1);
    const QRectF left(8, 0, kFelt.left() - 8, 448);
    const QRectF right(kFelt.right() + 1, 0, kSeamLeft - kFelt.right() - 1, 448);

    struct Expected {
        QString text;
        QRectF band;
        bool across;  // a letter, centred across its column, or a digit, on its row
        int at;       // the square's start on that axis
    };
    QList<Expected> expected;
    for (int i = 0; i < 8; ++i) {
        const QString letter(QChar(u'a' + i));
        const QString digit(QChar(u'1' + i));
        expected << Expected{letter + QStringLiteral(" above"), above, true, kSquareLeft[i]}
                 << Expected{letter + QStringLiteral(" below"), below, true, kSquareLeft[i]}
                 << Expected{digit + QStringLiteral(" left"), left, false, kSquareTop[i]}
                 << Expected{digit + QStringLiteral(" right"), right, false, kSquareTop[i]};
    }
    for (const Expected& e : expected) {
        // The frame beside the square, from the grid line before it to the one after.
        const QRectF cell = e.across ? QRectF(e.at - 2, e.band.top(), kSquareSize + 4, e.band.height())
                                     : QRectF(e.band.left(), e.at - 2, e.band.width(), kSquareSize + 4);
        int minX = board.width(), maxX = -1, minY = board.height(), maxY = -1;
        for (int y = device(cell.top()); y < device(cell.bottom()); ++y)
            for (int x = device(cell.left()); x < device(cell.right()); ++x)
                if (Luminance(board.pixel(x, y), Vision::Normal) > 0.45) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        const QString where = e.text + QStringLiteral(": ");
        QVERIFY2(maxX >= 0, qPrintable(where + QStringLiteral("nothing light on the frame")));
        const QRectF box(minX / scale, minY / scale, (maxX + 1 - minX) / scale, (maxY + 1 - minY) / scale);
        const double centre = e.across ? box.center().x() : box.center().y();
        QVERIFY2(qAbs(centre - (e.at + kSquareSize / 2.0)) <= 1.0,
                 qPrintable(where + QStringLiteral("centred at %1").arg(centre)));
        QVERIFY2(box.height() >= 7, qPrintable(where + QStringLiteral("%1 px tall").arg(box.height())));
        QVERIFY2(e.band.adjusted(1, 1, -1, -1).contains(box),
                 qPrintable(where + QStringLiteral("reaches the edge of the frame")));
    }
}

void ArtgenTest::coordinatesReadClearlyOnTheWood_data()
{
    gridLinesFallBetweenSquares_data();
}

// Text to read: the cream of the strokes stands out from the wood around them
// by at least 4.5:1 (WCAG 2.1, 1.4.3), for normal eyes and the two red-green
// blindnesses. Measured on the committed picture, where the generator lays its
// strokes: the darkest pixel the strokes cover (94 % or more) against the
// lightest pixel of wood within 3 logical pixels of them, two device pixels
// clear of their soft edge.
void ArtgenTest::coordinatesReadClearlyOnTheWood()
{
    QFETCH(QString, name);
    QFETCH(double, scale);
    const QImage board = load(name).convertToFormat(QImage::Format_RGB32);
    const QImage coverage = coordinateCoverage(scale);
    QCOMPARE(coverage.size(), board.size());

    // How far, in device pixels (the larger of across and down), each pixel lies
    // from the strokes, up to `reach`.
    const int reach = static_cast<int>(std::floor(3 * scale));
    QList<int> distance(board.width() * board.height(), reach + 1);
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) {
            if (coverage.constScanLine(y)[x] == 0)
                continue;
            for (int v = std::max(0, y - reach); v <= std::min(board.height() - 1, y + reach); ++v)
                for (int u = std::max(0, x - reach); u <= std::min(board.width() - 1, x + reach); ++u) {
                    int& d = distance[v * board.width() + u];
                    d = std::min(d, std::max(qAbs(u - x), qAbs(v - y)));
                }
        }
    for (const Vision vision : Visions) {
        double text = 1, wood = 0;
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x) {
                const double l = Luminance(board.pixel(x, y), vision);
                const int d = distance[y * board.width() + x];
                if (d == 0 && coverage.constScanLine(y)[x] >= 240)
                    text = std::min(text, l);
                else if (d >= 2 && d <= reach)
                    wood = std::max(wood, l);
            }
        const double ratio = RatioOf(text, wood);
        qInfo("%gx  coordinates  %-12s  %5.2f:1", scale, VisionName(vision), ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(VisionName(vision)).arg(ratio, 0, 'f', 2)));
    }
}

QTEST_GUILESS_MAIN(ArtgenTest)
#include "ArtgenTest.moc"
