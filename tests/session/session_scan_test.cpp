// The connection scan driving the device session against the simulator, with the scan's real
// 100 ms steps: a rescan pressed, or working offline chosen, while the scan still moves on ends
// that scan first.
#include "FakeScreen.h"
#include "ScanRecord.h"
#include "SessionDoubles.h"
#include "SimHost.h"
#include "WaitUntil.h"
#include "link/LinkTestSupport.h"
#include "model/LUnitControl.h"
#include "session/ConnectionScan.h"
#include "session/DeviceSession.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace kt58;
using namespace kt58::test;

namespace {

// The real scan and session against the simulator. The scan's candidates are a serial port that
// cannot be opened, then the simulator's pseudo-terminal, whose device takes the connect request
// and leaves it unanswered until the test lets it answer: the scan tries the pseudo-terminal until
// the test acts, however late a loaded machine lets it act within the port's watchdog.
struct ScanBench {
    ScanBench()
    {
        sim::SimFaults holding;
        holding.silentCode = 0x10;
        sim.Device().SetFaults(holding);
        timings.connectTimeoutSerialUsbMs = 1000;  // a loaded machine may be slow to answer
        session = std::make_unique<DeviceSession>(model, screen, scan, std::make_unique<LinkOpener>(LinkSettings{}), timings);
        host.session = session.get();
        scan.SetLinks(*session);
        QObject::connect(&scan, &ConnectionScan::stateChanged, &scan,
                         [this] { shown.push_back({scan.GetStatus(), scan.Candidate(), scan.ButtonsEnabled()}); });
    }
    ~ScanBench() { host.session = nullptr; }

    // The scan has shown "Link Broken" at the missing port with the buttons offered, moved on to
    // the pseudo-terminal with the buttons still offered, and is trying it now.
    void ExpectMovingOnAfterLinkBroken() const
    {
        ExpectMovedOnAfterLinkBroken(shown);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(scan.GetStatus(), ConnectionScan::Status::ScanCom);
        ASSERT_EQ(scan.Candidate(), 2);
        ASSERT_TRUE(session->HasOpenLink());
    }

    AppReady app;
    Watchdog watchdog{std::chrono::seconds(60)};
    sim::SimHost sim;
    QTemporaryDir dir;
    std::vector<std::string> ports{(dir.path() + QStringLiteral("/missing0")).toStdString(), sim.PtyPath().toStdString()};
    // Each port's watchdog is the time the test has to act while the pseudo-terminal is tried.
    ConnectionScan scan{[this] { return ports; }, ScanTimings{100, 6000, 300, 3000}};
    FakeScreen screen;
    SessionHost host;
    LUnitControl model{host};
    SessionTimings timings;
    std::unique_ptr<DeviceSession> session;
    std::vector<ScanShown> shown;
};

// A serial port that cannot be opened shows "Link Broken" and offers the buttons while its
// watchdog still counts; the scan then moves on to the simulator's pseudo-terminal. The user
// rescans while that candidate's connect request waits for its answer. The new scan's first
// candidate is a network address that refuses the connection, and fails at once; the device
// answers from then on.
TEST(SessionScan, ARescanWhileTheScanMovesOnEndsTheRunningScanFirst)
{
    ScanBench bench;
    ASSERT_TRUE(bench.sim.Ok());
    sim::SimHost& sim = bench.sim;
    ConnectionScan& scan = bench.scan;
    FakeScreen& screen = bench.screen;
    DeviceSession& session = *bench.session;
    int closes = 0;
    QObject::connect(&scan, &ConnectionScan::closeRequested, &scan, [&] {
        ++closes;
        scan.SetShown(false);
    });
    scan.SetShown(true);
    scan.Rescan();

    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x10) > 0; }, 10000))
        << "connect requests " << sim.Device().CountReceived(0x10) << ", candidate " << scan.Candidate() << ", status "
        << int(scan.GetStatus()) << ", " << screen.calls.join(QStringLiteral(" | ")).toStdString() << ", "
        << scan.OpenFailures().join(QStringLiteral(" | ")).toStdString();
    ASSERT_NO_FATAL_FAILURE(bench.ExpectMovingOnAfterLinkBroken());
    ASSERT_EQ(closes, 0);

    QTcpServer refusing;
    ASSERT_TRUE(refusing.listen(QHostAddress::LocalHost));
    const quint16 refusedPort = refusing.serverPort();
    refusing.close();
    session.Opener().Settings().deviceAddress = QStringLiteral("127.0.0.1");
    session.Opener().Settings().tcpPort = refusedPort;
    sim.Device().SetFaults(sim::SimFaults{});
    scan.Rescan();
    EXPECT_FALSE(session.HasOpenLink()) << "the running scan's candidate is closed";
    EXPECT_EQ(scan.GetStatus(), ConnectionScan::Status::ScanNet);
    EXPECT_FALSE(scan.ButtonsEnabled());

    // The new scan passes the refusing address and the missing port, connects through the
    // pseudo-terminal on its own and closes its view.
    ASSERT_TRUE(WaitUntil([&] { return session.IsConnected() && screen.refreshes == 1 && closes > 0; }, 15000))
        << "state " << int(session.State()) << ", dialog closed " << closes << " times";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(session.Link()->Kind(), LinkKind::Serial);
    EXPECT_EQ(screen.Count("connected " + sim.PtyPath()), 1);
    for (const char* name : {"tmConnect", "tmWatchDog", "tmRunUsbConnect", "tmRunNetConnect", "tmRunComConnect"})
        EXPECT_FALSE(scan.findChild<QTimer*>(QString::fromLatin1(name))->isActive()) << name;
}

// Working offline after "Link Broken" while the scan still moves on: the candidate the scan is
// trying then is closed and no later candidate is tried, so the device it would have found
// never replaces what the user edits offline, even once it answers.
TEST(SessionScan, WorkingOfflineEndsTheRunningScan)
{
    ScanBench bench;
    ASSERT_TRUE(bench.sim.Ok());
    sim::SimHost& sim = bench.sim;
    ConnectionScan& scan = bench.scan;
    FakeScreen& screen = bench.screen;
    DeviceSession& session = *bench.session;
    scan.SetShown(true);
    scan.Rescan();

    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x10) > 0; }, 10000));
    ASSERT_NO_FATAL_FAILURE(bench.ExpectMovingOnAfterLinkBroken());
    scan.Stop();
    scan.SetShown(false);
    EXPECT_FALSE(session.HasOpenLink());
    for (const char* name : {"tmConnect", "tmWatchDog", "tmRunUsbConnect", "tmRunNetConnect", "tmRunComConnect"})
        EXPECT_FALSE(scan.findChild<QTimer*>(QString::fromLatin1(name))->isActive()) << name;

    // The device answers from now on. Had the candidate stayed open, its connect request's resend
    // (after the 1 s reply wait) would be answered and a whole read would follow.
    sim.Device().SetFaults(sim::SimFaults{});
    EXPECT_FALSE(WaitUntil([&] { return session.IsConnected() || screen.refreshes > 0; }, 2000));
    EXPECT_FALSE(session.HasOpenLink());
    EXPECT_EQ(sim.Device().CountReceived(0x13), 0) << "no identify request after going offline";
}

}  // namespace
