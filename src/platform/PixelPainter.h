#pragma once

#include "platform/PixelFont.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <optional>
#include <span>

namespace kt58 {

// A pixel-exact drawing canvas on an image. The response plots place every line, cell and
// label by these rules, so they are fixed here rather than left to Qt's rasteriser:
// - LineTo draws from the pen position up to, but not including, the end point; a line of
//   length 0 draws nothing. One-pixel pens may be dashed or dotted and may invert (pen mode
//   Not); wider pens are solid with round caps and joins.
// - Rectangle (l, t, r, b) and Ellipse (l, t, r, b) cover the pixels l..r-1 and t..b-1: the
//   outline in the pen, the inside in the brush. FillRect covers the same pixels.
// - TextOut places the text's top-left cell corner at (x, y), in the font's colour; the cell
//   behind it is filled with the brush colour while the brush is solid, unless transparent
//   text was asked for after the last brush change.
// - Nothing is anti-aliased. The only blended drawing is FillFigure/StrokeFigure, the
//   translucent area of a plot's selected band (no smoothing, alpha honoured).
// The pen, brush, font and pen position stay with the canvas across targets, as a canvas
// keeps them across the bitmaps it draws on. Coordinates far off the image are clipped before
// they reach Qt's fixed-point rasteriser.
class PixelPainter {
public:
    enum class PenStyle { Solid, Dash, Dot };
    enum class PenMode { Copy, Not };
    enum class BrushStyle { Solid, Clear, Cross };

    // Cosmetic dash patterns, pixels on then off.
    static constexpr int DashOn = 18, DashOff = 6, DotOn = 3, DotOff = 3;

    PixelPainter() = default;
    explicit PixelPainter(QImage* target);
    ~PixelPainter();
    PixelPainter(const PixelPainter&) = delete;
    PixelPainter& operator=(const PixelPainter&) = delete;

    // Ends drawing on the old target; nothing is drawn while the target is null or empty.
    void SetTarget(QImage* target);
    QImage* Target() const { return target; }
    // Finishes pending drawing; call before the target is read, copied or replaced.
    void End();

    QColor PenColor() const { return penColor; }
    void SetPenColor(QColor colour) { penColor = colour; }
    int PenWidth() const { return penWidth; }
    void SetPenWidth(int width) { penWidth = width < 1 ? 1 : width; }
    PenStyle GetPenStyle() const { return penStyle; }
    void SetPenStyle(PenStyle style) { penStyle = style; }
    PenMode GetPenMode() const { return penMode; }
    void SetPenMode(PenMode mode) { penMode = mode; }

    QColor BrushColor() const { return brushColor; }
    void SetBrushColor(QColor colour);
    BrushStyle GetBrushStyle() const { return brushStyle; }
    void SetBrushStyle(BrushStyle style);
    // Text drawn until the next brush change leaves its background alone.
    void SetTransparentText() { transparentText = true; }
    bool TextIsTransparent() const { return transparentText || brushStyle != BrushStyle::Solid; }

    const PixelFont& Font() const { return font; }
    void SetFont(const PixelFont& f);
    void SetFontColor(QColor colour);
    void SetFontSize(int points);
    void SetFontName(const QString& name);

    QPoint PenPos() const { return penPos; }
    void MoveTo(int x, int y) { penPos = QPoint(x, y); }
    void LineTo(int x, int y);
    // LineTo through every point in turn; the pen ends on the last one.
    void PolylineTo(std::span<const QPoint> points);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void FillRect(const QRect& rect);        // brush colour, pixels left..right-1 as Rectangle
    void FrameRect(const QRect& rect);       // one-pixel frame in the brush colour
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;  // ascent + descent of the font
    void DrawImage(int x, int y, const QImage& image);

    // Translucent figure: points are pixel centres, even-odd filled.
    void FillFigure(const QPolygonF& figure, QColor colour);
    void StrokeFigure(const QPolygonF& points, QColor colour);  // one-unit open outline

private:
    QPainter* Begin();
    const QFont& QtFont() const;
    void ThinLine(QPoint from, QPoint to);
    void WideLine(QPoint from, QPoint to);
    void StrokeRun(std::span<const QPointF> points);
    void PlotPixels(const QPoint* pixels, int count);
    void SolidSpan(QRect span);

    QImage* target = nullptr;
    QPainter painter;
    QColor penColor = Qt::black;
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    PenMode penMode = PenMode::Copy;
    QColor brushColor = Qt::white;
    BrushStyle brushStyle = BrushStyle::Solid;
    bool transparentText = false;
    PixelFont font;
    mutable std::optional<QFont> qtFont;
    QPoint penPos;
};

}  // namespace kt58
