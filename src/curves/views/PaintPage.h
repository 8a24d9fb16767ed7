#pragma once

#include "platform/PixelFont.h"
#include "platform/PixelPainter.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

namespace kt58 {

// One off-screen page of the plot control: a bitmap with its own canvas, and the rectangle of
// the control it is copied to. Empty (0 x 0) until its bounds are set; bounds with a negative
// extent give an empty page.
//
// The bitmap exists only while the page is live: a page that is not keeps its size and its
// canvas (pen, brush, font and pen position follow every drawing call as before) but draws
// nothing and holds no pixels. Drawing on a page that is not live first asks the owner's demand
// hook, which may make it live; the owner redraws a page whole when it makes it live again.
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
    // Makes the bitmap (black) or drops it.
    void SetLive(bool live);
    bool IsLive() const { return live; }
    void AssignFont(const PixelFont& font) { canvas.SetFont(font); }

    PixelPainter& Canvas()
    {
        if (!live && demand) demand();
        return canvas;
    }
    // Called when the page is drawn on while it is not live.
    void SetDemand(std::function<void()> hook) { demand = std::move(hook); }
    // The finished bitmap (null while the page is not live); pending drawing is flushed first.
    const QImage& Bitmap();
    QRect DestRect() const { return dest; }
    QRect SourceRect() const { return QRect(QPoint(0, 0), size); }
    int Width() const { return size.width(); }
    int Height() const { return size.height(); }

private:
    void Resize(int w, int h);

    QSize size{0, 0};
    bool live = true;
    std::function<void()> demand;
    QImage bitmap;
    PixelPainter canvas;
    QRect dest;
};

}  // namespace kt58
