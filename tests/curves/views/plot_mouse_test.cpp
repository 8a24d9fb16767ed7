/*
 * Tests the mouse handling of LMyFFTDrawHpLp6dB through its host entry points MouseDown1,
 * MouseMove1 and MouseUp1. A left drag pans, an Alt drag zooms both axes, and a Ctrl drag draws an
 * inverted rubber band that zooms on release. Without mouse control only the flags and the
 * coordinate readout change. The view from ChannelView starts at x 966..3840 and y -18..18. Real
 * widget events only emit the mouseDown, mouseMove and mouseUp signals.
 */
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "ViewTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kt58;
using namespace kt58::test;

namespace {

using Shift = LMyFFTDrawHpLp6dB::TShiftState;
// The shift-state flags are combined with | and wrapped back into Shift for the calls.
constexpr auto Left = LMyFFTDrawHpLp6dB::ssLeft;
constexpr auto Ctrl = LMyFFTDrawHpLp6dB::ssCtrl;
constexpr auto Alt = LMyFFTDrawHpLp6dB::ssAlt;

// Counts pixels that differ from the background, to tell whether the coordinate readout drew
// anything.
int CountNot(const QImage& img, QColor background)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) != background;
    return n;
}

}  // namespace

TEST(PlotMouse, LeftDragPansAndAltDragZoomsBothAxes)
{
    // Values are multiples of sx or sy. In the first case a 50-pixel drag to the right moves both
    // x limits by -50 * sx, which shifts the range left so the curves follow the mouse. Alt adds
    // 50 steps at the left and removes 50 at the right, and widens y by 20 steps at each end.
    const struct {
        Shift shift;
        int dx, dy;
        double xMin, xMax, yMin, yMax;  // in steps of the axis per pixel
    } cases[] = {
        {Shift(Left), 50, 20, -50, -50, 20, 20},        // the curves follow the mouse
        {Shift(Alt | Left), 50, 20, 50, -50, -20, 20},  // right narrows x, down widens y
        {Shift(Left | LMyFFTDrawHpLp6dB::ssShift), -30, 0, 30, 30, 0, 0},
    };
    for (const auto& c : cases) {
        auto v = ChannelView();
        // sx and sy are axis units per plot pixel: a span of 2874 over the plot width, and 36 dB
        // over the plot height.
        const double sx = (3840.0 - 966.0) / v->GetPlotWidth(), sy = 36.0 / v->GetPlotHeight();
        v->MouseDown1(Qt::LeftButton, c.shift, 300, 100);
        v->MouseMove1(c.shift, 300 + c.dx, 100 + c.dy);
        EXPECT_NEAR(v->XMin(), 966 + c.xMin * sx, 1e-9);
        EXPECT_NEAR(v->XMax(), 3840 + c.xMax * sx, 1e-9);
        EXPECT_NEAR(v->YMin(), -18 + c.yMin * sy, 1e-9);
        EXPECT_NEAR(v->YMax(), 18 + c.yMax * sy, 1e-9);
        v->MouseUp1(Qt::RightButton, {}, 0, 0);  // any button ends the drag
        // A move after the release must leave the range where the drag left it.
        v->MouseMove1({}, 0, 0);
        EXPECT_NEAR(v->XMin(), 966 + c.xMin * sx, 1e-9);
    }
}

TEST(PlotMouse, RubberBandZoomsToItsNormalisedRectangle)
{
    auto v = ChannelView();
    v->MouseDown1(Qt::LeftButton, Shift(Ctrl | Left), 600, 150);
    v->MouseMove1(Shift(Ctrl | Left), 400, 60);  // up and to the left
    ASSERT_TRUE(v->ZoomRect());
    // The band is stored normalised, so dragging from (600, 150) to (400, 60) gives top-left (400,
    // 60).
    EXPECT_EQ(*v->ZoomRect(), QRect(QPoint(400, 60), QPoint(600, 150)));
    // The limits are read before the release because PlotX and PlotY depend on the current range.
    // Screen y grows downward, so the bottom pixel 150 becomes YMin.
    const double x0 = v->PlotX(400), x1 = v->PlotX(600), yTop = v->PlotY(60), yBottom = v->PlotY(150);
    v->MouseUp1(Qt::LeftButton, {}, 400, 60);
    EXPECT_FALSE(v->ZoomRect());
    EXPECT_DOUBLE_EQ(v->XMin(), x0);
    EXPECT_DOUBLE_EQ(v->XMax(), x1);
    EXPECT_DOUBLE_EQ(v->YMin(), yBottom);
    EXPECT_DOUBLE_EQ(v->YMax(), yTop);

    auto click = ChannelView();  // a Ctrl click zooms into the 2 x 2 square at the click
    const double cx0 = click->PlotX(300), cx1 = click->PlotX(302), cy0 = click->PlotY(102), cy1 = click->PlotY(100);
    click->MouseDown1(Qt::LeftButton, Shift(Ctrl | Left), 300, 100);
    click->MouseUp1(Qt::LeftButton, {}, 300, 100);
    EXPECT_DOUBLE_EQ(click->XMin(), cx0);
    EXPECT_DOUBLE_EQ(click->XMax(), cx1);
    EXPECT_DOUBLE_EQ(click->YMin(), cy0);
    EXPECT_DOUBLE_EQ(click->YMax(), cy1);

    auto back = ChannelView();  // dragged back to its start: equal limits, widened
    back->MouseDown1(Qt::LeftButton, Shift(Ctrl | Left), 300, 100);
    back->MouseMove1(Shift(Ctrl | Left), 300, 100);
    const double bx = back->PlotX(300), by = back->PlotY(100);
    back->MouseUp1(Qt::LeftButton, {}, 300, 100);
    EXPECT_DOUBLE_EQ(back->XMin(), bx);
    // A zero-size band still zooms: each maximum becomes its minimum plus 1.
    EXPECT_DOUBLE_EQ(back->XMax(), bx + 1);
    EXPECT_DOUBLE_EQ(back->YMax(), by + 1);
}

TEST(PlotMouse, TheRubberBandInvertsTheScreenAndErasesItself)
{
    auto v = ChannelView();
    v->SetShowCoordinates(false);
    v->SetAutoRedraw(false);  // the zoom then leaves the screen as it was
    const QImage before = v->ScreenImage().copy();
    // Inverted means each colour channel flipped with alpha forced opaque, compared against the
    // copy taken before the press.
    auto inverted = [&](int x, int y) { return v->ScreenImage().pixel(x, y) == (~before.pixel(x, y) | 0xff000000u); };
    v->MouseDown1(Qt::LeftButton, Shift(Ctrl | Left), 300, 100);
    EXPECT_TRUE(inverted(300, 100));
    v->MouseMove1(Shift(Ctrl | Left), 500, 200);
    EXPECT_TRUE(inverted(300, 100));
    // A band from (300, 100) to (500, 200) outlines columns 300..499 and rows 100..199.
    EXPECT_TRUE(inverted(499, 100)) << "the outline's corners, right and bottom edges excluded";
    EXPECT_TRUE(inverted(300, 199));
    EXPECT_FALSE(inverted(301, 101)) << "hollow, and the old small band is gone";
    EXPECT_FALSE(inverted(304, 100)) << "dotted";
    v->MouseUp1(Qt::LeftButton, {}, 500, 200);
    // With auto redraw off, the release erases the outline by inverting it back, leaving the
    // screen exactly as before.
    EXPECT_EQ(v->ScreenImage(), before);
}

TEST(PlotMouse, WithoutMouseControlOnlyTheFlagsAndReadoutChange)
{
    auto v = ChannelView();
    v->SetMouseControl(false);
    v->MouseDown1(Qt::LeftButton, Shift(Left), 300, 100);
    v->MouseMove1(Shift(Left), 400, 150);
    // The range stays at its start values because panning is disabled.
    EXPECT_EQ(v->XMin(), 966);
    EXPECT_EQ(v->YMax(), 18);
    EXPECT_FALSE(v->ZoomRect());
    EXPECT_DOUBLE_EQ(v->MouseX(), v->PlotX(400)) << "the position still follows";
    EXPECT_EQ(CountNot(v->MouseCoordPage().Bitmap(), Qt::black), 0) << "but no readout while the pan flag is up";
    v->MouseUp1(Qt::LeftButton, {}, 400, 150);
    v->MouseMove1({}, 410, 150);
    EXPECT_GT(CountNot(v->MouseCoordPage().Bitmap(), Qt::black), 20) << "\"x = \" and \"y = \" lines";
    const QRect where = v->MouseCoordPage().DestRect();
    // The readout bitmap is copied onto the screen at its DestRect.
    EXPECT_EQ(v->ScreenImage().copy(where), v->MouseCoordPage().Bitmap());
}

TEST(PlotMouse, NothingMovesWithoutAPlotArea)
{
    EnsureApp();
    // With no plot area PlotX returns XMin, and no drag or zoom can move the range.
    LMyFFTDrawHpLp6dB v;  // never laid out: the plot page is 0 x 0
    const double xMin = v.XMin(), xMax = v.XMax(), yMax = v.YMax();
    EXPECT_EQ(v.PlotX(100), xMin);
    for (Shift s : {Shift(Left), Shift(Alt | Left), Shift(Ctrl | Left)}) {
        v.MouseDown1(Qt::LeftButton, s, 10, 10);
        v.MouseMove1(s, 60, 40);
        v.MouseUp1(Qt::LeftButton, {}, 60, 40);
    }
    EXPECT_EQ(v.XMin(), xMin);
    EXPECT_EQ(v.XMax(), xMax);
    EXPECT_EQ(v.YMax(), yMax);
    EXPECT_EQ(v.MouseX(), 0);
}

TEST(PlotMouse, WidgetEventsOnlyRaiseTheSignals)
{
    auto v = ChannelView();
    QSignalSpy down(v.get(), &LMyFFTDrawHpLp6dB::mouseDown);
    QSignalSpy move(v.get(), &LMyFFTDrawHpLp6dB::mouseMove);
    QSignalSpy up(v.get(), &LMyFFTDrawHpLp6dB::mouseUp);
    QTest::mousePress(v.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(300, 100));
    QTest::mouseMove(v.get(), QPoint(350, 120));
    QTest::mouseRelease(v.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(350, 120));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    // The Control modifier on a real left press arrives as Ctrl | Left.
    EXPECT_EQ(down.at(0).at(1).value<Shift>(), Shift(Ctrl | Left));
    EXPECT_EQ(down.at(0).at(2).toInt(), 300);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(v->XMin(), 966) << "zooming is the host's choice";
    // The host's own operation raises the event too.
    v->MouseDown1(Qt::RightButton, {}, 5, 6);
    EXPECT_EQ(down.count(), 2);
    v->DblClick1();  // autoscale off: only a redraw
    EXPECT_EQ(v->XMin(), 966);
}
