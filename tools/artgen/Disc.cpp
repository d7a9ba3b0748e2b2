/*
 * Paints a shaded disc in two passes: a radial-gradient body whose focal point sits up and left of
 * centre, then two thin rings just inside the rim, each coloured by a conical gradient that fades
 * in and out around the circle. The painter's state is saved and restored around the whole
 * drawing, so the caller keeps its own pen and brush.
 */
#include "Disc.h"

#include <QConicalGradient>
#include <QRadialGradient>

namespace art {

namespace {

// A ring just inside the rim whose colour fades in and out around the disc,
// strongest at `angle` degrees (counter-clockwise from three o'clock).
void rimLight(QPainter& painter, QPointF centre, double radius, double inset, double width,
              const QColor& colour, double angle, double spread)
{
    // The gradient runs one full turn starting at `angle`, and stops 0 and 1 meet there. With
    // spread 150, the colour is full within 67.5 degrees either side of `angle`, fades to clear by
    // 150 degrees either side, and leaves a clear arc of 60 degrees opposite.
    QConicalGradient around(centre, angle);
    QColor clear = colour;
    clear.setAlpha(0);
    const double half = spread / 360.0;
    around.setColorAt(0.0, colour);
    around.setColorAt(half * 0.45, colour);
    around.setColorAt(half, clear);
    around.setColorAt(1.0 - half, clear);
    around.setColorAt(1.0 - half * 0.45, colour);
    around.setColorAt(1.0, colour);
    QPen pen(QBrush(around), width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on this circle, so the ring covers r plus or minus half of `width`, and
    // `inset` moves that centre line in from the rim.
    const double r = radius - inset;
    painter.drawEllipse(centre, r, r);
}

}  // namespace

void drawDisc(QPainter& painter, QPointF centre, double radius, DiscColour colour)
{
    painter.save();
    // The gradient's first stop lies at this focal point, so the body is lightest here and darkens
    // towards its rim.
    const QPointF upperLeft = centre + QPointF(-0.3 * radius, -0.3 * radius);
    if (colour == DiscColour::Black) {
        QRadialGradient body(centre, radius, upperLeft);
        body.setColorAt(0.00, QColor(62, 62, 66));
        body.setColorAt(0.45, QColor(34, 34, 37));
        body.setColorAt(0.85, QColor(16, 16, 18));
        body.setColorAt(1.00, QColor(6, 6, 7));
        painter.setPen(Qt::NoPen);
        painter.setBrush(body);
        painter.drawEllipse(centre, radius, radius);
        rimLight(painter, centre, radius, 0.16 * radius, 0.20 * radius, QColor(150, 150, 156, 60), 135, 150);
        rimLight(painter, centre, radius, 0.13 * radius, 0.07 * radius, QColor(185, 185, 190, 110), 135, 120);
    } else {
        QRadialGradient body(centre, radius, upperLeft);
        body.setColorAt(0.00, QColor(255, 255, 253));
        body.setColorAt(0.50, QColor(247, 247, 243));
        body.setColorAt(0.80, QColor(224, 224, 219));
        body.setColorAt(0.94, QColor(184, 184, 180));
        body.setColorAt(1.00, QColor(150, 150, 147));
        painter.setPen(Qt::NoPen);
        painter.setBrush(body);
        painter.drawEllipse(centre, radius, radius);
        // A white glint at the upper left (135 degrees), then a grey shade at the lower right (-45
        // degrees).
        rimLight(painter, centre, radius, 0.12 * radius, 0.16 * radius, QColor(255, 255, 255, 150), 135, 130);
        rimLight(painter, centre, radius, 0.10 * radius, 0.22 * radius, QColor(120, 120, 118, 70), -45, 160);
    }
    painter.restore();
}

}  // namespace art
