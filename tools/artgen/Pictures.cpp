#include "Pictures.h"

#include "BoardGeometry.h"
#include "Coordinates.h"
#include "Felt.h"
#include "Noise.h"
#include "Surface.h"
#include "Wood.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

QImage blank(int logicalWidth, int logicalHeight, double scale)
{
    QImage image(static_cast<int>(std::lround(logicalWidth * scale)),
                 static_cast<int>(std::lround(logicalHeight * scale)), QImage::Format_RGB32);
    image.fill(Qt::black);
    const int dotsPerMeter = static_cast<int>(std::lround(3780 * scale));  // 96 dpi at 1x
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QRect deviceColumns(int left, int right, int height, double scale)
{
    const int l = static_cast<int>(std::lround(left * scale));
    const int r = static_cast<int>(std::lround(right * scale));
    return {l, 0, r - l, static_cast<int>(std::lround(height * scale))};
}

// The plain side panel right of the seam, grain running down.
void paintSidePanel(QImage& image, double scale)
{
    const int left = kSeamLeft + kSeamWidth;
    const WoodStyle style{boxWood(4101)};
    WoodStyle panel = style;
    panel.pith = 120;
    panel.depth = 48;
    panel.taper = 0.06;
    paintTexture(image, scale, deviceColumns(left, kBoardWidth, kBoardHeight, scale),
                 [&](double x, double y) { return woodAt(panel, x - left, y); });
}

// The groove between two panels: dark in the joint, the edge of the right
// panel catching a little light.
void paintSeam(QImage& image, double scale)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const QRectF seam(kSeamLeft - 1, 0, kSeamWidth + 2, kBoardHeight);
    QLinearGradient across(seam.left(), 0, seam.right(), 0);
    across.setColorAt(0.00, QColor(30, 14, 4, 0));
    across.setColorAt(0.18, QColor(30, 14, 4, 150));
    across.setColorAt(0.35, QColor(22, 10, 3, 235));
    across.setColorAt(0.65, QColor(18, 8, 2, 240));
    across.setColorAt(0.80, QColor(40, 20, 8, 190));
    across.setColorAt(0.88, QColor(255, 214, 160, 70));
    across.setColorAt(1.00, QColor(255, 214, 160, 0));
    painter.fillRect(seam, across);
}

// Darkens the upper-left corner of the whole picture.
void shadeUpperLeft(QImage& image, double scale)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QRadialGradient corner(QPointF(0, 0), 430);
    corner.setColorAt(0.00, QColor(10, 4, 0, 150));
    corner.setColorAt(0.30, QColor(10, 4, 0, 85));
    corner.setColorAt(0.65, QColor(10, 4, 0, 25));
    corner.setColorAt(1.00, QColor(10, 4, 0, 0));
    painter.fillRect(QRectF(0, 0, kBoardWidth, kBoardHeight), corner);
}

// Which piece of the mitred frame a point lies in, by how far it has gone
// into each piece; the mitres are where two of those fractions are equal.
enum class Piece { Left, Top, Right, Bottom };

Piece framePiece(double x, double y)
{
    const double left = x / kFelt.left();
    const double top = y / kFelt.top();
    const double right = (kSeamLeft - x) / (kSeamLeft - kFelt.right() - 1);
    const double bottom = (kBoardHeight - y) / (kBoardHeight - kFelt.bottom() - 1);
    const double least = std::min({left, top, right, bottom});
    if (least == left)
        return Piece::Left;
    if (least == top)
        return Piece::Top;
    if (least == right)
        return Piece::Right;
    return Piece::Bottom;
}

void paintFrame(QImage& image, double scale)
{
    // Narrow rails cut from well away from the pith: long, gently wandering lines.
    WoodStyle rails[4] = {boxWood(2201), boxWood(2202), boxWood(2203), boxWood(2204)};
    const double piths[4] = {-160, -140, 190, 230};
    for (int i = 0; i < 4; ++i) {
        rails[i].pith = piths[i];
        rails[i].depth = 30 + 10 * i;
        rails[i].taper = 0.01 * (i % 2 ? -1 : 1);
        rails[i].ringSpacing = 9.5 + 0.6 * i;
    }
    // Each rail is gently rounded across its width: a little darker at its
    // edges. The frame is stained a shade darker than the panel beside it.
    auto rounded = [](double fraction) {
        return 0.80 + 0.12 * std::sqrt(std::sin(3.14159265358979 * clamp01(fraction)));
    };
    paintTexture(
        image, scale, deviceColumns(0, kSeamLeft, kBoardHeight, scale),
        [&](double x, double y) {
            switch (framePiece(x, y)) {
            case Piece::Left: return woodAt(rails[0], x, y) * rounded((x + 8) / (kFelt.left() + 8));
            case Piece::Right:
                return woodAt(rails[1], kSeamLeft - x, y + 300)
                       * rounded((kSeamLeft - x) / (kSeamLeft - kFelt.right() - 1));
            case Piece::Top: return woodAt(rails[2], y, x) * rounded(y / kFelt.top());
            case Piece::Bottom:
                return woodAt(rails[3], kBoardHeight - y, x + 200)
                       * rounded((kBoardHeight - y) / (kBoardHeight - kFelt.bottom() - 1));
            }
            return Rgb{0, 0, 0};
        },
        [](double x, double y) { return !QRectF(kFelt).contains(x, y); });

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    QPen joint(QColor(40, 18, 6, 120));
    joint.setWidthF(0.9);
    painter.setPen(joint);
    const QRectF opening(kFelt);
    painter.drawLine(QPointF(0, 0), opening.topLeft());
    painter.drawLine(QPointF(kSeamLeft, 0), opening.topRight());
    painter.drawLine(QPointF(0, kBoardHeight), opening.bottomLeft());
    painter.drawLine(QPointF(kSeamLeft, kBoardHeight), opening.bottomRight());
}

// The felt sits a little below the frame: the rails throw a soft shadow on
// its top and left edges, and the lower and right rails' inner edges catch light.
void paintInlayEdges(QImage& image, double scale)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const QRectF felt(kFelt);

    QLinearGradient fromTop(0, felt.top(), 0, felt.top() + 5);
    fromTop.setColorAt(0, QColor(0, 0, 0, 120));
    fromTop.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(felt.left(), felt.top(), felt.width(), 5), fromTop);
    QLinearGradient fromLeft(felt.left(), 0, felt.left() + 5, 0);
    fromLeft.setColorAt(0, QColor(0, 0, 0, 120));
    fromLeft.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(felt.left(), felt.top(), 5, felt.height()), fromLeft);

    QPen edge(QColor(20, 10, 4, 170));
    edge.setWidthF(1.2);
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(felt);

    QPen lit(QColor(255, 225, 180, 70));
    lit.setWidthF(1.0);
    painter.setPen(lit);
    painter.drawLine(QPointF(felt.left() + 0.5, felt.bottom() + 1.1), QPointF(felt.right() + 1.1, felt.bottom() + 1.1));
    painter.drawLine(QPointF(felt.right() + 1.1, felt.top() + 0.5), QPointF(felt.right() + 1.1, felt.bottom() + 1.1));
}

// Thin white lines exactly in the gaps between the squares, pixel-sharp.
void paintGrid(QImage& image, double scale)
{
    const auto columns = gridLines(kSquareLeft, scale);
    const auto rows = gridLines(kSquareTop, scale);
    const int left = columns.front().begin;
    const int right = columns.back().end;
    const int top = rows.front().begin;
    const int bottom = rows.back().end;
    QPainter painter(&image);
    const QColor line(236, 242, 232, 235);
    for (const Span& c : columns)
        painter.fillRect(QRect(c.begin, top, c.size(), bottom - top), line);
    for (const Span& r : rows) {
        // Leave the crossings to the columns so no pixel is painted twice.
        int x = left;
        for (const Span& c : columns) {
            painter.fillRect(QRect(x, r.begin, c.begin - x, r.size()), line);
            x = c.end;
        }
        painter.fillRect(QRect(x, r.begin, right - x, r.size()), line);
    }
}

// The felt darkens softly towards its lower-right corner; `strength` 1 is
// the full shade.
void shadeFeltLowerRight(QImage& image, double scale, double strength)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const QRectF felt(kFelt);
    painter.setClipRect(felt);
    QRadialGradient corner(felt.bottomRight(), 380);
    corner.setColorAt(0.00, QColor(0, 3, 1, static_cast<int>(std::lround(100 * strength))));
    corner.setColorAt(0.45, QColor(0, 3, 1, static_cast<int>(std::lround(42 * strength))));
    corner.setColorAt(1.00, QColor(0, 3, 1, 0));
    painter.fillRect(felt, corner);
}

}  // namespace

QImage makeBoard(double scale)
{
    QImage image = blank(kBoardWidth, kBoardHeight, scale);
    paintFrame(image, scale);
    paintSidePanel(image, scale);
    paintSeam(image, scale);
    shadeUpperLeft(image, scale);
    paintCoordinates(image, scale);
    paintFelt(image, scale, kFelt, 3301);
    // The lines take only a little of the shade, so they stay white.
    shadeFeltLowerRight(image, scale, 0.8);
    paintGrid(image, scale);
    shadeFeltLowerRight(image, scale, 0.25);
    paintInlayEdges(image, scale);
    return image;
}

QImage makeWoodBackground(double scale)
{
    QImage image = blank(kBoardWidth, kBoardHeight, scale);
    WoodStyle left = boxWood(5101);
    left.pith = 250;
    left.depth = 70;
    left.taper = 0.07;
    paintTexture(image, scale, deviceColumns(0, kSeamLeft, kBoardHeight, scale),
                 [&](double x, double y) { return woodAt(left, x, y); });
    paintSidePanel(image, scale);
    paintSeam(image, scale);
    shadeUpperLeft(image, scale);
    return image;
}

QImage makeButton(double scale)
{
    QImage image = blank(140, 50, scale);
    WoodStyle style = lightWood(6101);
    style.pith = -90;
    style.depth = 40;
    style.taper = 0.03;
    paintTexture(image, scale, image.rect(), [&](double x, double y) { return woodAt(style, y, x); });
    return image;
}

QColor feltUnderSquares(const QImage& board, double scale)
{
    double r = 0, g = 0, b = 0;
    long count = 0;
    for (int top : kSquareTop) {
        const Span rows = squareSpan(top, scale);
        for (int left : kSquareLeft) {
            const Span columns = squareSpan(left, scale);
            for (int y = rows.begin; y < rows.end; ++y)
                for (int x = columns.begin; x < columns.end; ++x) {
                    const QRgb p = board.pixel(x, y);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                    ++count;
                }
        }
    }
    return QColor(static_cast<int>(std::lround(r / count)), static_cast<int>(std::lround(g / count)),
                  static_cast<int>(std::lround(b / count)));
}

}  // namespace art
