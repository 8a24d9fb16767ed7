/*
 * Opens a painter on each paint event and hands it to the paint() receivers.
 */
#include "platform/PaintBox.h"

#include <QPainter>

namespace kt58 {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    emit paint(painter);
}

}  // namespace kt58
