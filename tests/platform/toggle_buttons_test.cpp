/*
 * Checks when PowerButton and RadioButton raise their signals. A user click on a PowerButton flips
 * isActive before clicked is emitted, while setActive emits nothing. Checking a RadioButton from
 * code emits selected once. It does not emit for the sibling that checking unchecks, nor for a
 * second check of the same button.
 */
#include "platform/PowerButton.h"
#include "platform/RadioButton.h"

#include "WidgetTestApp.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(PowerButton, UserClickTogglesActiveBeforeTheClickNotification)
{
    kt58::test::WidgetApp();
    kt58::PowerButton show(QStringLiteral("InB"), nullptr);
    QList<bool> seen;
    // The handler records isActive at the moment clicked fires, so {true, false} shows that each
    // click toggles first and notifies afterwards.
    QObject::connect(&show, &QAbstractButton::clicked, [&] { seen.append(show.isActive()); });
    show.click();
    show.click();
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

TEST(PowerButton, SettingActiveFromCodeRaisesNoClick)
{
    kt58::test::WidgetApp();
    kt58::PowerButton show(QStringLiteral("Out2"), nullptr);
    QSignalSpy clicks(&show, &QAbstractButton::clicked);
    show.setActive(true);
    EXPECT_TRUE(show.isActive());
    show.setActive(false);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(RadioButton, CheckingFromCodeRunsTheSelectionLikeTheUser)
{
    kt58::test::WidgetApp();
    // Both buttons share one parent, and the test expects that checking phase unchecks magnitude.
    QWidget parent;
    auto* magnitude = new kt58::RadioButton(QStringLiteral("Mag"), &parent);
    auto* phase = new kt58::RadioButton(QStringLiteral("Phase"), &parent);
    magnitude->setChecked(true);
    QSignalSpy phaseSelected(phase, &kt58::RadioButton::selected);
    QSignalSpy magnitudeSelected(magnitude, &kt58::RadioButton::selected);
    phase->setChecked(true);
    EXPECT_EQ(phaseSelected.count(), 1);
    EXPECT_FALSE(magnitude->isChecked());
    EXPECT_EQ(magnitudeSelected.count(), 0);  // being unchecked is not a selection
    // Checking a button that is already checked raises no second selected.
    phase->setChecked(true);
    EXPECT_EQ(phaseSelected.count(), 1);
}

}  // namespace
