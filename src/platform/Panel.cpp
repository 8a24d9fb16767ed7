/*
 * A QFrame that paints its FrameLook face, when it has one, beneath the frame QFrame draws itself.
 */
#include "platform/Panel.h"

#include <QPainter>

namespace kt58 {

Panel::Panel(QWidget* parent) : QFrame(parent) {}

void Panel::setLook(const FrameLook& look)
{
    look_ = look;
    update();
}

void Panel::paintEvent(QPaintEvent* event)
{
    if (!look_.IsEmpty()) {
        QPainter face(this);
        PaintFrame(face, rect(), look_);
    }
    QFrame::paintEvent(event);
}

}  // namespace kt58
