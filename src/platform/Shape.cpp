/*
 * Paints one rectangle, rounded by radius_, filled with the brush colour and outlined by the pen.
 * Each setter stores its value and repaints.
 */
#include "platform/Shape.h"

#include <QPainter>

namespace kt58 {

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to the widgets underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBrushColor(const QColor& colour)
{
    brushColor_ = colour;
    update();
}

void Shape::setPenColor(const QColor& colour)
{
    penColor_ = colour;
    update();
}

void Shape::setPenWidth(int width)
{
    penWidth_ = width;
    update();
}

void Shape::setRadius(int radius)
{
    radius_ = radius;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is centred on the path, so insetting by half the pen width keeps it inside the
    // widget.
    const qreal inset = penWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // Width 0 means no outline here, since Qt would draw a zero-width pen as a one-pixel cosmetic
    // line.
    painter.setPen(penWidth_ > 0 ? QPen(penColor_, penWidth_) : QPen(Qt::NoPen));
    painter.setBrush(brushColor_);
    painter.drawRoundedRect(box, radius_, radius_);
}

}  // namespace kt58
