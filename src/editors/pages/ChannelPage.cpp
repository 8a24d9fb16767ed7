/*
 * Builds the controls of one channel page, numbered 0 to 8, in two parents: the curve strip and
 * response view in fftBox, and five sections in paramBox (gain, band panel, band table, high-pass
 * and low-pass). Each control made is stored in the returned ChannelPageControls, which the
 * editors then read by field. Input and output channels (IsInput) differ in their meters, their
 * band count (8 or 9), row height, table offset, strip widths and the set of overlay switches. An
 * out-of-range channel returns a page with no controls and its channel field left at the default,
 * which ViewModeEditor's constructor skips.
 */
#include "editors/pages/PageBuilders.h"

#include "editors/pages/ColumnHeading.h"
#include "editors/pages/PageGeometry.h"
#include "editors/pages/PageKit.h"

#include "controls/TMyPEQType8.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/TrackBar.h"

#include <QColor>

#include <algorithm>

namespace kt58::pages {

namespace {

using namespace kit;

// Band table placement inside its clipping panel: the table's own border stays outside.
constexpr int TableWidth = 536;
// The negative left and top place the table's border outside its clipping panel. With these values
// VisibleTableWidth is 536 - 11 - 1 = 524.
constexpr int TableHeight = 270;
constexpr int TableLeft = -11;
constexpr int InputTableTop = -14;
constexpr int OutputTableTop = -20;
// The panel clips the table's right border too.
constexpr int VisibleTableWidth = TableWidth + TableLeft - 1;
// The table's number labels: Top = 15 + rowHeight x row + 8, rowHeight 29 (8 rows) or 26 (9).
constexpr int NumberLabelTop = 23;

// Twenty slope names, from -6 to -48, built once and shared by every crossover drop-down.
const QStringList& SlopeNames()
{
    static const QStringList names = {
        QStringLiteral("BW -6"),  QStringLiteral("BL -6"),  QStringLiteral("BW -12"),
        QStringLiteral("BL -12"), QStringLiteral("LK -12"), QStringLiteral("BW -18"),
        QStringLiteral("BL -18"), QStringLiteral("BW -24"), QStringLiteral("BL -24"),
        QStringLiteral("LK -24"), QStringLiteral("BW -30"), QStringLiteral("BL -30"),
        QStringLiteral("BW -36"), QStringLiteral("BL -36"), QStringLiteral("LK -36"),
        QStringLiteral("BW -42"), QStringLiteral("BL -42"), QStringLiteral("BW -48"),
        QStringLiteral("BL -48"), QStringLiteral("LK -48")};
    return names;
}
// The index into SlopeNames that each crossover starts on: 19 is the last item, "LK -48".
constexpr int DefaultSlopeItem = 19;

void BuildCurveStrip(QWidget& box, ChannelPageControls& page)
{
    const int channel = page.channel;
    const QString s = Suffix(channel);
    page.lbFftChannel = MakeLabel(&box, "lbFftChannel" + s, s, {21, 2, 54, 24}, channel, "channelTitle");

    auto* magnitude = page.rbShowGain = MakeRadioButton(&box, "rbShowGain" + s, QStringLiteral("Mag"),
                                                        {80, 4, 54, 20}, channel);
    auto* phase = page.rbShowPhase = MakeRadioButton(&box, "rbShowPhase" + s, QStringLiteral("Phase"),
                                                     {136, 4, 64, 20}, channel);
    magnitude->setChecked(true);
    magnitude->setCaptionColor(Qt::yellow);
    phase->setCaptionColor(Qt::lightGray);

    auto* hint = page.lbFftParam = MakeLabel(&box, "lbFftParam" + s,
                           QStringLiteral("Frequency  ( ← / → )      Q(＋/－)     Gain (  ↑ / ↓  )"),
                           {206, 2, IsInput(channel) ? 290 : 250, 24}, channel, "keyHint");
    // Until a band is picked, only the view shows beneath the hint.
    hint->setVisible(false);  // shown once a band is picked and the keys act on it

    // Overlay switches for the other channels of the same side.
    const bool input = IsInput(channel);
    // Inputs are channels 0 to 2 and outputs 3 to 8. The page's own channel is skipped, so count
    // is the number of switches: 2 for an input, a group 124 wide; 5 for an output, a group 310
    // wide.
    const int first = input ? 0 : 3;
    const int last = input ? 2 : 8;
    const int left = input ? 500 : 460;
    const int count = last - first;
    auto* group = page.rzgFftShowCh =
        MakeGroupBox(&box, "rzgFftShowCh" + s, QString(), {left, 2, count * 62, 24}, "strip");
    int x = 0;
    for (int other = first; other <= last; ++other) {
        if (other == channel) continue;
        const QString name = QStringLiteral("vrbShow") + ChannelMark(other) + s;
        // vrbShow is indexed by the other channel's number, so the page's own slot stays empty.
        // The buttons sit 62 apart at x = 0, 62, 124 and so on.
        page.vrbShow[std::size_t(other)] = MakePowerButton(group, name, Suffix(other), {x, 0, 58, 24}, other, false);
        x += 62;
    }

    page.vrbEqBypass = MakePushButton(&box, "vrbEqBypass" + s, QStringLiteral("EQ Bypass"), {776, 2, 77, 24}, channel);
    page.vrbEqReset = MakePushButton(&box, "vrbEqReset" + s, QStringLiteral("EQ Reset"), {857, 2, 73, 24}, channel);
    page.vrbEqShowAll = MakePowerButton(&box, "vrbEqShowAll" + s, QStringLiteral("SHOW ALL EQ"),
                                        {934, 2, 157, 24}, channel, false);

    auto* view = page.fftDraw = MakeResponseView(&box, "fftDraw" + s,
                                                 QRect(ChannelViewPosition, ChannelViewSize), channel);
    if (channel == 0) view->SetYTitle(QStringLiteral("°"));  // a design value; never shown
    // The view is created after the hint, so it would stack above it where they overlap; raising
    // the hint puts it back in front.
    hint->raise();
}

void BuildGainSection(QWidget& parent, ChannelPageControls& page)
{
    const int channel = page.channel;
    const QString s = Suffix(channel);
    auto* group = page.rzgGain = MakeGroupBox(&parent, "rzgGain" + s, QString(), {2, 4, 132, 274}, "section");
    page.lbGainName = MakeLabel(group, "lbGainName" + s, s, {6, 4, 120, 20}, channel, "channelTitle");
    page.lbGain = MakeLabel(group, "lbGain" + s, QStringLiteral("Gain"), {6, 26, 60, 16}, channel);
    // The gain bar runs from -280 to 120 with a page step of 6 and starts at 0, next to the edit's
    // "+0.0dB".
    page.isGain = MakeTrackBar(group, "isGain" + s, {6, 44, 28, 199}, -280, 120, 6, 0, channel);
    // An input has one meter 199 high. An output has a 22-high lamp above a 179-high meter, and
    // together they fill the same span.
    if (IsInput(channel)) {
        page.pbLevel = MakeLevelMeter(group, "pbLevel" + s, {38, 44, 14, 199}, MeterKind::Input);
    } else {
        page.pbLimit = MakeLevelMeter(group, "pbLimit" + s, {38, 44, 14, 22}, MeterKind::Lamp);
        page.pbLevel = MakeLevelMeter(group, "pbLevel" + s, {38, 68, 14, 179}, MeterKind::Output);
    }
    page.cvdGain = MakeValueEdit(group, "cvdGain" + s, {58, 44, 68, 24}, QStringLiteral("+0.0dB"), true, channel);
    page.rzbMute = MakeBitmapButton(group, "rzbMute" + s, QStringLiteral("Mute"), {58, 78, 68, 26},
                                    channel, 2, true, "mute");
    page.rzbPhase = MakeBitmapButton(group, "rzbPhase" + s, QStringLiteral("Normal"), {58, 110, 68, 26},
                                     channel, 1, true, "phase");
}

void BuildBandPanel(QWidget& parent, ChannelPageControls& page)
{
    const int channel = page.channel;
    const QString s = Suffix(channel);
    // Unlike the other sections, this group box gets no object name or stored pointer; only its
    // children are reached through the page.
    auto* group = new GroupBox(&parent);
    group->setGeometry(137, 4, 180, 274);
    SetRole(group, "section");
    page.lbEqParam = MakeLabel(group, "lbEqParam" + s, QStringLiteral("PEQ Parameter"),
                               {6, 4, 168, 18}, channel, "sectionTitle");
    // Member pointers let one loop create each label, bar and edit triple and store the three into
    // the matching fields of the page.
    struct Column {
        const char* label;
        const char* caption;
        const char* bar;
        const char* edit;
        int max, pageSize, position;
        const char* text;
        Label* ChannelPageControls::*labelControl;
        TrackBar* ChannelPageControls::*barControl;
        ValueEdit* ChannelPageControls::*editControl;
    };
    // The starting texts match the starting positions: Freq 0 of 300 (page 15) shows 19.7Hz, Q 0
    // of 100 (page 5) shows 0.4, and Gain 120 of 240 (page 3) shows +0.0dB.
    const Column columns[] = {
        {"lbEqFreq", "Freq", "isEqFreq", "cvdEqFreq", 300, 15, 0, "19.7Hz",
         &ChannelPageControls::lbEqFreq, &ChannelPageControls::isEqFreq, &ChannelPageControls::cvdEqFreq},
        {"lbEqBw", "Q", "isEqBw", "cvdEqBw", 100, 5, 0, "0.4",
         &ChannelPageControls::lbEqBw, &ChannelPageControls::isEqBw, &ChannelPageControls::cvdEqBw},
        {"lbEqGain", "Gain", "isEqGain", "cvdEqGain", 240, 3, 120, "+0.0dB",
         &ChannelPageControls::lbEqGain, &ChannelPageControls::isEqGain, &ChannelPageControls::cvdEqGain},
    };
    int x = 6;
    for (const Column& c : columns) {
        auto* label = page.*c.labelControl = MakeLabel(group, QLatin1String(c.label) + s,
                                                       QString::fromUtf8(c.caption), {x, 26, 54, 16}, channel);
        label->setAlignment(Qt::AlignCenter);
        page.*c.barControl = MakeTrackBar(group, QLatin1String(c.bar) + s, {x + 13, 44, 28, 196}, 0, c.max,
                                          c.pageSize, c.position, channel);
        page.*c.editControl = MakeValueEdit(group, QLatin1String(c.edit) + s, {x, 244, 54, 24},
                                            QString::fromUtf8(c.text), true, channel);
        // The columns sit 57 apart, at x = 6, 63 and 120.
        x += 57;
    }
}

void BuildBandTable(QWidget& parent, ChannelPageControls& page)
{
    const int channel = page.channel;
    const QString s = Suffix(channel);
    const bool input = IsInput(channel);
    // The row count also sets how many rzbEq band buttons are made, so a band button exists only
    // for a row the table shows.
    const int rows = input ? 8 : 9;
    const int left = 320;
    // Column centres of the table's rows, in the heading's coordinates (see the table layout:
    // number labels at 12, edits 93 wide at 40, 141, 242, type list 101 wide at 343, bypass
    // 79 wide at 450; the heading starts where the clipped table does).
    const QList<int> centres = {22 + TableLeft, 86 + TableLeft, 187 + TableLeft,
                                288 + TableLeft, 393 + TableLeft, 489 + TableLeft};
    auto* heading = page.lbEq = new ColumnHeading(centres, &parent);
    heading->setObjectName("lbEq" + s);
    heading->setGeometry(left, 6, VisibleTableWidth, 18);
    heading->setText(QStringLiteral(" PEQ       Frequency              Q                    Gain"
                                    "                 Type                Bypass"));
    SetRole(heading, "columnHeading");

    auto* panel = new Panel(&parent);
    const int tableTop = input ? InputTableTop : OutputTableTop;
    // The panel height is capped at 250. An input gives min(250, 270 - 14 - 1) = 250, and an
    // output gives 270 - 20 - 1 = 249, so the table's bottom border is clipped too.
    panel->setGeometry(left, 26, VisibleTableWidth, std::min(250, TableHeight + tableTop - 1));
    SetRole(panel, "tablePanel");
    QWidget* table = page.peqPeq = MakeBandTable(panel, "peqPeq" + s,
                                                 {TableLeft, tableTop, TableWidth, TableHeight},
                                                 channel, rows);
    // Rows are 29 high for the 8 input bands and 26 for the 9 output bands.
    const int rowHeight = input ? 29 : 26;
    for (int band = 0; band < rows; ++band) {
        // The buttons are children of the table, so top is in table coordinates. An input's band 0
        // sits at 23 + 0 + 1 = 24 and band 7 at 23 + 203 + 1 = 227; an output's band 8 sits at 23
        // + 208 + 1 = 232.
        const int top = NumberLabelTop + rowHeight * band + 1;
        page.rzbEq[std::size_t(band)] =
            MakeBitmapButton(table, QStringLiteral("rzbEq%1").arg(band + 1) + s,
                             QString::number(band + 1), {11, top, 24, 18}, band, channel + 1, false,
                             "band");
    }
}

void BuildCrossover(QWidget& parent, int channel, bool lowCut, CrossoverControls& filter)
{
    const QString s = Suffix(channel);
    const QString stem = lowCut ? QStringLiteral("LowCut") : QStringLiteral("HighCut");
    // Each filter in its own box: both bypass buttons use group 1, like the polarity button.
    auto* group = new GroupBox(&parent);
    // The high-pass box is at x 850 and 108 wide; the low-pass box is at 961 and 107 wide, to the
    // right of it.
    group->setGeometry(lowCut ? 850 : 961, 4, lowCut ? 108 : 107, 274);
    SetRole(group, "section");
    filter.lbFreq = MakeLabel(group, "lb" + stem + "Freq" + s,
                              lowCut ? QStringLiteral("HighPass") : QStringLiteral("LowPass"),
                              {6, 4, 96, 18}, channel, "sectionTitle");
    // The frequency bar uses the same 0 to 300 range and page step as the band panel's. The
    // high-pass starts at 0, shown as 19.7Hz, and the low-pass at 300, shown as 20.16KHz.
    filter.isFreq = MakeTrackBar(group, "is" + stem + "Freq" + s, {6, 26, 28, 214}, 0, 300, 15,
                                 lowCut ? 0 : 300, channel);
    filter.lbSlop = MakeLabel(group, "lb" + stem + "Slop" + s, QStringLiteral("Slope"), {38, 26, 64, 16}, channel);
    filter.rzcSlop = MakeDropDownList(group, "rzc" + stem + "Slop" + s, {38, 44, 64, 24}, SlopeNames(),
                                      DefaultSlopeItem, channel);
    filter.rzbBypass = MakeBitmapButton(group, "rzb" + stem + "Bypass" + s, QStringLiteral("Bypass"),
                                        {38, 80, 64, 26}, channel, 1, true, "bypass");
    filter.cvdFreq = MakeValueEdit(group, "cvd" + stem + "Freq" + s, {6, 244, 96, 24},
                                   lowCut ? QStringLiteral("19.7Hz") : QStringLiteral("20.16KHz"), true, channel);
}

}  // namespace

ChannelPageControls BuildChannelPage(QWidget& fftBox, QWidget& paramBox, int channel)
{
    ChannelPageControls page;
    // The return here comes before channel is set, so the caller gets a page whose channel field
    // does not name the requested channel.
    if (channel < 0 || channel > 8) return page;
    page.channel = channel;
    // The strip goes into fftBox; the five sections go into paramBox, left to right in the order
    // their x positions give.
    BuildCurveStrip(fftBox, page);
    BuildGainSection(paramBox, page);
    BuildBandPanel(paramBox, page);
    BuildBandTable(paramBox, page);
    BuildCrossover(paramBox, channel, true, page.lowCut);
    BuildCrossover(paramBox, channel, false, page.highCut);
    return page;
}

}  // namespace kt58::pages
