/*
 * Scan-converts spans, pixel lists, wide round-capped strokes, translucent even-odd figures and
 * blended outlines by writing QRgb values straight into the image's scan lines, and copies image
 * blocks row by row. Opaque writers force alpha to 255; blended writers go through Blender, which
 * mixes the colour over the existing pixel and leaves an opaque result. WideStroke builds each
 * row's span from CapsuleRow and hands it to Span, which does the clipping. Every writer reads
 * rows through Row, so the image must be in one of the 32-bit formats Direct accepts.
 */
#include "platform/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace kt58::PixelRaster {

namespace {

// Reinterprets the scan line as 32-bit pixels, valid only for the formats Direct accepts.
QRgb* Row(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

// Blends with alpha a (0..255) the way an alpha-blending fill does.
struct Blender {
    explicit Blender(QColor c)
        : a(c.alpha()), r(c.red() * c.alpha()), g(c.green() * c.alpha()), b(c.blue() * c.alpha())
    {
    }
    // Rounded integer blend per channel: (colour × alpha + dest × (255 − alpha) + 127) / 255, e.g.
    // red 200 at alpha 128 over red 0 gives (25600 + 127) / 255 = 100; qRgb makes the result
    // opaque.
    QRgb operator()(QRgb d) const
    {
        const int keep = 255 - a;
        return qRgb((r + qRed(d) * keep + 127) / 255, (g + qGreen(d) * keep + 127) / 255,
                    (b + qBlue(d) * keep + 127) / 255);
    }
    int a, r, g, b;
};

// Extends [lo, hi] by the x range where the horizontal line y = yc meets the capsule a-b of
// radius r (a convex shape, so the meeting is one interval).
void CapsuleRow(QPointF a, QPointF b, double r, double yc, double& lo, double& hi)
{
    // Round caps: each endpoint's circle meets the row at x ± sqrt(r² − dy²) when the row centre
    // is within r of it.
    for (const QPointF& p : {a, b}) {
        const double dy = yc - p.y();
        if (std::fabs(dy) <= r) {
            const double h = std::sqrt(r * r - dy * dy);
            lo = std::min(lo, p.x() - h);
            hi = std::max(hi, p.x() + h);
        }
    }
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length segment is just the disc from the caps and has no direction for the band.
    if (len == 0.0) return;
    const QPointF n(-d.y() / len * r, d.x() / len * r);
    const QPointF band[4] = {a + n, b + n, b - n, a - n};
    for (int i = 0; i < 4; ++i) {
        const QPointF p = band[i], q = band[(i + 1) % 4];
        // The band is the segment offset by r on both sides; an edge with both ends strictly on
        // one side of the row cannot cross it, and an edge lying on the row adds both ends.
        if ((p.y() - yc) * (q.y() - yc) > 0) continue;
        if (p.y() == q.y()) {
            lo = std::min({lo, p.x(), q.x()});
            hi = std::max({hi, p.x(), q.x()});
            continue;
        }
        const double x = p.x() + (yc - p.y()) * (q.x() - p.x()) / (q.y() - p.y());
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
}

// Ceil of a value far inside int range (callers clamp coordinates first).
int CeilInt(double v) { return static_cast<int>(std::ceil(v)); }
int FloorInt(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

bool Direct(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return true;
    default: return false;
    }
}

void Span(QImage& image, int y, int x0, int x1, QRgb colour, Mode mode)
{
    if (y < 0 || y >= image.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image.width() - 1);
    if (x0 > x1) return;
    QRgb* row = Row(image, y);
    if (mode == Mode::Invert) {
        // Invert flips the colour bits, keeps the pixel opaque and ignores colour.
        for (int x = x0; x <= x1; ++x) row[x] = ~row[x] | 0xff000000u;
        return;
    }
    std::fill(row + x0, row + x1 + 1, colour | 0xff000000u);
}

void Pixels(QImage& image, std::span<const QPoint> pixels, QRgb colour, Mode mode)
{
    const int w = image.width(), h = image.height();
    for (const QPoint& p : pixels) {
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
        QRgb& px = Row(image, p.y())[p.x()];
        px = mode == Mode::Invert ? (~px | 0xff000000u) : (colour | 0xff000000u);
    }
}

void WideStroke(QImage& image, std::span<const QPointF> points, double width, QRgb colour)
{
    if (points.empty()) return;
    const double r = width / 2;
    const int h = image.height();
    auto segment = [&](QPointF a, QPointF b) {
        // Only rows whose centres (y + 0.5) can be within r of the segment, clamped to the image.
        const int top = std::max(0, FloorInt(std::min(a.y(), b.y()) - r - 0.5));
        const int bottom = std::min(h - 1, CeilInt(std::max(a.y(), b.y()) + r - 0.5));
        for (int y = top; y <= bottom; ++y) {
            double lo = std::numeric_limits<double>::infinity(), hi = -lo;
            CapsuleRow(a, b, r, y + 0.5, lo, hi);
            // Pixel x is inside when its centre x + 0.5 lies in [lo, hi]; e.g. width 3 at the
            // single point (5.5, 5.5) gives lo 4, hi 7 on row 5, so pixels 4..6.
            if (lo <= hi) Span(image, y, CeilInt(lo - 0.5), FloorInt(hi - 0.5), colour);
        }
    };
    // A single point still draws a disc; consecutive segments share endpoints, so their caps form
    // the round joins and overlaps are rewritten in the same colour.
    if (points.size() == 1) segment(points[0], points[0]);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) segment(points[i], points[i + 1]);
}

void BlendFigure(QImage& image, const QPolygonF& figure, QColor colour)
{
    struct Edge {
        double top, bottom, x, slope;  // x at top
    };
    const qsizetype n = figure.size();
    if (n < 3 || colour.alpha() == 0) return;
    std::vector<Edge> edges;
    edges.reserve(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        QPointF p = figure[i], q = figure[(i + 1) % n];
        // Horizontal edges never cross a row strictly, so they add nothing to the even-odd count.
        if (p.y() == q.y()) continue;
        if (p.y() > q.y()) std::swap(p, q);
        const double slope = (q.x() - p.x()) / (q.y() - p.y());
        edges.push_back({p.y(), q.y(), p.x(), slope});
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    double maxY = -std::numeric_limits<double>::infinity();
    for (const Edge& e : edges) maxY = std::max(maxY, e.bottom);

    // Pixel centres at whole coordinates: row y takes the edges with top <= y < bottom.
    const int first = std::max(0, CeilInt(edges.front().top));
    const int last = std::min(image.height() - 1, CeilInt(maxY) - 1);
    const Blender blend(colour);
    std::vector<const Edge*> active;
    std::vector<double> xs;
    std::size_t next = 0;
    for (int y = first; y <= last; ++y) {
        while (next < edges.size() && edges[next].top <= y) active.push_back(&edges[next++]);
        // Edges join when their top reaches the row and leave when their bottom does, so a vertex
        // where one edge ends and the next begins counts once.
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->bottom <= y; }),
                     active.end());
        xs.clear();
        for (const Edge* e : active) xs.push_back(e->x + (y - e->top) * e->slope);
        std::sort(xs.begin(), xs.end());
        QRgb* row = Row(image, y);
        const int w = image.width();
        // Sorted crossings pair up even-odd; pixels whose centre lies in [xs[k], xs[k+1]) are
        // blended, e.g. crossings 2.3 and 5.0 blend pixels 3 and 4. Clamping to -1 and w keeps
        // CeilInt in int range.
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int x0 = std::max(0, CeilInt(std::max(xs[k], -1.0)));
            const int x1 = std::min(w, CeilInt(std::min(xs[k + 1], double(w))));
            for (int x = x0; x < x1; ++x) row[x] = blend(row[x]);
        }
    }
}

void BlendOutline(QImage& image, const QPolygonF& points, QColor colour)
{
    const int w = image.width(), h = image.height();
    if (points.size() < 2 || w == 0 || h == 0 || colour.alpha() == 0) return;
    // One flag per pixel, so a pixel reached by two segments, such as a shared vertex, is blended
    // once rather than twice.
    std::vector<std::uint8_t> seen(std::size_t(w) * std::size_t(h), 0);
    const Blender blend(colour);
    auto plot = [&](std::int64_t x, std::int64_t y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        std::uint8_t& s = seen[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        if (s) return;
        s = 1;
        QRgb& px = Row(image, int(y))[x];
        px = blend(px);
    };
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const std::int64_t x0 = std::llround(points[i].x()), y0 = std::llround(points[i].y());
        const std::int64_t x1 = std::llround(points[i + 1].x()), y1 = std::llround(points[i + 1].y());
        const std::int64_t dx = x1 - x0, dy = y1 - y0;
        const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
        if (n == 0) {
            plot(x0, y0);
            continue;
        }
        // Only the steps whose pixels can be on the image.
        std::int64_t k0 = 0, k1 = n;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const std::int64_t m0 = xMajor ? x0 : y0, ext = xMajor ? w : h, s = (xMajor ? dx : dy) > 0 ? 1 : -1;
        // Clips k to the steps whose major coordinate lies in 0..ext−1; when none does, k0 > k1
        // and nothing is drawn. The minor coordinate is still checked in plot.
        k0 = std::max<std::int64_t>(k0, s > 0 ? -m0 : m0 - (ext - 1));
        k1 = std::min<std::int64_t>(k1, s > 0 ? ext - 1 - m0 : m0);
        for (std::int64_t k = k0; k <= k1; ++k) {
            // Rounded position along the line, exact in integers.
            const std::int64_t fx = x0 + (2 * k * dx + (dx >= 0 ? n : -n)) / (2 * n);
            const std::int64_t fy = y0 + (2 * k * dy + (dy >= 0 ? n : -n)) / (2 * n);
            plot(xMajor ? x0 + s * k : fx, xMajor ? fy : y0 + s * k);
        }
    }
}

void Copy(QImage& image, int x, int y, const QImage& source)
{
    // Clips the destination to the image and copies each row's visible part raw, offsetting into
    // source by how much was clipped at top and left.
    const QRect target = QRect(x, y, source.width(), source.height()).intersected(image.rect());
    if (target.isEmpty()) return;
    const std::size_t bytes = std::size_t(target.width()) * sizeof(QRgb);
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y)) + (target.left() - x);
        std::memcpy(Row(image, row) + target.left(), from, bytes);
    }
}

}  // namespace kt58::PixelRaster
