// The parametric-EQ band editor over real pages: what each action on a band's controls sends,
// stores, shows in the table and draws.
#include "ChannelEditorsFixture.h"

#include "common/Channels.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/Label.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

namespace kt58::test {
namespace {

constexpr int Flat = 10;  // FilterSection type of a bypassed band
constexpr int LowShelfSection = 2;
constexpr int PeakSection = 1;

// A band as the table row shows it, in the codes the device gets.
struct RowCodes {
    int gain, frequency, q, type;
    friend bool operator==(const RowCodes&, const RowCodes&) = default;
};
std::ostream& operator<<(std::ostream& out, const RowCodes& r)
{
    return out << "gain " << r.gain << " freq " << r.frequency << " q " << r.q << " type " << r.type;
}

RowCodes RowOf(const TMyPEQType8& table, int row)
{
    return {GainToBandGainCode(table.GetGainValue(row)), FreqToIndex(table.GetFreqValue(row)),
            QToIndex(table.GetQValue(row)), table.GetTypeValue(row)};
}

class PeqBandEditorTest : public ChannelEditorsTest {
public:  // the tests' action tables reach the helpers from lambdas
    // The user picks a type in a row's list.
    void ChooseType(int channel, int row, int type)
    {
        auto* list = Table(channel).findChild<DropDownList*>(QStringLiteral("TypeList%1").arg(row));
        ASSERT_NE(list, nullptr);
        static_cast<QComboBox*>(list)->setCurrentIndex(type);
    }
    // The user types into a row's field and presses Enter.
    void Type(int channel, const QString& field, int row, const QString& text)
    {
        auto* edit = Table(channel).findChild<ValueEdit*>(field + QString::number(row));
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void ClickBandButton(int channel, int band) { Page(channel).rzbEq[std::size_t(band)]->userClick(); }
};

// (action on a band's controls) -> frames sent, the band in the model and in the table row, and
// its section of the curve computed again.
using Test = PeqBandEditorTest;
struct PeqCase {
    std::string name;
    int channel, band;
    std::function<void(Test&)> prepare;  // its frames are not counted
    std::function<void(Test&)> act;
    std::vector<SentFrame> frames;
    RowCodes band_;  // model and table
    bool bypass;
    int sectionType;
    double sectionGain;
};
void PrintTo(const PeqCase& c, std::ostream* out) { *out << c.name; }

std::vector<PeqCase> PeqCases()
{
    const auto none = [](Test&) {};
    return {
        {"Peak to Low Shelf takes Q 0.71, sent by the nested and the outer run", 5, 1,
         [](Test& t) { t.ClickBandButton(5, 1); }, [](Test& t) { t.ChooseType(5, 1, 1); },
         {PeqFrame(5, 1, 120, 63, 10, 1, 0), PeqFrame(5, 1, 120, 63, 10, 1, 0)},
         {120, 63, 10, 1}, false, LowShelfSection, 0},
        {"HP -12dB back to Peak takes the factory Q 3.00", 3, 2,
         [](Test& t) { t.ClickBandButton(3, 2); t.ChooseType(3, 2, 6); }, [](Test& t) { t.ChooseType(3, 2, 0); },
         {PeqFrame(3, 2, 120, 95, 35, 0, 0), PeqFrame(3, 2, 120, 95, 35, 0, 0)},
         {120, 95, 35, 0}, false, PeakSection, 0},
        {"a Q of 5 typed into a Low Shelf's row gives 3.00", 1, 0,
         [](Test& t) { t.ChooseType(1, 0, 1); }, [](Test& t) { t.Type(1, "QEdit", 0, "5"); },
         {PeqFrame(1, 0, 120, 41, 35, 1, 0), PeqFrame(1, 0, 120, 41, 35, 1, 0)},
         {120, 41, 35, 1}, false, LowShelfSection, 0},
        {"a Peak takes any Q of the table", 0, 0, none, [](Test& t) { t.Type(0, "QEdit", 0, "128"); },
         {PeqFrame(0, 0, 120, 41, 100, 0, 0)}, {120, 41, 100, 0}, false, PeakSection, 0},
        {"a bypassed band is drawn flat and sent with its values and the flag", 4, 2,
         [](Test& t) { t.Type(4, "GainEdit", 2, "-6"); },
         [](Test& t) { t.Table(4).findChild<QPushButton*>(QStringLiteral("BypassButton2"))->click(); },
         {PeqFrame(4, 2, 60, 95, 35, 0, 1)}, {60, 95, 35, 0}, true, Flat, 0},
        {"50 gain slider steps in one burst: one frame at the timer's tick", 0, 0, none,
         [](Test& t) {
             for (int step = 1; step <= 50; ++step) t.Page(0).isEqGain->setPosition(120 + step);
             EXPECT_EQ(t.Page(0).cvdEqGain->text(), QStringLiteral("+5.0dB")) << "the box follows every step";
             EXPECT_TRUE(t.host->frames.empty()) << "nothing before the tick";
             t.RunTimers();
         },
         {PeqFrame(0, 0, 170, 41, 35, 0, 0)}, {170, 41, 35, 0}, false, PeakSection, 5.0},
        {"the Q slider of a Low Shelf stops at 3.00", 2, 3,
         [](Test& t) { t.ClickBandButton(2, 3); t.ChooseType(2, 3, 1); },
         [](Test& t) {
             t.Page(2).isEqBw->setPosition(60);
             EXPECT_EQ(t.Page(2).isEqBw->position(), 35);
             EXPECT_EQ(t.Page(2).cvdEqBw->text(), QStringLiteral("3.00"));
             t.RunTimers();
         },
         {PeqFrame(2, 3, 120, 140, 35, 1, 0)}, {120, 140, 35, 1}, false, LowShelfSection, 0},
        {"Right arrow on the frequency box: one grid step up", 8, 0, none,
         [](Test& t) { QTest::keyClick(t.Page(8).cvdEqFreq, Qt::Key_Right); t.RunTimers(); },
         {PeqFrame(8, 0, 120, 32, 35, 0, 0)}, {120, 32, 35, 0}, false, PeakSection, 0},
        {"keypad plus: Q one step up", 8, 0, none,
         [](Test& t) { QTest::keyClick(t.Page(8).cvdEqFreq, Qt::Key_Plus, Qt::KeypadModifier); t.RunTimers(); },
         {PeqFrame(8, 0, 120, 31, 36, 0, 0)}, {120, 31, 36, 0}, false, PeakSection, 0},
        {"minus key: Q one step down", 8, 0, none,
         [](Test& t) { QTest::keyClick(t.Page(8).cvdEqFreq, Qt::Key_Minus); t.RunTimers(); },
         {PeqFrame(8, 0, 120, 31, 34, 0, 0)}, {120, 31, 34, 0}, false, PeakSection, 0},
        {"Down arrow: 0.1 dB less", 8, 0, none,
         [](Test& t) { QTest::keyClick(t.Page(8).cvdEqFreq, Qt::Key_Down); t.RunTimers(); },
         {PeqFrame(8, 0, 119, 31, 35, 0, 0)}, {119, 31, 35, 0}, false, PeakSection, -0.1},
        {"Shift does nothing", 8, 0, none,
         [](Test& t) { QTest::keyClick(t.Page(8).cvdEqFreq, Qt::Key_Shift); t.RunTimers(); },
         {}, {120, 31, 35, 0}, false, PeakSection, 0},
        {"while the window is updating a slider does nothing", 0, 0, none,
         [](Test& t) {
             t.host->updating = true;
             t.Page(0).isEqFreq->setPosition(200);
             t.host->updating = false;
             EXPECT_FALSE(t.editors->peq.EqCurveTimer().isActive());
             t.RunTimers();
         },
         {}, {120, 41, 35, 0}, false, PeakSection, 0},
    };
}

class PeqBandActions : public PeqBandEditorTest, public ::testing::WithParamInterface<PeqCase> {};

TEST_P(PeqBandActions, SendStoreShowAndDraw)
{
    const PeqCase& c = GetParam();
    {
        c.prepare(*this);
        host->frames.clear();
        const std::uint64_t before = PlotOf(c.channel).Section(c.band).Revision();
        c.act(*this);
        EXPECT_EQ(host->frames, c.frames);
        const PeqBandRecord held = Band(c.channel, c.band);
        EXPECT_EQ((RowCodes{held.gain, held.frequency, held.q, held.type}), c.band_);
        EXPECT_EQ(host->model.IsPeqBandBypassed(c.channel, c.band), c.bypass);
        EXPECT_EQ(RowOf(Table(c.channel), c.band), c.band_);
        const FilterSection& section = PlotOf(c.channel).Section(c.band);
        if (!c.frames.empty()) {
            EXPECT_GT(section.Revision(), before) << "the band's section is computed again";
        }
        EXPECT_EQ(section.Type(), c.sectionType);
        EXPECT_NEAR(section.Gain(), c.sectionGain, 1e-9);
        EXPECT_EQ(Table(c.channel).GetNowIndex(), c.band) << "the band stays selected";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PeqBandActions, ::testing::ValuesIn(PeqCases()),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// The burst costs one recomputation: the band's section is set once per timer tick.
TEST_F(PeqBandEditorTest, ASliderBurstRedrawsOncePerTick)
{
    const FilterSection& section = PlotOf(3).Section(0);
    for (int round = 1; round <= 3; ++round) {
        const std::uint64_t before = section.Revision();
        for (int step = 0; step < 50; ++step) Page(3).isEqFreq->setPosition(31 + round * 50 + step);
        RunTimers();
        EXPECT_EQ(section.Revision(), before + 1) << "round " << round;
    }
    ASSERT_EQ(host->frames.size(), 3u);
    EXPECT_EQ(host->frames.back(), PeqFrame(3, 0, 120, 31 + 150 + 49, 35, 0, 0));
}

TEST_F(PeqBandEditorTest, ABandButtonSelectsItsBandInTablePanelAndReadout)
{
    ShowPage(6);
    Type(6, "GainEdit", 4, "-2.5");
    host->frames.clear();
    ClickBandButton(6, 4);
    const pages::ChannelPageControls& page = Page(6);
    EXPECT_EQ(Table(6).GetNowIndex(), 4);
    for (int band = 0; band < 9; ++band) EXPECT_EQ(page.rzbEq[std::size_t(band)]->isDown(), band == 4) << band;
    EXPECT_EQ(page.isEqFreq->position(), 158);
    EXPECT_EQ(page.isEqGain->position(), 95);
    EXPECT_EQ(page.cvdEqGain->text(), QStringLiteral("-2.5dB"));
    EXPECT_EQ(page.cvdEqFreq->text(), QString::fromStdString(FrequencyText(IndexToFreq(158))));
    EXPECT_TRUE(page.isEqFreq->isEnabled());
    EXPECT_TRUE(page.lbFftParam->isVisible());
    EXPECT_TRUE(page.cvdEqFreq->hasFocus()) << "the keys go to the band";
    EXPECT_TRUE(page.fftDraw->CurveDisplay());
    EXPECT_TRUE(page.fftDraw->FillCurve() == PlotOf(6).Section(4).Resp()) << "the readout's fill is band 5's";
    EXPECT_TRUE(host->frames.empty()) << "selecting sends nothing";

    // A click on a row's field selects that row the same way.
    auto* field = Table(6).findChild<ValueEdit*>(QStringLiteral("FreqEdit7"));
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(Table(6).GetNowIndex(), 7);
    EXPECT_TRUE(page.rzbEq[7]->isDown());
    EXPECT_FALSE(page.rzbEq[4]->isDown());
    EXPECT_EQ(page.isEqFreq->position(), 253);
}

// The wheel over a row's type list never changes the band.
TEST_F(PeqBandEditorTest, TheWheelOverATypeListChangesNothing)
{
    ShowPage(0);
    auto* list = Table(0).findChild<DropDownList*>(QStringLiteral("TypeList0"));
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &wheel);
    EXPECT_EQ(Table(0).GetTypeValue(0), 0);
    EXPECT_TRUE(host->frames.empty());
}

// Deselected (as after a preset file that could not be read, with the window's updating flag
// raised around it): no button down, the panel greyed at 19.7 Hz, +0.0 dB and Q 0.40, no
// readout. With nothing selected the keys still move the greyed sliders, and the value lands in
// a row no band shows: nothing is drawn or sent.
TEST_F(PeqBandEditorTest, DeselectShowsTheIdlePanelAlsoWhileUpdating)
{
    ShowPage(4);
    Type(4, "GainEdit", 0, "3");
    host->updating = true;
    editors->peq.DeselectPeqBands();
    EXPECT_TRUE(host->updating) << "the flag is left as it was";
    host->updating = false;
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const pages::ChannelPageControls& page = Page(ch);
        SCOPED_TRACE(ch);
        EXPECT_EQ(Table(ch).GetNowIndex(), PeqBandEditor::NoBand);
        for (int band = 0; band < BandCount(ch); ++band) EXPECT_FALSE(page.rzbEq[std::size_t(band)]->isDown());
        EXPECT_EQ(page.cvdEqFreq->text(), QStringLiteral(" 19.7Hz"));
        EXPECT_EQ(page.cvdEqGain->text(), QStringLiteral("+0.0dB"));
        EXPECT_EQ(page.cvdEqBw->text(), QStringLiteral("0.40"));
        EXPECT_EQ(page.isEqGain->position(), 120);
        EXPECT_FALSE(page.isEqFreq->isEnabled());
        EXPECT_FALSE(page.isEqGain->isEnabled());
        EXPECT_FALSE(page.isEqBw->isEnabled());
        EXPECT_FALSE(page.fftDraw->CurveDisplay());
    }

    host->frames.clear();
    const std::uint64_t before = PlotOf(4).Section(0).Revision();
    QTest::keyClick(Page(4).cvdEqFreq, Qt::Key_Up);
    RunTimers();
    EXPECT_EQ(Page(4).isEqGain->position(), 121);
    EXPECT_TRUE(host->frames.empty());
    EXPECT_EQ(PlotOf(4).Section(0).Revision(), before);
    EXPECT_EQ(Band(4, 0).gain, 150);
}

// Reset of Out3 after edits: for each band from the last, its factory record appended, then
// band 1 as its row stands and the band's record through the model; the model, the table and
// the curve end at the factory values with band 1 selected.
TEST_F(PeqBandEditorTest, ResetSendsEveryFactoryBandAppendedAndEndsWithBandOneSelected)
{
    const int out3 = 5;
    Type(out3, "GainEdit", 0, "4");
    ChooseType(out3, 3, 2);
    Type(out3, "GainEdit", 8, "-7");
    ClickBandButton(out3, 6);
    host->frames.clear();

    editors->peq.ResetPeqChannel(out3);

    const int factoryFrequency[] = {31, 63, 95, 127, 158, 190, 222, 253, 285};
    std::vector<SentFrame> expected;
    for (int band = 8; band >= 0; --band) {
        expected.push_back(PeqFrame(out3, band, 120, factoryFrequency[band], 35, 0, 0, true));
        const int bandOneGain = band == 0 ? 120 : 160;  // row 0 holds +4 dB until its own turn
        expected.push_back(PeqFrame(out3, 0, bandOneGain, 31, 35, 0, 0));
        expected.push_back(PeqFrame(out3, band, 120, factoryFrequency[band], 35, 0, 0));
    }
    EXPECT_EQ(host->frames, expected);
    for (int band = 0; band < 9; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(Band(out3, band), host->model.GetDefaultPeqBand(out3, band));
        EXPECT_EQ(RowOf(Table(out3), band), (RowCodes{120, factoryFrequency[band], 35, 0}));
        EXPECT_EQ(PlotOf(out3).Section(band).Gain(), 0);
        EXPECT_EQ(PlotOf(out3).Section(band).Type(), PeakSection);
    }
    EXPECT_EQ(Table(out3).GetNowIndex(), 0);
    EXPECT_TRUE(Page(out3).rzbEq[0]->isDown());
    EXPECT_EQ(Page(out3).isEqFreq->position(), 31);
    for (double point : PlotOf(out3).Section(Plot::TotalSlot).Resp()) ASSERT_NEAR(point, 0.0, 1e-6);
}

}  // namespace
}  // namespace kt58::test
