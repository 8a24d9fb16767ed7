/*
 * Tests for the frequency-response plot view. Each test builds a view through ChannelView() or by
 * hand, feeds it curves with FFTDraw, and reads pixels of its plot page, label pages or screen
 * image through At and TruncPixel. They cover layout and the value-to-pixel mapping, grid colours,
 * curve stacking, gaps for wild points, when a page reaches the screen, overlay passes, label
 * thinning, log-limit widening, autoscale, setter clamps, dropped label strips, point squares and
 * hidden controls. Most pixel checks rely on the channel view's limits of 966..3840 on x and
 * -18..18 dB on y.
 */
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "platform/PixelMath.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kt58;
using namespace kt58::test;

namespace {

// Turns a frequency in Hz into a plot-page column: Hz to index-axis value, then to an unrounded x,
// then truncated. Worked through the mapping: 1000 Hz gives about 2624.94, and (2624.94 - 966) /
// (3840 - 966) * 1019 is about 588.2, which truncates to 588.
int PixelX(LMyFFTDrawHpLp6dB& v, double freq) { return TruncPixel(v.ScreenX(v.FrequencyIndex(freq))); }

}  // namespace

TEST(PlotView, LaysOutItsPagesLikeTheChannelViews)
{
    auto v = ChannelView();
    // Tahoma labels: 11-pixel text; the widest y number "3.1416E-0100" is 67 pixels.
    EXPECT_EQ(v->PlotRect(), QRect(QPoint(41, 10), QPoint(1059, 240)));
    // Both sizes count the two edge pixels of the inclusive rectangle: 1059 - 41 + 1 = 1019 and
    // 240 - 10 + 1 = 231.
    EXPECT_EQ(v->GetPlotWidth(), 1019);
    EXPECT_EQ(v->GetPlotHeight(), 231);
    // The x-label strip starts on the row just below the plot, and the y-label strip fills the
    // columns left of it. Both strips end on row 254.
    EXPECT_EQ(v->XLabelPage().DestRect(), QRect(QPoint(41, 241), QPoint(1059, 254)));
    EXPECT_EQ(v->YLabelPage().DestRect(), QRect(QPoint(0, 10), QPoint(40, 254)));
    // The mapping puts the limits on the page edges and 1 kHz where the index axis says.
    EXPECT_DOUBLE_EQ(v->ScreenX(966), 0);
    // The maximum maps to the width itself (1019), one past the last column 1018.
    EXPECT_DOUBLE_EQ(v->ScreenX(3840), 1019);
    EXPECT_DOUBLE_EQ(v->ScreenY(18), 0);
    EXPECT_DOUBLE_EQ(v->ScreenY(-18), 231);
    // 0 dB lies midway between -18 and 18: 231 / 2 = 115.5.
    EXPECT_DOUBLE_EQ(v->ScreenY(0), 115.5);
    EXPECT_NEAR(v->FrequencyIndex(1000), 2624.94, 0.01);
    EXPECT_EQ(PixelX(*v, 1000), 588);
    // PlotX takes view coordinates, so the 41-pixel plot offset is added back. 588.2 is the
    // untruncated column of 1 kHz.
    EXPECT_NEAR(v->PlotX(41 + 588.2), v->FrequencyIndex(1000), 0.1);
    EXPECT_NEAR(v->PlotY(10 + 115.5), 0, 1e-9);
}

TEST(PlotView, GridLinesInTheirColours)
{
    auto v = ChannelView();
    TPaintPage& page = v->PlotPage();
    const int y = 5;  // on no horizontal line
    // Decade frequencies are drawn in the axis colour. Intermediate ones such as 200 Hz and 5 kHz
    // use the grid colour, and 1500 Hz has no line at all.
    EXPECT_EQ(At(page, PixelX(*v, 1000), y), AxisColour) << "decade lines in the axis colour";
    EXPECT_EQ(At(page, PixelX(*v, 100), y), AxisColour);
    EXPECT_EQ(At(page, PixelX(*v, 10000), y), AxisColour);
    EXPECT_EQ(At(page, PixelX(*v, 200), y), GridColour);
    EXPECT_EQ(At(page, PixelX(*v, 5000), y), GridColour);
    EXPECT_EQ(At(page, PixelX(*v, 1500), y), QColor(Qt::black)) << "nothing between the lines";
    // A column between the 1 kHz and 2 kHz lines, clear of every vertical line, used to probe the
    // horizontal ones.
    const int between = (PixelX(*v, 1000) + PixelX(*v, 2000)) / 2;
    // Horizontal lines fall on multiples of 3 dB, so 3 and -15 both have one.
    EXPECT_EQ(At(page, between, TruncPixel(v->ScreenY(3))), GridColour) << "3 dB grid";
    EXPECT_EQ(At(page, between, TruncPixel(v->ScreenY(-15))), GridColour);
    EXPECT_EQ(At(page, between, TruncPixel(v->ScreenY(0))), AxisColour) << "the 0 dB axis line";
    // Columns 0 and 1018 and row 230 are the outermost pixels of the 1019 x 231 page.
    EXPECT_EQ(At(page, 0, 50), AxisColour) << "the frame";
    EXPECT_EQ(At(page, 1018, 50), AxisColour);
    EXPECT_EQ(At(page, between, 230), AxisColour) << "the tick row at the bottom edge";
}

TEST(PlotView, CurvesAreDrawnWhereTheMappingSaysAndTheFirstAddedLiesOnTop)
{
    auto v = ChannelView();
    const auto six = Flat(6);
    // The third argument is the curve's id. The last one is the style: 0 here, 1 draws squares.
    v->FFTDraw(six.data(), 4096, 1, {255, 0, 0}, 0);
    v->FFTDraw(six.data(), 4096, 2, {0, 0, 255}, 0);  // later: beneath curve 1
    const auto minus = Flat(-9);
    v->FFTDraw(minus.data(), 4096, 3, {0, 0, 255}, 0);
    TPaintPage& page = v->PlotPage();
    const int x = (PixelX(*v, 1000) + PixelX(*v, 2000)) / 2;
    // Curves 1 and 2 share the 6 dB row, and red wins because curve 1 was added first.
    EXPECT_EQ(At(page, x, TruncPixel(v->ScreenY(6))), QColor(Qt::red));
    EXPECT_EQ(At(page, x, TruncPixel(v->ScreenY(-9))), QColor(Qt::blue));
    // Three rows below the -9 dB row is already background, so the pen does not reach that far.
    EXPECT_EQ(At(page, x, TruncPixel(v->ScreenY(-9)) + 3), QColor(Qt::black)) << "a 2-pixel pen";
    // Replacing the points of curve 2 keeps it beneath curve 1 and keeps its colour.
    EXPECT_TRUE(v->FFTDraw(six.data(), 4096, 2, {0, 255, 0}, 0));
    EXPECT_EQ(At(page, x, TruncPixel(v->ScreenY(6))), QColor(Qt::red));
    EXPECT_TRUE(v->RemovePlot(1));
    // With curve 1 gone, curve 2 shows in its first colour, blue, which proves the replacement
    // kept it.
    EXPECT_EQ(At(page, x, TruncPixel(v->ScreenY(6))), QColor(Qt::blue));
    EXPECT_FALSE(v->RemovePlot(1));
}

TEST(PlotView, PointsFarOutOfRangeLeaveAGapInTheCurve)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The points are pushed far above the range, far below it, or set to NaN.
    for (double away : {1e6, -1e6, nan}) {
        auto v = ChannelView();
        auto y = Flat(6);
        // Points 2000..2099 are replaced. The checks below treat a point's array index as its x
        // value.
        for (int i = 2000; i < 2100; ++i) y[std::size_t(i)] = away;
        v->FFTDraw(y.data(), 4096, 1, {255, 0, 0}, 0);
        TPaintPage& page = v->PlotPage();
        const int row = TruncPixel(v->ScreenY(6));
        // The column of index 2050, in the middle of the gap.
        const int inGap = TruncPixel(v->ScreenX(2050));
        for (int yy = 0; yy < page.Height(); ++yy)
            ASSERT_NE(At(page, inGap, yy), QColor(Qt::red)) << "no line reaches the gap, row " << yy;
        // Points 10 indices outside the gap on either side are still drawn on the 6 dB row.
        EXPECT_EQ(At(page, TruncPixel(v->ScreenX(1990)), row), QColor(Qt::red));
        EXPECT_EQ(At(page, TruncPixel(v->ScreenX(2110)), row), QColor(Qt::red));
    }
}

TEST(PlotView, ACurveChangeReachesTheScreenOnlyWithUpdateCurvePage)
{
    auto v = ChannelView();
    const QRect plot = v->PlotRect();
    // The plot area cut out of the screen image, to compare against later states.
    const QImage before = v->ScreenImage().copy(plot);
    ASSERT_EQ(before, v->PlotPage().Bitmap()) << "after a paint the screen shows the page";
    // A bell-shaped curve from the test support, drawn as a curve that did not exist before.
    const auto bell = Bell(9, 2625);
    v->FFTDraw(bell.data(), 4096, 33, {255, 0, 0}, 0);
    EXPECT_NE(v->PlotPage().Bitmap(), before) << "the page has the new curve";
    EXPECT_EQ(v->ScreenImage().copy(plot), before) << "the screen does not, yet";
    // UpdateCurvePage copies the plot page to the screen, after which the screen's plot area
    // matches the page pixel for pixel.
    v->UpdateCurvePage();
    EXPECT_NE(v->ScreenImage().copy(plot), before);
    EXPECT_EQ(v->ScreenImage().copy(plot), v->PlotPage().Bitmap());
}

TEST(PlotView, OverlaysArePaintedAtEveryPageCopy)
{
    auto v = ChannelView();
    int passes = v->OverlayPasses();
    v->DrawPlotsAndLabels();
    // One DrawPlotsAndLabels adds three overlay passes, and a full Paint adds six.
    EXPECT_EQ(v->OverlayPasses() - passes, 3);
    passes = v->OverlayPasses();
    v->Paint();
    EXPECT_EQ(v->OverlayPasses() - passes, 6);
}

TEST(PlotView, NarrowControlsShowFourFrequencyLabels)
{
    // 799 and 800 straddle the width at which the 50 Hz and 5 kHz labels appear. 1 kHz is labelled
    // at both widths.
    for (int width : {799, 800}) {
        auto v = ChannelView(width);
        TPaintPage& labels = v->XLabelPage();
        // Looks for any non-black pixel in the columns x - 6 .. x + 5 around a frequency, clipped
        // to the strip, across all rows.
        auto inkNear = [&](double freq) {
            const int x = TruncPixel(v->ScreenX(v->FrequencyIndex(freq)));
            for (int xx = std::max(0, x - 6); xx < std::min(labels.Width(), x + 6); ++xx)
                for (int y = 0; y < labels.Height(); ++y)
                    if (At(labels, xx, y) != QColor(Qt::black)) return true;
            return false;
        };
        EXPECT_TRUE(inkNear(1000)) << width;
        EXPECT_EQ(inkNear(50), width >= 800) << width;
        EXPECT_EQ(inkNear(5000), width >= 800) << width;
    }
}

TEST(PlotView, EqualLogLimitsAreWidenedBeforeTheirLogarithms)
{
    const struct {
        bool xAxis;
        double min, max;
        double expectMin, expectMax;
    } cases[] = {
        {true, 100, 100, 100, 1000},  {false, 5, 5, 5, 50},
        {true, 10, -3, 10, 100},      // the repaired maximum equals the minimum
        {false, 0, 0, 0.1, 10},
    };
    for (const auto& c : cases) {
        auto v = ChannelView();
        if (c.xAxis) {
            v->SetXAxisFormat(TMyAxisFormat::Log);
            v->SetXYMinMax(c.min, c.max, -18, 18);
            EXPECT_DOUBLE_EQ(v->XMin(), c.expectMin);
            EXPECT_DOUBLE_EQ(v->XMax(), c.expectMax);
            // After widening, the limits land exactly on the page edges.
            EXPECT_DOUBLE_EQ(v->ScreenX(c.expectMax), v->GetPlotWidth());
            EXPECT_DOUBLE_EQ(v->ScreenX(c.expectMin), 0);
        } else {
            v->SetYAxisFormat(TMyAxisFormat::Log);
            v->SetXYMinMax(966, 3840, c.min, c.max);
            EXPECT_DOUBLE_EQ(v->YMin(), c.expectMin);
            EXPECT_DOUBLE_EQ(v->YMax(), c.expectMax);
            EXPECT_DOUBLE_EQ(v->ScreenY(c.expectMax), 0);
        }
    }
}

TEST(PlotView, AutoscaleSkipsCurvesWithoutPoints)
{
    EnsureApp();
    LMyFFTDrawHpLp6dB v;
    // With no curves, autoscale falls back to -1..1.
    v.FindYMaxMin();
    EXPECT_EQ(v.YMax(), 1);
    EXPECT_EQ(v.YMin(), -1);
    const double x[3] = {10, 11, 12}, y[3] = {5, 7, 6};
    v.FFTDraw(x, y, 3, 1, Qt::red, 0);
    v.FFTDraw(x, y, 0, 2, Qt::red, 0);  // empty, and now at the head
    // A null data pointer for curve 3 adds no points either. The limits below come from curve 1
    // alone.
    v.FFTDraw(nullptr, 5, 3, PlotView::Colour{255, 0, 0}, 0);
    EXPECT_EQ(v.XMin(), 10);
    EXPECT_EQ(v.XMax(), 12);
    EXPECT_EQ(v.YMin(), 5);
    EXPECT_EQ(v.YMax(), 7);
    v.RemovePlot(1);
    // Curves 2 and 3 remain, but with no points the limits fall back as if there were no curves.
    EXPECT_EQ(v.YMax(), 1) << "only empty curves: as with none";
    // Points spread from x0 to x1; a single point has no step and stands at x0.
    std::vector<double> xs;
    // Three values spread from 100 to 200 in steps of (200 - 100) / (3 - 1) = 50.
    v.FFTDraw(y, 3, 100.0, 200.0, 4, Qt::red, 0);
    ASSERT_TRUE(v.GetPlotX(xs, 4));
    EXPECT_EQ(xs, (std::vector<double>{100, 150, 200}));
    v.FFTDraw(y, 1, 100.0, 200.0, 5, Qt::red, 0);
    ASSERT_TRUE(v.GetPlotX(xs, 5));
    EXPECT_EQ(xs, (std::vector<double>{100}));
}

TEST(PlotView, SettersClampAsTheirPropertiesAllow)
{
    auto v = ChannelView();
    v->SetPointSize(0);
    // PointSize is held to 1..10, NumHorzGrid to at least 0, VertTickLength to at most 255 and
    // HorzTickLength to at most 1070.
    EXPECT_EQ(v->PointSize(), 1);
    v->SetPointSize(25);
    EXPECT_EQ(v->PointSize(), 10);
    v->SetNumHorzGrid(-3);
    EXPECT_EQ(v->NumHorzGrid(), 0);
    v->SetVertTickLength(1000);
    EXPECT_EQ(v->VertTickLength(), 255);
    v->SetHorzTickLength(5000);
    EXPECT_EQ(v->HorzTickLength(), 1070);
    // Setting the maximum equal to the minimum (-18) leaves it one above the minimum, at -17.
    v->SetYMax(v->YMin());
    EXPECT_EQ(v->YMax(), -17);
}

TEST(PlotView, TooLowAControlDropsItsStripsForGood)
{
    // At 12 pixels tall the x-label strip is dropped while the y-label strip and a positive plot
    // height remain.
    auto v = ChannelView(500, 12);
    EXPECT_FALSE(v->ShowXLabel());
    EXPECT_TRUE(v->ShowYLabel());
    EXPECT_GT(v->GetPlotHeight(), 0);
    // Growing the control and repainting does not bring the strip back.
    v->resize(500, 250);
    v->Paint();
    EXPECT_FALSE(v->ShowXLabel());
    auto tiny = ChannelView(500, 5);  // no room even without strips: the layout stops
    EXPECT_FALSE(tiny->ShowXLabel());
}

TEST(PlotView, StylesDrawSquaresOfTwicePointSize)
{
    auto v = ChannelView();
    // A copy of the empty page, to compare pixels the squares should not touch.
    const QImage empty = v->PlotPage().Bitmap().copy();
    const double x[2] = {1500, 3000}, y[2] = {6, -6};
    // Style 1 draws a square at each point and no line between them.
    v->FFTDraw(x, y, 2, 1, Qt::red, 1);
    TPaintPage& page = v->PlotPage();
    const int px = TruncPixel(v->ScreenX(1500)), py = TruncPixel(v->ScreenY(6));
    EXPECT_EQ(At(page, px, py), QColor(Qt::red)) << "filled with the curve colour";
    const int mx = TruncPixel(v->ScreenX(2250)), my = TruncPixel(v->ScreenY(0));
    EXPECT_NE(At(page, mx, my), QColor(Qt::red)) << "no line between the squares";
    // Side 2 x PointSize (px - 2 .. px + 1), its outline stroked by the 2-pixel pen.
    EXPECT_EQ(At(page, px + 1, py), QColor(Qt::red));
    EXPECT_EQ(At(page, px - 3, py), QColor(Qt::red));
    // Three pixels right of the point and five above it, the page is unchanged from the empty
    // copy.
    EXPECT_EQ(page.Bitmap().pixel(px + 3, py), empty.pixel(px + 3, py));
    EXPECT_EQ(page.Bitmap().pixel(px, py - 5), empty.pixel(px, py - 5));
}

TEST(PlotView, DrawsWhileNotHiddenAlsoInAWindowNotYetShown)
{
    EnsureApp();
    QWidget window;  // never shown, as under a headless test run
    LMyFFTDrawHpLp6dB v(&window);
    v.resize(600, 200);
    // With both autoscales off, the added curves do not move the limits.
    v.SetXAutoScale(false);
    v.SetYAutoScale(false);
    v.Paint();
    ASSERT_GT(v.GetPlotWidth(), 0);
    const auto y = Flat(6);
    v.FFTDraw(y.data(), 4096, 1, {255, 0, 0}, 0);
    // The curve is drawn even though the parent window was never shown.
    EXPECT_EQ(At(v.PlotPage(), v.GetPlotWidth() / 2, TruncPixel(v.ScreenY(6))), QColor(Qt::red));
    v.hide();
    // Once the control is hidden, FFTDraw leaves its plot page unchanged.
    v.FFTDraw(Flat(-6).data(), 4096, 2, {0, 0, 255}, 0);
    EXPECT_NE(At(v.PlotPage(), v.GetPlotWidth() / 2, TruncPixel(v.ScreenY(-6))), QColor(Qt::blue))
        << "a hidden control leaves its plot page alone";
}

// A view on a hidden page keeps no pictures; what was drawn meanwhile is on the screen as soon
// as the page shows again.
TEST(PlotView, OnAHiddenPageItKeepsNoPicturesAndShowsTheLatestCurvesAgain)
{
    EnsureApp();
    QWidget window;
    window.resize(1100, 300);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 1100, 300);
    auto* v = new LMyFFTDrawHpLp6dB(page);
    // The view sits on a page widget, so hiding that page hides the view with it.
    v->setGeometry(0, 0, 1070, 255);
    v->SetXAutoScale(false);
    v->SetYAutoScale(false);
    v->SetXYMinMax(966, 3840, -18, 18);
    window.show();
    // Lets the show lay the view out and paint it before the bitmap is checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(v->PlotPage().Bitmap().isNull());

    page->hide();
    // Hiding the page frees both the plot bitmap and the screen image.
    EXPECT_TRUE(v->PlotPage().Bitmap().isNull());
    EXPECT_TRUE(v->ScreenImage().isNull());
    v->FFTDraw(Flat(6).data(), 4096, 1, {255, 0, 0}, 0);
    v->UpdateCurvePage();
    EXPECT_TRUE(v->PlotPage().Bitmap().isNull()) << "drawing on a hidden page made a picture";
    EXPECT_GT(v->GetPlotWidth(), 0) << "the page keeps its size";

    // Showing the page again repaints, and the curve drawn while it was hidden appears at the
    // middle column.
    page->show();
    QCoreApplication::processEvents();
    const QRect plot = v->PlotRect();
    // A plot-page pixel plus the plot rectangle's top-left gives view coordinates.
    const QPoint onCurve(plot.left() + plot.width() / 2, plot.top() + TruncPixel(v->ScreenY(6)));
    EXPECT_EQ(QColor(v->ScreenImage().pixel(onCurve)), QColor(Qt::red));
}

TEST(PlotView, TheWindowSystemRepaintShowsEverythingAtOnce)
{
    auto v = ChannelView();
    QCoreApplication::processEvents();
    const QRect plot = v->PlotRect();
    const QImage before = v->ScreenImage().copy(plot);
    v->FFTDraw(Bell(9, 2625).data(), 4096, 33, {255, 0, 0}, 0);
    QCoreApplication::processEvents();  // shows the copied label strips only
    EXPECT_EQ(v->ScreenImage().copy(plot), before);
    // A new background colour plus a full repaint puts everything on screen at once, including the
    // curve still waiting there.
    v->SetColor(QColor(0, 0, 64));
    v->repaint();
    EXPECT_EQ(QColor(v->ScreenImage().pixel(plot.left() + 300, plot.top() + 5)), QColor(0, 0, 64));
    // What the window system renders for the widget matches ScreenImage over the plot area.
    const QImage shown = v->grab().toImage();
    EXPECT_EQ(shown.copy(plot), v->ScreenImage().copy(plot));
}
