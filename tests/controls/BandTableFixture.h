/*
 * Sets up a TMyPEQType8 band table with 8 channels, a white edit background and a grey bypass
 * background, sized 536 x 270 inside an active 640 x 360 window, with a line edit named "outside"
 * beside it that holds the focus. The OnChange spy is created last, so nothing done during set-up
 * is counted. The helpers find a row's children by object-name stem plus row number, and tests
 * move the focus to the outside edit to end an entry.
 */
#pragma once

#include "controls/TMyPEQType8.h"
#include "platform/ColourButton.h"
#include "platform/DropDownList.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include "TableChildren.h"
#include "WidgetTestApp.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kt58::test {

// An input page's band table as the main window sets it up: 8 bands at 536 x 270, in an
// active window with one field outside the table to take the focus.
class BandTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        WidgetApp();
        window = std::make_unique<QWidget>();
        window->resize(640, 360);
        table = new TMyPEQType8(window.get());
        table->SetChannelNumber(8);
        table->SetEditBackColor(Qt::white);
        table->SetBypassBackColor(QColor(192, 192, 192));
        table->resize(536, 270);
        outside = new QLineEdit(window.get());
        outside->setObjectName("outside");
        outside->setGeometry(540, 300, 90, 21);
        window->show();
        window->activateWindow();
        // Keyboard focus and focus-out events reach widgets only in the active window, so a window
        // that never becomes active stops the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        outside->setFocus();
        changes = std::make_unique<QSignalSpy>(table, &TMyPEQType8::OnChange);
    }

    template <typename T>
    T* Child(const char* stem, int row) const
    {
        return test::Child<T>(table, stem, row);
    }
    ValueEdit* Edit(BandField field, int row) const { return FieldEdit(table, field, row); }
    DropDownList* TypeList(int row) const { return Child<DropDownList>("TypeList", row); }
    ColourButton* BypassButton(int row) const { return Child<ColourButton>("BypassButton", row); }
    // The Q field's palette text colour stands for the row's text colour.
    QColor TextColour(int row) const { return Edit(BandField::Q, row)->palette().color(QPalette::Text); }

    std::unique_ptr<QWidget> window;
    TMyPEQType8* table = nullptr;
    QLineEdit* outside = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

}  // namespace kt58::test
