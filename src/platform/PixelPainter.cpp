/*
 * Draws pixel-exact graphics on a QImage: lines, rectangles, ellipses, text, images, and filled or
 * stroked figures. A pen (colour, width, style, mode), a brush and a PixelFont are kept between
 * calls. Each drawing call opens a QPainter on the target lazily through Begin and leaves it open
 * until End, SetTarget or destruction. One-pixel lines are stepped in integer arithmetic and
 * plotted as pixels. Wide lines are cleaned, clipped and stroked with round caps and joins. Where
 * PixelRaster::Direct accepts the image, PixelRaster writes the pixels; otherwise QPainter does,
 * with anti-aliasing off.
 */
#include "platform/PixelPainter.h"

#include "platform/PixelRaster.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPen>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kt58 {

namespace {

// Qt's rasteriser works in fixed point; nothing further out than this reaches it.
constexpr double GuardLimit = 1 << 20;

double Guard(double v) { return std::clamp(v, -GuardLimit, GuardLimit); }

QPointF Guard(QPointF p) { return QPointF(Guard(p.x()), Guard(p.y())); }

// Liang-Barsky: clips the segment a-b to box; false when nothing of it is inside.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& box)
{
    // t runs from 0 at a to 1 at b. Each side of the box gives p, the direction against it, and q,
    // the distance to it. Entering sides raise t0 and leaving sides lower t1.
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this side is wholly outside it when q < 0. Otherwise this side
        // sets no limit.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    // Both new ends are computed from the original a, so overwriting a first does not shift b.
    const QPointF start = a;
    a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    return true;
}

// Odd widths centre on the pixel, even widths on the pixel edge (no half-covered rows).
double WideOffset(int width) { return (width % 2) ? 0.5 : 0.0; }

// True when b lies on the way from a straight on to c: the cross product is zero and the dot
// product positive. A reversal such as (0,0),(5,0),(2,0) fails the test, so its turning point is
// kept. The 64-bit differences cannot overflow for any int coordinates.
bool Collinear(QPoint a, QPoint b, QPoint c)
{
    const std::int64_t ux = std::int64_t(b.x()) - a.x(), uy = std::int64_t(b.y()) - a.y();
    const std::int64_t vx = std::int64_t(c.x()) - b.x(), vy = std::int64_t(c.y()) - b.y();
    return ux * vy - uy * vx == 0 && ux * vx + uy * vy > 0;
}

}  // namespace

PixelPainter::PixelPainter(QImage* target) : target(target) {}

// Ends painting so the image is complete once the painter object is gone.
PixelPainter::~PixelPainter() { End(); }

// The open painter is bound to the old image, so it is ended before the target changes.
void PixelPainter::SetTarget(QImage* image)
{
    End();
    target = image;
}

void PixelPainter::End()
{
    if (painter.isActive()) painter.end();
}

// Opens the painter on first use and reuses it afterwards. It returns null when there is no image
// or begin fails, and every drawing call then draws nothing.
QPainter* PixelPainter::Begin()
{
    if (!target || target->isNull()) return nullptr;
    if (!painter.isActive()) {
        if (!painter.begin(target)) return nullptr;
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setBackgroundMode(Qt::TransparentMode);
    }
    return &painter;
}

// Changing the brush colour clears transparentText, and SetBrushStyle does the same.
void PixelPainter::SetBrushColor(QColor colour)
{
    brushColor = colour;
    transparentText = false;
}

void PixelPainter::SetBrushStyle(BrushStyle style)
{
    brushStyle = style;
    transparentText = false;
}

void PixelPainter::SetFont(const PixelFont& f)
{
    // An equal font keeps the cached QFont. Any change drops the cache, so QtFont rebuilds it on
    // next use.
    if (f == font) return;
    font = f;
    qtFont.reset();
}

// Only the colour changes, so the cached QFont stays valid: ToQFont does not use the colour.
void PixelPainter::SetFontColor(QColor colour) { font.color = colour; }

void PixelPainter::SetFontSize(int points)
{
    PixelFont f = font;
    f.SetSize(points);
    SetFont(f);
}

void PixelPainter::SetFontName(const QString& name)
{
    PixelFont f = font;
    f.name = name;
    SetFont(f);
}

const QFont& PixelPainter::QtFont() const
{
    // Built on first use and cached, even when reached from const callers such as TextWidth.
    if (!qtFont) qtFont = font.ToQFont();
    return *qtFont;
}

// The pen position moves to the end point whether or not anything is drawn.
void PixelPainter::LineTo(int x, int y)
{
    const QPoint from = penPos;
    penPos = QPoint(x, y);
    if (penWidth > 1) WideLine(from, penPos);
    else ThinLine(from, penPos);
}

void PixelPainter::PolylineTo(std::span<const QPoint> points)
{
    if (points.empty()) return;
    // ThinLine leaves out each segment's last pixel, which the next segment starts with, so every
    // joint is plotted exactly once.
    if (penWidth == 1) {
        for (const QPoint& p : points) LineTo(p.x(), p.y());
        return;
    }
    const QPoint start = penPos;
    // The pen ends at the last point even when there is no image to draw on.
    penPos = points.back();
    if (!Begin()) return;

    // Round caps and joins: dropping repeated and straight-through points, and the parts of
    // the line that lie off the image, leaves the covered pixels as they are.
    std::vector<QPoint> kept;
    kept.reserve(points.size() + 1);
    kept.push_back(start);
    // Repeated points are dropped, and a point that carries straight on replaces the previous end.
    // From (0,0), the points (2,0) and (5,0) keep only (0,0) and (5,0).
    for (const QPoint& q : points) {
        if (q == kept.back()) continue;
        if (kept.size() >= 2 && Collinear(kept[kept.size() - 2], kept.back(), q)) kept.back() = q;
        else kept.push_back(q);
    }
    if (kept.size() == 1) kept.push_back(kept.front());  // a dot: round caps of length 0

    const double off = WideOffset(penWidth);
    // The clip box reaches penWidth+2 past each edge, so round caps at clipped ends still fall off
    // the image.
    const double margin = penWidth + 2.0;
    const QRectF box(-margin, -margin, target->width() + 2 * margin, target->height() + 2 * margin);
    std::vector<QPointF> run;
    auto flush = [&] {
        if (!run.empty()) StrokeRun(run);
        run.clear();
    };
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
        QPointF a(kept[i].x() + off, kept[i].y() + off);
        QPointF b(kept[i + 1].x() + off, kept[i + 1].y() + off);
        const QPointF bOriginal = b;
        if (!ClipSegment(a, b, box)) {
            flush();
            continue;
        }
        // A segment that starts where the run ends extends the run. Otherwise the run is stroked
        // and a new one starts, so each stroked run is one unbroken polyline with round joins.
        if (run.empty() || run.back() != a) {
            flush();
            run.push_back(a);
        }
        run.push_back(b);
        // A cut end closes the run, since the next segment would not join it.
        if (b != bOriginal) flush();
    }
    flush();
}

void PixelPainter::StrokeRun(std::span<const QPointF> points)
{
    QPainter* p = Begin();
    if (!p) return;
    // Images that PixelRaster handles get the stroke written directly. Others go through QPainter
    // with a round-capped pen.
    if (PixelRaster::Direct(*target)) {
        PixelRaster::WideStroke(*target, points, penWidth, penColor.rgb());
        return;
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setPen(QPen(penColor, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    p->drawPolyline(points.data(), int(points.size()));
}

void PixelPainter::WideLine(QPoint from, QPoint to)
{
    // PolylineTo starts at the pen position, so it is set to from for the call and then put back.
    const QPoint pos = penPos;
    penPos = from;
    const QPoint one[1] = {to};
    PolylineTo(one);
    penPos = pos;
}

void PixelPainter::SolidSpan(QRect span)
{
    QPainter* p = Begin();
    if (!p) return;
    // The span is clipped to the image, then filled row by row directly, or in one fillRect.
    span = span.intersected(target->rect());
    if (span.isEmpty()) return;
    if (PixelRaster::Direct(*target)) {
        const auto mode = penMode == PenMode::Not ? PixelRaster::Mode::Invert : PixelRaster::Mode::Copy;
        for (int y = span.top(); y <= span.bottom(); ++y)
            PixelRaster::Span(*target, y, span.left(), span.right(), penColor.rgb(), mode);
        return;
    }
    // Not mode inverts the destination whatever the colour. The mode is reset afterwards so later
    // calls draw normally.
    p->setCompositionMode(penMode == PenMode::Not ? QPainter::RasterOp_NotDestination
                                                  : QPainter::CompositionMode_SourceOver);
    p->fillRect(span, penColor);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PixelPainter::PlotPixels(const QPoint* pixels, int count)
{
    QPainter* p = Begin();
    if (!p || count <= 0) return;
    if (PixelRaster::Direct(*target)) {
        PixelRaster::Pixels(*target, std::span<const QPoint>(pixels, std::size_t(count)), penColor.rgb(),
                          penMode == PenMode::Not ? PixelRaster::Mode::Invert : PixelRaster::Mode::Copy);
        return;
    }
    // Width 0 is Qt's cosmetic one-pixel pen.
    p->setPen(QPen(penColor, 0));
    p->setCompositionMode(penMode == PenMode::Not ? QPainter::RasterOp_NotDestination
                                                  : QPainter::CompositionMode_SourceOver);
    p->drawPoints(pixels, count);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PixelPainter::ThinLine(QPoint from, QPoint to)
{
    // A zero-length line draws nothing, not even its start pixel.
    if (from == to || !target || target->isNull()) return;
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    // Steps one pixel at a time along the longer axis. The shorter axis advances by the rounded
    // fraction k*dm/n.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);  // pixels drawn: steps 0..n-1
    const std::int64_t dm = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int s = (xMajor ? dx : dy) > 0 ? 1 : -1;
    // A zero minor delta takes +1, which changes nothing, since the minor offset is then always 0.
    const int sm = (xMajor ? dy : dx) >= 0 ? 1 : -1;
    const std::int64_t major0 = xMajor ? from.x() : from.y();
    const std::int64_t minor0 = xMajor ? from.y() : from.x();
    const std::int64_t majorExtent = xMajor ? target->width() : target->height();
    const std::int64_t minorExtent = xMajor ? target->height() : target->width();

    // Steps whose major coordinate lies on the image.
    std::int64_t k0 = s > 0 ? -major0 : major0 - (majorExtent - 1);
    // k0..k1 are the steps whose major coordinate lies on the image, computed directly rather than
    // tested per step. With s = +1, major0 = -5 and width 100, k0 = 5 and k1 = 104, which is then
    // capped at n-1.
    std::int64_t k1 = s > 0 ? majorExtent - 1 - major0 : major0;
    k0 = std::max<std::int64_t>(k0, 0);
    k1 = std::min<std::int64_t>(k1, n - 1);
    if (k0 > k1) return;

    // A solid horizontal or vertical line is a single span, filled in one call.
    if (dm == 0 && penStyle == PenStyle::Solid) {
        if (minor0 < 0 || minor0 >= minorExtent) return;
        const int a = int(major0 + s * k0);
        const int b = int(major0 + s * k1);
        const int lo = std::min(a, b), len = std::abs(b - a) + 1;
        SolidSpan(xMajor ? QRect(lo, int(minor0), len, 1) : QRect(int(minor0), lo, 1, len));
        return;
    }

    QVarLengthArray<QPoint, 1024> pixels;
    for (std::int64_t k = k0; k <= k1; ++k) {
        // The minor offset is k*dm/n rounded, with halves rounding up. For n = 4 and dm = 1, steps
        // 0..3 get offsets 0, 0, 1, 1.
        const std::int64_t minor = minor0 + sm * ((2 * k * dm + n) / (2 * n));
        if (minor < 0 || minor >= minorExtent) continue;
        const std::int64_t major = major0 + s * k;
        // Pattern positions count from the line's start.
        if (penStyle != PenStyle::Solid) {
            const int on = penStyle == PenStyle::Dash ? DashOn : DotOn;
            const int period = on + (penStyle == PenStyle::Dash ? DashOff : DotOff);
            if (k % period >= on) continue;
        }
        pixels.append(xMajor ? QPoint(int(major), int(minor)) : QPoint(int(minor), int(major)));
    }
    // All collected pixels are plotted in one call.
    PlotPixels(pixels.data(), int(pixels.size()));
}

void PixelPainter::Rectangle(int left, int top, int right, int bottom)
{
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // Right and bottom are exclusive: 0,0,4,3 outlines columns 0..3 and rows 0..2. A zero-width or
    // zero-height box draws nothing.
    if (right == left || bottom == top) return;
    QPainter* p = Begin();
    if (!p) return;
    const QRect image = target->rect();
    if (penWidth == 1) {
        // With a one-pixel pen the fill stays one pixel inside each side of the outline.
        const QRect inside = QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2));
        if (brushStyle != BrushStyle::Clear) {
            const QRect clipped = inside.intersected(image);
            if (!clipped.isEmpty()) {
                p->setCompositionMode(QPainter::CompositionMode_SourceOver);
                p->fillRect(clipped, brushStyle == BrushStyle::Cross ? QBrush(brushColor, Qt::CrossPattern)
                                                                     : QBrush(brushColor));
            }
        }
        // The outline is four LineTo calls. The pen position is saved and restored, so Rectangle
        // leaves it where it was.
        const QPoint pos = penPos;
        penPos = QPoint(left, top);
        LineTo(right - 1, top);
        LineTo(right - 1, bottom - 1);
        LineTo(left, bottom - 1);
        LineTo(left, top);
        penPos = pos;
        return;
    }
    const double margin = penWidth + 2.0;
    // A rectangle wholly off the image, even allowing for the pen's reach, is skipped.
    if (right + margin < 0 || bottom + margin < 0 || left - margin > image.width() ||
        top - margin > image.height())
        return;
    if (brushStyle != BrushStyle::Clear) {
        // A wide pen's fill covers the whole box, and the stroke is drawn over its edges
        // afterwards.
        const QRect clipped = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image);
        if (!clipped.isEmpty())
            p->fillRect(clipped, brushStyle == BrushStyle::Cross ? QBrush(brushColor, Qt::CrossPattern)
                                                                 : QBrush(brushColor));
    }
    const double off = WideOffset(penWidth);
    const QPointF a = Guard(QPointF(left + off, top + off));
    const QPointF b = Guard(QPointF(right - 1 + off, bottom - 1 + off));
    // A closed five-point run, whose corners the round join rounds.
    const QPointF outline[5] = {a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y()), a};
    StrokeRun(outline);
}

void PixelPainter::Ellipse(int left, int top, int right, int bottom)
{
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    QPainter* p = Begin();
    if (!p) return;
    const double margin = penWidth + 2.0;
    if (right + margin < 0 || bottom + margin < 0 || left - margin > target->width() ||
        top - margin > target->height())
        return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    switch (brushStyle) {
    case BrushStyle::Solid: p->setBrush(brushColor); break;
    case BrushStyle::Cross: p->setBrush(QBrush(brushColor, Qt::CrossPattern)); break;
    case BrushStyle::Clear: p->setBrush(Qt::NoBrush); break;
    }
    if (penWidth == 1) {
        p->setPen(QPen(penColor, 0));
        const QPointF a = Guard(QPointF(left, top));
        const QPointF b = Guard(QPointF(right - 1, bottom - 1));
        p->drawEllipse(QRect(a.toPoint(), b.toPoint()).adjusted(0, 0, -1, -1));
        return;
    }
    const double off = WideOffset(penWidth);
    const QRectF box(Guard(QPointF(left + off, top + off)), Guard(QPointF(right - 1 + off, bottom - 1 + off)));
    // The fill is drawn without a pen first, so the swept outline lies on top of it.
    if (brushStyle != BrushStyle::Clear) {
        p->setPen(Qt::NoPen);
        p->drawEllipse(box);
    }
    // The outline as a fine polygon swept by the round pen.
    const double rx = box.width() / 2, ry = box.height() / 2;
    // Roughly one point per pixel of perimeter, kept between 16 and 2048. rx = ry = 10 gives 40
    // steps.
    const int steps = std::clamp(int(2 * (rx + ry)), 16, 2048);
    std::vector<QPointF> outline(std::size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * 3.14159265358979323846 * i / steps;
        outline[std::size_t(i)] = box.center() + QPointF(rx * std::cos(t), ry * std::sin(t));
    }
    StrokeRun(outline);
}

void PixelPainter::FillRect(const QRect& rect)
{
    QPainter* p = Begin();
    if (!p || brushStyle == BrushStyle::Clear) return;
    const QRect clipped = rect.normalized().intersected(target->rect());
    if (clipped.isEmpty()) return;
    // Only a solid brush takes the direct path. A cross pattern goes through QPainter.
    if (brushStyle == BrushStyle::Solid && PixelRaster::Direct(*target)) {
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            PixelRaster::Span(*target, y, clipped.left(), clipped.right(), brushColor.rgb());
        return;
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(clipped, brushStyle == BrushStyle::Cross ? QBrush(brushColor, Qt::CrossPattern) : QBrush(brushColor));
}

void PixelPainter::FrameRect(const QRect& rect)
{
    // Draws a one-pixel border in the brush colour. The pen is saved and restored because
    // SolidSpan draws with the pen's colour and mode.
    const QRect r = rect.normalized();
    if (r.isEmpty()) return;
    const QColor colour = penColor;
    const PenStyle style = penStyle;
    const PenMode mode = penMode;
    penColor = brushColor;
    penStyle = PenStyle::Solid;
    penMode = PenMode::Copy;
    SolidSpan(QRect(r.left(), r.top(), r.width(), 1));
    SolidSpan(QRect(r.left(), r.bottom(), r.width(), 1));
    SolidSpan(QRect(r.left(), r.top(), 1, r.height()));
    SolidSpan(QRect(r.right(), r.top(), 1, r.height()));
    penColor = colour;
    penStyle = style;
    penMode = mode;
}

int PixelPainter::TextWidth(const QString& text) const
{
    return QFontMetrics(QtFont()).horizontalAdvance(text);
}

int PixelPainter::TextHeight(const QString&) const
{
    const QFontMetrics metrics(QtFont());
    // Ascent plus descent is the same cell height that TextOut fills. The text argument is not
    // used.
    return metrics.ascent() + metrics.descent();
}

void PixelPainter::TextOut(int x, int y, const QString& text)
{
    QPainter* p = Begin();
    if (!p || text.isEmpty()) return;
    const QFontMetrics metrics(QtFont());
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.ascent() + metrics.descent();
    const QRect cell(x, y, w, h);
    // Text is skipped when its cell misses the image or its origin lies past the guard limit.
    if (!cell.intersects(target->rect()) || std::abs(x) > GuardLimit || std::abs(y) > GuardLimit) return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!TextIsTransparent()) p->fillRect(cell, brushColor);
    p->setFont(QtFont());
    p->setPen(font.color);
    // y is the top of the cell, while drawText takes the baseline.
    p->drawText(QPoint(x, y + metrics.ascent()), text);
}

void PixelPainter::DrawImage(int x, int y, const QImage& image)
{
    QPainter* p = Begin();
    if (!p || image.isNull()) return;
    // An image in the target's format is copied directly. Otherwise Source mode replaces pixels,
    // alpha included, instead of blending them.
    if (image.format() == target->format() && PixelRaster::Direct(*target)) {
        PixelRaster::Copy(*target, x, y, image);
        return;
    }
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(QPoint(x, y), image);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PixelPainter::FillFigure(const QPolygonF& figure, QColor colour)
{
    QPainter* p = Begin();
    if (!p || figure.size() < 3) return;
    // Each point is clamped to the guard limit before either raster path sees it.
    QPolygonF guarded(figure.size());
    for (qsizetype i = 0; i < figure.size(); ++i) guarded[i] = Guard(figure[i]);
    if (PixelRaster::Direct(*target)) {
        PixelRaster::BlendFigure(*target, guarded, colour);
        return;
    }
    guarded.translate(0.5, 0.5);  // Qt centres pixels on halves
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawPolygon(guarded, Qt::OddEvenFill);
}

void PixelPainter::StrokeFigure(const QPolygonF& points, QColor colour)
{
    QPainter* p = Begin();
    if (!p || points.size() < 2) return;
    QPolygonF guarded(points.size());
    for (qsizetype i = 0; i < points.size(); ++i) guarded[i] = Guard(points[i]);
    // Outlines are blended directly where PixelRaster can, like FillFigure. Otherwise a cosmetic
    // one-pixel pen draws the open polyline.
    if (PixelRaster::Direct(*target)) {
        PixelRaster::BlendOutline(*target, guarded, colour);
        return;
    }
    guarded.translate(0.5, 0.5);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setPen(QPen(colour, 0));
    p->setBrush(Qt::NoBrush);
    p->drawPolyline(guarded);
}

}  // namespace kt58
