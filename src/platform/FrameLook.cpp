#include "platform/FrameLook.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kt58 {

namespace {

// The outline through the middle of a border of width b around r, with corners of radius
// radius (a corner that does not fit is square).
QPainterPath Outline(const QRectF& r, int b, int radius)
{
    const qreal half = b / 2.0;
    const qreal d = 2.0 * radius - b;  // the arc's box
    QPainterPath path;
    path.moveTo(r.x() + radius, r.y() + half);
    path.lineTo(r.right() - radius, r.y() + half);
    path.arcTo(r.right() - half - d, r.y() + half, d, d, 90, -90);
    path.lineTo(r.right() - half, r.bottom() - radius);
    path.arcTo(r.right() - half - d, r.bottom() - half - d, d, d, 0, -90);
    path.lineTo(r.x() + radius, r.bottom() - half);
    path.arcTo(r.x() + half, r.bottom() - half - d, d, d, 270, -90);
    path.lineTo(r.x() + half, r.y() + radius);
    path.arcTo(r.x() + half, r.y() + half, d, d, 180, -90);
    path.closeSubpath();
    return path;
}

}  // namespace

void PaintFrame(QPainter& painter, const QRect& rect, const FrameLook& look)
{
    if (look.IsEmpty() || rect.isEmpty()) return;
    const int b = look.border.isValid() ? 1 : 0;
    // Corners that do not fit in the rectangle are left square.
    const int radius = 2 * look.radius > std::min(rect.width(), rect.height()) ? 0 : look.radius;
    const QRectF r(rect);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (look.background.style() != Qt::NoBrush) {
        if (radius > 0)
            painter.fillPath(Outline(r, b, radius), look.background);
        else
            painter.fillRect(rect, look.background);
    }
    if (b > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.border);
        painter.drawRect(QRectF(r.x() + radius, r.bottom() - 1, r.width() - 2 * radius, 1));
        painter.drawRect(QRectF(r.right() - 1, r.y() + radius, 1, r.height() - 2 * radius));
        painter.drawRect(QRectF(r.x(), r.y() + radius, 1, r.height() - 2 * radius));
        painter.drawRect(QRectF(r.x() + radius, r.y(), r.width() - 2 * radius, 1));
        if (radius > 0) {
            painter.setPen(QPen(look.border, 1, Qt::SolidLine, Qt::SquareCap));
            painter.setBrush(Qt::NoBrush);
            const qreal d = 2.0 * radius - 1;
            const QRectF topLeft(r.x() + 0.5, r.y() + 0.5, d, d);
            const QRectF topRight(r.right() - 2 * radius + 0.5, r.y() + 0.5, d, d);
            const QRectF bottomLeft(r.x() + 0.5, r.bottom() - 2 * radius + 0.5, d, d);
            const QRectF bottomRight(r.right() - 2 * radius + 0.5, r.bottom() - 2 * radius + 0.5, d, d);
            // Each corner in two halves, one with each edge it joins, in the edges' order.
            painter.drawArc(bottomLeft, -90 * 16, -45 * 16);
            painter.drawArc(bottomRight, -90 * 16, 45 * 16);
            painter.drawArc(topRight, 45 * 16, -45 * 16);
            painter.drawArc(bottomRight, 315 * 16, 45 * 16);
            painter.drawArc(topLeft, 135 * 16, 45 * 16);
            painter.drawArc(bottomLeft, 180 * 16, 45 * 16);
            painter.drawArc(topLeft, 135 * 16, -45 * 16);
            painter.drawArc(topRight, 45 * 16, 45 * 16);
        }
    }
    painter.restore();
}

}  // namespace kt58
