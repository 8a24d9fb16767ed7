/*
 * A QLabel that keeps the font it was given in fullFont_. On every paint it swaps in a condensed
 * copy when a one-line caption would not fit, then paints an optional FrameLook backdrop beneath
 * the text. The condensing_ flag lets changeEvent tell its own swaps from outside fonts, so only
 * outside fonts become the new base. Mouse events are re-emitted as signals, and a left press
 * followed by a release inside the label also emits clicked.
 */
#include "platform/Label.h"

#include "platform/FittedFont.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace kt58 {

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent), fullFont_(font())
{
    setMouseTracking(true);
}

int Label::CaptionWidth() const
{
    QRect area = contentsRect().adjusted(margin(), 0, -margin(), 0);
    int room = indent();
    // A negative indent on a framed label means half an 'x' width, less the margin, which matches
    // QLabel's own default.
    if (room < 0 && frameWidth() > 0) room = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (room > 0) {
        if (alignment() & Qt::AlignLeft) area.setLeft(area.left() + room);
        if (alignment() & Qt::AlignRight) area.setRight(area.right() - room);
    }
    return area.width();
}

void Label::FitCaption()
{
    const QString caption = text();
    // Only plain single-line text is condensed. Wrapped, multi-line and rich text keep the full
    // font.
    const bool oneLine = !wordWrap() && !caption.contains(u'\n') && textFormat() != Qt::RichText &&
                         !(textFormat() == Qt::AutoText && Qt::mightBeRichText(caption));
    const int room = CaptionWidth();
    const QFont wanted = oneLine && room > 0 ? FittedFont(fullFont_, caption, room, MinStretch) : fullFont_;
    // setFont runs only when the font actually differs, so repeated paints don't keep raising font
    // changes.
    if (wanted == font()) return;
    condensing_ = true;
    setFont(wanted);
    condensing_ = false;
}

void Label::changeEvent(QEvent* event)
{
    // A font from outside (the window's look, a program) is the one to condense from.
    if (event->type() == QEvent::FontChange && !condensing_) fullFont_ = font();
    QLabel::changeEvent(event);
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
        // Polishing re-applies the style's palette after the custom one is dropped.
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
    FitCaption();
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
    // A click needs both the press and the release on this label, since only a left press here
    // sets pressed_.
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
