/*
 * Builds the Delay page into two boxes and collects the widget pointers in DelayPageControls. The
 * upper box holds two panels of delay rows, three for inputs and six for outputs, each with a
 * name, a dash line, a knob image and a time caption. The lower box holds a column per channel
 * with a vertical track bar and a value edit, plus a group of three unit buttons. Both halves fill
 * the same rows entry of each channel, by channel index 0..8, with the outputs at 3..8.
 */
#include "editors/pages/PageBuilders.h"

#include "editors/pages/DelayLineLabel.h"
#include "editors/pages/PageKit.h"
#include "editors/pages/Pictures.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Tag.h"


namespace kt58::pages {

namespace {

using namespace kit;

constexpr int DelayMax = 65280;  // samples at 96 kHz: 680 ms
constexpr int KnobSize = 30;
constexpr int LineStart = 40;    // knob Left at delay 0
constexpr int LineWidth = 475;

// lineLeft, lineTop and lineHeight place the dash line, while knobTop and nameTop place the knob
// and the name. The knob always starts at LineStart, and the time caption sits just right of it, a
// quarter knob lower.
void BuildDelayRow(QWidget& panel, int channel, int lineLeft, int lineTop, int lineHeight,
                   int knobTop, int nameTop, DelayRowControls& row)
{
    const QString s = Suffix(channel);
    row.lbDelayShow = MakeLabel(&panel, "lbDelayShow" + s, s, {4, nameTop, 36, 18}, channel, "rowName");
    auto* line = row.lbDelayLine = new DelayLineLabel(&panel);
    line->setObjectName("lbDelayLine" + s);
    line->setGeometry(lineLeft, lineTop, LineWidth, lineHeight);
    SetTag(line, channel);
    SetRole(line, "delayLine");
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The knob is created after the line, so it stacks above it.
    auto* knob = row.imDelay = MakeImage(&panel, "imDelay" + s, {LineStart, knobTop, KnobSize, KnobSize});
    knob->setPicture(pictures::DelayKnob(KnobSize));
    knob->setAttribute(Qt::WA_TransparentForMouseEvents);  // the line label takes the drag
    row.lbFftDelayTime = MakeLabel(&panel, "lbFftDelayTime" + s, QStringLiteral("0.00ms"),
                                   {LineStart + KnobSize, knobTop + KnobSize / 4, 90, 16}, channel, "delayTime");
    // The time caption overlaps the line label, so presses on it fall through to what lies
    // beneath, such as the line.
    row.lbFftDelayTime->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The time caption was created after the knob, so raise is needed to keep the knob above it
    // too.
    knob->raise();
}

void BuildDelayLines(QWidget& box, DelayPageControls& page)
{
    page.lbFftDelayIn = MakeLabel(&box, QStringLiteral("lbFftDelayIn"), QStringLiteral("Input Delay"),
                                  {16, 6, 520, 20}, 0, "pageTitle");
    auto* inputs = page.plFftDelayIn =
        MakePanel(&box, QStringLiteral("plFftDelayIn"), {16, 30, 520, 234}, "delayPanel");
    // Input rows are 64 pixels apart. For row i the line top is 64i+28, the knob is 10 pixels
    // lower and the name 16 pixels lower. For i = 2 that gives 156, 166 and 172.
    for (int i = 0; i <= 2; ++i)
        BuildDelayRow(*inputs, i, LineStart, 64 * i + 28, 49, 64 * i + 38, 64 * i + 44, page.rows[std::size_t(i)]);

    page.lbFftDelayOut = MakeLabel(&box, QStringLiteral("lbFftDelayOut"), QStringLiteral("Output Delay"),
                                   {560, 6, 520, 20}, 0, "pageTitle");
    auto* outputs = page.plFftDelayOut =
        MakePanel(&box, QStringLiteral("plFftDelayOut"), {560, 30, 520, 234}, "delayPanel");
    // Output rows are 36 pixels apart, with lines starting at 46 and 29 pixels high, and the knob
    // top equal to the line top. Output k fills rows[k + 3].
    for (int k = 0; k <= 5; ++k)
        BuildDelayRow(*outputs, k + 3, 46, 36 * k + 8, 29, 36 * k + 8, 36 * k + 14, page.rows[std::size_t(k + 3)]);
}

void BuildDelayColumn(QWidget& parent, int channel, int left, DelayRowControls& row)
{
    const QString s = Suffix(channel);
    auto* title = MakeText(&parent, s, {left, 30, 84, 18}, "channelTitle");
    title->setAlignment(Qt::AlignCenter);
    // The bar is 28 wide and starts 28 pixels into the 84-pixel column, so it is centred. Its
    // range is 0..DelayMax samples.
    row.isDelay = MakeTrackBar(&parent, "isDelay" + s, {left + 28, 52, 28, 186}, 0, DelayMax, 6, 0, channel);
    row.cvdDelay = MakeValueEdit(&parent, "cvdDelay" + s, {left, 244, 84, 24}, QStringLiteral("0.00ms"),
                                 false, channel);
}

void BuildDelayControls(QWidget& box, DelayPageControls& page)
{
    auto* inputs = new GroupBox(&box);
    // The width is three 92-pixel columns plus 12 pixels, which is 288.
    inputs->setGeometry(6, 4, 3 * 92 + 12, 274);
    SetRole(inputs, "section");
    page.lbDelayInput = MakeLabel(inputs, QStringLiteral("lbDelayInput"), QStringLiteral("Input"),
                                  {8, 4, 200, 20}, 0, "pageTitle");
    for (int i = 0; i <= 2; ++i) BuildDelayColumn(*inputs, i, 8 + 92 * i, page.rows[std::size_t(i)]);

    auto* outputs = new GroupBox(&box);
    // The output group starts 8 pixels after the input group's right side: 6 + 288 + 8 = 302. Its
    // width is 6*92 + 12 = 564.
    outputs->setGeometry(6 + 3 * 92 + 12 + 8, 4, 6 * 92 + 12, 274);
    SetRole(outputs, "section");
    page.lbDelayOutput = MakeLabel(outputs, QStringLiteral("lbDelayOutput"), QStringLiteral("Output"),
                                   {8, 4, 200, 20}, 0, "pageTitle");
    for (int k = 0; k <= 5; ++k) BuildDelayColumn(*outputs, k + 3, 8 + 92 * k, page.rows[std::size_t(k + 3)]);

    // QRect::right() is left + width - 1, so unitLeft is 302 + 564 - 1 + 8 = 873, and the unit
    // group is 1070 - 6 - 873 = 191 wide.
    const int unitLeft = outputs->geometry().right() + 8;
    auto* units = page.rzgUint = MakeGroupBox(&box, QStringLiteral("rzgUint"), QString(),
                                              {unitLeft, 4, 1070 - 6 - unitLeft, 274}, "section");
    page.lbDelayUnit = MakeLabel(units, QStringLiteral("lbDelayUnit"), QStringLiteral("Unit"),
                                 {8, 4, 120, 20}, 0, "pageTitle");
    const char* captions[] = {"ms", "m", "ft"};
    for (int unit = 0; unit <= 2; ++unit) {
        // Each button's Tag is its index, 0 for ms, 1 for m and 2 for ft. The buttons are 56
        // pixels apart from y 56 and as wide as the group less 24.
        auto* button = page.rzbUnit[std::size_t(unit)] =
            MakeBitmapButton(units, QStringLiteral("rzbUnit%1").arg(unit), QString::fromLatin1(captions[unit]),
                             {12, 56 + 56 * unit, units->width() - 24, 40}, unit, 1, false, "unit");
        // Only the ms button starts pressed.
        button->setDown(unit == 0);
    }
}

}  // namespace

DelayPageControls BuildDelayPage(QWidget& fftBox, QWidget& paramBox)
{
    DelayPageControls page;
    // Both builders fill the same page.rows entries, one per channel, each setting different
    // members.
    BuildDelayLines(fftBox, page);
    BuildDelayControls(paramBox, page);
    return page;
}

}  // namespace kt58::pages
