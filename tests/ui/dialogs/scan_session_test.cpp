// The connection dialog over the real connection scan and device session, against the simulator
// on loopback: a network candidate that refuses the connection, and the Offline button pressed
// while the scan still moves on.
#include "ui/dialogs/TfmNetwork.h"

#include "model/LUnitControl.h"
#include "platform/BitmapButton.h"
#include "session/ConnectionScan.h"
#include "session/DeviceSession.h"

#include "DialogFixture.h"
#include "SimHost.h"
#include "link/LinkTestSupport.h"
#include "link/OwnNetwork.h"
#include "session/FakeScreen.h"
#include "session/ScanRecord.h"
#include "session/SessionDoubles.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace kt58;

namespace {

class ScanSessionTest : public kt58::test::DialogTest {
protected:
    void Make(std::vector<std::string> ports, const LinkSettings& settings, ScanTimings timings)
    {
        scan = std::make_unique<ConnectionScan>([ports] { return ports; }, timings);
        SessionTimings sessionTimings;
        sessionTimings.connectTimeoutSerialUsbMs = 1000;  // a loaded machine may be slow to answer
        session = std::make_unique<DeviceSession>(model, screen, *scan, std::make_unique<LinkOpener>(settings),
                                                  sessionTimings);
        host.session = session.get();
        scan->SetLinks(*session);
        dialog = std::make_unique<TfmNetwork>(*scan, Translate(), parent.get());
    }
    void TearDown() override
    {
        host.session = nullptr;
        dialog.reset();
        session.reset();
        scan.reset();
    }

    // The scan started by clock has ended with "No Device found." and this reason within the
    // candidate's steps, well before its 10 s watchdog even on a loaded machine, and left no link.
    void ExpectNoDeviceFound(const QString& reason, const QElapsedTimer& clock)
    {
        ASSERT_TRUE(WaitUntil([&] { return dialog->ButtonsEnabled(); }, 5000))
            << dialog->ScanText().toStdString() << " after " << clock.elapsed() << " ms";
        EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
        EXPECT_EQ(dialog->ReasonText(), reason);
        EXPECT_FALSE(session->HasOpenLink());
        EXPECT_EQ(session->State(), LinkState::Offline);
    }

    BitmapButton& Button(const char* name) const
    {
        auto* button = dialog->findChild<BitmapButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    kt58::test::WidgetAppReady app;  // before the simulator, whose thread runs an event loop
    sim::SimHost sim;
    kt58::test::FakeScreen screen;
    kt58::test::SessionHost host;
    LUnitControl model{host};
    std::unique_ptr<ConnectionScan> scan;
    std::unique_ptr<DeviceSession> session;
    std::unique_ptr<TfmNetwork> dialog;
};

// The only candidate is a network address whose port has no listener (the simulator is not
// running): the dialog says "No Device found." and names the refusal within the scan's two
// steps, not at the candidate's watchdog, and no link is left open.
TEST_F(ScanSessionTest, ARefusedNetworkCandidateEndsTheScanWithinItsSteps)
{
    LinkSettings settings;
    settings.deviceAddress = QStringLiteral("127.0.0.1");
    settings.tcpPort = kt58::test::RefusingLoopbackPort();
    ASSERT_NE(settings.tcpPort, 0);
    Make({}, settings, ScanTimings{100, 6000, 10000, 10000});  // a watchdog far beyond the bound

    dialog->show();
    QElapsedTimer clock;
    clock.start();
    Button("btnOK").userClick();
    EXPECT_EQ(dialog->ScanText(), Text("SID_SCAN_NET"));
    ExpectNoDeviceFound(QStringLiteral("NET: Connection refused"), clock);
    EXPECT_TRUE(dialog->isVisible()) << "the user chooses what next";
}

// The only candidate is an address with no route to it: the system refuses the connection
// inside connectToHost, and the dialog names that reason within the scan's steps, not at the
// candidate's watchdog, which would show none.
TEST_F(ScanSessionTest, AnUnreachableNetworkCandidateEndsTheScanWithinItsSteps)
{
    if (!kt58::test::InOwnNetwork()) return kt58::test::RunCaseInOwnNetwork();
    std::string why;
    ASSERT_TRUE(kt58::test::IsolatedFromParent(why)) << why;
    LinkSettings settings;
    settings.deviceAddress = QString::fromLatin1(kt58::test::DownLoopbackAddress);
    ASSERT_EQ(kt58::test::ConnectErrorTo(kt58::test::DownLoopbackAddress, settings.tcpPort), ENETUNREACH)
        << "the address has a route here";
    Make({}, settings, ScanTimings{100, 6000, 10000, 10000});  // a watchdog far beyond the bound

    dialog->show();
    QElapsedTimer clock;
    clock.start();
    Button("btnOK").userClick();
    ExpectNoDeviceFound(QStringLiteral("NET: Network unreachable"), clock);
}

// "Link Broken" offers the buttons while the scan still moves on to the next serial port, the
// simulator's pseudo-terminal, whose device holds back its answer until the user has chosen.
// Pressing Offline then ends that scan with its candidate: no link is left open, and once the
// device answers, nothing asks it to identify itself and nothing it holds replaces what the
// user edits offline.
TEST_F(ScanSessionTest, TheOfflineButtonEndsAScanThatStillMovesOn)
{
    sim::SimFaults holding;
    holding.silentCode = 0x10;  // the connect request is taken and left unanswered
    sim.Device().SetFaults(holding);
    QTemporaryDir dir;
    const std::string missing = (dir.path() + QStringLiteral("/missing0")).toStdString();
    // Each port's watchdog is the time left to press Offline while the pseudo-terminal is tried:
    // ample, also on a loaded machine.
    Make({missing, sim.PtyPath().toStdString()}, LinkSettings{}, ScanTimings{100, 6000, 300, 3000});
    QSignalSpy offline(dialog.get(), &TfmNetwork::offlineChosen);
    std::vector<kt58::test::ScanShown> shown;  // what the dialog showed, in order
    QObject::connect(scan.get(), &ConnectionScan::stateChanged, dialog.get(), [&] {
        shown.push_back({scan->GetStatus(), scan->Candidate(), dialog->ButtonsEnabled()});
    });

    dialog->show();
    Button("btnOK").userClick();
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x10) > 0; }, 10000))
        << "the scan moved on to the pseudo-terminal";
    kt58::test::ExpectMovedOnAfterLinkBroken(shown);
    if (HasFatalFailure()) return;
    ASSERT_EQ(scan->GetStatus(), ConnectionScan::Status::ScanCom);
    ASSERT_EQ(scan->Candidate(), 2);
    ASSERT_TRUE(session->HasOpenLink());
    ASSERT_TRUE(Button("btnExit").isEnabled());

    QTest::mouseClick(&Button("btnExit"), Qt::LeftButton);
    EXPECT_EQ(offline.count(), 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(session->HasOpenLink());

    // The device answers from now on. Had the candidate stayed open, its connect request's resend
    // (after the 1 s reply wait) would be answered and a whole read would follow.
    sim.Device().SetFaults(sim::SimFaults{});
    EXPECT_FALSE(WaitUntil([&] { return session->IsConnected() || screen.refreshes > 0; }, 2000));
    EXPECT_FALSE(session->HasOpenLink());
    EXPECT_EQ(sim.Device().CountReceived(0x13), 0) << "no identify request after going offline";
    EXPECT_EQ(screen.refreshes, 0);
}

}  // namespace
