/*
 * Checks when DropDownList raises choiceChanged. It fires once for each selection the user makes
 * by key, by wheel or by a click in the popup. It stays silent for changes made by the program and
 * for a click on the item already current. It also stays silent when a wheelTurning receiver marks
 * the turn handled. The fixture shows, activates and focuses the list so that synthesized key and
 * wheel events reach it.
 */
#include "platform/DropDownList.h"

#include "WidgetTestApp.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using kt58::DropDownList;

namespace {

const QStringList Names{"Peak", "Low Shelf", "High Shelf", "LP -6dB", "LP -12dB",
                        "HP -6dB", "HP -12dB", "Allpass1", "Allpass2"};

class DropDownListTest : public testing::Test {
protected:
    void SetUp() override
    {
        kt58::test::WidgetApp();
        list = std::make_unique<DropDownList>();
        list->addItems(Names);
        list->show();
        list->activateWindow();
        // Key clicks from QTest only reach a focused widget in the active window, so setup stops
        // here if the window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
        list->setFocus();
    }

    void wheel(int delta)
    {
        // Sends a vertical wheel turn at the list's centre. One notch of -120 moves the selection
        // one item down, as the test below shows, from 4 to 5.
        const QPointF at(list->width() / 2.0, list->height() / 2.0);
        QWheelEvent event(at, list->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.get(), &event);
    }

    std::unique_ptr<DropDownList> list;
};

TEST_F(DropDownListTest, ChangesMadeByTheProgramRaiseNothing)
{
    QSignalSpy chosen(list.get(), &DropDownList::choiceChanged);
    list->setCurrentIndex(4);
    EXPECT_EQ(list->currentIndex(), 4);
    list->setItems(QStringList{"a", "b", "c", "d", "e", "f"});
    // setItems with six items keeps index 4, which now reads "e".
    EXPECT_EQ(list->currentIndex(), 4) << "the selection survives a refill";
    EXPECT_EQ(list->itemText(4), "e");
    list->clear();
    list->addItems(Names);
    list->addItem("extra");
    list->setCurrentIndex(7);
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(DropDownListTest, EveryChoiceOfTheUserIsReportedOnce)
{
    list->setCurrentIndex(3);
    QSignalSpy chosen(list.get(), &DropDownList::choiceChanged);

    QTest::keyClick(list.get(), Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 4);

    wheel(-120);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 5);

    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(view->isVisible());
    // The rectangle is taken once, so the second popup is clicked at the same place, on item 7,
    // which is by then already current.
    const QRect item = view->visualRect(view->model()->index(7, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 7);
    EXPECT_EQ(list->currentIndex(), 7);

    // Picking the item already shown is no change.
    list->showPopup();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(DropDownListTest, AWheelReceiverCanKeepTheSelection)
{
    list->setCurrentIndex(2);
    QSignalSpy chosen(list.get(), &DropDownList::choiceChanged);
    int turns = 0;
    QObject::connect(list.get(), &DropDownList::wheelTurning, list.get(),
            [&](int delta, Qt::KeyboardModifiers, QPoint, bool* handled) {
                // Setting *handled tells the list to leave its selection alone, so the index stays
                // 2 and choiceChanged is not raised.
                ++turns;
                EXPECT_EQ(delta, -120);
                *handled = true;
            });
    wheel(-120);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(chosen.count(), 0);
}

}  // namespace
