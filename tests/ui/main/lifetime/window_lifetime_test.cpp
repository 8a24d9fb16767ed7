// Destroying the main window while a link is open and the progress window shows: the link
// closes before the windows it reports to, and every window, timer and the scan go with it.
#include "../window/TestMainOptions.h"
#include "SimHost.h"
#include "WidgetTestApp.h"
#include "link/LinkTestSupport.h"
#include "session/ConnectionScan.h"
#include "session/DeviceSession.h"
#include "session/WaitUntil.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmProcess.h"
#include "ui/main/TfmMain.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kt58;
using kt58::test::WaitUntil;

TEST(WindowLifetime, DestroyedWithALinkOpenAndTheProgressWindowShownItLeavesNothingBehind)
{
    test::WidgetApp();
    test::Watchdog watchdog{std::chrono::seconds(60)};
    sim::SimHost sim;
    ASSERT_TRUE(sim.Ok());
    MainOptions options = test::TestMainOptions();
    options.tcpPort = sim.TcpPort();
    auto window = std::make_unique<TfmMain>(options);
    window->show();
    // The start-up scan finds the network candidate and reads the device; level polling runs.
    ASSERT_TRUE(WaitUntil([&] {
        return window->Session().IsConnected() && sim.Device().CountReceived(0x40) > 0 &&
               !window->Dialogs().ConnectionDialog().isVisible();
    }, 20000));

    QPointer<TfmProcess> progress = &window->Dialogs().ProgressDialog();
    QPointer<TfmNetwork> connectionDialog = &window->Dialogs().ConnectionDialog();
    QPointer<ConnectionScan> scan = &window->Dialogs().ConnectionDialog().Scan();
    QPointer<DeviceSession> session = &window->Session();
    QPointer<QTimer> levelPoll = session->findChild<QTimer*>(QStringLiteral("tmInLevelDet"));
    ASSERT_TRUE(levelPoll && levelPoll->isActive());
    progress->Begin(window->Translate(QStringLiteral("SID_UPLOAD_PARAMETER")), 22);
    progress->ShowModeless();
    ASSERT_TRUE(progress->isVisible());
    ASSERT_TRUE(session->HasOpenLink());

    window.reset();
    EXPECT_TRUE(progress.isNull());
    EXPECT_TRUE(connectionDialog.isNull());
    EXPECT_TRUE(scan.isNull());
    EXPECT_TRUE(session.isNull());
    EXPECT_TRUE(levelPoll.isNull());
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());

    // Nothing reaches the device any more: no level poll, no idle poll, no queued frame.
    const int received = sim.Device().CountReceived();
    QTest::qWait(1000);
    EXPECT_EQ(sim.Device().CountReceived(), received);
}

}  // namespace
