// The magnitude/phase switch of a channel page's response view.
#include "ChannelEditorsFixture.h"

#include "platform/BitmapButton.h"
#include "platform/RadioButton.h"

#include <vector>

namespace kt58::test {
namespace {

constexpr int InB = 1;
const QColor Yellow{255, 255, 0};
const QColor Silver{192, 192, 192};

class ViewModeEditorTest : public ChannelEditorsTest {
protected:
    LMyFFTDrawHpLp6dB& View() { return *Page(InB).fftDraw; }
    std::vector<double> Total() { return std::vector<double>(PlotOf(InB).Section(Plot::TotalSlot).Resp().begin(),
                                                             PlotOf(InB).Section(Plot::TotalSlot).Resp().end()); }
};

// Phase shows degrees (7 grid lines, no "dB", labels x10) and the phase curves; back to
// magnitude everything is as at the start.
TEST_F(ViewModeEditorTest, PhaseAndBackToMagnitude)
{
    ShowPage(InB);
    editors->peq.rzbEq1InAClick(InB, 2);
    Page(InB).lowCut.rzbBypass->userClick();  // a crossover with a phase of its own
    const std::vector<double> magnitude = Total();
    ASSERT_EQ(View().YLabel(), QStringLiteral("dB"));

    Page(InB).rbShowPhase->setChecked(true);
    EXPECT_EQ(PlotOf(InB).GetPhaseMode(), 1);
    EXPECT_EQ(View().NumHorzGrid(), 7);
    EXPECT_EQ(View().YLabel(), QString());
    EXPECT_EQ(View().YLabelScale(), 10.0);
    EXPECT_EQ(View().YMax(), 18.0);
    EXPECT_EQ(View().YMin(), -18.0);
    EXPECT_EQ(Page(InB).rbShowPhase->captionColor(), Yellow);
    EXPECT_EQ(Page(InB).rbShowGain->captionColor(), Silver);
    EXPECT_NE(Total(), magnitude) << "the curves are computed as phase";
    for (double point : Total()) ASSERT_LE(std::abs(point), 18.0);
    // The readout is the band last selected in the table, not band 1.
    EXPECT_TRUE(View().CurveDisplay());
    EXPECT_TRUE(View().FillCurve() == PlotOf(InB).Section(2).Resp());
    EXPECT_TRUE(host->frames.size() == 1) << "only the bypass button sent";

    Page(InB).rbShowGain->setChecked(true);
    EXPECT_EQ(PlotOf(InB).GetPhaseMode(), 0);
    EXPECT_EQ(View().NumHorzGrid(), 11);
    EXPECT_EQ(View().YLabel(), QStringLiteral("dB"));
    EXPECT_EQ(View().YLabelScale(), 1.0);
    // As at the start, but for the crossover's frequency now taken in single precision.
    const std::vector<double> back = Total();
    ASSERT_EQ(back.size(), magnitude.size());
    for (std::size_t i = 0; i < back.size(); ++i) ASSERT_NEAR(back[i], magnitude[i], 1e-4) << i;
    EXPECT_EQ(Page(InB).rbShowGain->captionColor(), Yellow);
    EXPECT_EQ(Page(InB).rbShowPhase->captionColor(), Silver);
}

// "Mag" on a view in magnitude mode changes nothing, not even the caption colours.
TEST_F(ViewModeEditorTest, MagnitudeOnAMagnitudeViewChangesNothing)
{
    Page(InB).rbShowPhase->setCaptionColor(Qt::red);
    const std::uint64_t before = PlotOf(InB).Section(0).Revision();
    editors->viewMode.rbShowGainInAClick(InB);
    EXPECT_EQ(Page(InB).rbShowPhase->captionColor(), QColor(Qt::red));
    EXPECT_EQ(PlotOf(InB).Section(0).Revision(), before);
}

// Another page of the same side shows this channel's overlay again after the switch.
TEST_F(ViewModeEditorTest, TheSwitchBringsThePagesOverlaysUpToDate)
{
    Table(0).SetGainValue(0, 6.0);  // InA's band 1 at +6 dB
    editors->overlays.MarkCurveChanged(0);
    const int inAOnInB = 39 + 0;
    ASSERT_FALSE(PlotOf(InB).Section(inAOnInB).Resp() == PlotOf(0).Section(Plot::TotalSlot).Resp());
    Page(InB).rbShowPhase->setChecked(true);
    EXPECT_TRUE(PlotOf(InB).Section(inAOnInB).Resp() == PlotOf(0).Section(Plot::TotalSlot).Resp());
}

}  // namespace
}  // namespace kt58::test
