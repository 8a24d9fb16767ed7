/*
 * Builds the Gate, Comp and Limit pages. The compressor and limiter share BuildOutputDynamics over
 * the six outputs and differ in their block name, title, parameter set and the ratio cell. The
 * gate has its own builder over the three inputs. Each page gets a page meter, a title, a transfer
 * chart set to its startup shape by PutStartupShape, a meter panel per channel of its side and a
 * group of parameter controls per channel. All of these are stored in DynamicsPageControls by
 * channel index.
 */
#include "editors/pages/PageBuilders.h"

#include "editors/pages/DynamicsKit.h"
#include "editors/pages/PageKit.h"

#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/TransferChart.h"

#include <QCursor>

namespace kt58::pages {

namespace {

using namespace kit;
using dynamics::MeterSide;
using dynamics::Parameter;

constexpr int ChartTop = 34;
constexpr int ChartHeight = 230;
constexpr int PanelTop = 30;
constexpr int PanelHeight = 247;

// Threshold positions are half decibels (-180 = -90 dB); times are milliseconds - 1.
constexpr Parameter CompThreshold{"lbCompThreshold", "Threshold", "isCompThreshold",
                                  "cvdCompThreshold", -180, 40, 40, "+20.0dB"};
// Position 49 is shown as " 50ms" by the milliseconds-minus-one rule. The text keeps its leading
// blank.
constexpr Parameter CompAttack{"lbCompAttack", "Attack", "isCompAttack", "cvdCompAttack",
                               0, 998, 49, " 50ms"};
// Positions 9..2999 span 10..3000 ms. The start, 499, is 500 ms.
constexpr Parameter CompRelease{"lbCompRelease", "Release", "isCompRelease", "cvdCompRelease",
                                9, 2999, 499, "500ms"};
// Ratio and knee are steps on an up-down, and position 0 starts at the shown text.
constexpr Parameter CompRatio{"lbCompRatio", "Ratio", "udCompRatio", "cvdCompRatio",
                              0, 15, 0, "1:1.0"};
constexpr Parameter CompKnee{"lbCompKnee", "Knee", "udCompKnee", "cvdCompKnee", 0, 12, 0, "0dB"};
constexpr Parameter LimitThreshold{"lbLimitThreshold", "Threshold", "isLimitThreshold",
                                   "cvdLimitThreshold", -180, 40, 40, "+20.0dB"};
constexpr Parameter LimitAttack{"lbLimitAttack", "Attack", "isLimitAttack", "cvdLimitAttack",
                                0, 998, 49, " 50ms"};
constexpr Parameter LimitRelease{"lbLimitRelease", "Release", "isLimitRelease", "cvdLimitRelease",
                                 9, 2999, 499, "500ms"};
constexpr Parameter LimitKnee{"lbLimitKnee", "Knee", "udLimitKnee", "cvdLimitKnee", 0, 12, 0, "0dB"};
// The gate's threshold spans -90..0 dB and starts at the bottom. The compressor and limiter span
// -90..+20 dB and start at the top.
constexpr Parameter GateThreshold{"lbGateThreshold", "Threshold", "isGateThreshold",
                                  "cvdGateThreshold", -180, 0, -180, "-90.0dB"};
constexpr Parameter GateAttack{"lbGateAttack", "Attack", "isGateAttack", "cvdGateAttack",
                               0, 998, 0, "1ms"};
constexpr Parameter GateRelease{"lbGateRelease", "Release", "isGateRelease", "cvdGateRelease",
                                9, 2999, 99, "100ms"};
// Hold spans 10..999 ms and starts at 100 ms.
constexpr Parameter GateHold{"lbGateHold", "Hold", "isGateHold", "cvdGateHold", 9, 998, 99, "100ms"};

// Header of a channel's group; pressing it shows the channel in the page's chart.
Label* MakeChannelHeader(QWidget& group, const QString& name, const QString& caption, int tag)
{
    // The header spans the group less 6-pixel margins. Its Tag is the channel index passed in.
    auto* header = MakeLabel(&group, name, caption, {6, 4, group.width() - 12, 20}, tag,
                             "channelTitle");
    header->setAlignment(Qt::AlignCenter);
    header->setCursor(Qt::PointingHandCursor);
    return header;
}

// Compressor or limiter page: chart with its page meter on the left, a meter per output on
// the right, and below a group of controls per output.
DynamicsPageControls BuildOutputDynamics(QWidget& fftBox, QWidget& paramBox, bool comp)
{
    DynamicsPageControls page;
    // block forms the object names, such as plLevelCompOut and isCompThreshold<S>. lamp is only
    // the lamp label's caption, and here the two strings are equal.
    const QString block = comp ? QStringLiteral("Comp") : QStringLiteral("Limit");
    const QString lamp = comp ? QStringLiteral("Comp") : QStringLiteral("Limit");
    page.pageMeter = dynamics::BuildMeterPanel(fftBox, "plLevel" + block + "Out", block + "Out",
                                               QStringLiteral("Out 1"), {8, PanelTop, 58, PanelHeight},
                                               MeterSide::Output, true, lamp);
    page.lbName = MakeLabel(&fftBox, "lb" + block + "Name",
                            comp ? QStringLiteral("Out 1  RMS Compressor") : QStringLiteral("Out 1  Peak Limit"),
                            {76, 6, comp ? 538 : 620, 22}, 0, "chartTitle");
    auto* chart = page.chart = MakeTransferChart(&fftBox, "ip" + block, {72, ChartTop, 620, ChartHeight});
    // Replaces any points on the new chart with the compressor or limiter startup shape.
    PutStartupShape(*chart, comp ? TransferChartKind::Comp : TransferChartKind::Limit);
    for (int k = 0; k <= 5; ++k) {
        const QString s = Suffix(k + 3);
        // Output meters are 60 wide and 64 pixels apart from x 700. Output k fills meters[k + 3],
        // with tail block plus suffix.
        page.meters[std::size_t(k + 3)] =
            dynamics::BuildMeterPanel(fftBox, "plLevel" + block + s, block + s, s,
                                      {700 + 64 * k, PanelTop, 60, PanelHeight}, MeterSide::Output, false, lamp);
    }

    constexpr int GroupWidth = 173;
    for (int k = 0; k <= 5; ++k) {
        const int channel = k + 3;
        const QString s = Suffix(channel);
        auto* group = new GroupBox(&paramBox);
        // Six groups 173 wide and 4 pixels apart. The last starts at 4 + 5*177 = 889 and ends at
        // 1062.
        group->setGeometry(4 + k * (GroupWidth + 4), 4, GroupWidth, 274);
        SetRole(group, "section");
        DynamicsChannelControls& controls = page.channels[std::size_t(channel)];
        controls.header = MakeChannelHeader(*group, "lb" + block + s, s, channel);
        // These arrays must stay in the same order: threshold, attack, release.
        const Parameter* bars[] = {comp ? &CompThreshold : &LimitThreshold,
                                   comp ? &CompAttack : &LimitAttack,
                                   comp ? &CompRelease : &LimitRelease};
        DynamicsBarControls* barControls[] = {&controls.threshold, &controls.attack, &controls.release};
        for (int i = 0; i < 3; ++i)
            *barControls[i] = dynamics::BuildBarColumn(*group, *bars[i], s, channel, {4 + 56 * i, 26, 54, 186});
        // Only the compressor has a ratio cell. The limiter's knee takes the left cell, and its
        // ratio stays at the defaults.
        if (comp) {
            controls.ratio = dynamics::BuildUpDownCell(*group, CompRatio, s, channel, {4, 218, 80, 42});
            controls.knee = dynamics::BuildUpDownCell(*group, CompKnee, s, channel, {89, 218, 80, 42});
        } else {
            controls.knee = dynamics::BuildUpDownCell(*group, LimitKnee, s, channel, {4, 218, 80, 42});
        }
    }
    return page;
}

}  // namespace

// Series 0 and 1 lose the points they hold, counted by their current sizes, before the startup
// points are added.
void PutStartupShape(TransferChart& chart, TransferChartKind kind)
{
    chart.deletePoints(0, chart.points(0).size());
    chart.deletePoints(1, chart.points(1).size());
    if (kind == TransferChartKind::Gate) {
        // The gate shape puts three points on series 0 and one on series 1.
        chart.addXY(0, 20, 20);
        chart.addXY(0, -90, -90);
        chart.addXY(0, -90, -100);
        chart.addXY(1, -89.8, -90.4);
    } else {
        // The compressor and limiter shape puts four points on series 0 and one on series 1.
        chart.addXY(0, 20, 20);
        chart.addXY(0, -10, -10);
        chart.addXY(0, -10, -10);
        chart.addXY(0, -100, -100);
        chart.addXY(1, 19.8, 20.4);
    }
}

DynamicsPageControls BuildCompPage(QWidget& fftBox, QWidget& paramBox)
{
    return BuildOutputDynamics(fftBox, paramBox, true);
}

DynamicsPageControls BuildLimitPage(QWidget& fftBox, QWidget& paramBox)
{
    return BuildOutputDynamics(fftBox, paramBox, false);
}

DynamicsPageControls BuildGatePage(QWidget& fftBox, QWidget& paramBox)
{
    // The gate uses input meters, which have no lamp, so the lamp caption is empty.
    DynamicsPageControls page;
    page.pageMeter = dynamics::BuildMeterPanel(fftBox, QStringLiteral("plLevelGateIn"), QStringLiteral("GateIn"),
                                               QStringLiteral("In A"), {8, PanelTop, 54, PanelHeight},
                                               MeterSide::Input, true, QString());
    page.lbName = MakeLabel(&fftBox, QStringLiteral("lbGateName"), QStringLiteral("In A  Gate"),
                            {70, 6, 800, 22}, 0, "chartTitle");
    auto* chart = page.chart =
        MakeTransferChart(&fftBox, QStringLiteral("ipGate"), {66, ChartTop, 855, ChartHeight});
    PutStartupShape(*chart, TransferChartKind::Gate);
    for (int i = 0; i <= 2; ++i) {
        const QString s = Suffix(i);
        // Input meters are 50 wide and 53 pixels apart from x 926, filling meters[0..2].
        page.meters[std::size_t(i)] =
            dynamics::BuildMeterPanel(fftBox, "plLevelGate" + s, "Gate" + s, s,
                                      {926 + 53 * i, PanelTop, 50, PanelHeight}, MeterSide::Input, false, QString());
    }

    // Three groups 350 wide and 5 pixels apart. The last spans 715..1065.
    constexpr int GroupWidth = 350;
    // The order must match barControls below: threshold, attack, release, hold.
    const Parameter* parameters[] = {&GateThreshold, &GateAttack, &GateRelease, &GateHold};
    for (int i = 0; i <= 2; ++i) {
        const QString s = Suffix(i);
        auto* group = new GroupBox(&paramBox);
        group->setGeometry(5 + i * (GroupWidth + 5), 4, GroupWidth, 274);
        SetRole(group, "section");
        DynamicsChannelControls& controls = page.channels[std::size_t(i)];
        controls.header = MakeChannelHeader(*group, "lbGate" + s, s, i);
        DynamicsBarControls* barControls[] = {&controls.threshold, &controls.attack, &controls.release,
                                              &controls.hold};
        for (int p = 0; p < 4; ++p)
            *barControls[p] = dynamics::BuildBarColumn(*group, *parameters[p], s, i, {11 + 84 * p, 28, 76, 238});
    }
    return page;
}

}  // namespace kt58::pages
