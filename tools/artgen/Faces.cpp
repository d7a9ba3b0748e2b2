#include "Faces.h"

#include "Disc.h"
#include "Scale.h"

#include <QPainter>

namespace art {

namespace {

int faceSize(double scale) { return Scale{scale, ""}.px(kFaceSize); }

IndexedPicture twoColours(double scale, QColor felt, QRgb ink)
{
    IndexedPicture picture;
    picture.width = picture.height = faceSize(scale);
    picture.palette = {felt.rgb(), ink};
    picture.transparent = 0;
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
    return picture;
}

// Pixels at least half covered by a disc are kept, in the disc's own colours;
// the rest show the board itself. The edge is not blended into the felt: its
// outermost pixels are what must stand out from the felt.
constexpr int kOpaqueFrom = 128;

// The light rim that parts a black disc from the dark felt, and the grey a white
// disc shades to at its edge.
const QColor kBlackRim(162, 162, 168);
const QColor kWhiteEdge(150, 150, 147);

IndexedPicture discFace(double scale, QColor felt, DiscColour colour)
{
    const int size = faceSize(scale);
    const QPointF centre(size / 2.0, size / 2.0);
    // A little inside the square, so that felt always lies between a disc and
    // the grid line beside its square, wherever a screen of 1.5 times the
    // density puts the face, on either of the two device pixels a square's
    // edge falls between.
    const double radius = (kFaceSize / 2.0 - 0.9) * scale;
    const QColor edge = colour == DiscColour::Black ? kBlackRim : kWhiteEdge;

    QImage disc(size, size, QImage::Format_RGB32);
    disc.fill(edge);
    QImage coverage(size, size, QImage::Format_Grayscale8);
    coverage.fill(0);
    {
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        drawDisc(painter, centre, radius, colour);
        if (colour == DiscColour::Black) {
            // Two pixels wide inside the disc's edge, and reaching a pixel past it,
            // so that the pixels the edge cuts show the rim alone.
            const double inner = radius - 2.0 * scale;
            const double outer = radius + 1.0 * scale;
            painter.setPen(QPen(kBlackRim, outer - inner));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, (inner + outer) / 2, (inner + outer) / 2);
        }
    }
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, radius, radius);
    }
    return reduce(disc, coverage, kOpaqueFrom, felt.rgb());
}

}  // namespace

IndexedPicture makeEmptyFace(double scale, QColor felt)
{
    return twoColours(scale, felt, qRgb(255, 255, 255));
}

IndexedPicture makeHintFace(double scale, QColor felt)
{
    IndexedPicture picture = twoColours(scale, felt, qRgb(255, 0, 0));
    const int size = picture.width;

    // Two strokes 3 px wide with square-cut ends; the ends are placed so the
    // cross spans 16 x 18 logical px around the centre.
    QImage cross(size, size, QImage::Format_Grayscale8);
    cross.fill(0);
    {
        QPainter painter(&cross);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::white, 3.0 * scale, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        // On a grid line, so the cross is an even number of pixels across.
        const QPointF c(size / 2, size / 2);
        const double dx = 7.0 * scale;
        const double dy = 8.2 * scale;
        painter.drawLine(c + QPointF(-dx, -dy), c + QPointF(dx, dy));
        painter.drawLine(c + QPointF(dx, -dy), c + QPointF(-dx, dy));
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (cross.constScanLine(y)[x] >= 128)
                picture.at(x, y) = 1;
    return picture;
}

IndexedPicture makeBlackFace(double scale, QColor felt) { return discFace(scale, felt, DiscColour::Black); }

IndexedPicture makeWhiteFace(double scale, QColor felt) { return discFace(scale, felt, DiscColour::White); }

}  // namespace art
