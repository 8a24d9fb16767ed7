// Captions of the main window in the current language, and the language menu.
#include "ui/main/TfmMain.h"

#include "common/Channels.h"
#include "controls/TMyPEQType8.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "session/DeviceSession.h"

#include <QAction>
#include <QMenu>
#include <QMetaProperty>

namespace kt58 {

namespace {

QString Suffix(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }

// Writes a caption into any of the window's control kinds: those with a "caption" property
// (labels, bitmap buttons, group boxes) or a "text" one (buttons, menu items).
void SetCaption(QObject* control, const QString& text)
{
    if (control->metaObject()->indexOfProperty("caption") >= 0) control->setProperty("caption", text);
    else if (auto* action = qobject_cast<QAction*>(control)) action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control)) menu->setTitle(text);
    else control->setProperty("text", text);
}

// Looks controls up by name and captions them; the first name that finds nothing ends the
// pass quietly, and every caption after it stays as it was.
class CaptionPass {
public:
    explicit CaptionPass(const TfmMain& window) : window(window) {}
    bool Ok() const { return ok; }
    QObject* Get(const QString& name)
    {
        if (!ok) return nullptr;
        QObject* control = window.FindComponent(name);
        if (!control) ok = false;
        return control;
    }
    void Set(const QString& name, const char* key)
    {
        if (QObject* control = Get(name)) SetCaption(control, window.Translate(QString::fromLatin1(key)));
    }
    // Polarity buttons show what they are set to.
    void SetPhase(const QString& name)
    {
        if (QObject* control = Get(name)) {
            const bool inverted = control->property("down").toBool();
            SetCaption(control, window.Translate(inverted ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF")));
        }
    }

private:
    const TfmMain& window;
    bool ok = true;
};

}  // namespace

void TfmMain::ApplyLanguage()
{
    CaptionPass pass(*this);
    const bool connected = session && session->IsConnected();
    const std::pair<const char*, const char*> menu[] = {
        {"File", "SID_FILE"}, {"Open", "SID_OPEN"}, {"Save", "SID_SAVE"}, {"Upload", "SID_UPLOAD"},
        {"Download", "SID_DOWNLOAD"}, {"FactoryDefault", "SID_RETRUN_FACTORY"}, {"Exit", "SID_EXIT"},
        {"BlockDiagram", "SID_BLOCK"}, {"Connected", connected ? "SID_DISCONNECT" : "SID_CONNECT"},
        {"Connect", "SID_CONNECT"}, {"ConnectHelp", "SID_CONNECT_HELP"}, {"Lock", "SID_LOCK"},
        {"LockSetup", "SID_LOCK_SETUP"}, {"SettingID", "SID_SET_ID"}, {"NetworkSetup", "SID_SET_NETWORK"},
        {"TestTone", "SID_TEST_TONE"}, {"Link", "SID_LINK"}, {"Copy", "SID_COPY"}, {"ChNameList", "SID_CH_NAME_LIST"},
        {"LanguageSel", "SID_LANGUAGE"}, {"ChineseSimplified", "SID_CHINESE_SIMPLIFIED"},
        {"ChineseTraditional", "SID_CHINESE_TRODITIONAL"}, {"English", "SID_ENGLISH"}, {"Help", "SID_HELP"},
        {"Rs232Code", "SID_RS232_CODE"}, {"About", "SID_ABOUT"}};
    for (const auto& [name, key] : menu) pass.Set(QString::fromLatin1(name), key);

    pass.Set(QStringLiteral("rzbMenuLink"), connected ? "SID_ONLINE" : "SID_OFFLINE");
    pass.Set(QStringLiteral("lPreset"), "SID_PRESET");
    pass.Set(QStringLiteral("lAddress"), "SID_ADDRESS");
    pass.Set(QStringLiteral("bStore"), "SID_BT_STORE");
    pass.Set(QStringLiteral("bRecall"), "SID_BT_RECALL");

    for (int ch = 0; ch < ChannelCount; ++ch) pass.Set(QStringLiteral("rzbMuteBackup") + Suffix(ch), "SID_MUTE");
    for (int ch = 0; ch < ChannelCount; ++ch) pass.SetPhase(QStringLiteral("rzbPhaseBackup") + Suffix(ch));

    const std::pair<const char*, const char*> single[] = {
        {"lbGainInput", "SID_IN"}, {"lbGainOutput", "SID_OUT"}, {"lbDelayInput", "SID_IN"},
        {"lbDelayOutput", "SID_OUT"}, {"lbDelayUnit", "SID_DELAY_UNIT"}, {"lbFftDelayIn", "SID_IN_DELAY"},
        {"lbFftDelayOut", "SID_OUT_DELAY"}, {"rzbUnit0", "SID_UNIT_MS"}, {"rzbUnit1", "SID_UNIT_M"},
        {"rzbUnit2", "SID_UNIT_FT"}, {"lbFftGainIn", "SID_IN"}, {"lbFftGainOut", "SID_OUT"}};
    for (const auto& [name, key] : single) pass.Set(QString::fromLatin1(name), key);

    struct Row {
        const char* prefix;
        const char* key;  // nullptr: the polarity button or the band table
        bool inputs, outputs;
    };
    static constexpr Row rows[] = {
        {"lbFftParam", "SID_PARAM_KEY", true, true},        {"lbGain", "SID_GAIN", true, true},
        {"rzbMute", "SID_MUTE", true, true},                {"rzbPhase", nullptr, true, true},
        {"lbEqParam", "SID_EQ_PARAM", true, true},          {"lbEqFreq", "SID_EQ_FREQ", true, true},
        {"lbEqBw", "SID_EQ_BW", true, true},                {"lbEqGain", "SID_EQ_GAIN", true, true},
        {"lbEq", "SID_EQ_PARAM_TITLE", true, true},         {"lbLowCutFreq", "SID_HPF", true, true},
        {"lbLowCutSlop", "SID_HLP_SLOP", true, true},       {"rzbLowCutBypass", "SID_HLP_BYPASS", true, true},
        {"lbHighCutFreq", "SID_LPF", true, true},           {"lbHighCutSlop", "SID_HLP_SLOP", true, true},
        {"rzbHighCutBypass", "SID_HLP_BYPASS", true, true}, {"lbGateThreshold", "SID_COMP_THRESHOLD", true, false},
        {"lbGateAttack", "SID_COMP_ATTACK", true, false},   {"lbGateRelease", "SID_COMP_RELEASE", true, false},
        {"lbGateHold", "SID_GATE_HOLD", true, false},       {"vrbEqShowAll", "SID_SHOW_ALL_EQ", true, true},
        {"vrbEqReset", "SID_RESET_EQ", true, true},         {"vrbEqBypass", "SID_BYPASS_EQ", true, true},
        {"vrbEqResetGeq", "SID_RESET_EQ", true, false},     {"vrbEqBypassGeq", "SID_BYPASS_EQ", true, false},
        {"lbCompRatio", "SID_COMP_RATIO", false, true},     {"lbCompThreshold", "SID_COMP_THRESHOLD", false, true},
        {"lbCompAttack", "SID_COMP_ATTACK", false, true},   {"lbCompRelease", "SID_COMP_RELEASE", false, true},
        {"lbCompKnee", "SID_COMP_KNEE", false, true},       {"lbLimitThreshold", "SID_COMP_THRESHOLD", false, true},
        {"lbLimitAttack", "SID_COMP_ATTACK", false, true},  {"lbLimitRelease", "SID_COMP_RELEASE", false, true},
        {"lbLimitKnee", "SID_COMP_KNEE", false, true},
    };
    for (int ch = 0; ch < ChannelCount && pass.Ok(); ++ch) {
        const QString s = Suffix(ch);
        for (const Row& row : rows) {
            if (!(IsInput(ch) ? row.inputs : row.outputs)) continue;
            const QString name = QString::fromLatin1(row.prefix) + s;
            if (row.key) pass.Set(name, row.key);
            else pass.SetPhase(name);
        }
        pass.Get(QStringLiteral("peqPeq") + s);  // the band tables follow in their own step
    }

    for (int ch = 0; ch < ChannelCount && pass.Ok(); ++ch) {
        auto* table = qobject_cast<TMyPEQType8*>(pass.Get(QStringLiteral("peqPeq") + Suffix(ch)));
        if (!table) break;
        for (int type = 0; type < 9; ++type) table->SetEqTypeString(Translate(QStringLiteral("SID_EQ_TYPE%1").arg(type)), type);
        table->SetBypassString(Translate(QStringLiteral("SID_EQ_BYPASS")));
        table->ChangeLanguage();
    }

    if (auto* gate = qobject_cast<Label*>(pass.Get(QStringLiteral("lbGateName"))))
        gate->setText(QStringLiteral("In ") + QChar('A' + gateChannel) + QStringLiteral("  ") + Translate(QStringLiteral("SID_GATE")));
    if (auto* comp = qobject_cast<Label*>(pass.Get(QStringLiteral("lbCompName"))))
        comp->setText(QStringLiteral("Out %1  ").arg(compChannel - 2) + Translate(QStringLiteral("SID_COMP")));
    if (auto* limit = qobject_cast<Label*>(pass.Get(QStringLiteral("lbLimitName"))))
        limit->setText(QStringLiteral("Out %1  ").arg(limitChannel - 2) + Translate(QStringLiteral("SID_LIMIT")));
}

void TfmMain::SelectLanguage(Translator::Language language)
{
    const std::pair<const char*, bool> ticks[] = {{"ChineseSimplified", language == Translator::Language::ChineseGB},
                                                  {"ChineseTraditional", false},
                                                  {"English", language == Translator::Language::English}};
    for (const auto& [name, on] : ticks)
        if (auto* item = findChild<QAction*>(QString::fromLatin1(name))) item->setChecked(on);
    ApplyLanguage();
    if (auto* table = Find<QWidget>(QStringLiteral("peqPeqInA"))) table->update();
}

void TfmMain::ChineseSimplifiedClick()
{
    if (translator.Select(Translator::Language::ChineseGB)) SelectLanguage(Translator::Language::ChineseGB);
    else if (auto* item = findChild<QAction*>(QStringLiteral("ChineseSimplified"))) item->setChecked(true);
}

void TfmMain::EnglishClick()
{
    if (translator.Select(Translator::Language::English)) SelectLanguage(Translator::Language::English);
    else if (auto* item = findChild<QAction*>(QStringLiteral("English"))) item->setChecked(true);
}

}  // namespace kt58
