#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>

#include <span>

namespace kt58 {

// Scan conversion for PixelPainter, written straight into 32-bit images, so that every
// pixel rule is our own (Qt's rasteriser would hand large jobs to its thread pool and round
// wide strokes its own way). Coordinates must be clipped to a sane range by the caller.
namespace PixelRaster {

enum class Mode { Copy, Invert };

// True for the image formats the direct writers handle (32 bits per pixel).
bool Direct(const QImage& image);

// Pixels x0..x1 of row y, clipped to the image.
void Span(QImage& image, int y, int x0, int x1, QRgb colour, Mode mode = Mode::Copy);
void Pixels(QImage& image, std::span<const QPoint> pixels, QRgb colour, Mode mode = Mode::Copy);

// A stroke of width w along the polyline through points, with round caps and joins: every
// pixel whose centre lies within w / 2 of the line. Points are in pixel units with pixel
// (x, y) centred on (x + 0.5, y + 0.5).
void WideStroke(QImage& image, std::span<const QPointF> points, double width, QRgb colour);

// A figure filled by the even-odd rule and blended with colour's alpha; points are in
// figure units, pixel (x, y) centred on (x, y).
void BlendFigure(QImage& image, const QPolygonF& figure, QColor colour);
// A one-pixel open outline through points (figure units), blended once per pixel.
void BlendOutline(QImage& image, const QPolygonF& points, QColor colour);

// Copies source with its top-left corner at (x, y), clipped; same formats only.
void Copy(QImage& image, int x, int y, const QImage& source);

}  // namespace PixelRaster

}  // namespace kt58
