/*
 * A framed container that paints its FrameLook face, lets QFrame draw its frame over it, and then
 * draws a bold caption near the top, inset 8 pixels at each side.
 */
#include "platform/GroupBox.h"

#include <QPainter>

namespace kt58 {

GroupBox::GroupBox(QWidget* parent) : GroupBox(QString(), parent) {}

GroupBox::GroupBox(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {}

void GroupBox::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void GroupBox::setCaptionColor(const QColor& colour)
{
    captionColor_ = colour;
    update();
}

void GroupBox::setLook(const FrameLook& look)
{
    look_ = look;
    update();
}

void GroupBox::paintEvent(QPaintEvent* event)
{
    if (!look_.IsEmpty()) {
        // The face painter ends at the close of this scope, before QFrame::paintEvent opens its
        // own painter on the widget.
        QPainter face(this);
        PaintFrame(face, rect(), look_);
    }
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(captionColor_);
    painter.drawText(QRect(8, 2, width() - 16, painter.fontMetrics().height() + 2),
                     Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

}  // namespace kt58
