/*
 * Implements the bar. Each setter clamps and stores its value, then schedules a repaint.
 * paintEvent draws the frame, then a fill whose width is the position's share of the inner width,
 * in the colour currentBarColor picks.
 */
#include "platform/ProgressBar.h"

#include <QPainter>

#include <algorithm>

namespace kt58 {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {}

void ProgressBar::setMaximum(int maximum)
{
    // A negative maximum becomes 0. The position is clamped again, so position 80 becomes 50 when
    // the maximum drops to 50.
    maximum_ = std::max(maximum, 0);
    position_ = std::clamp(position_, 0, maximum_);
    update();
}

void ProgressBar::setPosition(int position)
{
    position = std::clamp(position, 0, maximum_);
    // An unchanged position skips the repaint.
    if (position == position_) return;
    position_ = position;
    update();
}

void ProgressBar::setLevel1Percent(int percent)
{
    level1Percent_ = std::clamp(percent, 0, 100);
    update();
}

void ProgressBar::setLevel2Percent(int percent)
{
    level2Percent_ = std::clamp(percent, 0, 100);
    update();
}

QColor ProgressBar::currentBarColor() const
{
    if (maximum_ == 0) return barColor_;
    // Whole percent, as the bar's own readout would have it: 69.9 % is still below 70 %.
    const int percent = int(qint64(position_) * 100 / maximum_);
    // Level 2 is tested first, so it wins when both thresholds are passed. A level of 0 never
    // matches.
    if (level2Percent_ > 0 && percent >= level2Percent_) return level2Color_;
    if (level1Percent_ > 0 && percent >= level1Percent_) return level1Color_;
    return barColor_;
}

void ProgressBar::setBarColor(const QColor& colour)
{
    barColor_ = colour;
    update();
}

void ProgressBar::setLevel1Color(const QColor& colour)
{
    level1Color_ = colour;
    update();
}

void ProgressBar::setLevel2Color(const QColor& colour)
{
    level2Color_ = colour;
    update();
}

void ProgressBar::setBackgroundColor(const QColor& colour)
{
    backgroundColor_ = colour;
    update();
}

void ProgressBar::setBorderColor(const QColor& colour)
{
    borderColor_ = colour;
    update();
}

QSize ProgressBar::sizeHint() const { return {200, 18}; }

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Shrunk by one so the pen's right and bottom edges stay inside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.setPen(borderColor_);
    painter.setBrush(backgroundColor_);
    painter.drawRect(frame);
    if (maximum_ == 0 || position_ == 0) return;
    // The fill sits two pixels in at the left and top, one pixel in at the right and bottom.
    const QRect inner = frame.adjusted(2, 2, -1, -1);
    // With an inner width of 195 and position 50 of 100, 97 pixels are filled. qint64 keeps the
    // product from overflowing.
    const int filled = int(qint64(inner.width()) * position_ / maximum_);
    painter.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), currentBarColor());
}

}  // namespace kt58
