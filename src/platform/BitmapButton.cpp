/*
 * Paints and drives a button whose down state follows a group rule. Mouse releases inside the
 * button and Space presses go through userClick, which applies the rule and then emits clicked().
 * storeDown is the one place down_ changes; it repaints and emits downChanged only on a real
 * change. Groups are found among the parent's direct children, so a group never spans two parents.
 * pressed_ and hot_ are short-lived mouse states used only for painting.
 */
#include "platform/BitmapButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kt58 {

BitmapButton::BitmapButton(QWidget* parent) : BitmapButton(QString(), parent) {}

BitmapButton::BitmapButton(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void BitmapButton::setCaption(const QString& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void BitmapButton::setDown(bool down)
{
    // Group 0 buttons cannot be down, so setDown(true) on one changes nothing.
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    // Siblings are released first, so their downChanged(false) is emitted before this button's
    // downChanged(true).
    if (down) releaseGroupSiblings();
    storeDown(down);
}

void BitmapButton::setGroupIndex(int index)
{
    groupIndex_ = index;
    // Joining a non-zero group does not release that group's members; only setDown or a click
    // does.
    if (groupIndex_ == 0) storeDown(false);
}

void BitmapButton::setCaptionColor(const QColor& colour)
{
    captionColor_ = colour;
    update();
}

void BitmapButton::setFaceColor(const QColor& colour)
{
    faceColor_ = colour;
    update();
}

void BitmapButton::setDownColor(const QColor& colour)
{
    downColor_ = colour;
    update();
}

void BitmapButton::setBorderColor(const QColor& colour)
{
    borderColor_ = colour;
    update();
}

void BitmapButton::setTextColor(const QColor& colour)
{
    textColor_ = colour;
    update();
}

void BitmapButton::setDownTextColor(const QColor& colour)
{
    downTextColor_ = colour;
    update();
}

void BitmapButton::setRadius(int radius)
{
    radius_ = radius;
    update();
}

void BitmapButton::click()
{
    emit clicked();
}

void BitmapButton::userClick()
{
    // A disabled button ignores the click entirely and emits no clicked().
    if (!isEnabled()) return;
    if (groupIndex_ != 0) {
        // Without allowAllUp, setDown(true) on a down button returns early, so a second click
        // leaves it down but still emits clicked().
        if (down_ && allowAllUp_)
            storeDown(false);
        else
            setDown(true);
    }
    emit clicked();
}

QSize BitmapButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextSingleLine, caption_);
    // The caption's one-line size plus 8 px on each side and 4 px above and below.
    return {text.width() + 16, text.height() + 8};
}

void BitmapButton::storeDown(bool down)
{
    // The early return keeps downChanged from firing when nothing changes.
    if (down == down_) return;
    down_ = down;
    update();
    emit downChanged(down_);
}

void BitmapButton::releaseGroupSiblings()
{
    QWidget* parent = parentWidget();
    if (!parent) return;
    // Direct children only: buttons nested deeper under the same parent are not group members.
    const auto siblings = parent->findChildren<BitmapButton*>(Qt::FindDirectChildrenOnly);
    for (BitmapButton* sibling : siblings) {
        if (sibling != this && sibling->groupIndex_ == groupIndex_) sibling->storeDown(false);
    }
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset places the 1 px antialiased border on pixel centres instead of
    // spreading it over two pixels.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool sunk = down_ || pressed_;
    QColor face = down_ ? downColor_ : faceColor_;
    // Pressing darkens and hovering lightens, but hover has no effect while disabled; disabled
    // then darkens the result further.
    if (pressed_) face = face.darker(115);
    else if (hot_ && isEnabled()) face = face.lighter(118);
    if (!isEnabled()) face = face.darker(140);

    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    // The gradient reverses while sunk, so a down or pressed button looks inset.
    gradient.setColorAt(0, sunk ? face.darker(110) : face.lighter(112));
    gradient.setColorAt(1, sunk ? face.lighter(105) : face.darker(108));
    painter.setPen(QPen(down_ ? downColor_.lighter(130) : borderColor_, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(frame, radius_, radius_);

    // A valid captionColor overrides both the normal and the down text colours.
    QColor text = captionColor_.isValid() ? captionColor_ : (down_ ? downTextColor_ : textColor_);
    if (!isEnabled()) text = text.darker(170);
    painter.setPen(text);
    painter.drawText(rect().adjusted(2, sunk ? 1 : 0, -2, sunk ? 1 : 0), Qt::AlignCenter, caption_);
    if (hasFocus()) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(2, 2, -2, -2), radius_, radius_);
    }
}

void BitmapButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = true;
    update();
}

void BitmapButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no matching left press on this button is passed on to QWidget.
    if (event->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(event);
    pressed_ = false;
    update();
    // Releasing outside the button cancels it: pressed_ is cleared but no click happens.
    if (rect().contains(event->position().toPoint())) userClick();
}

void BitmapButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is ignored, so holding Space clicks once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        userClick();
    else
        QWidget::keyPressEvent(event);
}

void BitmapButton::enterEvent(QEnterEvent* event)
{
    hot_ = true;
    update();
    QWidget::enterEvent(event);
}

void BitmapButton::leaveEvent(QEvent* event)
{
    hot_ = false;
    update();
    QWidget::leaveEvent(event);
}

}  // namespace kt58
