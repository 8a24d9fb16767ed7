/*
 * Checks BitmapButton's grouping rules. Buttons with the same nonzero group index under the same
 * parent act as a radio set, allowAllUp lets a pressed button be released, and group 0 keeps no
 * down state. userClick stands for the user: it applies the rule and then emits clicked. setDown
 * changes the state without a click, and click emits without changing the state. Group builds a
 * row of buttons under one parent widget.
 */
#include "platform/BitmapButton.h"

#include "WidgetTestApp.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Group {
    QWidget parent;
    std::vector<kt58::BitmapButton*> buttons;

    // The buttons are parented to parent, so Qt deletes them with it; the vector only points at
    // them.
    Group(int count, int groupIndex, bool allowAllUp)
    {
        for (int i = 0; i < count; ++i) {
            auto* button = new kt58::BitmapButton(QString::number(i), &parent);
            button->setGroupIndex(groupIndex);
            button->setAllowAllUp(allowAllUp);
            buttons.push_back(button);
        }
    }
    int downCount() const
    {
        int n = 0;
        for (auto* b : buttons) n += b->isDown() ? 1 : 0;
        return n;
    }
};

TEST(BitmapButton, PressingOneOfAGroupReleasesTheOthers)
{
    kt58::test::WidgetApp();
    Group page(4, 1, false);
    page.buttons[0]->setDown(true);
    page.buttons[2]->userClick();
    EXPECT_EQ(page.downCount(), 1);
    EXPECT_TRUE(page.buttons[2]->isDown());
    // setDown from code also releases the rest of the group.
    page.buttons[3]->setDown(true);
    EXPECT_EQ(page.downCount(), 1);
    EXPECT_TRUE(page.buttons[3]->isDown());
}

TEST(BitmapButton, SettingDownFromCodeRaisesNoClick)
{
    kt58::test::WidgetApp();
    Group group(2, 2, true);
    QSignalSpy clicks(group.buttons[0], &kt58::BitmapButton::clicked);
    group.buttons[0]->setDown(true);
    group.buttons[0]->setDown(false);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(BitmapButton, ProgramClickLeavesTheDownStateToTheCaller)
{
    kt58::test::WidgetApp();
    Group group(2, 1, false);
    QSignalSpy clicks(group.buttons[1], &kt58::BitmapButton::clicked);
    group.buttons[1]->click();
    EXPECT_EQ(clicks.count(), 1);
    // click() only emits; the down state stays as it was.
    EXPECT_FALSE(group.buttons[1]->isDown());
}

struct ClickCase {
    int groupIndex;
    bool allowAllUp;
    bool downBefore;
    bool downAfter;
};

// The user's click: a toggle only with allowAllUp, a radio press otherwise, no state in group
// 0; the click notification comes after the new state is in place.
class BitmapButtonUserClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(BitmapButtonUserClick, AppliesTheGroupRuleThenNotifies)
{
    kt58::test::WidgetApp();
    const ClickCase c = GetParam();
    QWidget parent;
    kt58::BitmapButton button(QStringLiteral("B"), &parent);
    button.setGroupIndex(c.groupIndex);
    button.setAllowAllUp(c.allowAllUp);
    button.setDown(c.downBefore);
    // Starts opposite to the expected state, so the last check fails unless the slot ran and saw
    // the new state.
    bool downSeen = !c.downAfter;
    QObject::connect(&button, &kt58::BitmapButton::clicked, [&] { downSeen = button.isDown(); });
    button.userClick();
    EXPECT_EQ(button.isDown(), c.downAfter);
    EXPECT_EQ(downSeen, c.downAfter);
}

// In group 1 with allowAllUp a click toggles; without allowAllUp a click always leaves the button
// down; in group 0 it ends up, even after setDown(true).
INSTANTIATE_TEST_SUITE_P(Cases, BitmapButtonUserClick,
                         ::testing::Values(ClickCase{1, true, false, true},
                                           ClickCase{1, true, true, false},
                                           ClickCase{1, false, false, true},
                                           ClickCase{1, false, true, true},
                                           ClickCase{0, false, false, false},
                                           ClickCase{0, true, true, false}));

TEST(BitmapButton, GroupsAreScopedToTheParentAndTheIndex)
{
    kt58::test::WidgetApp();
    QWidget box;
    auto* phase = new kt58::BitmapButton(QStringLiteral("Phase"), &box);
    auto* mute = new kt58::BitmapButton(QStringLiteral("Mute"), &box);
    phase->setGroupIndex(1);
    mute->setGroupIndex(2);
    phase->setAllowAllUp(true);
    mute->setAllowAllUp(true);
    // Same index 1 but a different parent, so it forms a separate group.
    Group other(1, 1, true);

    phase->setDown(true);
    mute->setDown(true);
    other.buttons[0]->setDown(true);
    EXPECT_TRUE(phase->isDown());
    EXPECT_TRUE(mute->isDown());
    EXPECT_TRUE(other.buttons[0]->isDown());
}

TEST(BitmapButton, DisabledButtonIgnoresTheUser)
{
    kt58::test::WidgetApp();
    Group group(1, 1, true);
    group.buttons[0]->setEnabled(false);
    QSignalSpy clicks(group.buttons[0], &kt58::BitmapButton::clicked);
    group.buttons[0]->userClick();
    EXPECT_EQ(clicks.count(), 0);
    // A disabled button neither changes state nor emits.
    EXPECT_FALSE(group.buttons[0]->isDown());
}

}  // namespace
