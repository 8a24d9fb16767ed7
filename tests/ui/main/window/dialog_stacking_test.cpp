// Dialogs opened over the connection dialog, which stays on top of every window: each opens above
// the window it was opened from, stays on top as that window does, and has the keyboard focus.
// The window manager's own stack is checked under a real one in tests/ui/main/wm.
#include "MainWindowFixture.h"
#include "WindowWaits.h"

#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmNetworkSetup.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>

namespace kt58::test {
namespace {

// Where a shown window stands: the window it belongs to, whether it stays on top, whether it is
// the active window with the focus.
struct Standing {
    QWindow* owner = nullptr;
    bool onTop = false;
    bool active = false;

    static Standing Of(QWidget& window)
    {
        Standing s;
        s.owner = window.windowHandle()->transientParent();
        s.onTop = window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        s.active = QApplication::activeWindow() == &window && QGuiApplication::focusWindow() == window.windowHandle();
        return s;
    }
};

TEST_F(FreshWindowTest, DialogsOverTheConnectionDialogOpenAboveItWithTheFocus)
{
    window->SetDeviceIp(0);  // no network candidate: the scan ends at once with "No Device found."
    TfmNetwork& connection = window->Dialogs().ConnectionDialog();
    TfmNetworkSetup& setup = window->Dialogs().NetworkSetupDialog();
    TfmInformation& information = window->Dialogs().InformationDialog();
    Standing setupOverConnection, informationOverSetup, boxOverSetup, setupOverWindow;
    const auto shownActive = [](QWidget& w) { return QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000); };

    WhenShown(information, [&] {
        shownActive(information);
        informationOverSetup = Standing::Of(information);
        information.btnOKClick();
    });
    WhenShown(setup, [&] {
        shownActive(setup);
        setupOverConnection = Standing::Of(setup);
        // A message of the dialog, and a standard message box shown meanwhile.
        setup.findChild<QLineEdit*>(QStringLiteral("edIp1"))->setText(QString());
        setup.findChild<BitmapButton*>(QStringLiteral("bnSet"))->userClick();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("link"), QStringLiteral("READ ERROR: "), QMessageBox::Ok, window.get());
        WhenShown(box, [&] {
            shownActive(box);
            boxOverSetup = Standing::Of(box);
            box.done(QMessageBox::Ok);
        });
        box.exec();
        setup.bnExitClick();
    });
    WhenShown(connection, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection.ButtonsEnabled(); }, 5000));
        QTest::mouseClick(connection.findChild<BitmapButton*>(QStringLiteral("btnId")), Qt::LeftButton);
        connection.btnExitClick();
    });
    window->rzbMenuLinkClick();

    EXPECT_EQ(setupOverConnection.owner, connection.windowHandle());
    EXPECT_TRUE(setupOverConnection.onTop);
    EXPECT_TRUE(setupOverConnection.active);
    EXPECT_EQ(informationOverSetup.owner, setup.windowHandle());
    EXPECT_TRUE(informationOverSetup.onTop);
    EXPECT_TRUE(informationOverSetup.active);
    EXPECT_EQ(boxOverSetup.owner, setup.windowHandle());
    EXPECT_TRUE(boxOverSetup.onTop);
    EXPECT_TRUE(boxOverSetup.active);

    // From the menu the same dialog is an ordinary one over the main window.
    window->activateWindow();
    ASSERT_TRUE(shownActive(*window));
    WhenShown(setup, [&] {
        shownActive(setup);
        setupOverWindow = Standing::Of(setup);
        setup.bnExitClick();
    });
    window->Frame().menu.networkSetup->trigger();
    EXPECT_EQ(setupOverWindow.owner, window->windowHandle());
    EXPECT_FALSE(setupOverWindow.onTop);
    EXPECT_TRUE(setupOverWindow.active);
}

}  // namespace
}  // namespace kt58::test
