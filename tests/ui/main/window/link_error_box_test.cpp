// The link's read and write errors on the main window: one box, updated, however often the link
// fails.
#include "MainWindowFixture.h"

#include "ui/main/MainSessionScreen.h"

#include <QMessageBox>

using kt58::test::MainWindowTest;

namespace {

QList<QMessageBox*> ShownBoxes(QWidget& window)
{
    QList<QMessageBox*> shown;
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
        if (box->isVisible()) shown << box;
    return shown;
}

TEST_F(MainWindowTest, LinkErrorsShareOneBoxThatShowsTheLatest)
{
    kt58::MainSessionScreen screen(*window, window->Dialogs(), window->PageEditors());
    screen.ShowLinkError("READ ERROR: Input/output error");
    screen.ShowLinkError("READ ERROR: Input/output error");
    screen.ShowLinkError("READ ERROR: Input/output error");
    auto boxes = ShownBoxes(*window);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("READ ERROR: Input/output error"));
    EXPECT_EQ(boxes[0]->informativeText(), QStringLiteral("Repeated 3 times."));

    screen.ShowLinkError("WRITE ERROR: Broken pipe");
    boxes = ShownBoxes(*window);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("WRITE ERROR: Broken pipe"));
    EXPECT_EQ(boxes[0]->informativeText(), QString());

    // Once the user has closed it, the next error opens a box again.
    boxes[0]->button(QMessageBox::Ok)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ShownBoxes(*window).isEmpty());
    screen.ShowLinkError("READ ERROR: Input/output error");
    boxes = ShownBoxes(*window);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->informativeText(), QString());
}

}  // namespace
