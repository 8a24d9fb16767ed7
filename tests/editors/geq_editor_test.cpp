// The graphic-EQ page and EQ bypass over real pages: band sliders into label, frame, model and
// curve, the input selector, bypass over link groups, and the reset of an input's bands.
#include "ChannelEditorsFixture.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "editors/CurveEdit.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/TrackBar.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <vector>

namespace kt58::test {
namespace {

namespace sd = SharedDefinitions;

constexpr int InA = 0, InB = 1, InC = 2, Out3 = 5;
constexpr int FirstGeqPlot = CurveModels::FirstGeqPlot;

std::vector<std::uint8_t> Word(int value) { return {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)}; }

SentFrame GeqFrame(int input, int band, int level, bool append)
{
    SentFrame f{0x48, {std::uint8_t(input), std::uint8_t(band)}, append};
    for (std::uint8_t b : Word(level)) f.payload.push_back(b);
    return f;
}

class GeqEditorTest : public ChannelEditorsTest {
public:
    // The graphic-EQ curves from the model, as the window's refresh draws them.
    void SetUp() override
    {
        ChannelEditorsTest::SetUp();
        for (int input = 0; input < InputCount; ++input) host->Curves().DrawGeqCurve(FirstGeqPlot + input, host->model);
    }
    const pages::GeqInputControls& Geq(int input) const { return P().geq.inputs[std::size_t(input)]; }
    TrackBar& Slider(int input, int band) const { return *Geq(input).isGeqCh[std::size_t(band)]; }
    Plot& GeqPlot(int input) { return host->Curves().PlotAt(FirstGeqPlot + input); }
    // InA heads a group of InA and InB; InC heads itself.
    void LinkInAAndInB()
    {
        host->model.SetLinkMask(InA, 0b011);
        host->model.SetLinkMask(InB, 0);
        host->frames.clear();
    }
    // Whether the widget in front at the centre of a group belongs to that group.
    static bool InFront(QWidget* group)
    {
        QWidget* top = group->parentWidget()->childAt(group->geometry().center());
        return top == group || group->isAncestorOf(top);
    }
    // The total a curve model computes from the model's 31 codes of the input.
    std::vector<double> TotalFromModel(int input)
    {
        CurveModels reference;
        reference.DrawGeqCurve(FirstGeqPlot + input, host->model);
        const auto& resp = reference.PlotAt(FirstGeqPlot + input).Section(Plot::TotalSlot).Resp();
        return {resp.begin(), resp.end()};
    }
    std::vector<double> Total(int input)
    {
        const auto& resp = GeqPlot(input).Section(Plot::TotalSlot).Resp();
        return {resp.begin(), resp.end()};
    }
};

struct SliderCase {
    int input, band, position;
    const char* label;
};

// A band slider: its label at once in tenths of a dB without unit, the band's frame (not
// appended) and the model; the band's section at once, the total and the readout on the next
// timer tick. A band back at 0 dB hides the readout.
TEST_F(GeqEditorTest, ASliderShowsSendsStoresAndRedrawsItsBand)
{
    const SliderCase cases[] = {
        {InA, 0, 119, "-0.1"}, {InB, 15, 121, "+0.1"}, {InC, 30, 95, "-2.5"},
        {InB, 7, 240, "+12.0"}, {InA, 30, 0, "-12.0"}, {InB, 15, 120, "+0.0"},
    };
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "input " << c.input << " band " << c.band << " at " << c.position);
        host->frames.clear();
        Slider(c.input, c.band).setPosition(c.position);
        EXPECT_EQ(Geq(c.input).lbGeqGainCh[std::size_t(c.band)]->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(host->frames, (std::vector<SentFrame>{GeqFrame(c.input, c.band, c.position, false)}));
        EXPECT_EQ(host->model.GetGeqBand(c.input, c.band), c.position);
        const FilterSection& section = GeqPlot(c.input).Section(c.band);
        EXPECT_DOUBLE_EQ(section.Gain(), (c.position - 120) * 0.1);
        EXPECT_FLOAT_EQ(float(section.Freq()), sd::GeqCentres[std::size_t(c.band)]);
        EXPECT_EQ(section.Type(), FilterSection::Peak);
        RunTimers();
        EXPECT_EQ(Total(c.input), TotalFromModel(c.input));
        EXPECT_EQ(Geq(c.input).fftDrawGeq->CurveDisplay(), c.position != 120) << "the band's readout";
    }
}

// Within one tick only the last band moved is read out; every moved band is in the total.
TEST_F(GeqEditorTest, ABurstOfSlidersRedrawsOnceWithTheLastBand)
{
    for (int band = 0; band < 5; ++band) Slider(InB, band).setPosition(130 + band);
    EXPECT_EQ(editors->curveEdit.geq.geqBand, 4);
    EXPECT_EQ(editors->curveEdit.geq.geqPlot, FirstGeqPlot + InB);
    RunTimers();
    EXPECT_EQ(Total(InB), TotalFromModel(InB));
    EXPECT_EQ(host->frames.size(), 5u);
}

// While the window fills its controls a slider's handler leaves label, model, curve, device and
// pending edit alone.
TEST_F(GeqEditorTest, WhileUpdatingASliderChangesNothingElse)
{
    const CurveEdit::GeqBand pending = editors->curveEdit.geq;
    const double sectionGain = GeqPlot(InC).Section(3).Gain();
    host->updating = true;
    Slider(InC, 3).setPosition(200);
    host->updating = false;
    EXPECT_EQ(Geq(InC).lbGeqGainCh[3]->text(), QStringLiteral("+0.0"));
    EXPECT_EQ(host->model.GetGeqBand(InC, 3), 120);
    EXPECT_TRUE(host->frames.empty());
    EXPECT_EQ(GeqPlot(InC).Section(3).Gain(), sectionGain);
    EXPECT_FALSE(editors->geq.GeqCurveTimer().isActive());
    EXPECT_EQ(editors->curveEdit.geq.geqPlot, pending.geqPlot);
    EXPECT_EQ(editors->curveEdit.geq.geqBand, pending.geqBand);
}

// Each input's selector brings that input's sliders and view to the front, named after it.
TEST_F(GeqEditorTest, TheSelectorShowsTheChosenInput)
{
    pageHost->show(QStringLiteral("Geq"));
    for (const int input : {InC, InB, InA, InB}) {
        SCOPED_TRACE(input);
        Geq(input).rzbGeqSel->userClick();
        EXPECT_TRUE(Geq(input).rzbGeqSel->isDown());
        EXPECT_TRUE(InFront(Geq(input).rzgGeq));
        EXPECT_TRUE(InFront(Geq(input).rzgFftGeq));
        const QString name = QString::fromStdString(ChannelSuffix(input));
        EXPECT_EQ(Geq(input).lbGeqin->text(), name);
        EXPECT_EQ(Geq(input).lbFftChGeq->text(), name);
    }
}

// InB following InA: choosing InB brings InA's sliders and view to the front, named "InB",
// with the total drawn in InB's olive.
TEST_F(GeqEditorTest, ChoosingALinkedInputShowsItsHeadsPage)
{
    pageHost->show(QStringLiteral("Geq"));
    LinkInAAndInB();
    Geq(InC).rzbGeqSel->userClick();
    Geq(InB).rzbGeqSel->userClick();
    EXPECT_TRUE(InFront(Geq(InA).rzgGeq));
    EXPECT_TRUE(InFront(Geq(InA).rzgFftGeq));
    EXPECT_EQ(Geq(InA).lbGeqin->text(), QStringLiteral("InB"));
    EXPECT_EQ(Geq(InA).lbFftChGeq->text(), QStringLiteral("InB"));
    QColor colour;
    ASSERT_TRUE(Geq(InA).fftDrawGeq->GetPlotColor(colour, Plot::TotalSlot));
    EXPECT_EQ(colour, QColor(128, 128, 0));
}

// Choosing an input hides the readout of the last graphic-EQ edit; before any such edit it
// touches no view's readout (the pending record still names curve model 0, InA's channel view).
TEST_F(GeqEditorTest, TheSelectorHidesOnlyAGraphicEqReadout)
{
    ASSERT_EQ(editors->curveEdit.geq.geqPlot, 0);
    ASSERT_TRUE(Page(InA).fftDraw->CurveDisplay()) << "band 1 of InA is read out";
    Geq(InB).rzbGeqSel->userClick();
    EXPECT_TRUE(Page(InA).fftDraw->CurveDisplay());

    Slider(InC, 10).setPosition(150);
    RunTimers();
    ASSERT_TRUE(Geq(InC).fftDrawGeq->CurveDisplay());
    Geq(InA).rzbGeqSel->userClick();
    EXPECT_FALSE(Geq(InC).fftDrawGeq->CurveDisplay());
    EXPECT_TRUE(Page(InA).fftDraw->CurveDisplay());
}

// Bypass over link groups. With InA heading InA and InB: InB's parametric-EQ bypass sets both
// bits, writes "BYPASS" over both views and sends one 0x3C for InB; InA's clears both. Out3's
// is bit 2 of the outputs' mask. The graphic EQ does the same with its own mask and 0x49.
TEST_F(GeqEditorTest, BypassSwitchesTheWholeLinkGroup)
{
    LinkInAAndInB();
    struct Step {
        const char* what;
        PushButton* button;
        std::uint16_t inputPeq, outputPeq, geq;
        std::vector<const LMyFFTDrawHpLp6dB*> bypassedViews;
        SentFrame frame;
    };
    const auto* viewA = Page(InA).fftDraw;
    const auto* viewB = Page(InB).fftDraw;
    const Step steps[] = {
        {"InB's EQ bypass", Page(InB).vrbEqBypass, 0b011, 0, 0, {viewA, viewB}, {0x3C, {1, 1}, false}},
        {"InA's EQ bypass", Page(InA).vrbEqBypass, 0, 0, 0, {}, {0x3C, {0, 0}, false}},
        {"InC's EQ bypass", Page(InC).vrbEqBypass, 0b100, 0, 0, {Page(InC).fftDraw}, {0x3C, {2, 1}, false}},
        {"Out3's EQ bypass", Page(Out3).vrbEqBypass, 0b100, 0b100, 0, {Page(InC).fftDraw, Page(Out3).fftDraw},
         {0x3C, {5, 1}, false}},
        {"InB's graphic-EQ bypass", Geq(InB).vrbEqBypassGeq, 0b100, 0b100, 0b011,
         {Page(InC).fftDraw, Page(Out3).fftDraw, Geq(InA).fftDrawGeq, Geq(InB).fftDrawGeq}, {0x49, {1, 1}, false}},
        {"Out3's EQ bypass again", Page(Out3).vrbEqBypass, 0b100, 0, 0b011,
         {Page(InC).fftDraw, Geq(InA).fftDrawGeq, Geq(InB).fftDrawGeq}, {0x3C, {5, 0}, false}},
    };
    std::vector<const LMyFFTDrawHpLp6dB*> views;
    for (const pages::ChannelPageControls& page : P().channels) views.push_back(page.fftDraw);
    for (const pages::GeqInputControls& geq : P().geq.inputs) views.push_back(geq.fftDrawGeq);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        host->frames.clear();
        step.button->click();
        EXPECT_EQ(host->model.GetPeqBypassMask(InA), step.inputPeq);
        EXPECT_EQ(host->model.GetPeqBypassMask(Out3), step.outputPeq);
        EXPECT_EQ(host->model.GetGeqBypassMask(), step.geq);
        EXPECT_EQ(host->frames, (std::vector<SentFrame>{step.frame}));
        for (const LMyFFTDrawHpLp6dB* view : views) {
            const bool bypassed = std::find(step.bypassedViews.begin(), step.bypassedViews.end(), view) !=
                                  step.bypassedViews.end();
            EXPECT_EQ(view->OverlayText(), bypassed ? QStringLiteral("BYPASS") : QString())
                << view->objectName().toStdString();
        }
    }
}

// Resetting InB's graphic EQ (code 10): its 31 sliders, labels, model bands and curve back to
// 0 dB; 31 appended 0x48 frames, one per band in order, and one plain frame from each slider
// that moved. InA and InC are left alone.
TEST_F(GeqEditorTest, ResetPutsAnInputsBandsBackAndSendsEachOne)
{
    for (int band = 0; band < sd::GeqBandCount; ++band)
        if (band != 3) Slider(InB, band).setPosition(band * 7 % 241);
    Slider(InB, 2).setPosition(120);  // already at its factory level
    Slider(InC, 4).setPosition(60);
    RunTimers();
    host->frames.clear();

    editors->geq.ResetGeqChannel(10);
    std::vector<SentFrame> appended;
    int moved = 0;
    for (const SentFrame& frame : host->frames) {
        ASSERT_EQ(frame.code, 0x48);
        if (frame.append) appended.push_back(frame);
        else ++moved;
    }
    std::vector<SentFrame> expected;
    for (int band = 0; band < sd::GeqBandCount; ++band) expected.push_back(GeqFrame(InB, band, 120, true));
    EXPECT_EQ(appended, expected);
    EXPECT_EQ(moved, sd::GeqBandCount - 2) << "bands 2 and 3 did not move";
    for (int band = 0; band < sd::GeqBandCount; ++band) {
        EXPECT_EQ(Slider(InB, band).position(), 120);
        EXPECT_EQ(Geq(InB).lbGeqGainCh[std::size_t(band)]->text(), QStringLiteral("+0.0"));
        EXPECT_EQ(host->model.GetGeqBand(InB, band), 120);
    }
    RunTimers();
    EXPECT_EQ(Total(InB), TotalFromModel(InB));
    EXPECT_EQ(Slider(InC, 4).position(), 60);
    EXPECT_EQ(host->model.GetGeqBand(InC, 4), 60);

    host->frames.clear();
    for (int code : {0, 8, 12, -1}) editors->geq.ResetGeqChannel(code);
    EXPECT_TRUE(host->frames.empty()) << "only 9..11 name a graphic EQ";
}

}  // namespace
}  // namespace kt58::test
