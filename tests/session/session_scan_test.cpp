// The connection scan driving the device session against the simulator, with the scan's real
// 100 ms steps: a rescan pressed, or working offline chosen, while the scan still moves on ends
// that scan first.
#include "FakeScreen.h"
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

#include <memory>
#include <string>
#include <vector>

using namespace kt58;
using namespace kt58::test;

namespace {

// The real scan and session against the simulator. The scan's candidates are a serial port that
// cannot be opened, then the simulator's pseudo-terminal; the device answers delayMs late.
struct ScanBench {
    explicit ScanBench(int delayMs)
    {
        sim::SimFaults slow;
        slow.delayMs = delayMs;
        sim.Device().SetFaults(slow);
        timings.connectTimeoutSerialUsbMs = 1000;  // a loaded machine may be slow to answer
        session = std::make_unique<DeviceSession>(model, screen, scan, std::make_unique<LinkOpener>(LinkSettings{}), timings);
        host.session = session.get();
        scan.SetLinks(*session);
    }
    ~ScanBench() { host.session = nullptr; }

    AppReady app;
    Watchdog watchdog{std::chrono::seconds(60)};
    sim::SimHost sim;
    QTemporaryDir dir;
    std::vector<std::string> ports{(dir.path() + QStringLiteral("/missing0")).toStdString(), sim.PtyPath().toStdString()};
    ConnectionScan scan{[this] { return ports; }, ScanTimings{100, 6000, 300, 300}};
    FakeScreen screen;
    SessionHost host;
    LUnitControl model{host};
    SessionTimings timings;
    std::unique_ptr<DeviceSession> session;
};

// A serial port that cannot be opened shows "Link Broken" and offers the buttons while its
// watchdog still counts; the scan then moves on to the simulator's pseudo-terminal. The user
// rescans just as that candidate's connect request reaches the device, whose answers come 30 ms
// late, so they would arrive before the new scan's first connect step. The new scan's first
// candidate is a network address that refuses the connection, and fails at once.
TEST(SessionScan, ARescanWhileTheScanMovesOnEndsTheRunningScanFirst)
{
    ScanBench bench(30);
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

    ASSERT_TRUE(WaitUntil([&] { return scan.GetStatus() == ConnectionScan::Status::LinkBroken; }));
    EXPECT_TRUE(scan.ButtonsEnabled());
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x10) > 0; }))
        << "connect requests " << sim.Device().CountReceived(0x10) << ", candidate " << scan.Candidate() << ", status "
        << int(scan.GetStatus()) << ", " << screen.calls.join(QStringLiteral(" | ")).toStdString() << ", "
        << scan.OpenFailures().join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(closes, 0);

    QTcpServer refusing;
    ASSERT_TRUE(refusing.listen(QHostAddress::LocalHost));
    const quint16 refusedPort = refusing.serverPort();
    refusing.close();
    session.Opener().Settings().deviceAddress = QStringLiteral("127.0.0.1");
    session.Opener().Settings().tcpPort = refusedPort;
    scan.Rescan();
    EXPECT_FALSE(session.HasOpenLink()) << "the running scan's candidate is closed";
    EXPECT_EQ(scan.GetStatus(), ConnectionScan::Status::ScanNet);
    EXPECT_FALSE(scan.ButtonsEnabled());

    // The new scan passes the refusing address and the missing port and connects through the
    // pseudo-terminal on its own.
    ASSERT_TRUE(WaitUntil([&] { return session.IsConnected() && screen.refreshes == 1; }, 10000))
        << "state " << int(session.State()) << ", dialog closed " << closes << " times";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(session.Link()->Kind(), LinkKind::Serial);
    EXPECT_EQ(screen.Count("connected " + sim.PtyPath()), 1);
    for (const char* name : {"tmConnect", "tmWatchDog", "tmRunUsbConnect", "tmRunNetConnect", "tmRunComConnect"})
        EXPECT_FALSE(scan.findChild<QTimer*>(QString::fromLatin1(name))->isActive()) << name;
}

// Working offline after "Link Broken" while the scan still moves on: the candidate the scan is
// trying then is closed and no later candidate is tried, so the device it would have found
// never replaces what the user edits offline.
TEST(SessionScan, WorkingOfflineEndsTheRunningScan)
{
    ScanBench bench(200);  // the answer comes well after the user has gone offline
    ASSERT_TRUE(bench.sim.Ok());
    sim::SimHost& sim = bench.sim;
    ConnectionScan& scan = bench.scan;
    FakeScreen& screen = bench.screen;
    DeviceSession& session = *bench.session;
    scan.SetShown(true);
    scan.Rescan();

    ASSERT_TRUE(WaitUntil([&] { return scan.GetStatus() == ConnectionScan::Status::LinkBroken; }));
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x10) > 0; }));
    scan.Stop();
    scan.SetShown(false);
    EXPECT_FALSE(session.HasOpenLink());
    for (const char* name : {"tmConnect", "tmWatchDog", "tmRunUsbConnect", "tmRunNetConnect", "tmRunComConnect"})
        EXPECT_FALSE(scan.findChild<QTimer*>(QString::fromLatin1(name))->isActive()) << name;

    // Time for the device's late answers and a whole read, had the candidate stayed open.
    EXPECT_FALSE(WaitUntil([&] { return session.IsConnected() || screen.refreshes > 0; }, 1500));
    EXPECT_EQ(sim.Device().CountReceived(0x13), 0) << "no identify request after going offline";
}

}  // namespace
