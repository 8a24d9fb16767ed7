#include "PageControlList.h"
#include "PageHost.h"

#include "WidgetTestApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kt58::test::ChannelSuffix;

// Sentinel for an unchecked field: an expected value of exactly -1 can never be tested, while
// other negative values such as -11 or -20 below still are.
constexpr int Any = -1;

// Where a control sits in its parent at the design size 1125 x 727 (Any: not fixed). These are
// the values the window's layout rules start from and the handlers compute with.
struct Place {
    QString name;
    int left, top, width, height;
};

std::vector<Place> DesignPlaces()
{
    std::vector<Place> places;
    auto add = [&](const QString& name, int left, int top, int width, int height) {
        places.push_back({name, left, top, width, height});
    };
    for (int c = 0; c <= 8; ++c) {
        const QString s = ChannelSuffix(c);
        // Channels 0..2 are the inputs InA..InC and 3..8 the outputs Out1..Out6; many sizes differ
        // by that split.
        const bool input = c < 3;
        add("fftDraw" + s, Any, Any, 1070, 255);
        add("vrbEqBypass" + s, 776, Any, Any, Any);
        add("vrbEqReset" + s, 857, Any, Any, Any);
        add("vrbEqShowAll" + s, 934, Any, Any, Any);
        add("rzgFftShowCh" + s, input ? 500 : 460, Any, Any, Any);
        add("pbLevel" + s, Any, Any, 14, input ? 199 : 179);
        // Only outputs carry a limit meter, so no pbLimit entry exists for InA..InC.
        if (!input) add("pbLimit" + s, Any, Any, 14, 22);
        add("pbLevelBackup" + s, Any, Any, 14, input ? 122 : 110);
        if (!input) add("pbLimitBackup" + s, Any, Any, 14, 11);
        // The negative left and top mean the band panel reaches past its parent's top-left edge.
        add("peqPeq" + s, -11, input ? -14 : -20, 536, 270);
        // Inputs have bands 1..8, outputs 1..9.
        for (int band = 1; band <= (input ? 8 : 9); ++band)
            add(QStringLiteral("rzbEq%1").arg(band) + s, 11, Any, 24, 18);
        // Delay rows: quarters for the inputs, sevenths for the outputs.
        const int i = c, k = c - 3;
        // i is the input's row and k the output's (c - 3), and each ternary uses only the one that
        // fits: InB has top 64*1+38 = 102, Out3 (k = 2) has top 36*2+8 = 80.
        add("imDelay" + s, 40, input ? 64 * i + 38 : 36 * k + 8, 30, 30);
        // For inputs the dash line starts 10 pixels above the delay image (28 against 38); for
        // outputs both share the top.
        add("lbDelayLine" + s, input ? 40 : 46, input ? 64 * i + 28 : 36 * k + 8, 475,
            input ? 49 : 29);
        add("lbDelayShow" + s, Any, input ? 64 * i + 44 : 36 * k + 14, Any, Any);
        // The time label is always 7 pixels below the delay image's top, so Out1's is at 8+7 = 15.
        add("lbFftDelayTime" + s, 70, (input ? 64 * i + 38 : 36 * k + 8) + 7, Any, Any);
        // Matrix rows and blocks.
        if (input) {
            // Input matrix rows are 75 apart: InC sits at 50+150 = 200.
            add("plMatrix" + s, 50, 75 * i + 50, 415, Any);
            add("lbMatrixName" + s, 0, Any, 70, Any);
            add("lbMatrixChName" + s, 0, Any, 70, Any);
            add("spMatrixName" + s, 0, Any, 58, Any);
            const std::pair<const char*, int> blocks[] = {{"Gain", 77}, {"Gate", 134}, {"Geq", 191},
                                                          {"Peq", 248}, {"HpLp", 305}, {"Delay", 362}};
            // Input block lefts step by 57, from 77 to 362.
            for (auto [block, left] : blocks) {
                add(QStringLiteral("lbMatrix") + block + s, left, Any, 50, Any);
                add(QStringLiteral("spMatrix") + block + s, left, Any, 50, Any);
            }
        } else {
            // Output matrix rows are 40 apart: Out6 (k = 5) sits at 230.
            add("plMatrix" + s, 561, 40 * k + 30, 510, Any);
            // Output block lefts are not evenly spaced (steps of 58 to 61), so each is listed.
            const std::pair<const char*, int> blocks[] = {{"Xover", 2},   {"Peq", 61},  {"Gain", 121},
                                                          {"Comp", 180},  {"Phase", 240},
                                                          {"Delay", 298}, {"Mute", 359}};
            for (auto [block, left] : blocks) {
                add(QStringLiteral("lbMatrix") + block + s, left, Any, 50, Any);
                add(QStringLiteral("spMatrix") + block + s, left, Any, 50, Any);
            }
            add("lbMatrixName" + s, 418, Any, 80, Any);
            add("lbMatrixChName" + s, 419, Any, 80, Any);
            add("spMatrixName" + s, 416, Any, 58, Any);
        }
    }
    // Gain page.
    add("fftDrawGainIn", Any, Any, 530, 255);
    add("fftDrawGainOut", 550, Any, 530, 255);
    add("rzgFftShowChIn", 260, Any, Any, Any);
    add("rzgFftShowChOut", 720, Any, Any, Any);
    add("lbFftGainOut", 600, Any, Any, Any);
    // Delay page.
    add("plFftDelayIn", Any, Any, 520, 234);
    add("lbFftDelayIn", Any, Any, 520, Any);
    add("plFftDelayOut", 560, Any, 520, 234);
    add("lbFftDelayOut", 560, Any, 520, Any);
    // Graphic EQ: one curve box per input, stacked over the whole page box.
    for (int i = 0; i <= 2; ++i) {
        const QString s = ChannelSuffix(i);
        // All three Geq curve boxes share one size and place; which one is in front is left to the
        // behaviour tests.
        add("rzgFftGeq" + s, Any, Any, 1112, 284);
        add("fftDrawGeq" + s, Any, Any, 1070, 255);
        add("vrbEqBypassGeq" + s, 776, Any, Any, Any);
        add("vrbEqResetGeq" + s, 857, Any, Any, Any);
    }
    // Dynamics pages: charts, headers and meter panels.
    add("ipComp", Any, Any, 620, 230);
    add("lbCompName", Any, Any, 538, Any);
    add("ipLimit", Any, Any, 620, 230);
    add("lbLimitName", Any, Any, 620, Any);
    add("ipGate", Any, Any, 855, 230);
    add("lbGateName", Any, Any, 800, Any);
    // Each of the eight labels pairs by index with one entry of each top table below.
    const char* outputScale[] = {"lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN30", "lbN60"};
    const int pageScaleTops[] = {45, 68, 91, 115, 138, 161, 184, 208};
    // Per-channel scales sit 13 or 14 pixels below the page-level scale: 45 becomes 58, 91 becomes
    // 105.
    const int channelScaleTops[] = {58, 81, 105, 128, 151, 175, 198, 222};
    for (const char* block : {"Comp", "Limit"}) {
        // Gives names such as "lbClipCompOut"; the loop below appends 1..6 for each output.
        const QString tail = QStringLiteral("%1Out").arg(block);
        add("plLevel" + tail, Any, Any, Any, 247);
        add("pbLevel" + tail, Any, 43, 14, 185);
        add("pbLimit" + tail, Any, Any, 14, 22);
        add("lbLimit" + tail, Any, 22, Any, Any);
        for (int m = 0; m < 8; ++m) add(outputScale[m] + tail, Any, pageScaleTops[m], Any, Any);
        for (int k = 0; k <= 5; ++k) {
            const QString t = tail + QString::number(k + 1);
            // Per-output meter panels step by 64: Out1 at 700, Out6 at 1020.
            add("plLevel" + t, 700 + 64 * k, Any, Any, 247);
            add("pbLevel" + t, Any, 55, 14, 185);
            add("pbLimit" + t, Any, Any, 14, 22);
            add("lbLimit" + t, Any, 35, Any, Any);
            for (int m = 0; m < 8; ++m) add(outputScale[m] + t, Any, channelScaleTops[m], Any, Any);
        }
    }
    // Input scales have nine labels, adding lbN20, matched one to one by gateScaleTops.
    const char* inputScale[] = {"lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN20", "lbN30", "lbN60"};
    const int gateScaleTops[] = {36, 59, 82, 105, 129, 152, 175, 198, 222};
    // i = -1 is the page-level "GateIn" panel, whose left is not fixed; the inputs sit at 926, 979
    // and 1032.
    for (int i = -1; i <= 2; ++i) {
        const QString tail = i < 0 ? QStringLiteral("GateIn") : "Gate" + ChannelSuffix(i);
        add("plLevel" + tail, i < 0 ? Any : 926 + 53 * i, Any, Any, 247);
        add("pbLevel" + tail, Any, 32, 14, 208);
        for (int m = 0; m < 9; ++m) add(inputScale[m] + tail, Any, gateScaleTops[m], Any, Any);
    }
    // Matrix page.
    add("pbMatrix", 465, 42, 97, 206);
    for (int n = 1; n <= 6; ++n) {
        const QString s = QStringLiteral("Out%1").arg(n);
        // The six output groups step by 176: Out6 at 30+880 = 910.
        add("rzgMatrix" + s, 30 + 176 * (n - 1), 6, 132, 273);
        const int tops[] = {64, 132, 200};
        for (int x = 0; x < 3; ++x) {
            // x = 0, 1, 2 gives the letters A, B, C, matching the input routing rows at tops 64,
            // 132, 200.
            const QString letter(QChar('A' + x));
            add("rzb" + letter + "Matrix" + s, 9, tops[x], 40, 24);
            add("cvd" + letter + "Matrix" + s, 55, tops[x], 55, 24);
            add("udMixGain" + letter + s, Any, tops[x], 16, 24);
        }
    }
    // Places are checked in the order added, so the first missing name ends the test.
    return places;
}

TEST(PageGeometry, ControlsSitAtTheirDesignPlaces)
{
    kt58::test::WidgetApp();
    kt58::test::PageHost host;
    for (const Place& place : DesignPlaces()) {
        SCOPED_TRACE(place.name.toStdString());
        // find needs exactly one match; inside a TEST, ASSERT returns from the whole test, not
        // just this place.
        QWidget* widget = host.find(place.name);
        ASSERT_NE(widget, nullptr);
        // The geometry is relative to the direct parent, which is the frame the design values are
        // given in.
        const QRect g = widget->geometry();
        const int actual[] = {g.left(), g.top(), g.width(), g.height()};
        const int wanted[] = {place.left, place.top, place.width, place.height};
        const char* what[] = {"left", "top", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            // Fields left as Any are skipped, so only the fixed ones are compared.
            if (wanted[i] != Any) {
                EXPECT_EQ(actual[i], wanted[i]) << what[i];
            }
        }
    }
}

// Whatever the parents, the views and the routing diagram must stand inside their page box,
// fully visible at the design size.
TEST(PageGeometry, ViewsAndChartsLieInsideTheirPageBox)
{
    // Each geometry test builds its own host instead of sharing one through PageSuite.
    kt58::test::WidgetApp();
    kt58::test::PageHost host;
    std::vector<std::pair<QString, QString>> items;
    // A channel's view is checked against the page named by its own suffix.
    for (int c = 0; c <= 8; ++c) items.push_back({"fftDraw" + ChannelSuffix(c), ChannelSuffix(c)});
    for (int i = 0; i <= 2; ++i) items.push_back({"fftDrawGeq" + ChannelSuffix(i), "Geq"});
    items.insert(items.end(), {{"fftDrawGainIn", "Gain"}, {"fftDrawGainOut", "Gain"},
                               {"ipComp", "Comp"}, {"ipLimit", "Limit"}, {"ipGate", "Gate"},
                               {"pbMatrix", "Matrix"}, {"plFftDelayIn", "Delay"},
                               {"plFftDelayOut", "Delay"}});
    for (const auto& [name, page] : items) {
        SCOPED_TRACE(name.toStdString());
        QWidget* widget = host.find(name);
        ASSERT_NE(widget, nullptr);
        // All of these items are checked against the page's curve box, including the charts, the
        // routing diagram and the delay panels.
        QWidget* box = host.fftBox(page);
        // mapTo walks up the parent chain, so the origin lands in the box's coordinates whatever
        // containers lie between.
        const QRect inBox(widget->mapTo(box, QPoint(0, 0)), widget->size());
        // QRect::contains with a rectangle is true only when the whole rectangle lies inside, so
        // overhanging by one pixel fails.
        EXPECT_TRUE(box->rect().contains(inBox)) << "at " << inBox.x() << "," << inBox.y();
    }
}

}  // namespace
