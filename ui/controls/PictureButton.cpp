/*
 * Paints a push button in layers: the style's bevel, then the picture centred and clipped to a
 * rounded face inside the outline, tints for pressed and disabled, a one-pixel light and dark
 * edge, the style's caption and, when focused, the style's focus primitive. While pressed, the
 * edge colours swap and the caption shifts.
 */
#include "PictureButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace zellan {

PictureButton::PictureButton(const QString& caption, const QPixmap& picture, QWidget* parent)
    : QPushButton(caption, parent), picture_(picture) {}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const bool pressed = isDown() || isChecked();
    // Inset by 1.5 so that the style's outline around the face stays visible.
    const QRectF face = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath outline;
    outline.addRoundedRect(face, 1.5, 1.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(outline);
    // The picture at its natural size, centred: the grain is never stretched.
    const QSizeF size = picture_.deviceIndependentSize();
    // For example, with a face centre of 51.5 and a picture 120 wide, drawing starts at x = -8.5
    // and the clip cuts the overflow.
    painter.drawPixmap(QPointF(face.center().x() - size.width() / 2, face.center().y() - size.height() / 2), picture_);
    if (pressed) painter.fillRect(face, QColor(60, 30, 0, 70));
    if (!isEnabled()) painter.fillRect(face, QColor(255, 255, 255, 90));

    const QColor light(255, 255, 255, pressed ? 40 : 120);
    const QColor dark(40, 15, 0, pressed ? 120 : 90);
    // Half a pixel in, so each one-pixel line falls on whole pixels.
    const QRectF edge = face.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(pressed ? dark : light, 1));
    painter.drawPolyline(QPolygonF{edge.bottomLeft(), edge.topLeft(), edge.topRight()});
    painter.setPen(QPen(pressed ? light : dark, 1));
    painter.drawPolyline(QPolygonF{edge.topRight(), edge.bottomRight(), edge.bottomLeft()});
    painter.restore();

    QStyleOptionButton label = option;
    if (pressed) label.rect.translate(1, 1);
    // The style's grey for a disabled caption vanishes into pale wood: a faded brown reads.
    label.palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 90, 60));
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        // Under FocusMarkStyle this primitive draws the ring along the whole button and ignores
        // focus.rect.
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace zellan
