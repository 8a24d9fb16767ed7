/*
 * Builds the gain page in two halves. The view box gets Input and Output captions, a show button
 * per channel and two response views. The parameter box gets one strip per channel: three inputs
 * on the left and six outputs on the right. Object names join a stem with the channel's suffix,
 * and every position is a design-size value.
 */
#include "ui/main/pages/PageBuilders.h"

#include "ui/main/pages/PageGeometry.h"
#include "ui/main/pages/PageKit.h"

#include "platform/GroupBox.h"
#include "platform/Label.h"

namespace kt58::pages {

namespace {

using namespace kit;

constexpr int ChannelBoxWidth = 108;
constexpr int ChannelBoxGap = 6;

void BuildViews(QWidget& box)
{
    MakeLabel(&box, QStringLiteral("lbFftGainIn"), QStringLiteral("Input"), {64, 2, 180, 24}, 0,
              "pageTitle");
    auto* inputs = MakeGroupBox(&box, QStringLiteral("rzgFftShowChIn"), QString(),
                                {260, 2, 3 * 62, 24}, "strip");
    // Buttons are 62 pixels apart in a strip 3*62 wide. The last argument is true only for the
    // first button of each group.
    for (int channel = 0; channel <= 2; ++channel) {
        MakePowerButton(inputs, "vrbShow" + ChannelMark(channel) + "Gain", Suffix(channel),
                        {channel * 62, 0, 58, 24}, channel, channel == 0);
    }
    MakeLabel(&box, QStringLiteral("lbFftGainOut"), QStringLiteral("Output"), {600, 2, 110, 24}, 0,
              "pageTitle");
    auto* outputs = MakeGroupBox(&box, QStringLiteral("rzgFftShowChOut"), QString(),
                                 {720, 2, 6 * 62, 24}, "strip");
    // Output channels 3 to 8 start again at x = 0 inside their own strip.
    for (int channel = 3; channel <= 8; ++channel) {
        MakePowerButton(outputs, "vrbShow" + ChannelMark(channel) + "Gain", Suffix(channel),
                        {(channel - 3) * 62, 0, 58, 24}, channel, channel == 3);
    }
    // Both views carry Tag 0: their mouse handlers act on InA.
    MakeResponseView(&box, QStringLiteral("fftDrawGainIn"), {14, 28, 530, 255}, 0);
    MakeResponseView(&box, QStringLiteral("fftDrawGainOut"), {550, 28, 530, 255}, 0);
}

void BuildChannelStrip(QWidget& parent, int channel, int left)
{
    const QString s = Suffix(channel);
    auto* group = MakeGroupBox(&parent, "rzgGainBackup" + s, QString(),
                               {left, 24, ChannelBoxWidth, 244}, "section");
    auto* title = MakeText(group, s, {4, 3, ChannelBoxWidth - 8, 18}, "channelTitle");
    title->setAlignment(Qt::AlignCenter);
    const bool input = IsInput(channel);
    MakeTrackBar(group, "isGainBackup" + s, {28, 24, 28, 122}, -280, 120, 6, 0, channel);
    // An input strip has one 122-pixel meter. An output strip splits the same column into an
    // 11-pixel lamp at y 24 and a 110-pixel meter at y 36, which also ends at 146.
    if (input) {
        MakeLevelMeter(group, "pbLevelBackup" + s, {62, 24, 14, 122}, MeterKind::Input);
    } else {
        MakeLevelMeter(group, "pbLimitBackup" + s, {62, 24, 14, 11}, MeterKind::Lamp);
        MakeLevelMeter(group, "pbLevelBackup" + s, {62, 36, 14, 110}, MeterKind::Output);
    }
    // w = 92, which leaves an 8-pixel margin on each side of the 108-pixel strip.
    const int w = ChannelBoxWidth - 16;
    MakeValueEdit(group, "cvdGainBackup" + s, {8, 152, w, 24}, QStringLiteral("+0.0dB"), true,
                  channel);
    MakeBitmapButton(group, "rzbMuteBackup" + s, QStringLiteral("Mute"), {8, 182, w, 24}, channel,
                     2, true, "mute");
    MakeBitmapButton(group, "rzbPhaseBackup" + s, QStringLiteral("Normal"), {8, 212, w, 24},
                     channel, 3, true, "phase");
}

void BuildChannelStrips(QWidget& box)
{
    // inputWidth = 3*108 + 2*6 + 16 = 352. The strips start at 8, 122 and 236, so the last one
    // ends at 344 and leaves 8 pixels on the right.
    const int inputWidth = 3 * ChannelBoxWidth + 2 * ChannelBoxGap + 16;
    auto* inputs = MakeGroupBox(&box, QStringLiteral("rzgGainInput"), QString(),
                                {6, 4, inputWidth, 274}, "stack");
    MakeLabel(inputs, QStringLiteral("lbGainInput"), QStringLiteral("Input"), {8, 2, 200, 20}, 0,
              "pageTitle");
    for (int channel = 0; channel <= 2; ++channel)
        BuildChannelStrip(*inputs, channel, 8 + channel * (ChannelBoxWidth + ChannelBoxGap));

    // outputWidth = 6*108 + 5*6 + 16 = 694. The box is placed flush right with a 6-pixel margin
    // inside the parameter box.
    const int outputWidth = 6 * ChannelBoxWidth + 5 * ChannelBoxGap + 16;
    auto* outputs = MakeGroupBox(&box, QStringLiteral("rzgGainOutput"), QString(),
                                 {ParamBoxSize.width() - outputWidth - 6, 4, outputWidth, 274}, "stack");
    MakeLabel(outputs, QStringLiteral("lbGainOutput"), QStringLiteral("Output"), {8, 2, 200, 20}, 0,
              "pageTitle");
    for (int channel = 3; channel <= 8; ++channel)
        BuildChannelStrip(*outputs, channel, 8 + (channel - 3) * (ChannelBoxWidth + ChannelBoxGap));
}

}  // namespace

void BuildGainPage(QWidget& fftBox, QWidget& paramBox)
{
    BuildViews(fftBox);
    BuildChannelStrips(paramBox);
}

}  // namespace kt58::pages
