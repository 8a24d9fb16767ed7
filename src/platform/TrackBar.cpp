/*
 * Extends QSlider: valueChanged is forwarded as changed, presses are announced before the slider
 * acts, and the wheel works only when the bar has focus.
 */
#include "platform/TrackBar.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace kt58 {

TrackBar::TrackBar(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, &TrackBar::changed);
}

void TrackBar::mousePressEvent(QMouseEvent* event)
{
    // Raised before the base handler, so listeners hear the press before the position moves.
    emit mousePressed(event->button(), event->modifiers());
    QSlider::mousePressEvent(event);
}

void TrackBar::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QSlider::wheelEvent(event);
    else
        event->ignore();
}

}  // namespace kt58
