/*
 * A widget that stretches its pixmap over its whole area with smooth scaling, and draws nothing
 * while it has none.
 */
#include "platform/Image.h"

#include <QPainter>

namespace kt58 {

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

}  // namespace kt58
