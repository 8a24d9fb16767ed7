/*
 * Tests for the unlock prompt. PasswordOf turns typed text into four bytes that are upper case and
 * padded with blanks. The dialog emits submitted with those bytes on Enter and stays open, and it
 * emits cancelled and hides on Cancel.
 */
#include "ui/dialogs/TfmLockPassWord.h"

#include "DialogFixture.h"

#include <QLineEdit>
#include <QSignalSpy>

using kt58::TfmLockPassWord;

namespace {

class LockPasswordTest : public kt58::test::DialogTest {};

}  // namespace

TEST_F(LockPasswordTest, TheFourPasswordBytesAreUpperCaseAndBlankPadded)
{
    struct Case {
        const char* typed;
        TfmLockPassWord::Password bytes;
    };
    // "abcdef" shows that only the first four characters are kept. Empty text gives four blanks,
    // and "Z9" is padded to Z, 9, blank, blank.
    const Case cases[] = {{"ab12", {'A', 'B', '1', '2'}}, {"Z9", {'Z', '9', ' ', ' '}}, {"", {' ', ' ', ' ', ' '}},
                          {"abcdef", {'A', 'B', 'C', 'D'}}};
    for (const Case& c : cases) EXPECT_EQ(TfmLockPassWord::PasswordOf(QString::fromLatin1(c.typed)), c.bytes) << c.typed;
}

TEST_F(LockPasswordTest, OkHandsOnWhatWasTypedAndCancelSaysSo)
{
    TfmLockPassWord dialog(Translate(), parent.get());
    dialog.show();
    auto* entry = dialog.findChild<QLineEdit*>(QStringLiteral("edName"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("****"));  // offered again on every opening
    EXPECT_EQ(dialog.windowTitle(), Text("SID_UNLOCK_TITLE"));
    QSignalSpy submitted(&dialog, &TfmLockPassWord::submitted);
    QSignalSpy cancelled(&dialog, &TfmLockPassWord::cancelled);
    entry->selectAll();
    QTest::keyClicks(entry, QStringLiteral("k7x1"));
    EXPECT_EQ(entry->text(), QStringLiteral("K7X1"));  // typed letters become capitals
    QTest::keyClick(entry, Qt::Key_Return);
    ASSERT_EQ(submitted.count(), 1);
    EXPECT_EQ(submitted.front().front().value<TfmLockPassWord::Password>(), (TfmLockPassWord::Password{'K', '7', 'X', '1'}));
    // Submitting alone does not hide the prompt; only the Cancel below hides it.
    EXPECT_TRUE(dialog.isVisible());  // the device's verdict decides
    dialog.bnCancelClick();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}
