/*
 * Edits the device ID and, when offline with the manual setting, the device's four-octet network
 * address, reading and writing both through NetworkSetupHost. Each show fills the octet fields
 * from the host's address and translates the texts again. The ID field keeps its text between
 * shows unless Exit, a refusal or SetLinkUp puts the ID in force back. The event filter limits
 * typing to digits, and leaving a field clamps its value. Set checks the fields, applies what
 * passes, and closes only when something was applied.
 */
#include "ui/dialogs/TfmNetworkSetup.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RadioButton.h"
#include "platform/ValueEdit.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/NetworkSetupHost.h"

#include <QKeyEvent>

#include <cstdint>

namespace kt58 {

namespace {

// This is the upper bound of the device ID; the lower bound is 1.
constexpr int MaxDeviceId = 250;

// Only the ASCII digits '0' to '9' count, and an empty text is not a number, so "" and " 1" both
// fail.
bool AllDigits(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

// One address octet: 1 to 3 decimal digits, 0..255. Nothing is wrapped.
std::optional<std::uint32_t> OctetOf(const QString& text)
{
    // Leading zeros are accepted within three characters: "007" gives 7, while "0007" and "256"
    // give no octet.
    if (!AllDigits(text) || text.size() > 3) return std::nullopt;
    const int value = text.toInt();
    if (value > 255) return std::nullopt;
    return std::uint32_t(value);
}

}  // namespace

TfmNetworkSetup::TfmNetworkSetup(NetworkSetupHost& host_, Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host(host_), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmNetworkSetup"));
    ApplyDialogStyle(*this);
    setFixedSize(300, 236);

    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(rect());

    gbIpSetting = new GroupBox(QStringLiteral(" Input IP Address"), this);
    gbIpSetting->setObjectName(QStringLiteral("gbIpSetting"));
    gbIpSetting->setGeometry(12, 12, 276, 80);
    for (int i = 0; i < 4; ++i) {
        // The fields sit 62 pixels apart, with a dot label in the 10-pixel gap after each of the
        // first three.
        edIp[std::size_t(i)] = MakeNumberEdit(gbIpSetting, QStringLiteral("edIp%1").arg(i + 1), QRect(18 + i * 62, 34, 52, 28));
        ValueEdit* edit = edIp[std::size_t(i)];
        // Losing focus and Enter both run the same clamp, so a value over 255 is cut back either
        // way.
        connect(edit, &ValueEdit::focusLost, this, [this, edit] { edIpExit(edit); });
        connect(edit, &ValueEdit::enterPressed, this, [this, edit] { edIpExit(edit); });
        if (i < 3) {
            auto* dot = new Label(QStringLiteral("."), gbIpSetting);
            dot->setObjectName(QStringLiteral("Label%1").arg(i + 1));
            dot->setProperty("styleRole", QStringLiteral("dot"));
            dot->setAlignment(Qt::AlignCenter);
            dot->setGeometry(70 + i * 62, 34, 10, 28);
        }
    }
    rbManualSetting = new RadioButton(QStringLiteral("Manual Setting"), gbIpSetting);
    rbManualSetting->setObjectName(QStringLiteral("rbManualSetting"));
    rbManualSetting->setChecked(true);
    // Both mode buttons stay hidden. Manual is checked from the start, so while it stays checked
    // Set reads the address whenever the host reports offline.
    rbManualSetting->setVisible(false);
    rbAutoSetting = new RadioButton(QStringLiteral("Auto Setting"), gbIpSetting);
    rbAutoSetting->setObjectName(QStringLiteral("rbAutoSetting"));
    rbAutoSetting->setVisible(false);
    connect(rbManualSetting, &RadioButton::selected, this, &TfmNetworkSetup::rbManualSettingClick);
    connect(rbAutoSetting, &RadioButton::selected, this, &TfmNetworkSetup::rbAutoSettingClick);

    gbIdSetting = new GroupBox(QStringLiteral(" Input ID Number"), this);
    gbIdSetting->setObjectName(QStringLiteral("gbIdSetting"));
    gbIdSetting->setGeometry(12, 102, 276, 74);
    lbMessage = new Label(QStringLiteral("Number :"), gbIdSetting);
    lbMessage->setObjectName(QStringLiteral("lbMessage"));
    lbMessage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbMessage->setGeometry(10, 32, 110, 28);
    edId = MakeNumberEdit(gbIdSetting, QStringLiteral("edId"), QRect(130, 32, 64, 28));
    // The ID field starts at 1 until SetLinkUp, Exit or a refusal puts the host's ID in.
    edId->setText(QStringLiteral("1"));
    connect(edId, &ValueEdit::focusLost, this, &TfmNetworkSetup::edIdExit);
    connect(edId, &ValueEdit::enterPressed, this, &TfmNetworkSetup::edIdExit);

    bnSet = new BitmapButton(QStringLiteral("Set"), this);
    bnSet->setObjectName(QStringLiteral("bnSet"));
    bnSet->setGeometry(40, 190, 100, 30);
    bnExit = new BitmapButton(QStringLiteral("Exit"), this);
    bnExit->setObjectName(QStringLiteral("bnExit"));
    bnExit->setGeometry(160, 190, 100, 30);
    connect(bnSet, &BitmapButton::clicked, this, &TfmNetworkSetup::bnSetClick);
    connect(bnExit, &BitmapButton::clicked, this, &TfmNetworkSetup::bnExitClick);
}

ValueEdit* TfmNetworkSetup::MakeNumberEdit(QWidget* parent, const QString& name, QRect geometry)
{
    auto* edit = new ValueEdit(parent);
    edit->setObjectName(name);
    edit->setProperty("styleRole", QStringLiteral("entry"));
    edit->setAlignment(Qt::AlignCenter);
    edit->setTypingLimit(3);
    edit->setGeometry(geometry);
    // The dialog filters this edit's key presses, which is how eventFilter drops characters that
    // are not digits.
    edit->installEventFilter(this);
    connect(edit, &ValueEdit::mousePressed, edit, [edit] { edit->selectAll(); });
    return edit;
}

bool TfmNetworkSetup::eventFilter(QObject* watched, QEvent* event)
{
    // Digits only: typed characters other than digits are dropped; editing keys pass.
    if (event->type() == QEvent::KeyPress && qobject_cast<ValueEdit*>(watched)) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys whose text is empty or a control character, such as Backspace, pass on to the edit.
        if (!text.isEmpty() && text.front().isPrint() && !AllDigits(text)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfmNetworkSetup::showEvent(QShowEvent* event)
{
    const std::uint32_t address = host.GetDeviceIp();
    for (int i = 0; i < 4; ++i)
        edIp[std::size_t(i)]->setText(QString::number((address >> (24 - 8 * i)) & 0xFFu));
    setWindowTitle(translate(QStringLiteral("SID_SET_NETWORK")));
    rbManualSetting->setText(translate(QStringLiteral("SID_MANU_NETWORK")));
    rbAutoSetting->setText(translate(QStringLiteral("SID_AUTO_NETWORK")));
    gbIdSetting->setCaption(translate(QStringLiteral("SID_INPUT_ID")));
    gbIpSetting->setCaption(translate(QStringLiteral("SID_IP_ADDRESS")));
    lbMessage->setText(translate(QStringLiteral("SID_NUMBER")));
    bnSet->setCaption(translate(QStringLiteral("SID_SET")));
    bnExit->setCaption(translate(QStringLiteral("SID_EXIT")));
    QDialog::showEvent(event);
}

void TfmNetworkSetup::SetLinkUp(bool linkUp)
{
    for (QWidget* w : {static_cast<QWidget*>(gbIpSetting), static_cast<QWidget*>(rbManualSetting),
                       static_cast<QWidget*>(rbAutoSetting)})
        w->setEnabled(!linkUp);
    // With the link up or the automatic setting, neither the octets nor the ID can be edited.
    const bool greyed = rbAutoSetting->isChecked() || linkUp;
    SetOctetsEnabled(!greyed);
    edId->setEnabled(!greyed);
    // A greyed ID shows the ID in force: an ID typed before the dialog was last closed without
    // Set or Exit must not come back, unseen and untouchable, with the next Set.
    if (greyed) edId->setText(QString::number(host.GetDeviceId()));
}

void TfmNetworkSetup::SetOctetsEnabled(bool on)
{
    for (ValueEdit* edit : edIp) edit->setEnabled(on);
}

void TfmNetworkSetup::rbManualSettingClick() { SetOctetsEnabled(true); }
void TfmNetworkSetup::rbAutoSettingClick() { SetOctetsEnabled(false); }

std::optional<int> TfmNetworkSetup::ParseDeviceId(const QString& text)
{
    // At most three characters, so "0250" is refused though its value is in range; "0" and "251"
    // fail the range check.
    if (!AllDigits(text) || text.size() > 3) return std::nullopt;
    const int id = text.toInt();
    if (id < 1 || id > MaxDeviceId) return std::nullopt;
    return id;
}

void TfmNetworkSetup::bnSetClick()
{
    // A field that holds no number refuses the whole click: nothing is applied halfway. An ID
    // number outside 1..250 is refused on its own, and a valid address is still applied.
    const QString idText = edId->text();
    // Only a text that is not a number of one to three digits stops the click here; "0" or "300"
    // pass on to ParseDeviceId below.
    if (idText.isEmpty() || !AllDigits(idText) || idText.size() > 3) {
        RefuseId();
        return;
    }
    // Online, or without the manual setting checked, the octet fields are not read at all.
    const bool applyAddress = rbManualSetting->isChecked() && !host.IsOnline();
    std::uint32_t address = 0;
    if (applyAddress) {
        for (ValueEdit* edit : edIp) {
            const std::optional<std::uint32_t> octet = OctetOf(edit->text());
            if (!octet) {
                host.ShowInformation(translate(QStringLiteral("SID_IP_ADDRESS_ERROR")));
                edit->setFocus();
                edit->selectAll();
                return;
            }
            // Octets are packed top byte first: 10, 0, 0, 5 gives 0x0A000005, which is how
            // showEvent unpacks it.
            address = (address << 8) | *octet;
        }
    }
    // If the ID is refused and no address is applied, the dialog stays open for another try.
    bool applied = false;
    if (const std::optional<int> id = ParseDeviceId(idText)) {
        host.SetDeviceId(*id);
        applied = true;
    } else {
        RefuseId();
    }
    if (applyAddress) {
        host.SetDeviceIp(address);
        applied = true;
    }
    if (applied) {
        // The setting mode is passed on only after something was applied.
        host.SetAutoIp(rbAutoSetting->isChecked());
        done(QDialog::Accepted);
    }
}

void TfmNetworkSetup::RefuseId()
{
    host.ShowInformation(translate(QStringLiteral("SID_ID_NUMBER_ERROR")));
    // The field falls back to the ID in force, so the refused text is gone.
    edId->setText(QString::number(host.GetDeviceId()));
}

void TfmNetworkSetup::bnExitClick()
{
    // The ID field is reset here because showEvent does not refill it; without this, an unapplied
    // ID would show the next time the dialog opens.
    edId->setText(QString::number(host.GetDeviceId()));
    done(QDialog::Rejected);
}

void TfmNetworkSetup::edIpExit(ValueEdit* edit)
{
    // Only a number is clamped: "300" becomes "255", and text with other characters is left as
    // typed.
    if (AllDigits(edit->text()) && edit->text().toInt() >= 256) edit->setText(QStringLiteral("255"));
    edit->selectAll();
}

void TfmNetworkSetup::edIdExit()
{
    if (AllDigits(edId->text())) {
        const int id = edId->text().toInt();
        // "300" becomes "250" and "0" or "000" becomes "1"; empty text is left for Set to refuse.
        if (id > MaxDeviceId) edId->setText(QString::number(MaxDeviceId));
        else if (id <= 0) edId->setText(QStringLiteral("1"));
    }
    edId->selectAll();
}

}  // namespace kt58
