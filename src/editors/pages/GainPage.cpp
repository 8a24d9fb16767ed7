/*
 * Builds the Gain page's widgets into the two boxes the caller passes in. The upper box gets a
 * title, a strip of overlay power buttons and a response view for the three inputs, and the same
 * set for the six outputs. The lower box gets one channel strip per channel: three in an input
 * group on the left and six in an output group aligned to the right edge of ParamBoxSize.
 * BuildGainPage fills a single GainPageControls, first through BuildViews and then through
 * BuildChannelStrips, and returns it. Channel indexes 0..2 are inputs and 3..8 are outputs, in
 * both vrbShow and strips.
 */
#include "editors/pages/PageBuilders.h"

#include "editors/pages/PageGeometry.h"
#include "editors/pages/PageKit.h"

#include "platform/GroupBox.h"
#include "platform/Label.h"

namespace kt58::pages {

namespace {

using namespace kit;

// Width of each channel strip's group. Strip n starts at 8 + n * (108 + 6), so the three input
// strips start at x 8, 122 and 236.
constexpr int ChannelBoxWidth = 108;
constexpr int ChannelBoxGap = 6;

// Overlay buttons sit on a 62-pixel pitch and are 58 wide, so the input strip is 3 * 62 = 186
// pixels wide and the output strip 6 * 62 = 372.
void BuildViews(QWidget& box, GainPageControls& page)
{
    page.lbFftGainIn = MakeLabel(&box, QStringLiteral("lbFftGainIn"), QStringLiteral("Input"), {64, 2, 180, 24}, 0,
              "pageTitle");
    auto* inputs = page.rzgFftShowChIn = MakeGroupBox(&box, QStringLiteral("rzgFftShowChIn"), QString(),
                                                      {260, 2, 3 * 62, 24}, "strip");
    for (int channel = 0; channel <= 2; ++channel) {
        // Only the first button of each strip gets true as the last argument (channel 0 here,
        // channel 3 for outputs).
        page.vrbShow[std::size_t(channel)] = MakePowerButton(inputs, "vrbShow" + ChannelMark(channel) + "Gain", Suffix(channel),
                        {channel * 62, 0, 58, 24}, channel, channel == 0);
    }
    page.lbFftGainOut = MakeLabel(&box, QStringLiteral("lbFftGainOut"), QStringLiteral("Output"), {600, 2, 110, 24}, 0,
              "pageTitle");
    auto* outputs = page.rzgFftShowChOut = MakeGroupBox(&box, QStringLiteral("rzgFftShowChOut"), QString(),
                                                        {720, 2, 6 * 62, 24}, "strip");
    for (int channel = 3; channel <= 8; ++channel) {
        // Output buttons are placed relative to their own strip: channel 3 sits at x 0 and channel
        // 8 at 5 * 62 = 310.
        page.vrbShow[std::size_t(channel)] = MakePowerButton(outputs, "vrbShow" + ChannelMark(channel) + "Gain", Suffix(channel),
                        {(channel - 3) * 62, 0, 58, 24}, channel, channel == 3);
    }
    // Both views carry Tag 0: their mouse handlers act on InA.
    page.fftDrawGainIn = MakeResponseView(&box, QStringLiteral("fftDrawGainIn"), {14, 28, 530, 255}, 0);
    page.fftDrawGainOut = MakeResponseView(&box, QStringLiteral("fftDrawGainOut"), {550, 28, 530, 255}, 0);
}

// Places one strip at x = left inside parent, 244 pixels tall. Every control in it carries the
// channel index.
void BuildChannelStrip(QWidget& parent, int channel, int left, GainStripControls& strip)
{
    const QString s = Suffix(channel);
    auto* group = strip.rzgGainBackup = MakeGroupBox(&parent, "rzgGainBackup" + s, QString(),
                               {left, 24, ChannelBoxWidth, 244}, "section");
    auto* title = MakeText(group, s, {4, 3, ChannelBoxWidth - 8, 18}, "channelTitle");
    title->setAlignment(Qt::AlignCenter);
    const bool input = IsInput(channel);
    strip.isGainBackup = MakeTrackBar(group, "isGainBackup" + s, {28, 24, 28, 122}, -280, 120, 6, 0, channel);
    if (input) {
        strip.pbLevelBackup = MakeLevelMeter(group, "pbLevelBackup" + s, {62, 24, 14, 122}, MeterKind::Input);
    } else {
        // Outputs split the input meter's 122-pixel column. A lamp takes y 24..35 and the level
        // meter runs from 36 to 146, so both kinds of meter end at 24 + 122 = 146.
        strip.pbLimitBackup = MakeLevelMeter(group, "pbLimitBackup" + s, {62, 24, 14, 11}, MeterKind::Lamp);
        strip.pbLevelBackup = MakeLevelMeter(group, "pbLevelBackup" + s, {62, 36, 14, 110}, MeterKind::Output);
    }
    // The field and both buttons are inset 8 pixels on each side: 108 - 16 = 92 wide.
    const int w = ChannelBoxWidth - 16;
    strip.cvdGainBackup = MakeValueEdit(group, "cvdGainBackup" + s, {8, 152, w, 24},
                                        QStringLiteral("+0.0dB"), true, channel);
    strip.rzbMuteBackup = MakeBitmapButton(group, "rzbMuteBackup" + s, QStringLiteral("Mute"),
                                           {8, 182, w, 24}, channel, 2, true, "mute");
    strip.rzbPhaseBackup = MakeBitmapButton(group, "rzbPhaseBackup" + s, QStringLiteral("Normal"),
                                            {8, 212, w, 24}, channel, 3, true, "phase");
}

void BuildChannelStrips(QWidget& box, GainPageControls& page)
{
    // Strips plus gaps plus an 8-pixel margin each side: 3 * 108 + 2 * 6 + 16 = 352.
    const int inputWidth = 3 * ChannelBoxWidth + 2 * ChannelBoxGap + 16;
    auto* inputs = page.rzgGainInput = MakeGroupBox(&box, QStringLiteral("rzgGainInput"), QString(),
                                                    {6, 4, inputWidth, 274}, "stack");
    page.lbGainInput = MakeLabel(inputs, QStringLiteral("lbGainInput"), QStringLiteral("Input"),
                                 {8, 2, 200, 20}, 0, "pageTitle");
    for (int channel = 0; channel <= 2; ++channel)
        BuildChannelStrip(*inputs, channel, 8 + channel * (ChannelBoxWidth + ChannelBoxGap),
                          page.strips[std::size_t(channel)]);

    // Likewise 6 * 108 + 5 * 6 + 16 = 694. The group's x of ParamBoxSize.width() - 694 - 6 leaves
    // a 6-pixel margin at the right, matching the input group's left margin of 6.
    const int outputWidth = 6 * ChannelBoxWidth + 5 * ChannelBoxGap + 16;
    auto* outputs = page.rzgGainOutput =
        MakeGroupBox(&box, QStringLiteral("rzgGainOutput"), QString(),
                     {ParamBoxSize.width() - outputWidth - 6, 4, outputWidth, 274}, "stack");
    page.lbGainOutput = MakeLabel(outputs, QStringLiteral("lbGainOutput"), QStringLiteral("Output"),
                                  {8, 2, 200, 20}, 0, "pageTitle");
    for (int channel = 3; channel <= 8; ++channel)
        BuildChannelStrip(*outputs, channel, 8 + (channel - 3) * (ChannelBoxWidth + ChannelBoxGap),
                          page.strips[std::size_t(channel)]);
}

}  // namespace

// The two builders write disjoint members of the same value, one into each box, and the returned
// struct holds only widget pointers.
GainPageControls BuildGainPage(QWidget& fftBox, QWidget& paramBox)
{
    GainPageControls page;
    BuildViews(fftBox, page);
    BuildChannelStrips(paramBox, page);
    return page;
}

}  // namespace kt58::pages
