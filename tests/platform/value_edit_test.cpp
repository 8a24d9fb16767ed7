/*
 * Tests ValueEdit's signals and input rules: Enter detection, key and mouse reports, focus loss, a
 * typing limit, read-only behaviour, and a program text colour that overrides a style sheet. The
 * fixture puts the edit beside a plain QLineEdit in an active window, so focus always has
 * somewhere to go, and each test starts with the edit focused. The colour test builds its own
 * styled window instead of using the fixture.
 */
#include "platform/ValueEdit.h"

#include "WidgetTestApp.h"

#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using kt58::ValueEdit;

namespace {

class ValueEditTest : public testing::Test {
protected:
    // Focus only lands in an active window, so setup waits for activation before focusing the edit
    // and fails early if that never happens.
    void SetUp() override
    {
        kt58::test::WidgetApp();
        window = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(window.get());
        edit = new ValueEdit;
        elsewhere = new QLineEdit;
        layout->addWidget(edit);
        layout->addWidget(elsewhere);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
    }

public:
    // The layout parents both fields to the window, so freeing the window also frees the edit and
    // the other field.
    std::unique_ptr<QWidget> window;
    ValueEdit* edit = nullptr;
    QLineEdit* elsewhere = nullptr;
};

TEST_F(ValueEditTest, ReturnAndKeypadEnterBothCountAsEnter)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int enters;
    };
    const Case cases[]{
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_A, Qt::NoModifier, 0},
        {Qt::Key_Escape, Qt::NoModifier, 0},
        {Qt::Key_Left, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        QSignalSpy enter(edit, &ValueEdit::enterPressed);
        QSignalSpy keys(edit, &ValueEdit::keyPressed);
        // Every key gives exactly one keyPressed carrying its key code, and only Return and keypad
        // Enter also give enterPressed.
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_EQ(enter.count(), c.enters) << "key " << c.key;
        ASSERT_EQ(keys.count(), 1);
        EXPECT_EQ(keys.at(0).at(0).toInt(), int(c.key));
    }
}

TEST_F(ValueEditTest, EveryLossOfFocusIsReported)
{
    struct Case {
        const char* how;
        std::function<void(ValueEditTest&)> leave;
    };
    const Case cases[]{
        {"tab", [](ValueEditTest& t) { QTest::keyClick(t.edit, Qt::Key_Tab); }},
        {"program", [](ValueEditTest& t) { t.elsewhere->setFocus(); }},
        {"mouse", [](ValueEditTest& t) { QTest::mouseClick(t.elsewhere, Qt::LeftButton); }},
        {"hidden", [](ValueEditTest& t) { t.edit->hide(); }},
        {"other window",
         [](ValueEditTest& t) {
             // With WA_DeleteOnClose, closing the second window deletes it; activating it takes
             // focus away from the fixture's window, which is then made active again.
             auto* other = new QWidget;
             other->setAttribute(Qt::WA_DeleteOnClose);
             other->show();
             other->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(other));
             other->close();
             t.window->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(t.window.get()));
         }},
    };
    for (const auto& c : cases) {
        // The "hidden" case leaves the edit hidden, so each pass shows and focuses it again.
        edit->show();
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus()) << c.how;
        QSignalSpy lost(edit, &ValueEdit::focusLost);
        c.leave(*this);
        // The two checks together demand exactly one report, with separate messages for none and
        // for duplicates.
        EXPECT_GE(lost.count(), 1) << c.how;
        EXPECT_LE(lost.count(), 1) << c.how;
    }
}

TEST_F(ValueEditTest, OwnContextMenuIsNotALossOfFocus)
{
    QSignalSpy lost(edit, &ValueEdit::focusLost);
    // Opens the edit's own context menu from the keyboard; the popup takes the focus, yet this
    // must not count as a loss of focus.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), edit);
    EXPECT_EQ(lost.count(), 0);
    menu->close();
    // After the menu closes, the window is made active again and the edit must still hold the
    // focus without any report.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(lost.count(), 0);
    EXPECT_TRUE(edit->hasFocus());
    elsewhere->setFocus();
    // Ignoring the menu's focus change must not persist: a real loss afterwards is still reported
    // once.
    EXPECT_EQ(lost.count(), 1) << "a later loss of focus still counts";
}

TEST_F(ValueEditTest, TypingLimitLeavesAProgramTextWhole)
{
    // With a limit of 7, a program text of 8 characters is kept whole, but a typed character that
    // would make the text longer than 7 is refused.
    edit->setTypingLimit(7);
    edit->setText("20.16KHz");
    EXPECT_EQ(edit->text(), "20.16KHz");
    edit->end(false);
    QTest::keyClicks(edit, "9");
    EXPECT_EQ(edit->text(), "20.16KHz") << "no eighth or ninth typed character";
    edit->selectAll();
    // Typing over the selection keeps only the first 7 of the 9 keys, giving "1234567".
    QTest::keyClicks(edit, "123456789");
    EXPECT_EQ(edit->text(), "1234567");
    QApplication::clipboard()->setText("98765432");
    // The paste check means something only if the clipboard really holds the 8 characters.
    ASSERT_EQ(QApplication::clipboard()->text(), "98765432");
    edit->selectAll();
    // An 8-character paste over the whole text is refused outright, not cut to 7.
    edit->paste();
    EXPECT_EQ(edit->text(), "1234567") << "a paste past the limit is refused";
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "123456");
    // Deleting from the 8-character program text is still allowed, since it moves the text towards
    // the limit.
    edit->setText("20.16KHz");
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "20.16KH") << "shortening a long text is allowed";
}

TEST_F(ValueEditTest, EndKeyPutsTheCaretAtTheEnd)
{
    edit->setText("1.00KHz");
    edit->setCursorPosition(0);
    QSignalSpy keys(edit, &ValueEdit::keyPressed);
    // Moves the caret to the text's length (7) without selecting, and reports Key_End through
    // keyPressed as a real key would.
    edit->pressEndKey();
    EXPECT_EQ(edit->cursorPosition(), 7);
    EXPECT_FALSE(edit->hasSelectedText());
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int(Qt::Key_End));
}

TEST_F(ValueEditTest, MousePressIsReportedWithItsButton)
{
    QSignalSpy pressed(edit, &ValueEdit::mousePressed);
    // The press carries the button, the modifiers and the position in the edit's coordinates; the
    // release adds no second report.
    QTest::mousePress(edit, Qt::MiddleButton, Qt::ShiftModifier, QPoint(4, 6));
    QTest::mouseRelease(edit, Qt::MiddleButton, Qt::ShiftModifier, QPoint(4, 6));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::MiddleButton);
    EXPECT_EQ(pressed.at(0).at(1).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(pressed.at(0).at(2).toPoint(), QPoint(4, 6));
}

// A read-only field is a readout: the user can neither focus it nor select in it, and the
// program, which may focus it to hear its keys, moves no caret and selects nothing there. It
// still reports presses and keys; made editable again it takes the focus as before.
TEST_F(ValueEditTest, AReadOnlyFieldTakesNoFocusAndSelectsNothing)
{
    edit->setText(QStringLiteral("20.16KHz"));
    edit->setReadOnly(true);
    elsewhere->setFocus();
    // Turning on read-only also sets the focus policy to NoFocus.
    EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);
    QSignalSpy pressed(edit, &ValueEdit::mousePressed);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
    EXPECT_TRUE(elsewhere->hasFocus());
    EXPECT_EQ(pressed.count(), 1);
    // A double-click and a drag would each select text in an editable field; here neither may.
    QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, 6));
    QTest::mouseMove(edit, QPoint(edit->width() - 2, 6));
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 2, 6));
    EXPECT_FALSE(edit->hasSelectedText());

    // Focus set by the program still reaches a read-only field.
    edit->setFocus();
    const int caret = edit->cursorPosition();
    QSignalSpy keys(edit, &ValueEdit::keyPressed);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Home);
    QList<int> heard;
    for (const QList<QVariant>& key : keys) heard << key.at(0).toInt();
    // Only checks that each of the three keys was heard, not their order or what else was
    // reported.
    for (const int key : {int(Qt::Key_Left), int(Qt::Key_A), int(Qt::Key_Home)}) EXPECT_TRUE(heard.contains(key)) << key;
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), caret);
    EXPECT_EQ(edit->text(), QStringLiteral("20.16KHz"));

    // Turning read-only off again lets a click give the field focus once more.
    edit->setReadOnly(false);
    elsewhere->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
    EXPECT_TRUE(edit->hasFocus());
}

}  // namespace

namespace {

// The program's text colour shows even where the window's style sheet colours every field, and
// clearing it gives the style's colour back.
TEST(ValueEditColour, AProgramColourWinsOverTheStyleSheetUntilCleared)
{
    kt58::test::WidgetApp();
    QWidget window;
    // The style sheet colours the text of every QLineEdit, this edit included.
    window.setStyleSheet(QStringLiteral("QLineEdit { color: #6ee7a0; }"));
    auto* edit = new ValueEdit(&window);
    window.show();
    // Polishing applies the style sheet before the palette is read.
    edit->ensurePolished();
    const QColor styled = edit->palette().color(QPalette::Text);
    EXPECT_EQ(styled, QColor(0x6e, 0xe7, 0xa0));

    edit->setFontColor(QColor(0, 128, 0));
    EXPECT_EQ(edit->fontColor(), QColor(0, 128, 0));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 128, 0));

    // An invalid QColor clears the program colour: fontColor reports invalid and the styled colour
    // returns.
    edit->setFontColor(QColor());
    EXPECT_FALSE(edit->fontColor().isValid());
    EXPECT_EQ(edit->palette().color(QPalette::Text), styled);
}

}  // namespace
