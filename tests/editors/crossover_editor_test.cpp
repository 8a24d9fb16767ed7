// The crossover editor over real pages: sliders, slope lists and bypass buttons of the low cut
// (high-pass) and high cut (low-pass).
#include "ChannelEditorsFixture.h"

#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/TrackBar.h"
#include "platform/ValueEdit.h"

#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <string>

namespace kt58::test {
namespace {

// The low cut is a high-pass filter and the high cut a low-pass one, so each control group's curve
// is read from the plot section of the opposite name.
constexpr int LowCutSection = Plot::HighPassSlot;
constexpr int HighCutSection = Plot::LowPassSlot;

class CrossoverEditorTest : public ChannelEditorsTest {
public:  // the tests' action tables reach the helpers from lambdas
    const pages::CrossoverControls& Filter(int channel, bool lowCut) const
    {
        // Returns the page's low-cut or high-cut group, so one case table covers both filters.
        return lowCut ? Page(channel).lowCut : Page(channel).highCut;
    }
    // userClick toggles the button as a user would, so the editor treats it as an edit; in the
    // table each filter starts bypassed, and one click releases it.
    void ClickBypass(int channel, bool lowCut) { Filter(channel, lowCut).rzbBypass->userClick(); }
    // True when every point of the section's response lies within 1e-9 of zero; an empty response
    // also counts as flat.
    bool Flat(int channel, int section)
    {
        for (double point : PlotOf(channel).Section(section).Resp())
            if (std::abs(point) > 1e-9) return false;
        return true;
    }
};

// (action on a crossover control) -> frames, the model's crossover record, the box text and
// whether the filter's section was computed again at once, after the timer's tick, or not.
using Test = CrossoverEditorTest;
// Now means the section's revision rose during the action, AtTick only at RunTimers, and Never
// means it did not change across both.
enum class Drawn { Now, AtTick, Never };
// prepare runs before the frames are cleared, so only act's frames are compared; record and text
// are checked after the timers have run.
struct CrossoverCase {
    std::string name;
    int channel;
    bool lowCut;
    std::function<void(Test&)> prepare;
    std::function<void(Test&)> act;
    std::vector<SentFrame> frames;
    CrossoverRecord record;
    QString text;
    Drawn drawn;
};
// Lets gtest print a failing case by its name.
void PrintTo(const CrossoverCase& c, std::ostream* out) { *out << c.name; }

// Worked case: InC's low-cut list rests at index 19, and the stored slope is 20; Key_Up moves one
// item up and stores and sends 19. A slider step sends the list's slope only while the filter is
// not bypassed, and 0 otherwise.
std::vector<CrossoverCase> CrossoverCases()
{
    const auto none = [](Test&) {};
    return {
        {"the low-cut slider of Out2 at 170, with the list's slope", 4, true,
         [](Test& t) { t.ClickBypass(4, true); }, [](Test& t) { t.Filter(4, true).isFreq->setPosition(170); },
         {CrossoverFrame(true, 4, 170, 20)}, {170, 300, 20, 0}, QStringLiteral("1.00KHz"), Drawn::AtTick},
        {"the bypassed high-cut slider of Out6 sends slope 0", 8, false, none,
         [](Test& t) { t.Filter(8, false).isFreq->setPosition(100); },
         {CrossoverFrame(false, 8, 100, 0)}, {0, 100, 0, 0}, QStringLiteral(" 198.4Hz"), Drawn::AtTick},
        {"pressing the high-cut bypass of InA sends slope 0", 0, false, [](Test& t) { t.ClickBypass(0, false); },
         [](Test& t) { t.ClickBypass(0, false); }, {CrossoverFrame(false, 0, 300, 0)}, {0, 300, 0, 0},
         QStringLiteral("20.16KHz"), Drawn::Now},
        {"releasing it sends the list's slope again", 0, false, none, [](Test& t) { t.ClickBypass(0, false); },
         {CrossoverFrame(false, 0, 300, 20)}, {0, 300, 0, 20}, QStringLiteral("20.16KHz"), Drawn::Now},
        {"the user picks the item above in the low-cut list of InC", 2, true, [](Test& t) { t.ClickBypass(2, true); },
         [](Test& t) { QTest::keyClick(t.Filter(2, true).rzcSlop, Qt::Key_Up); },
         {CrossoverFrame(true, 2, 0, 19)}, {0, 300, 19, 0}, QStringLiteral("19.7Hz"), Drawn::Now},
        {"the program sets a list: no edit", 2, true, [](Test& t) { t.ClickBypass(2, true); },
         [](Test& t) { t.Filter(2, true).rzcSlop->setCurrentIndex(3); }, {}, {0, 300, 20, 0},
         QStringLiteral("19.7Hz"), Drawn::Never},
        {"the wheel over a list changes nothing", 3, false, [](Test& t) { t.ClickBypass(3, false); },
         [](Test& t) {
             // The event is sent straight to the list with one wheel notch (a vertical delta of
             // 120); the index staying at 19 shows it was ignored.
             DropDownList* list = t.Filter(3, false).rzcSlop;
             QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(list, &wheel);
             EXPECT_EQ(list->currentIndex(), 19);
         },
         {}, {0, 300, 0, 20}, QStringLiteral("20.16KHz"), Drawn::Never},
        {"while updating a list still draws but stores and sends nothing", 5, true,
         [](Test& t) { t.ClickBypass(5, true); },
         [](Test& t) {
             // The flag is reset before RunTimers, so the tick itself runs as a normal update.
             t.host->updating = true;
             QTest::keyClick(t.Filter(5, true).rzcSlop, Qt::Key_Up);
             t.host->updating = false;
         },
         {}, {0, 300, 20, 0}, QStringLiteral("19.7Hz"), Drawn::Now},
        {"while updating a slider does nothing at all", 5, true, none,
         [](Test& t) {
             t.host->updating = true;
             t.Filter(5, true).isFreq->setPosition(120);
             t.host->updating = false;
         },
         {}, {0, 300, 0, 0}, QStringLiteral("19.7Hz"), Drawn::Never},
    };
}

// Runs SendStoreAndDraw once for each entry of CrossoverCases().
class CrossoverActions : public CrossoverEditorTest, public ::testing::WithParamInterface<CrossoverCase> {};

TEST_P(CrossoverActions, SendStoreAndDraw)
{
    const CrossoverCase& c = GetParam();
    {
        c.prepare(*this);
        host->frames.clear();
        // Revisions are read before the action, right after it and after the tick, which separates
        // an immediate redraw from a timed one.
        const int section = c.lowCut ? LowCutSection : HighCutSection;
        const std::uint64_t before = PlotOf(c.channel).Section(section).Revision();
        c.act(*this);
        const std::uint64_t atOnce = PlotOf(c.channel).Section(section).Revision();
        RunTimers();
        const std::uint64_t afterTick = PlotOf(c.channel).Section(section).Revision();
        EXPECT_EQ(host->frames, c.frames);
        EXPECT_EQ(host->model.GetCrossover(c.channel), c.record);
        EXPECT_EQ(Filter(c.channel, c.lowCut).cvdFreq->text(), c.text);
        // AtTick also requires that nothing was drawn during the action, so a timed redraw cannot
        // pass as an immediate one.
        switch (c.drawn) {
        case Drawn::Now: EXPECT_GT(atOnce, before); break;
        case Drawn::AtTick:
            EXPECT_EQ(atOnce, before);
            EXPECT_GT(afterTick, atOnce);
            break;
        case Drawn::Never: EXPECT_EQ(afterTick, before); break;
        }
    }
}

// TestNameOf turns each case's sentence into a test name that gtest accepts.
INSTANTIATE_TEST_SUITE_P(Table, CrossoverActions, ::testing::ValuesIn(CrossoverCases()),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// The two bypass buttons of a channel are no exclusive pair; a bypassed filter is flat, and the
// readout after a crossover change shows that filter.
TEST_F(CrossoverEditorTest, BothBypassButtonsHoldTheirOwnStateAndTheCurveFollows)
{
    ShowPage(6);
    // Both filters start bypassed, so the first two clicks release them and leave both buttons up.
    ClickBypass(6, true);
    ClickBypass(6, false);
    EXPECT_FALSE(Filter(6, true).rzbBypass->isDown());
    EXPECT_FALSE(Filter(6, false).rzbBypass->isDown());
    // With the low cut released, this slider step gives a curve that is not flat once the timer
    // has run.
    Filter(6, true).isFreq->setPosition(120);
    RunTimers();
    EXPECT_FALSE(Flat(6, LowCutSection));
    EXPECT_TRUE(Page(6).fftDraw->CurveDisplay());
    // The fill curve shows the filter that changed last, which at this point is the low cut.
    EXPECT_TRUE(Page(6).fftDraw->FillCurve() == PlotOf(6).Section(LowCutSection).Resp());

    // Two more clicks bypass both filters again, and each button keeps its own state.
    ClickBypass(6, true);
    ClickBypass(6, false);
    EXPECT_TRUE(Filter(6, true).rzbBypass->isDown());
    EXPECT_TRUE(Filter(6, false).rzbBypass->isDown()) << "pressing one leaves the other down";
    EXPECT_TRUE(Flat(6, LowCutSection));
    EXPECT_TRUE(Flat(6, HighCutSection));
    // Bypassing keeps the low cut's frequency of 120 but stores slope 0 for both filters.
    EXPECT_EQ(host->model.GetCrossover(6), (CrossoverRecord{120, 300, 0, 0}));
    // The high cut was clicked last, so the fill curve now follows its section.
    EXPECT_TRUE(Page(6).fftDraw->FillCurve() == PlotOf(6).Section(HighCutSection).Resp());
}

}  // namespace
}  // namespace kt58::test
