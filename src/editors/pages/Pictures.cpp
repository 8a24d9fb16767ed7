/*
 * Draws the two pictures the pages use in place of bitmaps, each into a new pixmap filled with
 * transparent so only the drawn shape shows, with antialiasing on.
 */
#include "editors/pages/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace kt58::pages::pictures {

QPixmap DelayKnob(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The disc is inset by 1.5 so its 1.5-pixel outline stays inside the pixmap, and the
    // gradient's centre sits up and to the left of the disc's centre, giving a highlight there.
    const QRectF outer(1.5, 1.5, size - 3, size - 3);
    QRadialGradient body(outer.center() - QPointF(size * 0.15, size * 0.2), size * 0.7);
    body.setColorAt(0, QColor(0xf2, 0xf5, 0xf8));
    body.setColorAt(0.6, QColor(0x9a, 0xa4, 0xb1));
    body.setColorAt(1, QColor(0x4a, 0x52, 0x5e));
    painter.setPen(QPen(QColor(0x1a, 0x1d, 0x21), 1.5));
    painter.setBrush(body);
    painter.drawEllipse(outer);
    // A vertical index mark: the knob marks a point on the line.
    painter.setPen(QPen(QColor(0xf5, 0xc4, 0x51), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The mark runs from 22% to 78% of the height, so a 30-pixel knob draws it from 6.6 to 23.4.
    painter.drawLine(QPointF(size / 2.0, size * 0.22), QPointF(size / 2.0, size * 0.78));
    return pixmap;
}

QPixmap MatrixGroupBackground(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, QColor(0x2a, 0x30, 0x38));
    shade.setColorAt(0.18, QColor(0x22, 0x27, 0x2e));
    shade.setColorAt(1, QColor(0x1a, 0x1e, 0x23));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 5, 5);
    // Faint guide lines under the three input rows.
    painter.setPen(QPen(QColor(0x31, 0x38, 0x41), 1));
    // A line is drawn only when it lies more than 4 pixels above the foot, so a 200-pixel group
    // gets lines at 100 and 168 only; the 0.5 offset puts each one-pixel line on a single pixel
    // row.
    for (int y : {100, 168, 236})
        if (y < height - 4) painter.drawLine(QPointF(8, y + 0.5), QPointF(width - 8, y + 0.5));
    return pixmap;
}

}  // namespace kt58::pages::pictures
