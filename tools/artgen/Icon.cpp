#include "Icon.h"

#include "Disc.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

// The board's cells across one axis: `cells` columns of `cell` px between
// `cells - 1` inner lines of `line` px, with the leftover pixels given to the
// two outermost cells. Returns where each inner line starts.
struct Layout {
    int cells;
    int cell;
    int line;
    std::vector<int> lineStarts;
};

Layout layout(int size)
{
    Layout l;
    // Below 32 px the eight columns would be too thin to tell apart, so the
    // small icons show only the four centre columns and rows, closer up.
    l.cells = size < 32 ? 4 : 8;
    l.line = std::max(1, static_cast<int>(std::lround(size / 47.0)));
    l.cell = (size - (l.cells - 1) * l.line) / l.cells;
    const int spare = size - l.cells * l.cell - (l.cells - 1) * l.line;
    int x = l.cell + spare / 2;
    for (int i = 1; i < l.cells; ++i) {
        l.lineStarts.push_back(x);
        x += l.line + l.cell;
    }
    return l;
}

}  // namespace

QImage makeIcon(int size)
{
    QImage icon(size, size, QImage::Format_RGB32);
    const Layout grid = layout(size);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient felt(0, 0, size, size);
    felt.setColorAt(0, QColor(48, 146, 72));
    felt.setColorAt(1, QColor(22, 96, 44));
    painter.fillRect(icon.rect(), felt);

    const QColor lineColour(10, 46, 20);
    for (int start : grid.lineStarts) {
        painter.fillRect(QRect(start, 0, grid.line, size), lineColour);
        painter.fillRect(QRect(0, start, size, grid.line), lineColour);
    }

    // A bevel of one line's width: light along the top and left, dark along
    // the bottom and right, so the board reads as a raised square.
    const int bevel = grid.line;
    painter.fillRect(QRect(0, 0, size, bevel), QColor(255, 255, 255, 50));
    painter.fillRect(QRect(0, bevel, bevel, size - bevel), QColor(255, 255, 255, 50));
    painter.fillRect(QRect(0, size - bevel, size, bevel), QColor(0, 0, 0, 90));
    painter.fillRect(QRect(size - bevel, 0, bevel, size - bevel), QColor(0, 0, 0, 90));

    // The four centre cells sit on either side of the middle line.
    const int middle = grid.lineStarts[grid.lineStarts.size() / 2];
    const double pitch = grid.cell + grid.line;
    const double before = middle - grid.cell / 2.0;
    const double after = middle + grid.line + grid.cell / 2.0;
    const double radius = 0.46 * pitch;
    drawDisc(painter, QPointF(before, before), radius, DiscColour::White);
    drawDisc(painter, QPointF(after, before), radius, DiscColour::Black);
    drawDisc(painter, QPointF(before, after), radius, DiscColour::Black);
    drawDisc(painter, QPointF(after, after), radius, DiscColour::White);
    painter.end();

    const int dotsPerMeter = 3780;
    icon.setDotsPerMeterX(dotsPerMeter);
    icon.setDotsPerMeterY(dotsPerMeter);
    return icon;
}

}  // namespace art
