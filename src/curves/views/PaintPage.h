#pragma once

#include "platform/PixelFont.h"
#include "platform/PixelPainter.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace kt58 {

// One off-screen page of the plot control: a bitmap with its own canvas, and the rectangle of
// the control it is copied to. Empty (0 x 0) until its bounds are set; bounds with a negative
// extent give an empty page.
class TPaintPage {
public:
    TPaintPage();
    TPaintPage(const TPaintPage&) = delete;
    TPaintPage& operator=(const TPaintPage&) = delete;

    // Bitmap (right - left) x (bottom - top); kept pixels stay where the size allows.
    void SetBounds(int left, int top, int right, int bottom);
    // Bitmap width only; the rectangles stay.
    void SetBitmapWidth(int width);
    void Fill(QColor colour);  // solid brush of colour over the whole page
    void AssignFont(const PixelFont& font) { canvas.SetFont(font); }

    PixelPainter& Canvas() { return canvas; }
    // The finished bitmap; pending drawing is flushed first.
    const QImage& Bitmap();
    QRect DestRect() const { return dest; }
    QRect SourceRect() const { return QRect(0, 0, bitmap.width(), bitmap.height()); }
    int Width() const { return bitmap.width(); }
    int Height() const { return bitmap.height(); }

private:
    void Resize(int w, int h);

    QImage bitmap;
    PixelPainter canvas;
    QRect dest;
};

}  // namespace kt58
