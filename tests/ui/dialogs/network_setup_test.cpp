/*
 * Tests for the ID/IP setup dialog against a fake host that records each ID, address and
 * automatic-address value it is given, and each message it shows. Set reads the ID field and four
 * octet fields. The table cases show which fields are refused, which message appears, what is
 * still applied and whether the dialog closes. Other tests cover filling the octets from the
 * host's address, captions in both languages, the automatic setting, correcting values when a
 * field is left, and Exit restoring the ID. The last tests cover how the link state and the
 * automatic setting grey the fields and whether an ID left typed survives a reopening.
 */
#include "ui/dialogs/TfmNetworkSetup.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/RadioButton.h"
#include "platform/ValueEdit.h"
#include "ui/dialogs/NetworkSetupHost.h"

#include "DialogFixture.h"

#include <QTest>

#include <array>
#include <memory>
#include <ostream>
#include <optional>
#include <string>

using namespace kt58;

namespace {

// Each optional stays empty until the dialog calls the matching setter, so a test can tell "never
// applied" from "applied with the old value". SetDeviceId and SetDeviceIp also update the value
// their getters return.
class FakeSetupHost : public NetworkSetupHost {
public:
    int deviceId = 1;
    std::uint32_t deviceIp = 0x7F000001;  // 127.0.0.1
    bool online = false;
    std::optional<int> idSet;
    std::optional<std::uint32_t> ipSet;
    std::optional<bool> autoIpSet;
    QStringList messages;

    int GetDeviceId() const override { return deviceId; }
    void SetDeviceId(int id) override { idSet = deviceId = id; }
    std::uint32_t GetDeviceIp() const override { return deviceIp; }
    void SetDeviceIp(std::uint32_t address) override { ipSet = deviceIp = address; }
    void SetAutoIp(bool on) override { autoIpSet = on; }
    bool IsOnline() const override { return online; }
    void ShowInformation(const QString& text) override { messages << text; }
};

class NetworkSetupTest : public kt58::test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        dialog = std::make_unique<TfmNetworkSetup>(host, Translate(), parent.get());
    }

    ValueEdit* Edit(const QString& name) const { return dialog->findChild<ValueEdit*>(name); }
    // The octet fields are named edIp1 to edIp4, so i from 0 to 3 maps onto those names, top octet
    // first.
    ValueEdit* Octet(int i) const { return Edit(QStringLiteral("edIp%1").arg(i + 1)); }

    FakeSetupHost host;
    std::unique_ptr<TfmNetworkSetup> dialog;
};

// One row of the Set table: what is typed, whether the device is online, and the expected outcome.
// An empty optional means the host setter must not be called at all.
struct ApplyCase {
    const char* name;
    const char* id;
    std::array<const char*, 4> octets;
    bool online;
    std::optional<int> appliedId;
    std::optional<std::uint32_t> appliedIp;
    const char* messageKey;  // nullptr: no message
    bool closes;
};

// Gives gtest the case name for failure output and test listings instead of a raw dump of the
// struct.
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

class ApplyTable : public NetworkSetupTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTable, RefusesFieldsWithoutANumberAndNeverAppliesHalfway)
{
    const ApplyCase& c = GetParam();
    // This ID differs from the fake's default of 1, so a refused ID being put back is visible as
    // "7".
    host.deviceId = 7;
    host.online = c.online;
    dialog->show();
    Edit(QStringLiteral("edId"))->setText(QString::fromLatin1(c.id));
    for (int i = 0; i < 4; ++i) Octet(i)->setText(QString::fromLatin1(c.octets[std::size_t(i)]));
    dialog->bnSetClick();

    EXPECT_EQ(host.idSet, c.appliedId);
    EXPECT_EQ(host.ipSet, c.appliedIp);
    if (c.messageKey) EXPECT_EQ(host.messages, QStringList{Text(c.messageKey)});
    else EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(dialog->isVisible(), !c.closes);
    // Only a Set that closes the dialog is expected to switch the automatic address off; a refused
    // click must leave that setter untouched.
    EXPECT_EQ(host.autoIpSet, c.closes ? std::optional<bool>(false) : std::nullopt);
    if (c.messageKey && std::string(c.messageKey) == "SID_ID_NUMBER_ERROR") {
        EXPECT_EQ(Edit(QStringLiteral("edId"))->text(), QStringLiteral("7"));  // the current ID again
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ApplyTable,
    ::testing::Values(
        ApplyCase{"Id250AndAddress", "250", {"192", "168", "0", "10"}, false, 250, 0xC0A8000Au, nullptr, true},
        ApplyCase{"Id1AndAddressZero", "1", {"0", "0", "0", "0"}, false, 1, 0u, nullptr, true},
        // An ID number out of range is refused alone; the address still applies.
        ApplyCase{"Id251", "251", {"10", "0", "0", "2"}, false, std::nullopt, 0x0A000002u, "SID_ID_NUMBER_ERROR", true},
        ApplyCase{"Id0", "0", {"10", "0", "0", "2"}, false, std::nullopt, 0x0A000002u, "SID_ID_NUMBER_ERROR", true},
        ApplyCase{"Id251Online", "251", {"10", "0", "0", "2"}, true, std::nullopt, std::nullopt, "SID_ID_NUMBER_ERROR", false},
        // A field without a number refuses the whole click.
        ApplyCase{"IdEmpty", "", {"10", "0", "0", "2"}, false, std::nullopt, std::nullopt, "SID_ID_NUMBER_ERROR", false},
        ApplyCase{"IdNotANumber", "1a", {"10", "0", "0", "2"}, false, std::nullopt, std::nullopt, "SID_ID_NUMBER_ERROR", false},
        ApplyCase{"Octet256", "9", {"10", "256", "0", "2"}, false, std::nullopt, std::nullopt, "SID_IP_ADDRESS_ERROR", false},
        ApplyCase{"OctetEmpty", "9", {"10", "0", "", "2"}, false, std::nullopt, std::nullopt, "SID_IP_ADDRESS_ERROR", false},
        ApplyCase{"OctetNotANumber", "9", {"10", "0", "0", "1a"}, false, std::nullopt, std::nullopt, "SID_IP_ADDRESS_ERROR", false},
        ApplyCase{"OnlineAppliesTheIdOnly", "9", {"", "256", "x", "1"}, true, 9, std::nullopt, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkSetupTest, ShowFillsTheOctetsTopByteFirstAndTakesTheCaptions)
{
    // 0xC0A80165 splits top byte first into C0, A8, 01, 65, which are 192, 168, 1 and 101.
    host.deviceIp = 0xC0A80165;  // 192.168.1.101
    dialog->show();
    EXPECT_EQ(Octet(0)->text(), QStringLiteral("192"));
    EXPECT_EQ(Octet(1)->text(), QStringLiteral("168"));
    EXPECT_EQ(Octet(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(Octet(3)->text(), QStringLiteral("101"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Setting ID/IP"));
    EXPECT_EQ(dialog->findChild<GroupBox*>(QStringLiteral("gbIpSetting"))->caption(), QStringLiteral(" Input IP Address"));
    EXPECT_EQ(dialog->findChild<BitmapButton*>(QStringLiteral("bnExit"))->caption(), QStringLiteral("Exit"));
    dialog->hide();
    // The dialog is hidden and shown again after switching, so the new captions are expected to
    // appear on the next opening.
    SelectChinese();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("设置ID/IP"));
    EXPECT_EQ(dialog->findChild<GroupBox*>(QStringLiteral("gbIdSetting"))->caption(), QStringLiteral(" 输入ID号"));
    EXPECT_EQ(dialog->findChild<BitmapButton*>(QStringLiteral("bnExit"))->caption(), QStringLiteral("取消"));
}

TEST_F(NetworkSetupTest, AutomaticSettingAppliesTheIdAndLeavesTheAddress)
{
    dialog->show();
    // Choosing the automatic setting greys the octets at once. Set then ignores the out-of-range
    // 999 and applies only the ID, with the automatic address switched on.
    dialog->findChild<RadioButton*>(QStringLiteral("rbAutoSetting"))->setChecked(true);
    EXPECT_FALSE(Octet(0)->isEnabled());
    Octet(1)->setText(QStringLiteral("999"));
    Edit(QStringLiteral("edId"))->setText(QStringLiteral("3"));
    dialog->bnSetClick();
    EXPECT_EQ(host.idSet, std::optional<int>(3));
    EXPECT_FALSE(host.ipSet.has_value());
    EXPECT_EQ(host.autoIpSet, std::optional<bool>(true));
    dialog->findChild<RadioButton*>(QStringLiteral("rbManualSetting"))->setChecked(true);
    EXPECT_TRUE(Octet(0)->isEnabled());
}

// Leaving a field (or Enter in it) pulls a value back into range; the user cannot type letters.
TEST_F(NetworkSetupTest, FieldsCorrectTheirValueOnLeavingAndTakeDigitsOnly)
{
    dialog->show();
    ValueEdit* id = Edit(QStringLiteral("edId"));
    struct Case {
        ValueEdit* edit;
        const char* typed;
        const char* after;
    };
    // Leaving a field clamps its value: ID 300 becomes 250 and 0 becomes 1, while an empty ID
    // stays empty. An octet of 256 or 999 becomes 255, and in-range values are left unchanged.
    const Case cases[] = {{id, "300", "250"}, {id, "0", "1"}, {id, "250", "250"}, {id, "", ""},
                          {Octet(2), "256", "255"}, {Octet(2), "255", "255"}, {Octet(2), "999", "255"}};
    for (const Case& c : cases) {
        c.edit->setText(QString::fromLatin1(c.typed));
        // The leave-field handlers are called directly; edIpExit takes the octet field it should
        // correct.
        if (c.edit == id) dialog->edIdExit();
        else dialog->edIpExit(c.edit);
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.after)) << c.typed;
    }
    id->setFocus();
    id->clear();
    // Letters and the dot are rejected while typing, which leaves "12". The following keys show
    // the three-character cap, and Backspace removes the last digit.
    QTest::keyClicks(id, QStringLiteral("1a2.b"));
    EXPECT_EQ(id->text(), QStringLiteral("12"));
    QTest::keyClicks(id, QStringLiteral("34"));
    EXPECT_EQ(id->text(), QStringLiteral("123"));  // at most three characters
    QTest::keyClick(id, Qt::Key_Backspace);
    EXPECT_EQ(id->text(), QStringLiteral("12"));
}

TEST_F(NetworkSetupTest, ExitPutsTheCurrentIdBack)
{
    host.deviceId = 42;
    dialog->show();
    Edit(QStringLiteral("edId"))->setText(QStringLiteral("17"));
    // Exit restores the host's ID, 42, into the field without calling SetDeviceId.
    dialog->bnExitClick();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Edit(QStringLiteral("edId"))->text(), QStringLiteral("42"));
    EXPECT_FALSE(host.idSet.has_value());
}

// An ID typed and left by closing the dialog with Escape or its close button stays for the next
// time only where the field can still be edited: offline with the manual setting. Wherever the
// field is greyed (online, or offline with the automatic setting) it shows the ID in force, and
// Set keeps that one.
struct LeftTypedCase {
    const char* name;
    bool online;
    bool automatic;
    bool byEscape;       // else the title bar's close button
    const char* shown;   // in the field when the dialog opens again
    int applied;         // the ID once Set is clicked
};

// Prints the case name in failure messages.
std::ostream& operator<<(std::ostream& os, const LeftTypedCase& c) { return os << c.name; }

class LeftTyped : public NetworkSetupTest, public ::testing::WithParamInterface<LeftTypedCase> {};

TEST_P(LeftTyped, AGreyedIdShowsTheIdInForceNotOneLeftTyped)
{
    const LeftTypedCase& c = GetParam();
    host.deviceId = 3;
    // The setting is chosen and the link is set down before the first opening, so the ID field can
    // be edited when 9 is typed.
    dialog->findChild<RadioButton*>(c.automatic ? QStringLiteral("rbAutoSetting") : QStringLiteral("rbManualSetting"))
        ->setChecked(true);
    dialog->SetLinkUp(false);
    dialog->show();
    ValueEdit* id = Edit(QStringLiteral("edId"));
    id->setText(QStringLiteral("9"));
    if (c.byEscape) QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else dialog->close();
    ASSERT_FALSE(dialog->isVisible());

    // The host's online flag and the dialog's link state change together before the reopening, as
    // the main window would set them.
    host.online = c.online;
    dialog->SetLinkUp(c.online);
    dialog->show();
    EXPECT_EQ(id->text(), QString::fromLatin1(c.shown));
    dialog->bnSetClick();
    // host.deviceId changes only through SetDeviceId. A 3 therefore means either no call was made
    // or the call carried the ID already in force.
    EXPECT_EQ(host.deviceId, c.applied);
}

// Only offline with the manual setting keeps the typed 9. Every greyed case shows and applies 3,
// whether the dialog was left by Escape or by the close button.
INSTANTIATE_TEST_SUITE_P(
    NetworkSetup, LeftTyped,
    ::testing::Values(LeftTypedCase{"OfflineManualKeepsItToApply", false, false, true, "9", 9},
                      LeftTypedCase{"OfflineAutomatic", false, true, true, "3", 3},
                      LeftTypedCase{"OfflineAutomaticClosed", false, true, false, "3", 3},
                      LeftTypedCase{"Online", true, false, true, "3", 3},
                      LeftTypedCase{"OnlineClosed", true, false, false, "3", 3}),
    [](const ::testing::TestParamInfo<LeftTypedCase>& info) { return std::string(info.param.name); });

// What the main window's menu item prepares: link up greys every field; offline with the
// automatic setting keeps the group enabled but greys the five fields.
TEST_F(NetworkSetupTest, LinkStateGreysTheFields)
{
    auto* group = dialog->findChild<GroupBox*>(QStringLiteral("gbIpSetting"));
    auto* manual = dialog->findChild<RadioButton*>(QStringLiteral("rbManualSetting"));
    auto* automatic = dialog->findChild<RadioButton*>(QStringLiteral("rbAutoSetting"));
    ValueEdit* id = Edit(QStringLiteral("edId"));

    dialog->SetLinkUp(true);
    // Link up disables the whole group, including its radio buttons, not just the five fields.
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(manual->isEnabled());
    EXPECT_FALSE(id->isEnabled());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Octet(i)->isEnabled());

    dialog->SetLinkUp(false);
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(id->isEnabled());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Octet(i)->isEnabled());

    automatic->setChecked(true);
    // SetLinkUp(false) is called again after choosing automatic, and the greying checked below is
    // read after this call.
    dialog->SetLinkUp(false);
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(automatic->isEnabled());
    EXPECT_FALSE(id->isEnabled());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Octet(i)->isEnabled());
}

}  // namespace
