// Dragging band and crossover markers on a channel page's response view with the mouse.
#include "ChannelEditorsFixture.h"

#include "common/ValueScales.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <QTest>

#include <cmath>

namespace kt58::test {
namespace {

constexpr int Out1 = 3;
constexpr int Out3 = 5;
const QColor DraggedGreen{0, 128, 0};

class CurveMouseEditorTest : public ChannelEditorsTest {
protected:
    LMyFFTDrawHpLp6dB& View(int channel) { return *Page(channel).fftDraw; }
    int Dragged() const { return editors->curveEdit.dragMarker; }
    void Press(int channel, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&View(channel), button, {}, at);
    }
    void Move(int channel, QPoint to) { QTest::mouseMove(&View(channel), to); }
    void Release(int channel, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(&View(channel), button, {}, at);
    }
};

// Press on band 3's marker, drag it to 1 kHz and +1.27 dB, release: the band is selected and
// grabbed, each step sets table and model and sends at once, the gain is truncated (+1.2 dB,
// code 132, not rounded), and the curve follows at the timer's tick. Then straight down to
// -1.27 dB: -1.2 dB, code 108.
TEST_F(CurveMouseEditorTest, ABandMarkerDraggedToOneKilohertzAndPlusOnePointTwoSeven)
{
    ShowPage(Out3);
    // A plot area 226 rows high puts rows at +-1.2743 dB (105 and 121 rows below its top).
    LMyFFTDrawHpLp6dB& view = View(Out3);
    view.resize(view.width(), view.height() - 5);
    view.Paint();
    ASSERT_EQ(view.GetPlotHeight(), 226);
    const int top = view.PlotRect().top();
    ASSERT_NEAR(LevelAtRow(Out3, top + 105), 1.27, 0.005);
    ASSERT_NEAR(LevelAtRow(Out3, top + 121), -1.27, 0.005);

    const QPoint marker = MarkerPoint(Out3, 2);
    Press(Out3, marker);
    EXPECT_EQ(Dragged(), 2);
    EXPECT_EQ(Table(Out3).GetNowIndex(), 2);
    EXPECT_TRUE(Page(Out3).rzbEq[2]->isDown());
    EXPECT_FALSE(Page(Out3).rzbEq[0]->isDown());

    const QPoint target(ColumnOfFrequency(Out3, 1000), top + 105);
    Move(Out3, QPoint(target.x() - 40, target.y() - 10));  // above 0 dB on the way
    Move(Out3, target);
    const std::uint64_t before = PlotOf(Out3).Section(2).Revision();
    ASSERT_EQ(host->frames.size(), 2u) << "each step sends";
    EXPECT_EQ(host->frames.back(), PeqFrame(Out3, 2, 132, 170, 35, 0, 0));
    EXPECT_EQ(Band(Out3, 2), (PeqBandRecord{132, 170, 35, 0}));
    EXPECT_DOUBLE_EQ(Table(Out3).GetGainValue(2), 1.2);
    EXPECT_EQ(FreqToIndex(Table(Out3).GetFreqValue(2)), 170);

    Release(Out3, target);
    EXPECT_EQ(Dragged(), -1);
    RunTimers();
    EXPECT_GT(PlotOf(Out3).Section(2).Revision(), before) << "the curve follows at the tick";
    EXPECT_NEAR(PlotOf(Out3).Section(2).Gain(), 1.2, 1e-6);
    EXPECT_EQ(Page(Out3).isEqGain->position(), 132);
    EXPECT_EQ(Page(Out3).isEqFreq->position(), 170);
    EXPECT_EQ(Page(Out3).cvdEqGain->text(), QStringLiteral("+1.2dB"));
    EXPECT_TRUE(Page(Out3).rzbEq[2]->isDown());
    EXPECT_EQ(host->frames.size(), 2u) << "the redraw sends nothing";

    Press(Out3, MarkerPoint(Out3, 2));
    ASSERT_EQ(Dragged(), 2);
    const QPoint down(target.x(), top + 121);
    Move(Out3, down);
    Release(Out3, down);
    EXPECT_EQ(Band(Out3, 2).gain, 108);
    RunTimers();  // the marker moves at the tick

    // Below 0 dB the band is met, and follows, 1 dB lower: grabbed about 1 dB above its marker,
    // and with the pointer at -0.32 dB it takes -1.3 dB (code 107).
    Press(Out3, MarkerPoint(Out3, 2) + QPoint(0, -6));
    ASSERT_EQ(Dragged(), 2);
    Move(Out3, QPoint(down.x() + 3, top + 115));
    Release(Out3, QPoint(down.x() + 3, top + 115));
    EXPECT_EQ(Band(Out3, 2).gain, 107);
}

// Past the plot's edges a drag stops at +-12 dB and at the grid's ends.
TEST_F(CurveMouseEditorTest, ADragBeyondThePlotIsClamped)
{
    ShowPage(Out1);
    const LMyFFTDrawHpLp6dB& view = View(Out1);
    const QRect area = view.PlotRect();
    Press(Out1, MarkerPoint(Out1, 4));
    ASSERT_EQ(Dragged(), 4);
    Move(Out1, QPoint(area.left() - 30, area.top() - 30));
    EXPECT_EQ(Band(Out1, 4), (PeqBandRecord{240, 0, 35, 0}));
    Move(Out1, QPoint(area.right() + 30, area.bottom() + 30));
    EXPECT_EQ(Band(Out1, 4), (PeqBandRecord{0, 300, 35, 0}));
    Release(Out1, QPoint(area.right() + 30, area.bottom() + 30));
}

// The right button grabs nothing and ends a grab; a move then changes nothing.
TEST_F(CurveMouseEditorTest, TheRightButtonGrabsNothing)
{
    ShowPage(Out1);
    const QPoint marker = MarkerPoint(Out1, 1);
    Press(Out1, marker, Qt::RightButton);
    EXPECT_EQ(Dragged(), -1);
    Release(Out1, marker, Qt::RightButton);
    Press(Out1, marker);
    ASSERT_EQ(Dragged(), 1);
    Press(Out1, marker + QPoint(0, 20), Qt::RightButton);
    EXPECT_EQ(Dragged(), -1);
    Move(Out1, marker + QPoint(80, 30));
    EXPECT_TRUE(host->frames.empty());
    EXPECT_EQ(Band(Out1, 1), host->model.GetDefaultPeqBand(Out1, 1));
}

// Two bands under the pointer: both buttons are clicked on the way down, the lower band stays
// selected and is the one dragged.
TEST_F(CurveMouseEditorTest, OfTwoBandsUnderThePointerTheLowerIsGrabbed)
{
    ShowPage(Out1);
    editors->peq.rzbEq1InAClick(Out1, 6);
    Table(Out1).SetFreqValue(6, IndexToFreq(95));  // band 7 onto band 3
    ASSERT_EQ(MarkerPoint(Out1, 6), MarkerPoint(Out1, 2));
    host->frames.clear();
    Press(Out1, MarkerPoint(Out1, 2));
    EXPECT_EQ(Dragged(), 2);
    EXPECT_EQ(Table(Out1).GetNowIndex(), 2);
    EXPECT_TRUE(Page(Out1).rzbEq[2]->isDown());
    EXPECT_FALSE(Page(Out1).rzbEq[6]->isDown());
    Move(Out1, MarkerPoint(Out1, 2) + QPoint(30, 0));
    ASSERT_FALSE(host->frames.empty());
    EXPECT_EQ(host->frames.back().payload[1], 2) << "band 3 moves";
    EXPECT_EQ(Band(Out1, 6).frequency, 95) << "band 7 stays";
}

// The low-cut marker of Out3 dragged to 1 kHz moves isLowCutFreqOut3, shows the frequency in
// green until release and sends the high-pass frequency with the stored slope; the selected
// band loses its highlight and button.
TEST_F(CurveMouseEditorTest, TheLowCutMarkerMovesItsSliderAndSendsTheStoredSlope)
{
    ShowPage(Out3);
    Page(Out3).lowCut.rzcSlop->setCurrentIndex(7);  // "BW -24", not yet stored
    Page(Out3).lowCut.rzbBypass->userClick();       // stores and sends code 8
    host->frames.clear();
    const QPoint marker = MarkerPoint(Out3, 31);
    Press(Out3, marker);
    EXPECT_EQ(Dragged(), 31);
    EXPECT_EQ(Table(Out3).GetNowIndex(), 0) << "a crossover marker selects no band";
    const QPoint target(ColumnOfFrequency(Out3, 1000), marker.y());
    Move(Out3, target);
    const pages::CrossoverControls& lowCut = Page(Out3).lowCut;
    EXPECT_EQ(lowCut.isFreq->position(), 170);
    EXPECT_EQ(lowCut.cvdFreq->text(), QStringLiteral("1.00KHz"));
    EXPECT_EQ(lowCut.cvdFreq->fontColor(), DraggedGreen);
    EXPECT_EQ(host->model.GetCrossover(Out3), (CrossoverRecord{170, 300, 8, 0}));
    ASSERT_FALSE(host->frames.empty());
    for (const SentFrame& f : host->frames) EXPECT_EQ(f, CrossoverFrame(true, Out3, 170, 8));
    EXPECT_FALSE(Page(Out3).rzbEq[0]->isDown());
    EXPECT_EQ(Table(Out3).GetNowIndex(), 0) << "the selection is kept, only its highlight goes";

    const std::uint64_t before = PlotOf(Out3).Section(Plot::HighPassSlot).Revision();
    RunTimers();
    EXPECT_GT(PlotOf(Out3).Section(Plot::HighPassSlot).Revision(), before);
    Release(Out3, target);
    EXPECT_EQ(Dragged(), -1);
    EXPECT_FALSE(lowCut.cvdFreq->fontColor().isValid()) << "the field's own colour again";
}

// The high cut wins over the low cut and over a band at the same place.
TEST_F(CurveMouseEditorTest, TheHighCutWinsOverTheLowCutAndTheBands)
{
    ShowPage(Out1);
    // One crossover at a time: the timer draws the latest pending one.
    Page(Out1).lowCut.isFreq->setPosition(200);
    RunTimers();
    Page(Out1).highCut.isFreq->setPosition(200);
    RunTimers();
    Table(Out1).SetFreqValue(0, IndexToFreq(200));
    ASSERT_EQ(MarkerPoint(Out1, 31).x(), MarkerPoint(Out1, 32).x());
    Press(Out1, MarkerPoint(Out1, 32));
    EXPECT_EQ(Dragged(), 32);
}

// Without a button held the pointer is a cross over a marker, the default arrow elsewhere.
TEST_F(CurveMouseEditorTest, TheHoverShowsACrossOverAMarker)
{
    ShowPage(Out1);
    LMyFFTDrawHpLp6dB& view = View(Out1);
    Move(Out1, MarkerPoint(Out1, 3));
    EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
    Move(Out1, MarkerPoint(Out1, 3) + QPoint(0, 60));
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(host->frames.empty());
}

// A marker position that names no drawn marker is not a marker: here marker 33, which no curve
// draws, reports the point at the plot's left edge at 0 dB. A press there grabs nothing (were it
// taken, the drag would move the high cut).
TEST_F(CurveMouseEditorTest, OnlyMarkersDrawnOnTheViewCanBeGrabbed)
{
    ShowPage(Out1);
    LMyFFTDrawHpLp6dB& view = View(Out1);
    view.SetBlockPosition(0, view.ScreenY(0), 33);
    const QPoint edge = view.PlotRect().topLeft() + view.GetBlockPos(33);
    Press(Out1, edge);
    EXPECT_EQ(Dragged(), -1);
    Move(Out1, edge + QPoint(200, 0));
    Release(Out1, edge + QPoint(200, 0));
    EXPECT_EQ(host->model.GetCrossover(Out1), (CrossoverRecord{0, 300, 0, 0}));
    EXPECT_TRUE(host->frames.empty());

    // The Gain page's views draw no markers: nothing there acts on InA.
    pageHost->show(QStringLiteral("Gain"));
    LMyFFTDrawHpLp6dB& gainView = *P().gain.fftDrawGainIn;
    gainView.Paint();
    ASSERT_GT(gainView.GetPlotWidth(), 0);
    const QPoint origin = gainView.PlotRect().topLeft() + gainView.GetBlockPos(0);
    QTest::mousePress(&gainView, Qt::LeftButton, {}, origin);
    EXPECT_EQ(Dragged(), -1);
    QTest::mouseRelease(&gainView, Qt::LeftButton, {}, origin);
}

// A view without a plot area maps no pointer: a grabbed band stays where it is.
TEST_F(CurveMouseEditorTest, NoMouseWorkWithoutAPlotArea)
{
    ShowPage(Out1);
    LMyFFTDrawHpLp6dB& view = View(Out1);
    const QPoint marker = MarkerPoint(Out1, 5);
    Press(Out1, marker);
    ASSERT_EQ(Dragged(), 5);
    view.PlotPage().SetBounds(view.PlotRect().left(), view.PlotRect().top(), view.PlotRect().left(),
                              view.PlotRect().bottom());
    ASSERT_EQ(view.GetPlotWidth(), 0);
    Move(Out1, marker + QPoint(100, 20));
    Press(Out1, marker);
    Move(Out1, marker + QPoint(-100, 20));
    EXPECT_TRUE(host->frames.empty());
    EXPECT_EQ(Band(Out1, 5), host->model.GetDefaultPeqBand(Out1, 5));
    Release(Out1, marker);
}

// Each redraw timer applies its own pending edit: a crossover drag step while a band slider's
// edit waits leaves the band at the slider's frequency (one shared record would take the
// crossover's frequency for the band).
TEST_F(CurveMouseEditorTest, ACrossoverDragDoesNotChangeAPendingBandEdit)
{
    ShowPage(Out1);
    const QPoint highCut = MarkerPoint(Out1, 32);
    Press(Out1, highCut);
    ASSERT_EQ(Dragged(), 32);
    Page(Out1).isEqFreq->setPosition(100);  // band 1's frequency, waiting for tmEqCurve
    const QPoint to(ColumnOfFrequency(Out1, 2000), highCut.y());
    Move(Out1, to);
    Release(Out1, to);
    RunTimers();
    EXPECT_EQ(FreqToIndex(Table(Out1).GetFreqValue(0)), 100);
    EXPECT_EQ(Band(Out1, 0).frequency, 100);
    EXPECT_NEAR(host->model.GetCrossover(Out1).lowPassFrequency, 200, 1);
    EXPECT_EQ(host->frames.back(), PeqFrame(Out1, 0, 120, 100, 35, 0, 0));
}

}  // namespace
}  // namespace kt58::test
