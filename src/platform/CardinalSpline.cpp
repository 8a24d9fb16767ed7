/*
 * Turns a list of points into a polyline that follows a cardinal spline. Each neighbouring pair
 * becomes a cubic Bezier whose control points come from the points on either side. Flatten splits
 * that Bezier in halves until both control points lie within Tolerance of the chord, or MaxDepth
 * is reached, appending only end points. Append drops a point equal to the last one, so pieces
 * join without repeats.
 */
#include "platform/CardinalSpline.h"

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {

constexpr double Tolerance = 0.25;  // pixels
constexpr int MaxDepth = 10;

// Perpendicular distance as a cross product divided by the chord length; a zero-length chord falls
// back to plain distance from a.
double DistanceToChord(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    if (len2 == 0.0) return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::fabs((p.x() - a.x()) * d.y() - (p.y() - a.y()) * d.x()) / std::sqrt(len2);
}

void Append(QPolygonF& out, QPointF p)
{
    if (out.isEmpty() || out.back() != p) out.append(p);
}

void Flatten(QPolygonF& out, QPointF p0, QPointF c1, QPointF c2, QPointF p3, int depth)
{
    // MaxDepth caps a piece at 2^10 = 1024 line segments however far its controls stray.
    if (depth >= MaxDepth ||
        std::max(DistanceToChord(c1, p0, p3), DistanceToChord(c2, p0, p3)) <= Tolerance) {
        Append(out, p3);
        return;
    }
    // de Casteljau halves.
    const QPointF a = (p0 + c1) / 2, b = (c1 + c2) / 2, c = (c2 + p3) / 2;
    const QPointF ab = (a + b) / 2, bc = (b + c) / 2;
    const QPointF mid = (ab + bc) / 2;
    Flatten(out, p0, a, ab, mid, depth + 1);
    Flatten(out, mid, bc, c, p3, depth + 1);
}

}  // namespace

void AppendCardinalSpline(QPolygonF& out, std::span<const QPoint> points, double tension)
{
    const std::size_t n = points.size();
    if (n == 0) return;
    Append(out, QPointF(points[0]));
    // With the default tension 0.5, k = 1/6.
    const double k = tension / 3.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF prev(points[i == 0 ? 0 : i - 1]);
        const QPointF p1(points[i]);
        const QPointF p2(points[i + 1]);
        // At the ends prev and next repeat the end point itself, so the end tangent uses only the
        // inner neighbour.
        const QPointF next(points[i + 2 < n ? i + 2 : n - 1]);
        // Equal neighbours add nothing: p1 is already the last point appended.
        if (p1 == p2) continue;
        Flatten(out, p1, p1 + k * (p2 - prev), p2 - k * (next - p1), p2, 0);
    }
}

}  // namespace kt58
