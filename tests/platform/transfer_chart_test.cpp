/*
 * Tests the chart's per-channel point lists, its mapping of decibel values to pixels and its
 * rendered image. Points go into a channel with addXY and are trimmed from the front with
 * deletePoints. The drawing test renders the widget into an image and samples pixels at positions
 * found with mapToPixel over plotArea, comparing them with the chart's own colours.
 */
#include "platform/TransferChart.h"

#include "WidgetTestApp.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Anti-aliased strokes land within a few steps of their colour.
bool Near(const QColor& a, const QColor& b)
{
    // Each channel must differ by less than 24 levels, so 255 against 232 (a gap of 23) passes and
    // 255 against 231 fails.
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

TEST(TransferChart, DeletePointsDropsTheOldestAndAddKeepsTheOrder)
{
    kt58::test::WidgetApp();
    kt58::TransferChart chart;
    for (QPointF p : {QPointF(20, 20), QPointF(-10, -10), QPointF(-10, -10), QPointF(-100, -100)})
        chart.addXY(0, p.x(), p.y());
    // Removes the first two points added, (20,20) and one (-10,-10), which leaves the duplicate
    // (-10,-10) and (-100,-100) in their order. The point added next goes at the end, so
    // duplicates are kept as separate points.
    chart.deletePoints(0, 2);
    chart.addXY(0, 32, 20);
    EXPECT_EQ(chart.points(0),
              (QList<QPointF>{QPointF(-10, -10), QPointF(-100, -100), QPointF(32, 20)}));
    chart.deletePoints(0, 10);  // more than it holds: cleared
    EXPECT_TRUE(chart.points(0).isEmpty());
    chart.addXY(1, 19.8, 20.4);
    // Channels 0 and 1 take points here, while a point for channel 2 is dropped without error.
    chart.addXY(2, 0, 0);  // no such chart channel
    EXPECT_EQ(chart.points(1).size(), 1);
    EXPECT_TRUE(chart.points(2).isEmpty());
}

struct MapCase {
    QPointF value;
    QPointF pixel;
};

class TransferChartMap : public ::testing::TestWithParam<MapCase> {};

// Both axes run -100..+20 dB; y grows upwards.
TEST_P(TransferChartMap, MapsDecibelsOntoThePlotArea)
{
    const MapCase c = GetParam();
    // The rectangle spans x 10..250 (2 px per dB over 120 dB) and y 5..125 (1 px per dB). For
    // (-40,-70): x = 10 + 60*2 = 130 and y = 125 - 30*1 = 95.
    const QPointF p = kt58::TransferChart::mapToPixel(QRectF(10, 5, 240, 120), c.value);
    EXPECT_DOUBLE_EQ(p.x(), c.pixel.x());
    EXPECT_DOUBLE_EQ(p.y(), c.pixel.y());
}

INSTANTIATE_TEST_SUITE_P(Cases, TransferChartMap,
                         ::testing::Values(MapCase{{-100, -100}, {10, 125}},
                                           MapCase{{20, 20}, {250, 5}},
                                           MapCase{{-40, -70}, {130, 95}}));

TEST(TransferChart, DrawsTheCurveAndTheMarkerWhereTheyLie)
{
    kt58::test::WidgetApp();
    kt58::TransferChart chart;
    chart.resize(300, 200);
    chart.addXY(0, 20, 20);
    chart.addXY(0, -90, -90);
    chart.addXY(0, -90, -100);
    chart.addXY(1, -40, -40);
    QImage image(chart.size(), QImage::Format_ARGB32);
    chart.render(&image);
    const QRectF area = chart.plotArea();
    // (-20,-20) lies on channel 0's segment from (20,20) to (-90,-90), so the curve's stroke must
    // cover it.
    const QPoint onCurve = kt58::TransferChart::mapToPixel(area, {-20, -20}).toPoint();
    // Channel 1's single point (-40,-40) is drawn as a marker, and the test expects the marker's
    // colour 5 px right of its centre.
    const QPoint marker = kt58::TransferChart::mapToPixel(area, {-40, -40}).toPoint() + QPoint(5, 0);
    // Neither the curve nor the marker may reach this pixel, so it must still show the background.
    const QPoint empty = kt58::TransferChart::mapToPixel(area, {0, -60}).toPoint() + QPoint(3, 3);
    EXPECT_TRUE(Near(image.pixelColor(onCurve), chart.curveColor()));
    EXPECT_TRUE(Near(image.pixelColor(marker), chart.markerColor()));
    EXPECT_TRUE(Near(image.pixelColor(empty), chart.backgroundColor()));
}

}  // namespace
