#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace kt58::test {

// Chooses an item of a drop-down list as a user does: opens the list, moves to the item and
// presses Return. The list reports the choice also when the item was already the one shown.
inline void ChooseInList(QComboBox& list, int index)
{
    list.showPopup();
    QAbstractItemView* view = list.view();
    view->setCurrentIndex(list.model()->index(index, list.modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
}

}  // namespace kt58::test
