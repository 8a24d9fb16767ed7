// The gate, compressor and limiter pages: transfer curves, change handlers, deferred redraws,
// channel selection by pressing a channel's controls, link groups, and the page meters that
// follow the channel shown.
#include "LevelReplyFixture.h"
#include "LevelsFixture.h"

#include "curves/views/LProgressBar.h"
#include "editors/ControlTexts.h"
#include "link/CommandCodes.h"
#include "platform/TransferChart.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

inline void PrintTo(const QPointF& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }

namespace kt58::test {
namespace {

using Comp = LinkEditor::CompParameter;
using Gate = LinkEditor::GateParameter;
using Limit = LinkEditor::LimitParameter;

class DynamicsEditorTest : public LevelsTest {
protected:
    const pages::DynamicsChannelControls& CompOf(int ch) const { return P().comp.channels[std::size_t(ch)]; }
    const pages::DynamicsChannelControls& LimitOf(int ch) const { return P().limit.channels[std::size_t(ch)]; }
    const pages::DynamicsChannelControls& GateOf(int ch) const { return P().gate.channels[std::size_t(ch)]; }
    DynamicsEditor& Charts() { return editors.dynamics; }

    // Control positions as the program sets them, without handlers acting.
    void Quietly(const std::function<void()>& set)
    {
        host.updating = true;
        set();
        host.updating = false;
    }

    // The deferred redraws that are due.
    void RunDueRedraws()
    {
        if (Charts().CompDispTimer().isActive()) Charts().tmCompDispTimer();
        if (Charts().LimitDispTimer().isActive()) Charts().tmLimitDispTimer();
    }

    static void Press(QWidget* w, Qt::MouseButton button)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    int SentCount(std::uint8_t code) const
    {
        return int(std::count_if(host.sent.begin(), host.sent.end(), [code](const auto& s) { return s.code == code; }));
    }
};

struct ChartShape {
    std::vector<QPointF> curve;
    QPointF marker;
};

void ExpectChart(const TransferChart& chart, const ChartShape& shape)
{
    EXPECT_EQ(chart.points(0).size(), qsizetype(shape.curve.size()));
    const QList<QPointF> curve = chart.points(0);
    EXPECT_EQ(std::vector<QPointF>(curve.begin(), curve.end()), shape.curve);
    ASSERT_EQ(chart.points(1).size(), 1);
    EXPECT_EQ(chart.points(1)[0], shape.marker);
}

// Transfer curves from the controls: below the knee the diagonal, the knee a straight segment,
// above it a slope of 1 / ratio (flat at "Limit" and for the limiter); the gate drops straight
// down at its threshold. Points past the chart's right edge (+20 dB) are kept.
TEST_F(DynamicsEditorTest, CurvesForTheCornerCases)
{
    enum Block { Compressor, Limiter, GateBlock };
    struct Case {
        const char* name;
        Block block;
        int channel, threshold, knee, ratio;
        ChartShape shape;
    };
    const Case cases[] = {
        {"ratio Limit is flat above the knee", Compressor, 4, -40, 4, 15,
         {{{20, -20}, {-16, -20}, {-24, -24}, {-100, -100}}, {-19.8, -20.4}}},
        {"ratio 1:20 still rises by 1/20", Compressor, 5, -40, 4, 14,
         {{{20, -18}, {-16, -19.8}, {-24, -24}, {-100, -100}}, {-19.8, -20.4}}},
        {"knee 0: the knee points meet at the threshold", Compressor, 6, -20, 0, 9,
         {{{20, -2.5}, {-10, -10}, {-10, -10}, {-100, -100}}, {-9.8, -10.4}}},
        {"threshold +20 with knee 12 reaches x = 32", Compressor, 8, 40, 12, 5,
         {{{20, 20}, {32, 26}, {8, 8}, {-100, -100}}, {20.2, 19.6}}},
        {"ratio 1:1.0 is the diagonal", Compressor, 3, -40, 6, 0,
         {{{20, 20}, {-14, -14}, {-26, -26}, {-100, -100}}, {-19.8, -20.4}}},
        {"limiter ceiling, knee 0", Limiter, 3, -60, 0, 0,
         {{{20, -30}, {-30, -30}, {-30, -30}, {-100, -100}}, {-29.8, -30.4}}},
        {"limiter threshold +20 with knee 12", Limiter, 7, 40, 12, 0,
         {{{20, 20}, {32, 20}, {8, 8}, {-100, -100}}, {20.2, 19.6}}},
        {"gate at -90 dB", GateBlock, 1, -180, 0, 0, {{{20, 20}, {-90, -90}, {-90, -100}}, {-89.8, -90.4}}},
        {"gate at 0 dB", GateBlock, 2, 0, 0, 0, {{{20, 20}, {0, 0}, {0, -100}}, {0.2, -0.4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.block) {
        case Compressor:
            Quietly([&] {
                CompOf(c.channel).threshold.bar->setPosition(c.threshold);
                CompOf(c.channel).knee.upDown->setPosition(c.knee);
                CompOf(c.channel).ratio.upDown->setPosition(c.ratio);
            });
            Charts().DrawCompCurve(c.channel);
            ExpectChart(*P().comp.chart, c.shape);
            EXPECT_EQ(Charts().CompChannel(), c.channel);
            EXPECT_EQ(P().comp.lbName->text(), QStringLiteral("Out %1  SID_COMP").arg(c.channel - 2));
            EXPECT_EQ(P().comp.pageMeter.lbHead->text(), QStringLiteral("Out %1").arg(c.channel - 2));
            break;
        case Limiter:
            Quietly([&] {
                LimitOf(c.channel).threshold.bar->setPosition(c.threshold);
                LimitOf(c.channel).knee.upDown->setPosition(c.knee);
            });
            Charts().DrawLimitCurve(c.channel);
            ExpectChart(*P().limit.chart, c.shape);
            EXPECT_EQ(Charts().LimitChannel(), c.channel);
            EXPECT_EQ(P().limit.lbName->text(), QStringLiteral("Out %1  SID_LIMIT").arg(c.channel - 2));
            EXPECT_EQ(P().limit.pageMeter.lbHead->text(), QStringLiteral("Out %1").arg(c.channel - 2));
            break;
        case GateBlock:
            Quietly([&] { GateOf(c.channel).threshold.bar->setPosition(c.threshold); });
            Charts().DrawGateCurve(c.channel);
            ExpectChart(*P().gate.chart, c.shape);
            EXPECT_EQ(Charts().GateChannel(), c.channel);
            EXPECT_EQ(P().gate.lbName->text(), QStringLiteral("In %1  SID_GATE").arg(QChar('A' + c.channel)));
            EXPECT_EQ(P().gate.pageMeter.lbHead->text(), QStringLiteral("In %1").arg(QChar('A' + c.channel)));
            break;
        }
    }
    // A channel of the other side, or none, changes nothing.
    const auto before = P().comp.chart->points(0);
    Charts().DrawCompCurve(2);
    Charts().DrawGateCurve(3);
    Charts().DrawLimitCurve(9);
    EXPECT_EQ(P().comp.chart->points(0), before);
    EXPECT_EQ(Charts().CompChannel(), 3);
    EXPECT_EQ(Charts().GateChannel(), 2);
    EXPECT_EQ(Charts().LimitChannel(), 7);
}

// While the window fills its controls (refresh, mirrors, presets), moving any dynamics control
// sends nothing, writes no text, schedules no redraw and leaves the chart channels.
TEST_F(DynamicsEditorTest, WhileUpdatingAControlOnlyMoves)
{
    const auto before = Snapshot();
    host.updating = true;
    QStringList moved;
    for (int out : {4, 8}) {
        for (TrackBar* bar : {CompOf(out).threshold.bar, CompOf(out).attack.bar, CompOf(out).release.bar,
                              LimitOf(out).threshold.bar, LimitOf(out).attack.bar, LimitOf(out).release.bar}) {
            bar->setPosition(bar->position() - 3);
            moved << bar->objectName();
        }
        for (UpDown* upDown : {CompOf(out).ratio.upDown, CompOf(out).knee.upDown, LimitOf(out).knee.upDown}) {
            upDown->setPosition(upDown->position() + 2);
            moved << upDown->objectName();
        }
    }
    for (TrackBar* bar : {GateOf(1).threshold.bar, GateOf(1).attack.bar, GateOf(1).release.bar, GateOf(1).hold.bar}) {
        bar->setPosition(bar->position() + 3);
        moved << bar->objectName();
    }
    host.updating = false;
    moved.sort();
    EXPECT_EQ(Changed(before, Snapshot()), moved);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(Charts().CompDispTimer().isActive());
    EXPECT_FALSE(Charts().LimitDispTimer().isActive());
    EXPECT_EQ(Charts().CompChannel(), 3);
    EXPECT_EQ(Charts().GateChannel(), 0);
    EXPECT_EQ(Charts().LimitChannel(), 3);
}

// Every control of a page: its text, the model's record (the threshold stored + 180), one
// command for the channel, and the chart: at once for the gate, deferred for the others.
TEST_F(DynamicsEditorTest, AChangeShowsStoresSendsAndRedraws)
{
    struct Case {
        const char* name;
        std::function<void()> move;
        ValueEdit* edit;
        const char* text;
        std::uint8_t code;
        BSTM payload;
    };
    const Case cases[] = {
        {"comp threshold Out2", [&] { CompOf(4).threshold.bar->setPosition(-41); }, CompOf(4).threshold.edit,
         "-20.5dB", Code::Compressor, {4, 0, 0, 49, 0, 243, 1, 0, 0, 139, 0}},
        {"comp attack Out2", [&] { CompOf(4).attack.bar->setPosition(0); }, CompOf(4).attack.edit, "  1ms",
         Code::Compressor, {4, 0, 0, 0, 0, 243, 1, 0, 0, 139, 0}},
        {"comp release Out2", [&] { CompOf(4).release.bar->setPosition(2999); }, CompOf(4).release.edit, "3000ms",
         Code::Compressor, {4, 0, 0, 0, 0, 0xB7, 0x0B, 0, 0, 139, 0}},
        {"comp ratio Out2", [&] { CompOf(4).ratio.upDown->click(UpDown::Button::Up); }, CompOf(4).ratio.edit, "1:1.1",
         Code::Compressor, {4, 1, 0, 0, 0, 0xB7, 0x0B, 0, 0, 139, 0}},
        {"comp knee Out2", [&] { CompOf(4).knee.upDown->setPosition(12); }, CompOf(4).knee.edit, "12dB",
         Code::Compressor, {4, 1, 0, 0, 0, 0xB7, 0x0B, 12, 0, 139, 0}},
        {"limit threshold Out6", [&] { LimitOf(8).threshold.bar->setPosition(-180); }, LimitOf(8).threshold.edit,
         "-90.0dB", Code::Limiter, {8, 49, 0, 243, 1, 0, 0, 0, 0}},
        {"limit attack Out6", [&] { LimitOf(8).attack.bar->setPosition(9); }, LimitOf(8).attack.edit, " 10ms",
         Code::Limiter, {8, 9, 0, 243, 1, 0, 0, 0, 0}},
        {"limit release Out6", [&] { LimitOf(8).release.bar->setPosition(49); }, LimitOf(8).release.edit, " 50ms",
         Code::Limiter, {8, 9, 0, 49, 0, 0, 0, 0, 0}},
        {"limit knee Out6", [&] { LimitOf(8).knee.upDown->click(UpDown::Button::Up); }, LimitOf(8).knee.edit, "1dB",
         Code::Limiter, {8, 9, 0, 49, 0, 1, 0, 0, 0}},
        {"limit knee Out1", [&] { LimitOf(3).knee.upDown->setPosition(5); }, LimitOf(3).knee.edit, "5dB",
         Code::Limiter, {3, 49, 0, 243, 1, 5, 0, 220, 0}},
        {"gate threshold InB", [&] { GateOf(1).threshold.bar->setPosition(0); }, GateOf(1).threshold.edit, "+0.0dB",
         Code::Gate, {1, 0, 0, 99, 0, 99, 0, 180, 0}},
        {"gate attack InB", [&] { GateOf(1).attack.bar->setPosition(998); }, GateOf(1).attack.edit, "999ms", Code::Gate,
         {1, 0xE6, 0x03, 99, 0, 99, 0, 180, 0}},
        {"gate release InB", [&] { GateOf(1).release.bar->setPosition(9); }, GateOf(1).release.edit, "10ms", Code::Gate,
         {1, 0xE6, 0x03, 9, 0, 99, 0, 180, 0}},
        {"gate hold InC", [&] { GateOf(2).hold.bar->setPosition(0); }, GateOf(2).hold.edit, "10ms", Code::Gate,
         {2, 0, 0, 99, 0, 9, 0, 0, 0}},  // the bar's minimum is 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.sent.clear();
        c.move();
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.text));
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].code, c.code);
        EXPECT_FALSE(host.sent[0].append);
        EXPECT_EQ(host.sent[0].payload, c.payload);
        const int ch = c.payload[0];
        if (c.code == Code::Gate) {
            EXPECT_EQ(Charts().GateChannel(), ch);
            EXPECT_EQ(P().gate.pageMeter.lbHead->text(), QStringLiteral("In %1").arg(QChar('A' + ch)));
            const double t = GateOf(ch).threshold.bar->position() * 0.5;
            EXPECT_EQ(P().gate.chart->points(0)[1], QPointF(t, t));
            continue;
        }
        const bool comp = c.code == Code::Compressor;
        EXPECT_EQ(comp ? Charts().CompChannel() : Charts().LimitChannel(), ch);
        // Drawn 1 ms later, from the controls as they are then.
        const pages::DynamicsPageControls& page = comp ? P().comp : P().limit;
        EXPECT_TRUE((comp ? Charts().CompDispTimer() : Charts().LimitDispTimer()).isActive());
        RunDueRedraws();
        EXPECT_EQ(page.pageMeter.lbHead->text(), QStringLiteral("Out %1").arg(ch - 2));
        const auto& controls = page.channels[std::size_t(ch)];
        const double t = controls.threshold.bar->position() * 0.5;
        EXPECT_EQ(page.chart->points(1)[0], QPointF(t + 0.2, t - 0.4));
        EXPECT_EQ(page.chart->points(0)[1].x(), t + controls.knee.upDown->position());
    }
    EXPECT_EQ(host.model.GetCompressor(4), (CompressorRecord{1, 0, 2999, 12, 139}));
    EXPECT_EQ(host.model.GetLimiter(8), (LimiterRecord{9, 49, 1, 0}));
    EXPECT_EQ(host.model.GetGate(1), (GateRecord{998, 9, 99, 180}));
}

// The ratio's up arrow at 1:20 gives "Limit" and flattens the chart; at "Limit" the arrow's
// value past the end is ignored.
TEST_F(DynamicsEditorTest, TheRatioArrowStopsAtLimit)
{
    Quietly([&] {
        CompOf(4).ratio.upDown->setPosition(14);
        CompOf(4).threshold.bar->setPosition(-40);
    });
    CompOf(4).ratio.upDown->click(UpDown::Button::Up);
    EXPECT_EQ(CompOf(4).ratio.edit->text(), QStringLiteral("Limit"));
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].payload[1], 15);
    RunDueRedraws();
    EXPECT_EQ(P().comp.chart->points(0)[0], QPointF(20, -20));

    host.sent.clear();
    CompOf(4).ratio.edit->setText(QStringLiteral("x"));
    CompOf(4).ratio.upDown->click(UpDown::Button::Up);
    EXPECT_EQ(CompOf(4).ratio.upDown->position(), 15);
    EXPECT_EQ(CompOf(4).ratio.edit->text(), QStringLiteral("x"));
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(Charts().CompDispTimer().isActive());
}

// A ratio past the table, from a device or a file, or set by the program, is the table's end:
// the up-down, its text, the model and the device agree on "Limit".
TEST_F(DynamicsEditorTest, ARatioPastTheTableIsLimit)
{
    CompOf(5).ratio.upDown->setPosition(20);
    EXPECT_EQ(CompOf(5).ratio.upDown->position(), 15);
    EXPECT_EQ(CompOf(5).ratio.edit->text(), QStringLiteral("Limit"));
    EXPECT_EQ(host.model.GetCompressor(5).ratio, 15);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].payload[1], 15);

    // A mirrored value past the table (Out1 heads Out1 and Out2).
    SetLinkMasks({0b001, 0b010, 0b100, 0b000011, 0, 0b000100, 0b001000, 0b010000, 0b100000});
    editors.links.MirrorComp(3, Comp::Ratio, 40);
    EXPECT_EQ(CompOf(4).ratio.upDown->position(), 15);
    EXPECT_EQ(CompOf(4).ratio.edit->text(), QStringLiteral("Limit"));
    for (int index : {15, 16, 255, 0xFFFF}) EXPECT_EQ(texts::Ratio(index), QStringLiteral("Limit")) << index;
    EXPECT_EQ(texts::Ratio(-1), QStringLiteral("1:1.0"));
}

// Three quick compressor changes on Out2, Out2 and Out5 draw once, for Out5, when the timer
// fires; the limiter's timer likewise.
TEST_F(DynamicsEditorTest, ABurstOfChangesDrawsOnceForTheLastOutput)
{
    const auto startup = P().comp.chart->points(0);
    CompOf(4).threshold.bar->setPosition(-20);
    CompOf(4).knee.upDown->setPosition(3);
    CompOf(7).release.bar->setPosition(100);
    EXPECT_EQ(SentCount(Code::Compressor), 3);
    EXPECT_EQ(P().comp.chart->points(0), startup) << "nothing drawn before the timer fires";
    EXPECT_EQ(Charts().CompChannel(), 7);
    QTimer& timer = Charts().CompDispTimer();
    EXPECT_EQ(timer.objectName(), QStringLiteral("tmCompDisp"));
    EXPECT_EQ(timer.interval(), 1);
    EXPECT_TRUE(timer.isSingleShot());
    for (int i = 0; i < 200 && timer.isActive(); ++i) QTest::qWait(1);
    ASSERT_FALSE(timer.isActive());
    EXPECT_EQ(P().comp.lbName->text(), QStringLiteral("Out 5  SID_COMP"));
    EXPECT_EQ(P().comp.chart->points(0).size(), 4);
    EXPECT_EQ(P().comp.chart->points(1), QList<QPointF>{QPointF(20.2, 19.6)});  // Out5's threshold, +20 dB

    LimitOf(5).attack.bar->setPosition(3);
    LimitOf(6).knee.upDown->setPosition(2);
    QTimer& limitTimer = Charts().LimitDispTimer();
    EXPECT_EQ(limitTimer.objectName(), QStringLiteral("tmLimitDisp"));
    for (int i = 0; i < 200 && limitTimer.isActive(); ++i) QTest::qWait(1);
    EXPECT_EQ(P().limit.lbName->text(), QStringLiteral("Out 4  SID_LIMIT"));
    EXPECT_EQ(P().limit.chart->points(0)[1], QPointF(22, 20));
}

// Pressing a channel's header, bars or edits shows it in its page's chart at once, without
// sending; the controls the page does not bind leave the chart alone.
TEST_F(DynamicsEditorTest, PressingAChannelsControlsShowsItInTheChart)
{
    struct Case {
        QWidget* pressed;
        Qt::MouseButton button;  // bars: a right press, which does not move them
        const pages::DynamicsPageControls* page;
        int shown;  // -1: the chart stays
    };
    const Case cases[] = {
        {LimitOf(7).header, Qt::LeftButton, &P().limit, 7},
        {LimitOf(4).attack.bar, Qt::RightButton, &P().limit, 4},
        {LimitOf(5).knee.edit, Qt::LeftButton, &P().limit, 5},
        {LimitOf(8).threshold.edit, Qt::RightButton, &P().limit, 8},
        {LimitOf(3).knee.upDown, Qt::LeftButton, &P().limit, -1},
        {CompOf(6).release.bar, Qt::RightButton, &P().comp, 6},
        {CompOf(8).knee.edit, Qt::LeftButton, &P().comp, 8},
        {CompOf(4).ratio.edit, Qt::RightButton, &P().comp, 4},
        {CompOf(5).header, Qt::LeftButton, &P().comp, 5},
        {CompOf(7).ratio.upDown, Qt::LeftButton, &P().comp, -1},
        {GateOf(1).threshold.bar, Qt::RightButton, &P().gate, -1},
        {GateOf(1).hold.bar, Qt::RightButton, &P().gate, 1},
        {GateOf(2).threshold.edit, Qt::LeftButton, &P().gate, 2},
        {GateOf(1).attack.edit, Qt::LeftButton, &P().gate, -1},
        {GateOf(0).attack.edit, Qt::LeftButton, &P().gate, 0},
        {GateOf(2).release.edit, Qt::LeftButton, &P().gate, -1},
        {GateOf(2).hold.edit, Qt::LeftButton, &P().gate, -1},
        {GateOf(2).header, Qt::LeftButton, &P().gate, 2},
        {GateOf(1).release.edit, Qt::LeftButton, &P().gate, -1},
        {GateOf(0).release.edit, Qt::LeftButton, &P().gate, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed->objectName().toStdString());
        // The chart shows a channel of its side that the case does not press.
        const bool gate = c.page == &P().gate;
        const int other = gate ? (c.shown == 1 ? 0 : 1) : (c.shown == 3 ? 4 : 3);
        if (gate) Charts().DrawGateCurve(other);
        else if (c.page == &P().comp) Charts().DrawCompCurve(other);
        else Charts().DrawLimitCurve(other);
        const auto before = Snapshot();
        Press(c.pressed, c.button);
        const int expected = c.shown < 0 ? other : c.shown;
        const int shown = gate ? Charts().GateChannel() : c.page == &P().comp ? Charts().CompChannel() : Charts().LimitChannel();
        EXPECT_EQ(shown, expected);
        const QString head = gate ? QStringLiteral("In %1").arg(QChar('A' + expected)) : QStringLiteral("Out %1").arg(expected - 2);
        EXPECT_EQ(c.page->pageMeter.lbHead->text(), head);
        if (c.shown < 0) {
            EXPECT_EQ(Changed(before, Snapshot()), QStringList());
        }
    }
    EXPECT_TRUE(host.sent.empty());
}

// On a linked output every member shows the new value, one command goes out for the edited
// output, and the model holds the value for the whole group.
TEST_F(DynamicsEditorTest, ALinkedEditShowsOnTheGroupAndSendsOnce)
{
    // InA heads InA and InC; Out3 heads Out3, Out4 and Out6.
    SetLinkMasks({0b101, 0b010, 0, 0b000001, 0b000010, 0b101100, 0, 0b010000, 0});
    const auto before = Snapshot();
    CompOf(6).knee.upDown->setPosition(9);
    LimitOf(8).threshold.bar->setPosition(-10);
    GateOf(2).release.bar->setPosition(199);
    QStringList expected;
    for (const char* n : {"3", "4", "6"}) {
        expected << QStringLiteral("udCompKneeOut%1").arg(n) << QStringLiteral("cvdCompKneeOut%1").arg(n);
        expected << QStringLiteral("isLimitThresholdOut%1").arg(n) << QStringLiteral("cvdLimitThresholdOut%1").arg(n);
    }
    for (const char* x : {"A", "C"})
        expected << QStringLiteral("isGateReleaseIn%1").arg(x) << QStringLiteral("cvdGateReleaseIn%1").arg(x);
    // The charts' headers and page meters follow the edited channels.
    expected << "lbGateName" << "lbHeadGateIn";
    expected.sort();
    EXPECT_EQ(Changed(before, Snapshot()), expected);
    for (int out : {3, 5, 6, 8}) {
        EXPECT_EQ(host.model.GetCompressor(out).knee, out == 3 ? 0 : 9) << out;
        EXPECT_EQ(host.model.GetLimiter(out).threshold, out == 3 ? 220 : 170) << out;
    }
    EXPECT_EQ(host.model.GetGate(0).release, 199);
    ASSERT_EQ(host.sent.size(), 3u);
    EXPECT_EQ(host.sent[0].payload[0], 6);
    EXPECT_EQ(host.sent[1].payload[0], 8);
    EXPECT_EQ(host.sent[2].payload[0], 2);
    for (int out : {5, 6, 8}) EXPECT_EQ(LimitOf(out).threshold.edit->text(), QStringLiteral("-5.0dB")) << out;
}

// The setters store and send only while the window is not filling its controls.
TEST_F(DynamicsEditorTest, SettersChangeNothingWhileUpdating)
{
    const auto image = host.model.Image().Raw();
    host.updating = true;
    editors.compressor.SetCompParam(5, Comp::Threshold, -100);
    editors.limiter.SetLimitParam(5, Limit::Knee, 4);
    editors.gate.SetGateParam(2, Gate::Hold, 500);
    host.updating = false;
    EXPECT_EQ(host.model.Image().Raw(), image);
    EXPECT_TRUE(host.sent.empty());
    editors.compressor.SetCompParam(5, Comp::Threshold, -100);
    EXPECT_EQ(host.model.GetCompressor(5).threshold, 80);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].code, Code::Compressor);
}

// The meters beside the charts follow the channel last edited or pressed on each page.
TEST_F(DynamicsEditorTest, PageMetersFollowTheChannelLastEditedOrPressed)
{
    // The lamps follow the model's settings: Out3 compresses, Out6's limiter sits below the top.
    Quietly([&] {
        CompressorRecord comp = host.model.GetCompressor(5);
        comp.ratio = 2;
        host.model.SetCompressor(5, comp);
        LimiterRecord limit = host.model.GetLimiter(8);
        limit.threshold = 219;
        host.model.SetLimiter(8, limit);
    });
    GateOf(2).attack.bar->setPosition(5);         // the Gate page now shows InC
    Press(CompOf(5).header, Qt::LeftButton);      // the Comp page Out3
    LimitOf(8).knee.upDown->setPosition(1);       // the Limit page Out6, before its chart is drawn
    EXPECT_EQ(Charts().LimitChannel(), 8);
    // InC at -20 dB, Out3 at -15 dB and compressing, Out6 at 0 dB and limiting; the others silent.
    editors.levels.OnLevelReply(LevelReply({0, 0, Db(-20), 0, 0, Db(-15), 0, 0, 1.0f}, 0x2004));
    EXPECT_EQ(P().gate.pageMeter.pbLevel->Position(), 5);
    EXPECT_EQ(P().comp.pageMeter.pbLevel->Position(), 6);
    EXPECT_EQ(P().comp.pageMeter.pbLimit->Position(), 1);
    EXPECT_EQ(P().limit.pageMeter.pbLevel->Position(), 8);
    EXPECT_EQ(P().limit.pageMeter.pbLimit->Position(), 1);
}

}  // namespace
}  // namespace kt58::test
