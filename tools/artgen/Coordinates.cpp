#include "Coordinates.h"

#include "BoardGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace art {

namespace {

// The strokes' centre lines, in logical pixels before kGlyphSize: x across the
// character, y down from the baseline (negative above it). Lower-case letters
// stand 5.5 high, those with an ascender and the digits 8.5; g descends 3.
constexpr double kGlyphSize = 1.08;
constexpr double kStroke = 1.9;
const QColor kCream(255, 246, 226);

// The middle of the frame's bands, in logical pixels of the board picture:
// above and below the felt, and left (of what the window shows of it) and
// right of it.
constexpr double kTopBand = 13.5;
constexpr double kBottomBand = 435.5;
constexpr double kLeftBand = 22.0;
constexpr double kRightBand = 447.5;

void bowl(QPainterPath& path, double centreX) { path.addEllipse(QPointF(centreX, -2.75), 2.4, 2.75); }

QPainterPath strokes(QChar c)
{
    QPainterPath p;
    switch (c.unicode()) {
    case 'a':
        bowl(p, 0);
        p.moveTo(2.4, -5.5);
        p.lineTo(2.4, 0);
        break;
    case 'b':
        p.moveTo(-2.4, -8.5);
        p.lineTo(-2.4, 0);
        bowl(p, 0);
        break;
    case 'c':
        p.arcMoveTo(QRectF(-2.4, -5.5, 4.8, 5.5), 50);
        p.arcTo(QRectF(-2.4, -5.5, 4.8, 5.5), 50, 260);
        break;
    case 'd':
        bowl(p, 0);
        p.moveTo(2.4, -8.5);
        p.lineTo(2.4, 0);
        break;
    case 'e':
        p.moveTo(-2.4, -2.75);
        p.lineTo(2.4, -2.75);
        p.arcTo(QRectF(-2.4, -5.5, 4.8, 5.5), 0, 310);
        break;
    case 'f':
        p.moveTo(-0.5, 0);
        p.lineTo(-0.5, -6.3);
        p.cubicTo(-0.5, -8.1, 0.6, -8.7, 2.2, -8.4);
        p.moveTo(-2.3, -5.5);
        p.lineTo(1.7, -5.5);
        break;
    case 'g':
        bowl(p, 0);
        p.moveTo(2.4, -5.5);
        p.lineTo(2.4, 1.0);
        p.cubicTo(2.4, 3.3, -0.6, 3.6, -2.1, 2.4);
        break;
    case 'h':
        p.moveTo(-2.4, -8.5);
        p.lineTo(-2.4, 0);
        p.moveTo(-2.4, -3.4);
        p.cubicTo(-2.4, -5.0, -1.3, -5.5, 0, -5.5);
        p.cubicTo(1.5, -5.5, 2.4, -4.8, 2.4, -3.4);
        p.lineTo(2.4, 0);
        break;
    case '1':
        p.moveTo(-1.9, -6.6);
        p.lineTo(0.3, -8.5);
        p.lineTo(0.3, 0);
        p.moveTo(-1.9, 0);
        p.lineTo(2.5, 0);
        break;
    case '2':
        p.moveTo(-2.3, -6.5);
        p.cubicTo(-2.1, -8.5, 2.4, -9.0, 2.4, -6.2);
        p.cubicTo(2.4, -4.5, 0.4, -3.3, -2.4, 0);
        p.lineTo(2.5, 0);
        break;
    case '3':
        p.moveTo(-2.3, -7.6);
        p.cubicTo(-1.2, -8.9, 2.3, -8.9, 2.3, -6.6);
        p.cubicTo(2.3, -5.2, 1.1, -4.6, -0.4, -4.6);
        p.cubicTo(1.7, -4.6, 2.5, -3.5, 2.5, -2.3);
        p.cubicTo(2.5, 0.6, -1.4, 0.7, -2.5, -0.8);
        break;
    case '4':
        p.moveTo(1.3, 0);
        p.lineTo(1.3, -8.5);
        p.lineTo(-2.6, -2.3);
        p.lineTo(2.7, -2.3);
        break;
    case '5':
        p.moveTo(2.3, -8.5);
        p.lineTo(-1.7, -8.5);
        p.lineTo(-2.1, -4.6);
        p.cubicTo(-0.6, -5.6, 2.5, -5.3, 2.5, -2.6);
        p.cubicTo(2.5, 0.6, -1.6, 0.7, -2.6, -0.9);
        break;
    case '6':
        p.moveTo(1.9, -8.4);
        p.cubicTo(-1.3, -8.2, -2.5, -5.6, -2.5, -2.6);
        p.addEllipse(QPointF(0, -2.6), 2.5, 2.6);
        break;
    case '7':
        p.moveTo(-2.5, -8.5);
        p.lineTo(2.5, -8.5);
        p.lineTo(-0.6, 0);
        break;
    case '8':
        p.addEllipse(QPointF(0, -6.45), 2.0, 2.05);
        p.addEllipse(QPointF(0, -2.2), 2.5, 2.2);
        break;
    default: break;
    }
    return p;
}

// The character's strokes placed on the board picture, in logical pixels: a
// letter stands on a baseline across its band, centred on its column; a digit
// is centred on its row both ways.
QPainterPath placed(const Coordinate& coordinate)
{
    QPainterPath path = strokes(coordinate.text);
    const QRectF box = path.boundingRect();
    const bool letter = coordinate.text.isLetter();
    QTransform place;
    place.translate(coordinate.centre.x(), coordinate.centre.y());
    place.scale(kGlyphSize, kGlyphSize);
    place.translate(-box.center().x(), letter ? 4.25 : -box.center().y());
    return place.map(path);
}

void strokeAll(QPainter& painter, double width, const QColor& colour)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const Coordinate& coordinate : coordinates())
        painter.strokePath(placed(coordinate), pen);
}

}  // namespace

std::vector<Coordinate> coordinates()
{
    std::vector<Coordinate> all;
    for (int i = 0; i < 8; ++i) {
        const QChar letter(u'a' + i);
        const double column = kSquareLeft[i] + kSquareSize / 2.0;
        all.push_back({letter, {column, kTopBand}});
        all.push_back({letter, {column, kBottomBand}});
    }
    for (int i = 0; i < 8; ++i) {
        const QChar digit(u'1' + i);
        const double row = kSquareTop[i] + kSquareSize / 2.0;
        all.push_back({digit, {kLeftBand, row}});
        all.push_back({digit, {kRightBand, row}});
    }
    return all;
}

QImage coordinateCoverage(double scale)
{
    QImage coverage(static_cast<int>(std::lround(kBoardWidth * scale)),
                    static_cast<int>(std::lround(kBoardHeight * scale)), QImage::Format_Grayscale8);
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    strokeAll(painter, kStroke, Qt::white);
    return coverage;
}

void paintCoordinates(QImage& image, double scale)
{
    {
        // A soft shade around each stroke, so that the wood's lighter grain
        // never comes close to the cream.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        strokeAll(painter, kStroke + 10.0, QColor(30, 12, 2, 90));
        strokeAll(painter, kStroke + 6.5, QColor(30, 12, 2, 100));
        strokeAll(painter, kStroke + 3.0, QColor(30, 12, 2, 90));
    }
    const QImage coverage = coordinateCoverage(scale);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* covered = coverage.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int c = covered[x];
            if (c == 0)
                continue;
            auto mixed = [c](int under, int over) { return (under * (255 - c) + over * c + 127) / 255; };
            const QRgb p = line[x];
            line[x] = qRgb(mixed(qRed(p), kCream.red()), mixed(qGreen(p), kCream.green()),
                           mixed(qBlue(p), kCream.blue()));
        }
    }
}

}  // namespace art
