/*
 * A checkable button that paints its own face: a rounded gradient body lightened on hover and
 * darkened while pressed, a round lamp at the left whose colours follow isActive(), the caption
 * centred right of the lamp, and a dotted ring when focused. Each colour setter stores the colour
 * and calls update() so the change shows at the next paint.
 */
#include "platform/PowerButton.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace kt58 {

PowerButton::PowerButton(QWidget* parent) : PowerButton(QString(), parent) {}

PowerButton::PowerButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    // Hover attribute makes entering and leaving repaint the widget, which the hover tint in
    // paintEvent needs.
    setAttribute(Qt::WA_Hover);
}

void PowerButton::setFaceColor(const QColor& colour)
{
    faceColor_ = colour;
    update();
}

void PowerButton::setBorderColor(const QColor& colour)
{
    borderColor_ = colour;
    update();
}

void PowerButton::setTextColor(const QColor& colour)
{
    textColor_ = colour;
    update();
}

void PowerButton::setLampOnColor(const QColor& colour)
{
    lampOnColor_ = colour;
    update();
}

void PowerButton::setLampOffColor(const QColor& colour)
{
    lampOffColor_ = colour;
    update();
}

QSize PowerButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    // The extra 30 pixels of width and 8 of height leave room for the lamp and margins.
    return {text.width() + 30, text.height() + 8};
}

void PowerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the antialiased one-pixel border sits on pixel centres inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor face = faceColor_;
    if (isDown()) face = face.darker(115);
    else if (underMouse() && isEnabled()) face = face.lighter(118);
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0, face.lighter(112));
    gradient.setColorAt(1, face.darker(108));
    painter.setPen(QPen(borderColor_, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(frame, 4, 4);

    // Lamp diameter is at most 8 and shrinks on short buttons; the caption area starts lamp + 10
    // pixels in.
    const qreal lamp = std::min(8.0, frame.height() - 8);
    const QPointF centre(frame.left() + 6 + lamp / 2, frame.center().y());
    QRadialGradient glow(centre, lamp);
    const QColor on = isActive() ? lampOnColor_ : lampOffColor_;
    glow.setColorAt(0, isActive() ? on.lighter(150) : on);
    glow.setColorAt(1, on);
    painter.setPen(QPen(isActive() ? on.lighter(120) : borderColor_, 1));
    painter.setBrush(glow);
    painter.drawEllipse(centre, lamp / 2, lamp / 2);

    painter.setPen(isEnabled() ? textColor_ : textColor_.darker(170));
    const QRectF textArea = frame.adjusted(lamp + 10, 0, -3, 0);
    painter.drawText(textArea, Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(textColor_, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(2, 2, -2, -2), 3, 3);
    }
}

}  // namespace kt58
