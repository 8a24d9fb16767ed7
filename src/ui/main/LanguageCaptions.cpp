// Captions of the main window in the current language, and the language menu.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "controls/TMyPEQType8.h"
#include "editors/Editors.h"
#include "editors/pages/ColumnHeading.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"
#include "platform/Tag.h"
#include "session/DeviceSession.h"
#include "ui/main/QtTexts.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace kt58 {

namespace {

// Writes a caption into any of the window's control kinds: those with a "caption" property
// (labels, bitmap buttons, group boxes) or a "text" one (buttons, menu items).
void SetCaption(QObject* control, const QString& text)
{
    // The "caption" property is checked first, so a control that has one gets its caption set
    // there even if it is also an action or menu. Actions and menus have no such property and take
    // setText and setTitle. Anything else falls back to the "text" property.
    if (control->metaObject()->indexOfProperty("caption") >= 0) control->setProperty("caption", text);
    else if (auto* action = qobject_cast<QAction*>(control)) action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control)) menu->setTitle(text);
    else control->setProperty("text", text);
}

// A control and the key of its caption.
using Caption = std::pair<QObject*, const char*>;

}  // namespace

void TfmMain::ApplyLanguage()
{
    // The key is turned into a QString as Latin-1 and translated again on each call, so the table
    // in force at call time supplies the text.
    auto caption = [this](QObject* control, const char* key) { SetCaption(control, Translate(QString::fromLatin1(key))); };
    // Polarity buttons show what they are set to.
    auto phase = [this](BitmapButton* button) {
        // The caption follows the button's down state at the moment of this call. A later change
        // of state is not reflected until the language is applied again.
        SetCaption(button, Translate(button->isDown() ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF")));
    };

    // With no session the window counts as disconnected. That chooses the Connect item caption and
    // the Offline page-bar caption.
    const bool connected = session && session->IsConnected();
    const MainMenuControls& m = frame.menu;
    // The connected item names the action it will take: Disconnect while connected, Connect
    // otherwise.
    const Caption menu[] = {
        {m.file, "SID_FILE"}, {m.open, "SID_OPEN"}, {m.save, "SID_SAVE"}, {m.upload, "SID_UPLOAD"},
        {m.download, "SID_DOWNLOAD"}, {m.factoryDefault, "SID_RETRUN_FACTORY"}, {m.exit, "SID_EXIT"},
        {m.blockDiagram, "SID_BLOCK"}, {m.connected, connected ? "SID_DISCONNECT" : "SID_CONNECT"},
        {m.connect, "SID_CONNECT"}, {m.connectHelp, "SID_CONNECT_HELP"}, {m.lock, "SID_LOCK"},
        {m.lockSetup, "SID_LOCK_SETUP"}, {m.settingId, "SID_SET_ID"}, {m.networkSetup, "SID_SET_NETWORK"},
        {m.testTone, "SID_TEST_TONE"}, {m.link, "SID_LINK"}, {m.copy, "SID_COPY"}, {m.chNameList, "SID_CH_NAME_LIST"},
        {m.languageSel, "SID_LANGUAGE"}, {m.chineseSimplified, "SID_CHINESE_SIMPLIFIED"},
        {m.chineseTraditional, "SID_CHINESE_TRODITIONAL"}, {m.english, "SID_ENGLISH"}, {m.help, "SID_HELP"},
        {m.rs232Code, "SID_RS232_CODE"}, {m.about, "SID_ABOUT"}};
    for (const auto& [control, key] : menu) caption(control, key);

    // The page bar's link button shows the current state, not an action.
    caption(frame.pageBar.rzbMenuLink, connected ? "SID_ONLINE" : "SID_OFFLINE");
    const pages::PresetBarControls& preset = frame.presetBar;
    for (const auto& [control, key] : {Caption{preset.lPreset, "SID_PRESET"}, Caption{preset.lAddress, "SID_ADDRESS"},
                                       Caption{preset.bStore, "SID_BT_STORE"}, Caption{preset.bRecall, "SID_BT_RECALL"}})
        caption(control, key);

    const pages::PageAreaControls& p = frame.pages;
    // Every gain strip's backup mute button gets the caption first; its polarity button is handled
    // in the next loop.
    for (const pages::GainStripControls& strip : p.gain.strips) caption(strip.rzbMuteBackup, "SID_MUTE");
    for (const pages::GainStripControls& strip : p.gain.strips) phase(strip.rzbPhaseBackup);

    // The delay page's three unit buttons are indexed 0 to 2 for ms, m and ft.
    const Caption single[] = {
        {p.gain.lbGainInput, "SID_IN"}, {p.gain.lbGainOutput, "SID_OUT"}, {p.delay.lbDelayInput, "SID_IN"},
        {p.delay.lbDelayOutput, "SID_OUT"}, {p.delay.lbDelayUnit, "SID_DELAY_UNIT"},
        {p.delay.lbFftDelayIn, "SID_IN_DELAY"}, {p.delay.lbFftDelayOut, "SID_OUT_DELAY"},
        {p.delay.rzbUnit[0], "SID_UNIT_MS"}, {p.delay.rzbUnit[1], "SID_UNIT_M"}, {p.delay.rzbUnit[2], "SID_UNIT_FT"},
        {p.gain.lbFftGainIn, "SID_IN"}, {p.gain.lbFftGainOut, "SID_OUT"}};
    for (const auto& [control, key] : single) caption(control, key);

    // The channel pages, inputs first, in the order of their controls.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const auto c = std::size_t(ch);
        // Channel pages are indexed by channel number, inputs first. The gate, GEQ, comp and limit
        // tables below use the same index c.
        const pages::ChannelPageControls& page = p.channels[c];
        caption(page.lbFftParam, "SID_PARAM_KEY");
        caption(page.lbGain, "SID_GAIN");
        caption(page.rzbMute, "SID_MUTE");
        phase(page.rzbPhase);
        const Caption rows[] = {
            {page.lbEqParam, "SID_EQ_PARAM"}, {page.lbEqFreq, "SID_EQ_FREQ"}, {page.lbEqBw, "SID_EQ_BW"},
            {page.lbEqGain, "SID_EQ_GAIN"}, {page.lbEq, "SID_EQ_PARAM_TITLE"}, {page.lowCut.lbFreq, "SID_HPF"},
            {page.lowCut.lbSlop, "SID_HLP_SLOP"}, {page.lowCut.rzbBypass, "SID_HLP_BYPASS"},
            {page.highCut.lbFreq, "SID_LPF"}, {page.highCut.lbSlop, "SID_HLP_SLOP"},
            {page.highCut.rzbBypass, "SID_HLP_BYPASS"}};
        for (const auto& [control, key] : rows) caption(control, key);
        // Only inputs carry a gate, so only inputs get the gate's four captions, including hold.
        if (IsInput(ch)) {
            const pages::DynamicsChannelControls& gate = p.gate.channels[c];
            for (const auto& [control, key] : {Caption{gate.threshold.label, "SID_COMP_THRESHOLD"},
                                               Caption{gate.attack.label, "SID_COMP_ATTACK"},
                                               Caption{gate.release.label, "SID_COMP_RELEASE"},
                                               Caption{gate.hold.label, "SID_GATE_HOLD"}})
                caption(control, key);
        }
        caption(page.vrbEqShowAll, "SID_SHOW_ALL_EQ");
        caption(page.vrbEqReset, "SID_RESET_EQ");
        caption(page.vrbEqBypass, "SID_BYPASS_EQ");
        // Inputs take the GEQ reset and bypass buttons. Outputs instead take the comp rows (ratio,
        // threshold, attack, release, knee) and the limit rows, which have no ratio.
        if (IsInput(ch)) {
            caption(p.geq.inputs[c].vrbEqResetGeq, "SID_RESET_EQ");
            caption(p.geq.inputs[c].vrbEqBypassGeq, "SID_BYPASS_EQ");
        } else {
            const pages::DynamicsChannelControls& comp = p.comp.channels[c];
            const pages::DynamicsChannelControls& limit = p.limit.channels[c];
            const Caption dynamics[] = {
                {comp.ratio.label, "SID_COMP_RATIO"}, {comp.threshold.label, "SID_COMP_THRESHOLD"},
                {comp.attack.label, "SID_COMP_ATTACK"}, {comp.release.label, "SID_COMP_RELEASE"},
                {comp.knee.label, "SID_COMP_KNEE"}, {limit.threshold.label, "SID_COMP_THRESHOLD"},
                {limit.attack.label, "SID_COMP_ATTACK"}, {limit.release.label, "SID_COMP_RELEASE"},
                {limit.knee.label, "SID_COMP_KNEE"}};
            for (const auto& [control, key] : dynamics) caption(control, key);
        }
    }

    // This second pass covers every channel page, inputs and outputs alike.
    for (const pages::ChannelPageControls& page : p.channels) {
        TMyPEQType8& table = *page.peqPeq;
        // The nine EQ type names come from the keys SID_EQ_TYPE0 to SID_EQ_TYPE8, each passed with
        // its type index.
        for (int type = 0; type < 9; ++type) table.SetEqTypeString(Translate(QStringLiteral("SID_EQ_TYPE%1").arg(type)), type);
        table.SetBypassString(Translate(QStringLiteral("SID_EQ_BYPASS")));
        // ChangeLanguage runs only after all type and bypass strings are in place.
        table.ChangeLanguage();
    }

    // The dynamics charts and the matrix are retitled last, after every page caption.
    editors->dynamics.RetitleCharts();
    editors->matrix.ApplyLanguage();
}

void TfmMain::SelectLanguage(Translator::Language language)
{
    const MainMenuControls& m = frame.menu;
    // Each check comes from comparing with the chosen language. The traditional-Chinese item is
    // always unchecked.
    m.chineseSimplified->setChecked(language == Translator::Language::ChineseGB);
    m.chineseTraditional->setChecked(false);
    m.english->setChecked(language == Translator::Language::English);
    SelectQtTexts(language);
    ApplyLanguage();
    // Only channel 0's EQ table is asked to repaint here.
    frame.pages.channels[0].peqPeq->update();
}

void TfmMain::ChineseSimplifiedClick()
{
    // If the table cannot be selected, no caption changes and the clicked item is set checked
    // again.
    if (translator.Select(Translator::Language::ChineseGB)) SelectLanguage(Translator::Language::ChineseGB);
    else frame.menu.chineseSimplified->setChecked(true);
}

void TfmMain::EnglishClick()
{
    if (translator.Select(Translator::Language::English)) SelectLanguage(Translator::Language::English);
    else frame.menu.english->setChecked(true);
}

}  // namespace kt58
