#pragma once

#include <QPoint>
#include <QPolygonF>

#include <span>

namespace kt58 {

// A cardinal spline through points: a cubic Bezier piece between each two
// neighbouring points, with control points P(i) + t/3 (P(i+1) - P(i-1)) and
// P(i+1) - t/3 (P(i+2) - P(i)) (end points repeated at the ends); the plots draw with
// tension t = 0.5. The pieces are flattened into out, within a quarter pixel, without
// repeating a point; a piece whose control points lie on its chord becomes one line.
void AppendCardinalSpline(QPolygonF& out, std::span<const QPoint> points, double tension = 0.5);

}  // namespace kt58
