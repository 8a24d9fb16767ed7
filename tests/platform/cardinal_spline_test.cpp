/*
 * Checks AppendCardinalSpline, which appends a curve through a list of integer points onto a
 * QPolygonF. The tests check that the result starts and ends on the end points and passes through
 * each input point. They check that it bends between points only when the tension is nonzero, and
 * that it adds nothing along collinear runs. DistanceToPolyline measures how far a point lies from
 * the result, so no test depends on how many samples the curve holds.
 */
#include "platform/CardinalSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kt58;

namespace {

// Projects p onto each segment, clamps the projection to the segment's ends and keeps the shortest
// distance. A polygon with fewer than two points has no segment, so the result stays 1e300.
double DistanceToPolyline(const QPolygonF& poly, QPointF p)
{
    double best = 1e300;
    for (qsizetype i = 0; i + 1 < poly.size(); ++i) {
        const QPointF a = poly[i], b = poly[i + 1];
        const QPointF d = b - a;
        const double len2 = d.x() * d.x() + d.y() * d.y();
        // A zero-length segment has no direction, so its start point stands for the whole segment
        // and the division by zero is avoided.
        double t = len2 == 0 ? 0 : ((p - a).x() * d.x() + (p - a).y() * d.y()) / len2;
        t = std::clamp(t, 0.0, 1.0);
        const QPointF q = a + t * d;
        best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
    return best;
}

}  // namespace

TEST(CardinalSpline, PassesThroughEveryPointAndEndsOnTheLast)
{
    const std::vector<QPoint> pts{{0, 0}, {10, 40}, {20, 0}, {30, 40}, {40, 40}, {41, 40}, {60, 10}};
    QPolygonF poly;
    AppendCardinalSpline(poly, pts);
    ASSERT_FALSE(poly.isEmpty());
    EXPECT_EQ(poly.front(), QPointF(0, 0));
    EXPECT_EQ(poly.back(), QPointF(60, 10));
    // A tolerance of 1e-9 means each input point must lie on the polyline, not merely near it.
    for (const QPoint& p : pts) EXPECT_LT(DistanceToPolyline(poly, p), 1e-9) << p.x();
    for (qsizetype i = 0; i + 1 < poly.size(); ++i) EXPECT_NE(poly[i], poly[i + 1]) << "no repeated points";
}

TEST(CardinalSpline, BendsBetweenPointsUnlessTheTensionIsZero)
{
    const std::vector<QPoint> pts{{0, 0}, {20, 40}, {40, 0}};
    QPolygonF curved, straight;
    AppendCardinalSpline(curved, pts, 0.5);
    AppendCardinalSpline(straight, pts, 0.0);
    EXPECT_EQ(straight, QPolygonF({QPointF(0, 0), QPointF(20, 40), QPointF(40, 0)}));
    EXPECT_GT(curved.size(), 3);
    // The curve overshoots the chord between the first two points toward the peak.
    EXPECT_GT(DistanceToPolyline(straight, curved[curved.size() / 4]), 0.5);
}

TEST(CardinalSpline, StraightRunsStayOneSegment)
{
    std::vector<QPoint> flat;
    for (int x = 0; x < 100; ++x) flat.push_back({x, 7});
    QPolygonF poly;
    AppendCardinalSpline(poly, flat);
    // The 100 collinear inputs must give exactly 100 points: each input appears once and nothing
    // is interpolated between them.
    EXPECT_EQ(poly.size(), 100) << "one point per input point, none between";
    for (const QPointF& p : poly) EXPECT_EQ(p.y(), 7);
}
