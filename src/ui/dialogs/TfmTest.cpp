/*
 * Builds a fixed-size dialog with four mode radio buttons and a list of 31 sine frequencies. Each
 * user choice becomes one work-mode command carrying the device id, the mode and the list's
 * current index. The radio handlers and the list handler both skip sending while the host reports
 * updating, or when the connection is not confirmed. Checking a button from code runs the same
 * handler, which is why the initial check comes before the connections. Captions are translated
 * each time the dialog is shown.
 */
#include "ui/dialogs/TfmTest.h"

#include "link/Commands.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/RadioButton.h"
#include "platform/Tag.h"
#include "ui/dialogs/CommandHost.h"
#include "ui/dialogs/DialogStyle.h"

namespace kt58 {

namespace {

// One row of the mode buttons: the object name, the English caption used before translation, and
// the language-table key that showEvent uses.
struct ModeButton {
    const char* name;
    const char* caption;
    const char* key;
};

// The order matches the Mode enum, because the loop uses the array index as each button's tag and
// as the mode that is sent.
constexpr std::array<ModeButton, TfmTest::ModeCount> ModeButtons{{
    {"rbAnalogIn", "Analog Input", "SID_ANALOG_IN"},
    {"rbPinkNoise", "Pink Noise", "SID_PINK_IN"},
    {"rbWhiteNoise", "White Noise", "SID_WHITE_IN"},
    {"rbSineWave", "Sine Wave", "SID_SINE_IN"},
}};

// The sine index the device gets is the position in this list.
constexpr std::array<const char*, TfmTest::SineFrequencyCount> SineFrequencies{
    "20Hz",   "25Hz",   "31.5Hz",  "40Hz",    "50Hz",   "63Hz",   "80Hz",   "100Hz",
    "125Hz",  "160Hz",  "200Hz",   "250Hz",   "315Hz",  "400Hz",  "500Hz",  "630Hz",
    "800Hz",  "1KHz",   "1.25KHz", "1.6KHz",  "2KHz",   "2.5KHz", "3.15KHz", "4KHz",
    "5KHz",   "6.3KHz", "8KHz",    "10KHz",   "12.5KHz", "16KHz", "20KHz"};

}  // namespace

TfmTest::TfmTest(CommandHost& host_, Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host(host_), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmTest"));
    ApplyDialogStyle(*this);
    setFixedSize(300, 232);
    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("imBase"));
    background->setGeometry(rect());

    group = new GroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(12, 12, 276, 160);
    for (int mode = 0; mode < ModeCount; ++mode) {
        const ModeButton& b = ModeButtons[std::size_t(mode)];
        auto* button = new RadioButton(QString::fromLatin1(b.caption), group);
        button->setObjectName(QString::fromLatin1(b.name));
        SetTag(button, mode);
        // Rows are 34 pixels apart, so mode 3, the sine button, sits at y 120, the same row the
        // frequency list is placed on.
        button->setGeometry(20, 18 + 34 * mode, 130, 28);
        modeButtons[std::size_t(mode)] = button;
    }
    cbSineFreq = new DropDownList(group);
    cbSineFreq->setObjectName(QStringLiteral("cbSineFreq"));
    cbSineFreq->setProperty("styleRole", QStringLiteral("list"));
    // All 31 entries are visible at once, so the list never scrolls.
    cbSineFreq->setMaxVisibleItems(SineFrequencyCount);
    for (const char* frequency : SineFrequencies) cbSineFreq->addItem(QString::fromLatin1(frequency));
    cbSineFreq->setCurrentIndex(0);
    cbSineFreq->setGeometry(156, 18 + 34 * SineWave, 100, 28);

    // Selected before the handlers exist: building the dialog sends nothing.
    modeButtons[AnalogIn]->setChecked(true);
    for (RadioButton* button : modeButtons)
        connect(button, &RadioButton::selected, this, [this, button] { rbAnalogInClick(button); });
    // Every choice of the user, also of the frequency already shown.
    connect(cbSineFreq, &QComboBox::activated, this, &TfmTest::cbSineFreqSelect);

    bnExit = new BitmapButton(QStringLiteral("OK"), this);
    bnExit->setObjectName(QStringLiteral("bnExit"));
    bnExit->setGeometry(100, 186, 100, 30);
    connect(bnExit, &BitmapButton::clicked, this, &TfmTest::bnExitClick);
}

void TfmTest::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_TEST_TITLE")));
    bnExit->setCaption(translate(QStringLiteral("SID_EXIT")));
    for (int mode = 0; mode < ModeCount; ++mode)
        modeButtons[std::size_t(mode)]->setText(translate(QString::fromLatin1(ModeButtons[std::size_t(mode)].key)));
    QDialog::showEvent(event);
}

void TfmTest::SendMode(int mode)
{
    // The frequency index is sent with every mode, not only the sine. For example, pink noise with
    // the list at 1KHz sends mode 1 and index 17.
    host.SendCommand(CM_MCS_WORK_MODE(static_cast<std::uint8_t>(host.GetDeviceId()), static_cast<std::uint8_t>(mode),
                                      static_cast<std::uint8_t>(cbSineFreq->currentIndex())),
                     true);
}

void TfmTest::rbAnalogInClick(RadioButton* sender)
{
    // A null sender is ignored; otherwise the button's tag is the mode that is sent.
    if (host.IsUpdating() || !sender || !host.ConfirmConnected()) return;
    SendMode(Tag(sender));
}

void TfmTest::cbSineFreqSelect()
{
    if (host.IsUpdating() || !host.ConfirmConnected()) return;
    // A button that becomes checked runs its own handler, which already sends this choice; the
    // list then sends it once more. The device takes the same source twice.
    modeButtons[SineWave]->setChecked(true);
    SendMode(SineWave);
}

void TfmTest::bnExitClick() { done(QDialog::Accepted); }

}  // namespace kt58
