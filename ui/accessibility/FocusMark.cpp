#include "FocusMark.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace zellan {

namespace {

// A frame `thickness` wide inside `outer`, filled with `colour`.
void FillFrame(QPainter* painter, const QRectF& outer, qreal thickness, const QColor& colour) {
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    frame.addRect(outer);
    frame.addRect(outer.marginsRemoved(QMarginsF(thickness, thickness, thickness, thickness)));
    painter->fillPath(frame, colour);
}

// The ring along the edge of `button`, over what the style drew: two layout pixels of
// a dark shade of the highlight colour, which stands out from the grey outline, the
// white face and the wood, then one of translucent white, which parts it from the
// wood's darker grain. Both are laid on the whole device pixels the button touches, so
// that at 1.5 times the density too the ring is sharp and as thick on every side.
void DrawMark(const QPushButton& button, const QPalette& palette, QPainter* painter) {
    const QTransform toDevice = painter->deviceTransform();
    const qreal scale = toDevice.m11();
    const QRectF device = toDevice.mapRect(QRectF(button.rect()));
    const QRectF whole(QPointF(std::floor(device.left() + 0.01), std::floor(device.top() + 0.01)),
                       QPointF(std::ceil(device.right() - 0.01), std::ceil(device.bottom() - 0.01)));
    const qreal ring = std::max<qreal>(2, std::round(2 * scale));
    const qreal line = std::max<qreal>(1, std::round(scale));
    const QRectF edge = toDevice.inverted().mapRect(whole);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    FillFrame(painter, edge, ring / scale, palette.color(QPalette::Active, QPalette::Highlight).darker(200));
    const qreal inset = ring / scale;
    FillFrame(painter, edge.marginsRemoved(QMarginsF(inset, inset, inset, inset)), line / scale,
              QColor(255, 255, 255, 200));
    painter->restore();
}

}  // namespace

FocusMarkStyle::FocusMarkStyle() : QProxyStyle(QApplication::style()->name()) {}

// Shown whenever the button has the focus, not only after a key moved it there: the
// player must see where Space goes from the start.
void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (element == CE_PushButton && button && (option->state & State_HasFocus))
        DrawMark(*button, option->palette, painter);
}

// A button that paints itself, as New Game does, asks for the focus mark on its own.
void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (element == PE_FrameFocusRect && button)
        DrawMark(*button, option->palette, painter);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ShowFocusClearly(QPushButton* button) {
    static QPointer<FocusMarkStyle> style;
    if (!style) {
        style = new FocusMarkStyle;
        style->setParent(qApp);
    }
    button->setStyle(style);
}

}  // namespace zellan
