/*
 * Replaces QPushButton's style painting with a flat fill in faceColour_, a light and dark bevel, a
 * centred label and a focus frame drawn by the style. A button that is pressed or checked is drawn
 * sunken, with the bevel reversed and the label shifted.
 */
#include "platform/ColourButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace kt58 {

// The face starts as the palette's button colour, so a button whose colour is never set still
// matches its surroundings.
ColourButton::ColourButton(QWidget* parent) : QPushButton(parent), faceColour_(palette().color(QPalette::Button)) {}

void ColourButton::setFaceColour(const QColor& colour)
{
    // An unchanged colour skips the repaint.
    if (colour == faceColour_) return;
    faceColour_ = colour;
    update();
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = rect();
    // A checked toggle draws sunken like a held press, so its state shows in the bevel as well as
    // the colour.
    const bool sunken = isDown() || isChecked();
    painter.fillRect(face, faceColour_);

    // A two-pixel bevel: light above and left, dark below and right; reversed while pressed.
    const QColor light = sunken ? faceColour_.darker(160) : faceColour_.lighter(160);
    const QColor dark = sunken ? faceColour_.lighter(160) : faceColour_.darker(160);
    painter.setPen(light);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());

    // Only the label follows the enabled state; the face colour is not dimmed when disabled.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    // The label moves 1 px right and down while sunken.
    const QRect label = sunken ? face.translated(1, 1) : face;
    painter.drawText(label, Qt::AlignCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = face.adjusted(3, 3, -3, -3);
        // The style is given the real face colour, so it can draw the focus frame against it
        // rather than against the palette.
        focus.backgroundColor = faceColour_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace kt58
