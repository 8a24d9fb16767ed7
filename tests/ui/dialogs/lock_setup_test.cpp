/*
 * Tests for the lock setup dialog against a DeviceHost that wraps a simulated device. Each opening
 * fills the masked entry with the password the supplied function returns, with the text selected.
 * OK, or Enter, sends a frame with code 0x2F carrying the four password bytes, then a frame with
 * code 0x11; both are appended. OK then starts a 100 ms single-shot close timer, and its expiry
 * emits disconnectRequested and hides the dialog. Another test feeds the prompt's submitted bytes
 * to the device to show that both dialogs encode a password the same way. A further test checks
 * the offered-password setting and its default.
 */
#include "ui/dialogs/LockPasswordSetting.h"
#include "ui/dialogs/TfmLockPassWord.h"
#include "ui/dialogs/TfmLockSetup.h"

#include "DialogFixture.h"
#include "DialogHosts.h"
#include "FrameBytes.h"
#include "link/Commands.h"

#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace kt58;
using kt58::test::DeviceHost;
using kt58::test::Frame;

namespace {

class LockSetupTest : public kt58::test::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The lambda reads offered on every call. Changing that field before show therefore
        // changes what the dialog offers, which the first test relies on.
        dialog = std::make_unique<TfmLockSetup>(host, Translate(), [this] { return offered; }, parent.get());
    }

    QLineEdit* Entry(QWidget& widget) const { return widget.findChild<QLineEdit*>(QStringLiteral("edName")); }

    sim::SimDevice device;
    DeviceHost host{&device};
    // This is the first opening's text and the source of the first OK case's bytes 8, 5, 7, 3.
    QString offered = QStringLiteral("8573");
    std::unique_ptr<TfmLockSetup> dialog;
};

TEST_F(LockSetupTest, EveryOpeningOffersTheSettingMaskedAndSelected)
{
    dialog->show();
    QLineEdit* entry = Entry(*dialog);
    EXPECT_EQ(entry->text(), QStringLiteral("8573"));
    EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
    EXPECT_EQ(entry->selectedText(), entry->text());
    Type(entry, QStringLiteral("12"));
    // Exit after typing sends nothing to the device, as the empty sent list below confirms.
    dialog->btnExitClick();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(host.sent.empty());

    offered = QStringLiteral("4711");  // the setting changed meanwhile
    dialog->show();
    EXPECT_EQ(entry->text(), QStringLiteral("4711"));
    EXPECT_EQ(entry->selectedText(), entry->text());
}

TEST_F(LockSetupTest, OkLocksThePanelAndEndsTheLinkAHundredMillisecondsLater)
{
    struct Case {
        const char* what;
        QString typed;  // empty: the offered password as it is
        PasswordBytes password;
    };
    // Case one leaves the offered "8573" as it is. Cases two and three type over the entry, which
    // opens with its text selected. "x9" is expected to become X, 9, blank, blank.
    const Case cases[] = {
        {"the offered password", QString(), {'8', '5', '7', '3'}},
        {"typed letters become capitals", QStringLiteral("ab1c"), {'A', 'B', '1', 'C'}},
        {"a short password is padded with blanks, nothing after its text is read", QStringLiteral("x9"),
         {'X', '9', ' ', ' '}},
    };
    for (const Case& c : cases) {
        // The same dialog and host carry over between cases, so the sent list is cleared each
        // round. The spy is created per case so its count starts at zero.
        host.sent.clear();
        QSignalSpy disconnect(dialog.get(), &TfmLockSetup::disconnectRequested);
        dialog->show();
        if (!c.typed.isEmpty()) Type(Entry(*dialog), c.typed);
        QTest::keyClick(Entry(*dialog), Qt::Key_Return);  // Enter is OK
        ASSERT_EQ(host.sent.size(), 2u) << c.what;
        EXPECT_EQ(host.sent[0].frame, Frame(1, 0x2F, {c.password.begin(), c.password.end()})) << c.what;
        EXPECT_EQ(host.sent[1].frame, Frame(1, 0x11)) << c.what;
        EXPECT_TRUE(host.sent[0].append && host.sent[1].append) << c.what;
        EXPECT_TRUE(device.Locked()) << c.what;

        // Still open, its close timer running: the link ends only after both frames went out.
        auto* tmClose = dialog->findChild<QTimer*>(QStringLiteral("tmClose"));
        ASSERT_NE(tmClose, nullptr);
        EXPECT_TRUE(dialog->isVisible()) << c.what;
        EXPECT_TRUE(tmClose->isActive() && tmClose->isSingleShot()) << c.what;
        EXPECT_EQ(tmClose->interval(), 100) << c.what;
        EXPECT_EQ(disconnect.count(), 0) << c.what;
        // Calling the slot directly stands in for the timer firing, so the test does not wait 100
        // ms.
        dialog->tmCloseTimer();
        EXPECT_FALSE(tmClose->isActive()) << c.what;
        EXPECT_EQ(disconnect.count(), 1) << c.what;
        EXPECT_FALSE(dialog->isVisible()) << c.what;
    }
}

// Set, then clear at the next connection: the bytes the lock setup sends are the bytes the
// password prompt must send for the device to unlock.
TEST_F(LockSetupTest, TheDeviceUnlocksOnlyForThePasswordTheSetupSent)
{
    dialog->show();
    // The text is selected so that "k7" replaces the offered "8573" instead of being added to it.
    Entry(*dialog)->selectAll();
    Type(Entry(*dialog), QStringLiteral("k7"));
    dialog->btnOKClick();
    dialog->tmCloseTimer();
    ASSERT_TRUE(device.Locked());

    // The session's side of the prompt: submit, and read the device's verdict.
    TfmLockPassWord prompt(Translate(), parent.get());
    std::vector<int> verdicts;
    QObject::connect(&prompt, &TfmLockPassWord::submitted, &prompt, [&](const PasswordBytes& password) {
        host.replies.clear();
        host.SendCommand(CM_MCS_PASS_SUBMIT(1, 0, password), true);
        ASSERT_EQ(host.replies.size(), 1u);
        // Each submission must draw exactly one reply. The verdict is read from the byte after the
        // first payload byte; the expectation below reads 0 as refused and 1 as accepted.
        verdicts.push_back(host.replies[0][LCmd::PayloadOffset + 1]);
    });
    prompt.show();
    // "K7X" gives K, 7, X, blank, which differs from the K, 7, blank, blank the setup sent, so it
    // is refused. "k7" upper-cases and pads to the same bytes the setup sent, so it unlocks.
    for (const char* typed : {"K7X", "k7"}) {
        QLineEdit* entry = Entry(prompt);
        entry->selectAll();
        Type(entry, QString::fromLatin1(typed));
        prompt.RzBmpButton1Click();
    }
    EXPECT_EQ(verdicts, (std::vector<int>{0, 1}));  // refused, then accepted
    EXPECT_FALSE(device.Locked());
}

TEST(LockPasswordSetting, TheOfferedPasswordIsASettingThatDefaultsToTheDevicesOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings settings(dir.filePath(QStringLiteral("kt58-editor.ini")), QSettings::IniFormat);
    // A new settings file has no value under the key, so the default "8573" is returned. Once a
    // value is stored, that value is returned instead.
    EXPECT_EQ(OfferedLockPassword(settings), QStringLiteral("8573"));
    settings.setValue(QLatin1String(OfferedLockPasswordKey), QStringLiteral("1208"));
    EXPECT_EQ(OfferedLockPassword(settings), QStringLiteral("1208"));
}

}  // namespace
