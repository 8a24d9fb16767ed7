/*
 * Keeps a page's bitmap in step with its size and live state. Resizing and SetLive end any drawing
 * still open on the canvas, replace the bitmap with a black one and point the canvas at it again.
 * A resize also copies the old pixels to the top-left of the new bitmap.
 */
#include "curves/views/PaintPage.h"

#include <QPainter>

#include <algorithm>

namespace kt58 {

TPaintPage::TPaintPage() { canvas.SetTarget(&bitmap); }

void TPaintPage::SetBounds(int left, int top, int right, int bottom)
{
    // A negative extent becomes 0, e.g. left 10 and right 4 give width 0.
    const int w = std::max(0, right - left);
    const int h = std::max(0, bottom - top);
    dest = QRect(left, top, w, h);
    Resize(w, h);
}

void TPaintPage::SetBitmapWidth(int width)
{
    Resize(std::max(0, width), size.height());
}

void TPaintPage::Resize(int w, int h)
{
    // An unchanged size returns at once and keeps the pixels. A page that is not live only records
    // the size.
    if (w == size.width() && h == size.height()) return;
    size = QSize(w, h);
    if (!live) return;
    canvas.End();
    QImage resized;
    if (w > 0 && h > 0) {
        resized = QImage(w, h, QImage::Format_RGB32);
        resized.fill(Qt::black);
        if (!bitmap.isNull()) {
            QPainter p(&resized);
            p.drawImage(QPoint(0, 0), bitmap);
        }
    }
    bitmap = std::move(resized);
    canvas.SetTarget(&bitmap);
}

void TPaintPage::SetLive(bool on)
{
    if (on == live) return;
    live = on;
    canvas.End();
    bitmap = QImage();
    if (live && size.width() > 0 && size.height() > 0) {
        bitmap = QImage(size, QImage::Format_RGB32);
        bitmap.fill(Qt::black);
    }
    canvas.SetTarget(&bitmap);
}

void TPaintPage::Fill(QColor colour)
{
    Canvas();
    canvas.SetBrushStyle(PixelPainter::BrushStyle::Solid);
    canvas.SetBrushColor(colour);
    canvas.FillRect(SourceRect());
}

const QImage& TPaintPage::Bitmap()
{
    canvas.End();
    return bitmap;
}

}  // namespace kt58
