// The playing discs, shared by the faces and the icons.
#pragma once

#include <QPainter>
#include <QPointF>

namespace art {

enum class DiscColour { Black, White };

// Paints a disc of `radius` device pixels. A black disc catches a faint grey
// light along its upper-left rim; a white one turns grey towards its lower
// right. The painter should have anti-aliasing on.
void drawDisc(QPainter& painter, QPointF centre, double radius, DiscColour colour);

}  // namespace art
