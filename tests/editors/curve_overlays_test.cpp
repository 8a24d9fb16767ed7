// Curve overlays over real pages: which edit marks which channel on which page, what showing a
// page or the Gain page copies, clears and draws, the show buttons, show-all, a linked
// channel's overlays and the channel pages' reset buttons.
#include "ChannelEditorsFixture.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "platform/BitmapButton.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"
#include "platform/TrackBar.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kt58::test {
namespace {

constexpr int InA = 0, InB = 1, InC = 2, Out1 = 3, Out2 = 4, Out3 = 5, Out6 = 8;
constexpr int GainInputs = CurveOverlays::GainInputsMask;
constexpr int GainOutputs = CurveOverlays::GainOutputsMask;
constexpr int MaskCount = 11;

QColor ColourOf(int channel)
{
    const SharedDefinitions::Rgb c = SharedDefinitions::CurveColours[std::size_t(channel)];
    return QColor(c.r, c.g, c.b);
}

// The points a view shows as curve id; empty when it shows no such curve.
std::vector<double> ShownCurve(const LMyFFTDrawHpLp6dB& view, int id)
{
    std::vector<double> y;
    if (!view.GetPlotY(y, id)) y.clear();
    return y;
}

std::vector<double> PointsOf(const FilterSection& section)
{
    return {section.Resp().begin(), section.Resp().end()};
}

class CurveOverlaysTest : public ChannelEditorsTest {
public:
    CurveOverlays& Overlays() { return editors->overlays; }
    // Bit k of entry m: channel k is marked on page m (0..8) or Gain-page view m (9, 10).
    std::array<std::uint16_t, MaskCount> Masks()
    {
        std::array<std::uint16_t, MaskCount> masks{};
        for (int m = 0; m < MaskCount; ++m)
            for (int k = 0; k < ChannelCount; ++k)
                if (Overlays().IsDirty(m, k)) masks[std::size_t(m)] |= std::uint16_t(1u << k);
        return masks;
    }
    // A user click on a power button: it toggles, then reports the click.
    static void Click(PowerButton* button) { button->click(); }
    LMyFFTDrawHpLp6dB& GainView(int channel) const
    {
        return *(IsInput(channel) ? P().gain.fftDrawGainIn : P().gain.fftDrawGainOut);
    }
};

struct MarkCase {
    const char* what;
    int channel;
    std::function<void(CurveOverlaysTest&)> edit;
};

// An edit of a channel's filters marks that channel, and only it, on every page of its side
// (its own included) and on its side's Gain-page view; the other side's masks stay as they were.
TEST_F(CurveOverlaysTest, AFilterEditMarksItsChannelOnEveryPageOfItsSide)
{
    const MarkCase cases[] = {
        {"a band slider of Out2", Out2, [](CurveOverlaysTest& t) {
             t.Page(Out2).isEqGain->setPosition(150);
             t.RunTimers();
         }},
        {"the low-cut slider of InB", InB, [](CurveOverlaysTest& t) {
             t.Page(InB).lowCut.isFreq->setPosition(100);
             t.RunTimers();
         }},
        {"the high-cut bypass of Out6", Out6, [](CurveOverlaysTest& t) { t.Page(Out6).highCut.rzbBypass->userClick(); }},
        {"a graphic-EQ slider of InC", InC, [](CurveOverlaysTest& t) {
             t.P().geq.inputs[InC].isGeqCh[5]->setPosition(150);
             t.RunTimers();
         }},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<std::uint16_t, MaskCount> expected = Masks();
        for (int page = SideBase(c.channel); page < SideBase(c.channel) + SideCount(c.channel); ++page)
            expected[std::size_t(page)] |= std::uint16_t(1u << c.channel);
        expected[IsInput(c.channel) ? GainInputs : GainOutputs] |= std::uint16_t(1u << c.channel);
        c.edit(*this);
        EXPECT_EQ(Masks(), expected);
    }
}

// Editing InB and InC and then showing page InA copies both totals into InA's overlay sections
// 40 and 41, clears their bits on page InA only, and draws only the overlay switched on, in its
// channel's colour. A later edit of InB is not copied until the page is shown again; switching
// InB's overlay on meanwhile shows the copy made when the page was shown.
TEST_F(CurveOverlaysTest, ShowingAPageCopiesTheMarkedTotalsAndDrawsThoseSwitchedOn)
{
    const LMyFFTDrawHpLp6dB& view = *Page(InA).fftDraw;
    Page(InA).vrbShow[InC]->setActive(true);
    Page(InB).isEqGain->setPosition(170);
    RunTimers();
    Page(InC).isEqGain->setPosition(60);
    RunTimers();
    const auto before = Masks();

    Overlays().RefreshChannelOverlays(InA);
    const std::vector<double> copyOfB = PointsOf(PlotOf(InB).Section(Plot::TotalSlot));
    EXPECT_EQ(PointsOf(PlotOf(InA).Section(40)), copyOfB);
    EXPECT_EQ(PointsOf(PlotOf(InA).Section(41)), PointsOf(PlotOf(InC).Section(Plot::TotalSlot)));
    EXPECT_TRUE(ShownCurve(view, 40).empty()) << "InB's overlay is switched off";
    EXPECT_EQ(ShownCurve(view, 41), PointsOf(PlotOf(InC).Section(Plot::TotalSlot)));
    QColor colour;
    ASSERT_TRUE(view.GetPlotColor(colour, 41));
    EXPECT_EQ(colour, ColourOf(InC));
    auto after = before;
    after[InA] &= std::uint16_t(~((1u << InB) | (1u << InC)));
    EXPECT_EQ(Masks(), after) << "only page InA's bits of the copied channels are cleared";

    Page(InB).isEqGain->setPosition(90);
    RunTimers();
    ASSERT_NE(PointsOf(PlotOf(InB).Section(Plot::TotalSlot)), copyOfB);
    Click(Page(InA).vrbShow[InB]);
    EXPECT_EQ(ShownCurve(view, 40), copyOfB) << "the copy made when the page was shown";
    ASSERT_TRUE(view.GetPlotColor(colour, 40));
    EXPECT_EQ(colour, ColourOf(InB));
    EXPECT_FALSE(Overlays().IsDirty(InA, InB)) << "the click clears the bit without copying";
    Click(Page(InA).vrbShow[InB]);
    EXPECT_TRUE(ShownCurve(view, 40).empty());
}

// An output page keeps output k's overlay in section 36 + k; an input page never takes an output.
TEST_F(CurveOverlaysTest, OutputOverlaysStayOnTheOutputPages)
{
    Page(Out1).vrbShow[Out6]->setActive(true);
    Page(Out6).isEqGain->setPosition(60);
    RunTimers();
    Overlays().RefreshChannelOverlays(Out1);
    Overlays().RefreshChannelOverlays(InA);
    EXPECT_EQ(ShownCurve(*Page(Out1).fftDraw, 44), PointsOf(PlotOf(Out6).Section(Plot::TotalSlot)));
    for (int slot = 39; slot <= 41; ++slot)
        EXPECT_NE(PointsOf(PlotOf(InA).Section(slot)), PointsOf(PlotOf(Out6).Section(Plot::TotalSlot)));
}

// The pages past the channel pages have no overlays: asking them to refresh changes no mask (the
// masks past the nine channel pages are the Gain page's) and draws nothing.
TEST_F(CurveOverlaysTest, OnlyTheChannelPagesRefreshOverlays)
{
    Overlays().MarkEveryCurve();
    const auto before = Masks();
    for (int page = ChannelCount; page < pages::PageCount; ++page) {
        SCOPED_TRACE(page);
        Overlays().RefreshChannelOverlays(page);
        EXPECT_EQ(Masks(), before);
    }
}

// On the Gain page Out2's curve is drawn when its button is on and its bit set: with the button
// off the bit stays until the button is switched on, which draws the copy of the last Gain-page
// refresh; with it on a refresh draws the newest curve in lime and clears the bit.
TEST_F(CurveOverlaysTest, TheGainPageDrawsAChangedCurveOnlyWhenItsButtonIsOn)
{
    const LMyFFTDrawHpLp6dB& view = GainView(Out2);
    PowerButton* show2 = P().gain.vrbShow[Out2];
    ASSERT_FALSE(show2->isActive());
    Page(Out2).isEqGain->setPosition(160);
    RunTimers();
    Overlays().RefreshGainPageCurves();
    const std::vector<double> copied = PointsOf(PlotOf(Out2).Section(Plot::TotalSlot));
    EXPECT_TRUE(ShownCurve(view, Out2).empty());
    EXPECT_TRUE(Overlays().IsDirty(GainOutputs, Out2));

    Page(Out2).isEqGain->setPosition(80);
    RunTimers();
    Click(show2);
    EXPECT_EQ(ShownCurve(view, Out2), copied);
    EXPECT_FALSE(Overlays().IsDirty(GainOutputs, Out2));

    Page(Out2).isEqGain->setPosition(100);
    RunTimers();
    Overlays().RefreshGainPageCurves();
    EXPECT_EQ(ShownCurve(view, Out2), PointsOf(PlotOf(Out2).Section(Plot::TotalSlot)));
    QColor colour;
    ASSERT_TRUE(view.GetPlotColor(colour, Out2));
    EXPECT_EQ(colour, ColourOf(Out2));
    EXPECT_FALSE(Overlays().IsDirty(GainOutputs, Out2));

    Click(show2);
    EXPECT_TRUE(ShownCurve(view, Out2).empty());
}

// Show-all writes the readout of every band marker of that page's view, and only that page's.
TEST_F(CurveOverlaysTest, ShowAllShowsEveryMarkersReadoutOnItsOwnPage)
{
    ShowPage(Out3);
    LMyFFTDrawHpLp6dB& view = *Page(Out3).fftDraw;
    const QImage plain = view.grab().toImage();
    Click(Page(Out3).vrbEqShowAll);
    EXPECT_TRUE(view.ParameterDisplay());
    for (int ch = 0; ch < ChannelCount; ++ch) {
        if (ch == Out3) continue;
        EXPECT_FALSE(Page(ch).fftDraw->ParameterDisplay()) << ch;
    }
    const QImage all = view.grab().toImage();
    EXPECT_NE(all, plain) << "the band markers carry their readouts";
    Click(Page(Out3).vrbEqShowAll);
    EXPECT_FALSE(view.ParameterDisplay());
    EXPECT_EQ(view.grab().toImage(), plain);
}

// What the view shows changes with the click itself: the readouts appear as the button goes on
// and go as it goes off, before any other event (a repaint, a page switch) is handled.
TEST_F(CurveOverlaysTest, ShowAllChangesTheShownPlotAtOnce)
{
    ShowPage(Out2);
    LMyFFTDrawHpLp6dB& view = *Page(Out2).fftDraw;
    PowerButton& showAll = *Page(Out2).vrbEqShowAll;
    QCoreApplication::processEvents();
    const QImage plain = view.ScreenImage();
    ASSERT_FALSE(plain.isNull());

    QTest::mouseClick(&showAll, Qt::LeftButton);
    ASSERT_TRUE(showAll.isActive());
    EXPECT_TRUE(view.ScreenImage() != plain) << "every marker's readout shown at the press";
    EXPECT_FALSE(view.MarkerReadout(1).empty());

    QTest::mouseClick(&showAll, Qt::LeftButton);
    ASSERT_FALSE(showAll.isActive());
    EXPECT_TRUE(view.ScreenImage() == plain) << "the readouts gone at the second press";
    EXPECT_TRUE(view.MarkerReadout(1).empty());
}

// InB linked to InA: InB's show buttons on the Gain page and on pages InA and InC are hidden and
// off, its overlays gone, its bits cleared; InC's buttons stay. Heading its own group again
// brings InB's buttons back, still off.
TEST_F(CurveOverlaysTest, ALinkedChannelOffersNoOverlay)
{
    PowerButton* const buttonsOfB[] = {P().gain.vrbShow[InB], Page(InA).vrbShow[InB], Page(InC).vrbShow[InB]};
    for (PowerButton* button : buttonsOfB) Click(button);
    Page(InB).isEqGain->setPosition(170);
    RunTimers();
    Overlays().RefreshChannelOverlays(InA);
    Overlays().RefreshChannelOverlays(InC);
    Page(InB).isEqGain->setPosition(150);
    RunTimers();
    Overlays().RefreshGainPageCurves();
    ASSERT_FALSE(ShownCurve(*Page(InA).fftDraw, 40).empty());
    ASSERT_FALSE(ShownCurve(GainView(InB), InB).empty());
    Overlays().MarkCurveChanged(InB);

    Overlays().RefreshLinkedOverlays(InB, false);
    for (PowerButton* button : buttonsOfB) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->isHidden());
        EXPECT_FALSE(button->isActive());
    }
    EXPECT_TRUE(ShownCurve(GainView(InB), InB).empty());
    EXPECT_TRUE(ShownCurve(*Page(InA).fftDraw, 40).empty());
    EXPECT_TRUE(ShownCurve(*Page(InC).fftDraw, 40).empty());
    for (int mask : {InA, InC, GainInputs}) EXPECT_FALSE(Overlays().IsDirty(mask, InB)) << mask;
    EXPECT_TRUE(Overlays().IsDirty(InB, InB)) << "InB's own page is not an overlay of it";
    EXPECT_FALSE(Page(InA).vrbShow[InC]->isHidden());
    EXPECT_FALSE(P().gain.vrbShow[InC]->isHidden());

    Overlays().RefreshLinkedOverlays(InB, true);
    for (PowerButton* button : buttonsOfB) {
        EXPECT_FALSE(button->isHidden());
        EXPECT_FALSE(button->isActive());
    }
}

// The reset buttons ask first, naming the channel's parametric EQ (Out2 is 4) or the input's
// graphic EQ (InC is 11).
TEST_F(CurveOverlaysTest, TheResetButtonsAskForTheirEq)
{
    Page(Out2).vrbEqReset->click();
    P().geq.inputs[InC].vrbEqResetGeq->click();
    Page(InA).vrbEqReset->click();
    EXPECT_EQ(host->eqResets, (std::vector<int>{Out2, 11, InA}));
    EXPECT_TRUE(host->frames.empty()) << "asking sends nothing";
}

}  // namespace
}  // namespace kt58::test
