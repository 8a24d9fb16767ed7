#pragma once

#include <QBrush>
#include <QColor>
#include <QRect>

class QPainter;

namespace kt58 {

// The face of a framed control: a background (none, a colour or a gradient in the control's
// own coordinates, 0..1) inside a one-pixel border with rounded corners.
struct FrameLook {
    QBrush background;  // Qt::NoBrush: see-through
    QColor border;      // invalid: no border
    int radius = 0;

    bool IsEmpty() const { return background.style() == Qt::NoBrush && !border.isValid(); }
};

// Paints the look over rect: the background up to the middle of the border, smoothed at the
// corners, then the border, its corners as two smoothed eighth arcs each.
void PaintFrame(QPainter& painter, const QRect& rect, const FrameLook& look);

}  // namespace kt58
