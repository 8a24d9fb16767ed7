#include "platform/Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace kt58 {

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setMouseTracking(true);
}

void Label::setCaptionColor(const QColor& colour)
{
    captionColor_ = colour;
    if (colour.isValid()) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colour);
        setPalette(colours);
    } else {
        // Back to the look's colour.
        setPalette(QPalette());
        style()->polish(this);
    }
}

void Label::setBackdrop(const FrameLook& look)
{
    backdrop_ = look;
    update();
}

void Label::PaintBackdrop()
{
    if (backdrop_.IsEmpty()) return;
    QPainter painter(this);
    PaintFrame(painter, rect(), backdrop_);
}

void Label::paintEvent(QPaintEvent* event)
{
    PaintBackdrop();
    QLabel::paintEvent(event);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) pressed_ = true;
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void Label::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->buttons(), event->modifiers(), event->position().toPoint());
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = event->button() == Qt::LeftButton && pressed_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    emit mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
    if (click) emit clicked();
}

void Label::leaveEvent(QEvent* event)
{
    emit mouseLeft();
    QLabel::leaveEvent(event);
}

}  // namespace kt58
