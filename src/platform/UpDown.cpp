#include "platform/UpDown.h"

#include <QEvent>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace kt58 {

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    resize(20, 21);
}

void UpDown::MakeArrows()
{
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setObjectName("upArrow");
    down_->setObjectName("downArrow");
    for (auto* arrow : {up_, down_}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { click(Button::Up); });
    connect(down_, &QToolButton::clicked, this, [this] { click(Button::Down); });
    PlaceArrows();
}

void UpDown::PlaceArrows()
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void UpDown::setRange(int minimum, int maximum)
{
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
}

void UpDown::setPosition(int position)
{
    // Clamped before it is announced: a handler never sees a value the up-down will not take
    // (a ratio index past the table from a device or file would otherwise index past it).
    const int clamped = std::clamp(position, minimum_, maximum_);
    if (clamped == position_) return;
    emit changing(clamped);
    position_ = clamped;
}

void UpDown::setIncrement(int increment) { increment_ = std::max(increment, 1); }

void UpDown::click(Button button)
{
    const long long step = button == Button::Up ? increment_ : -increment_;
    const int wanted = int(std::clamp<long long>(position_ + step, INT_MIN, INT_MAX));
    emit changing(wanted);
    position_ = std::clamp(wanted, minimum_, maximum_);
    emit clicked(button);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    if (up_) PlaceArrows();
}

bool UpDown::event(QEvent* event)
{
    // Polished when first shown or drawn: the arrows are needed from then on.
    if (event->type() == QEvent::Polish && !up_) MakeArrows();
    return QWidget::event(event);
}

}  // namespace kt58
