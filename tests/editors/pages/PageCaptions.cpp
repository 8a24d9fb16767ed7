/*
 * Puts translated captions onto named page controls, the way the window's language pass does.
 * ApplyPageCaptions builds each control name from a fixed table, looks the widget up through the
 * host, and hands it to SetCaption. SetCaption picks the caption setter from the widget's runtime
 * type. Some names exist once; others are stems repeated for all nine channels with the channel
 * suffix. A few name labels get a fixed channel prefix before the translated block name.
 */
#include "PageCaptions.h"

#include "PageControlList.h"
#include "PageHost.h"

#include "ui/main/Translator.h"

#include "platform/BitmapButton.h"
#include "platform/Label.h"

#include <QAbstractButton>

namespace kt58::test {

namespace {

// Looks the widget up by name and tries three setters in turn. BitmapButton is tested before the
// generic QAbstractButton case, so a widget that is both gets setCaption rather than setText. A
// widget matching none of the three casts is left unchanged.
void SetCaption(PageHost& host, const QString& name, const QString& caption)
{
    QWidget* widget = host.find(name);
    if (auto* label = qobject_cast<Label*>(widget))
        label->setText(caption);
    else if (auto* bitmap = qobject_cast<BitmapButton*>(widget))
        bitmap->setCaption(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
}

}  // namespace

void ApplyPageCaptions(PageHost& host, const Translator& translator)
{
    // Each table entry pairs a control name with a translation key; this turns the key into the
    // current language's text.
    auto text = [&](const char* key) { return translator.Translate(QString::fromLatin1(key)); };
    // Controls that appear only once, on the Gain, Delay and FFT views. Some keys are shared, such
    // as SID_IN for both lbGainInput and lbDelayInput.
    const std::pair<const char*, const char*> singles[] = {
        {"lbGainInput", "SID_IN"},        {"lbGainOutput", "SID_OUT"},
        {"lbDelayInput", "SID_IN"},       {"lbDelayOutput", "SID_OUT"},
        {"lbDelayUnit", "SID_DELAY_UNIT"}, {"lbFftDelayIn", "SID_IN_DELAY"},
        {"lbFftDelayOut", "SID_OUT_DELAY"}, {"rzbUnit0", "SID_UNIT_MS"},
        {"rzbUnit1", "SID_UNIT_M"},       {"rzbUnit2", "SID_UNIT_FT"},
        {"lbFftGainIn", "SID_IN"},        {"lbFftGainOut", "SID_OUT"}};
    for (auto [name, key] : singles) SetCaption(host, QLatin1String(name), text(key));

    const std::pair<const char*, const char*> perChannel[] = {
        {"rzbMuteBackup", "SID_MUTE"},      {"rzbPhaseBackup", "SID_PHASE_OFF"},
        {"lbFftParam", "SID_PARAM_KEY"},    {"lbGain", "SID_GAIN"},
        {"rzbMute", "SID_MUTE"},            {"rzbPhase", "SID_PHASE_OFF"},
        {"lbEqParam", "SID_EQ_PARAM"},      {"lbEqFreq", "SID_EQ_FREQ"},
        {"lbEqBw", "SID_EQ_BW"},            {"lbEqGain", "SID_EQ_GAIN"},
        {"lbEq", "SID_EQ_PARAM_TITLE"},     {"lbLowCutFreq", "SID_HPF"},
        {"lbLowCutSlop", "SID_HLP_SLOP"},   {"rzbLowCutBypass", "SID_HLP_BYPASS"},
        {"lbHighCutFreq", "SID_LPF"},       {"lbHighCutSlop", "SID_HLP_SLOP"},
        {"rzbHighCutBypass", "SID_HLP_BYPASS"}, {"lbGateThreshold", "SID_COMP_THRESHOLD"},
        {"lbGateAttack", "SID_COMP_ATTACK"}, {"lbGateRelease", "SID_COMP_RELEASE"},
        {"lbGateHold", "SID_GATE_HOLD"},    {"vrbEqShowAll", "SID_SHOW_ALL_EQ"},
        {"vrbEqReset", "SID_RESET_EQ"},     {"vrbEqBypass", "SID_BYPASS_EQ"},
        {"vrbEqResetGeq", "SID_RESET_EQ"},  {"vrbEqBypassGeq", "SID_BYPASS_EQ"},
        {"lbCompRatio", "SID_COMP_RATIO"},  {"lbCompThreshold", "SID_COMP_THRESHOLD"},
        {"lbCompAttack", "SID_COMP_ATTACK"}, {"lbCompRelease", "SID_COMP_RELEASE"},
        {"lbCompKnee", "SID_COMP_KNEE"},    {"lbLimitThreshold", "SID_COMP_THRESHOLD"},
        {"lbLimitAttack", "SID_COMP_ATTACK"}, {"lbLimitRelease", "SID_COMP_RELEASE"},
        {"lbLimitKnee", "SID_COMP_KNEE"}};
    // Every stem is tried for all nine channels, for example lbGainInA for channel 0 and
    // lbCompRatioOut3 for channel 5. This includes stems such as the compressor and limiter ones
    // that only output pages use.
    for (int channel = 0; channel <= 8; ++channel)
        for (auto [stem, key] : perChannel)
            SetCaption(host, QLatin1String(stem) + ChannelSuffix(channel), text(key));

    // These headers name one fixed channel followed by the translated block name, for example "In
    // A  " followed by the SID_GATE text.
    SetCaption(host, QStringLiteral("lbGateName"), "In A  " + text("SID_GATE"));
    SetCaption(host, QStringLiteral("lbCompName"), "Out 1  " + text("SID_COMP"));
    SetCaption(host, QStringLiteral("lbLimitName"), "Out 1  " + text("SID_LIMIT"));
}

}  // namespace kt58::test
