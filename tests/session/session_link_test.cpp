// The link life cycle: candidates that fail, foreign devices, links that break while online.
#include "SessionFixture.h"

#include "link/FakeHid.h"

#include <QElapsedTimer>

using namespace kt58;
using namespace kt58::test;

namespace {

class LinkLife : public SessionTest {};

TEST_P(LinkLife, ASilentCandidateIsGivenUp)
{
    RestartSession(SessionTimings());  // the device's connect wait
    sim::SimFaults faults;
    faults.silence = true;
    sim.Device().SetFaults(faults);
    screen.dialogVisible = true;  // scanning
    Connect();
    EXPECT_EQ(session->State(), LinkState::Connecting);
    if (GetParam() == Medium::Pty) {
        // 100 ms per try, three resends: the candidate fails after about 400 ms.
        ASSERT_TRUE(WaitUntil([&] { return !screen.connectResults.empty(); }, 3000));
        EXPECT_EQ(screen.connectResults, std::vector<int>{0});
        EXPECT_FALSE(session->HasOpenLink());
        // The link wrote four tries; on a loaded machine the simulator may not have read the
        // last before the give-up closed the port, which discards it.
        EXPECT_GE(sim.Device().CountReceived(0x10), 3);
        EXPECT_LE(sim.Device().CountReceived(0x10), 4);
    } else {
        // The network candidate waits 4000 ms per try; the scan's 2000 ms watchdog moves on
        // first, through Disconnect, which only closes the candidate.
        QTest::qWait(2000);
        EXPECT_TRUE(screen.connectResults.empty());
        EXPECT_EQ(session->State(), LinkState::Connecting);
        session->Disconnect();
        EXPECT_FALSE(session->HasOpenLink());
        EXPECT_EQ(sim.Device().CountReceived(0x10), 1);
    }
    EXPECT_EQ(screen.Count("offline"), 0) << "a failed candidate changes no caption";
    EXPECT_EQ(screen.Count("link broken"), 0);
    QTest::qWait(200);
    EXPECT_EQ(sim.Device().CountReceived(), sim.Device().CountReceived(0x10)) << "nothing but the tries";
    EXPECT_LE(sim.Device().CountReceived(), GetParam() == Medium::Pty ? 4 : 1) << "nothing more is sent";
}

TEST_P(LinkLife, AForeignDeviceDuringTheScanMovesItOn)
{
    sim::SimFaults faults;
    faults.wrongDeviceId = true;
    sim.Device().SetFaults(faults);

    screen.dialogVisible = false;
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x10) > 0; }));
    QTest::qWait(150);
    EXPECT_TRUE(session->HasOpenLink()) << "outside a scan a foreign reply is only dropped";
    EXPECT_TRUE(screen.connectResults.empty());
    EXPECT_EQ(session->State(), LinkState::Connecting);

    screen.dialogVisible = true;
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return !screen.connectResults.empty(); }));
    EXPECT_EQ(screen.connectResults, std::vector<int>{0});
    EXPECT_FALSE(session->HasOpenLink());
    EXPECT_EQ(sim.Device().CountReceived(0x13), 0) << "no handler ran for the foreign reply";
}

TEST_P(LinkLife, AHangUpWhileOnlineReportsTheLinkBroken)
{
    ASSERT_TRUE(ConnectAndRead());
    ASSERT_TRUE(Timer("tmInLevelDet")->isActive());
    sim.HangUp();
    ASSERT_TRUE(WaitUntil([&] { return screen.Count("connection dialog shown") == 1; }));
    EXPECT_EQ(session->State(), LinkState::Offline);
    EXPECT_FALSE(session->IsOnline());
    EXPECT_FALSE(session->IsConnected());
    EXPECT_FALSE(Timer("tmInLevelDet")->isActive());
    EXPECT_GE(screen.meterClears, 1);
    const int offline = screen.LastIndex("offline");
    EXPECT_GE(offline, 0);
    EXPECT_LT(offline, screen.LastIndex("scan bar reset"));
    EXPECT_LT(screen.LastIndex("scan bar reset"), screen.LastIndex("link broken"));
    EXPECT_LT(screen.LastIndex("link broken"), screen.LastIndex("connection dialog shown"));
}

TEST_P(LinkLife, ALinkLostDuringAnOperationLeavesNoPendingStep)
{
    ASSERT_TRUE(ConnectAndRead());
    sim::SimFaults faults;
    faults.hangUp = true;  // the name command hangs the device up
    sim.Device().SetFaults(faults);
    NameBytes14 name{};
    name.fill(' ');
    session->StorePreset(0, name);
    EXPECT_EQ(session->GetPendingStep(), PendingStep::NameSent);
    ASSERT_TRUE(WaitUntil([&] { return session->State() == LinkState::Offline; }));
    EXPECT_EQ(session->GetPendingStep(), PendingStep::None)
        << "an acknowledge on the next link must not store a preset";
    EXPECT_FALSE(screen.progressOpen);
    EXPECT_EQ(screen.Count("link broken"), 1);
}

TEST_P(LinkLife, TheDelayedDisconnectClosesAndTellsTheDialog)
{
    ASSERT_TRUE(ConnectAndRead());
    session->SendCommand(CM_MCS_CMD(1, 0x11), true);
    QElapsedTimer clock;
    clock.start();
    session->StartDelayedDisconnect();
    EXPECT_TRUE(session->HasOpenLink()) << "not at once";
    ASSERT_TRUE(WaitUntil([&] { return !session->HasOpenLink(); }));
    EXPECT_GE(clock.elapsed(), 250) << "300 ms later; a coarse timer may fire a little early";
    EXPECT_EQ(screen.Count("offline"), 1);
    EXPECT_EQ(screen.Count("link broken"), 1);
    EXPECT_EQ(screen.Count("connection dialog shown"), 0);
    EXPECT_EQ(sim.Device().CountReceived(0x11), 1);
    EXPECT_TRUE(screen.mainWindowEnabled);
}

TEST_P(LinkLife, TheDelayedDisconnectOfAClosedLinkLeavesTheNextOneAlone)
{
    sim.Device().SetIdentity("XT58 V010");  // the first device is refused: its link ends 300 ms later
    screen.dialogVisible = true;
    // Once the message is dismissed, and before that time is up, the scan opens the next candidate.
    bool refusedLinkWaiting = false;
    screen.onInformation = [&] {
        QTimer::singleShot(0, session.get(), [&] {
            refusedLinkWaiting = Timer("tmDisconnect")->isActive();
            sim.Device().SetIdentity("KT58 V010");
            Connect();
        });
    };
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 1 && sim.Device().CountReceived(0x12) > 0; }, 10000));
    EXPECT_EQ(screen.informations.size(), 1);
    EXPECT_TRUE(refusedLinkWaiting) << "the next candidate opened within the refused link's 300 ms";
    QTest::qWait(400);
    EXPECT_TRUE(session->HasOpenLink()) << "the refused link's timer closed the next one";
    EXPECT_EQ(session->State(), LinkState::Connected);
    EXPECT_EQ(screen.Count("link broken"), 0);
}

INSTANTIATE_TEST_SUITE_P(Media, LinkLife, ::testing::Values(Medium::Tcp, Medium::Pty), MediumName);

class LinkOpenFailure : public ::testing::Test {
protected:
    AppReady app;
    FakeScreen screen;
    SessionHost host;
    LUnitControl model{host};
};

TEST_F(LinkOpenFailure, EachKindTellsTheDialogItsWay)
{
    struct Case {
        const char* name;
        LinkSettings settings;
        void (DeviceSession::*connect)();
        const char* expected;
    };
    LinkSettings noPort;
    noPort.serialPortName = QStringLiteral("/nonexistent/kt58-port");
    LinkSettings noAddress;
    noAddress.deviceAddress.clear();
    LinkSettings noHid;
    const Case cases[] = {
        {"serial", noPort, &DeviceSession::ConnectCom, "link broken"},
        {"network", noAddress, &DeviceSession::ConnectNet, "connect result 0"},
        {"usb", noHid, &DeviceSession::ConnectUsb, "connect result 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen = FakeScreen();
        DeviceSession session(model, screen, screen, std::make_unique<LinkOpener>(c.settings));
        (session.*c.connect)();
        EXPECT_EQ(screen.Count(c.expected), 1);
        EXPECT_EQ(screen.Count("link broken") + screen.Count("connect result 0"), 1);
        EXPECT_FALSE(session.HasOpenLink());
        EXPECT_FALSE(session.LastOpenError().empty());
        ASSERT_EQ(screen.openFailures.size(), 1);
        EXPECT_TRUE(screen.openFailures[0].endsWith(QString::fromStdString(session.LastOpenError())))
            << "the scan is told why: " << screen.openFailures[0].toStdString();
        EXPECT_EQ(session.State(), LinkState::Offline);
    }
}

// A network connection refused at once (a loopback port with no listener, as when the
// simulator is not running) is known only once the link's worker runs: the candidate still fails
// at once, well before the connect request's 4 s reply wait, as a link that could not be opened,
// with the system's reason, the session offline and its link closed.
TEST_F(LinkOpenFailure, ARefusedNetworkConnectionFailsTheCandidateAtOnce)
{
    LinkSettings refused;
    refused.deviceAddress = QStringLiteral("127.0.0.1");
    refused.tcpPort = RefusingLoopbackPort();
    ASSERT_NE(refused.tcpPort, 0);
    DeviceSession session(model, screen, screen, std::make_unique<LinkOpener>(refused));
    screen.dialogVisible = true;  // scanning

    QElapsedTimer clock;
    clock.start();
    session.ConnectNet();
    ASSERT_TRUE(WaitUntil([&] { return !screen.connectResults.empty(); }, 3000))
        << "state " << int(session.State()) << ", link open " << session.HasOpenLink();
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(screen.connectResults, std::vector<int>{0});
    EXPECT_EQ(screen.openFailures, QStringList{QStringLiteral("NET: Connection refused")});
    EXPECT_EQ(session.LastOpenError(), "Connection refused");
    EXPECT_FALSE(session.HasOpenLink());
    EXPECT_FALSE(session.IsConnecting());
    EXPECT_EQ(session.State(), LinkState::Offline);
    QTest::qWait(50);
    EXPECT_EQ(screen.connectResults.size(), 1u) << "told once";
    EXPECT_EQ(screen.Count("link broken"), 0);
}

using SessionTimers = LinkOpenFailure;

// Each timer runs at its own injected time, and without injected times at the device's: the
// password verdict looked at every 100 ms (31 looks, about 3.1 s), the prompt a second after a
// locked panel's status.
TEST_F(SessionTimers, RunAtTheDevicesTimesUnlessInjected)
{
    struct Row {
        const char* timer;
        int deviceMs;
        int SessionTimings::*field;
    };
    const Row rows[] = {
        {"tmDisconnect", 300, &SessionTimings::disconnectMs},
        {"tmLinkBroken", 300, &SessionTimings::linkBrokenMs},
        {"tmLockPassWord", 1000, &SessionTimings::lockPasswordMs},
        {"tmProcessShow", 100, &SessionTimings::progressShowMs},
        {"tmUpload", 300, &SessionTimings::uploadMs},
        {"tmInLevelDet", 300, &SessionTimings::levelPollMs},
        {"tmCheck", 100, &SessionTimings::passwordCheckMs},
        {"tmCmd", 100, &SessionTimings::passwordAcceptedMs},
    };
    SessionTimings injected;
    int distinct = 11;
    for (const Row& row : rows) injected.*row.field = distinct++;
    DeviceSession device(model, screen, screen, std::make_unique<LinkOpener>(LinkSettings()));
    DeviceSession shortened(model, screen, screen, std::make_unique<LinkOpener>(LinkSettings()), injected);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.timer);
        const auto* atDevice = device.findChild<QTimer*>(QString::fromLatin1(row.timer));
        const auto* atInjected = shortened.findChild<QTimer*>(QString::fromLatin1(row.timer));
        ASSERT_TRUE(atDevice != nullptr && atInjected != nullptr);
        EXPECT_EQ(atDevice->interval(), row.deviceMs);
        EXPECT_EQ(atInjected->interval(), injected.*row.field);
    }
}

// A session whose USB link runs over fake HID devices answered by a simulated device. The test
// attaches its devices, then starts the session, which finds them at once.
class SessionUsb : public ::testing::Test {
protected:
    void TearDown() override { host.session = nullptr; }

    DeviceSession& Start()
    {
        LinkSettings settings;
        settings.hidBackend = &backend;
        session = std::make_unique<DeviceSession>(model, screen, screen, std::make_unique<LinkOpener>(settings));
        host.session = session.get();
        return *session;
    }

    AppReady app;
    Watchdog watchdog;
    sim::SimDevice device;
    FakeHidBackend backend;
    FakeScreen screen;
    SessionHost host;
    LUnitControl model{host};
    std::unique_ptr<DeviceSession> session;
};

// The most common reason a USB device does not open: no permission on its device node. The scan
// is told why, with how to allow access.
TEST_F(SessionUsb, APermissionErrorTellsTheScanHowToAllowAccess)
{
    backend.Attach("/dev/hidraw3");
    backend.DenyAccess("/dev/hidraw3");
    DeviceSession& session = Start();
    ASSERT_TRUE(session.HasHidDevice()) << "found when the session started";
    session.ConnectUsb();
    EXPECT_EQ(screen.connectResults, std::vector<int>{0});
    EXPECT_EQ(screen.openFailures,
              QStringList{QStringLiteral("USB: No permission to open /dev/hidraw3. Allow access with the udev rule "
                                         "70-kt58.rules (README, \"USB access\"), then plug the device in again.")});
}

TEST_F(SessionUsb, ConnectsAndAnUnplugReopensTheDialog)
{
    backend.Attach("/dev/hidraw-test", &device);
    DeviceSession& session = Start();
    ASSERT_TRUE(session.HasHidDevice()) << "found when the session started";

    session.ConnectUsb();
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 1; }));
    EXPECT_EQ(screen.Count("connected USB"), 1);
    EXPECT_EQ(session.Link()->Core().ReplyTimeout(), std::chrono::milliseconds(5000))
        << "the read runs at 5000 ms on USB";

    backend.Unplug("/dev/hidraw-test");
    session.OnUsbDeviceUnplugged();
    ASSERT_TRUE(WaitUntil([&] { return screen.Count("connection dialog shown") == 1; }));
    EXPECT_FALSE(session.HasOpenLink());
    EXPECT_EQ(screen.Count("scan bar reset"), 1);
    EXPECT_FALSE(session.HasHidDevice()) << "the devices were enumerated again";
}

// hidraw tells of no unplug: the session looks at the attached devices every second. The device
// under the open USB link going away breaks the link through tmLinkBroken; another KT-58 may come
// and go meanwhile; a device plugged in becomes the USB candidate, a later one over an earlier one.
TEST_F(SessionUsb, TheAttachedDevicesAreWatched)
{
    backend.Attach("/dev/hidraw1", &device);
    DeviceSession& session = Start();
    const std::string& candidate = session.Opener().Settings().hidDevicePath;
    EXPECT_EQ(candidate, "/dev/hidraw1");
    EXPECT_EQ(screen.hidStatus, QStringList{QStringLiteral("attached")});
    session.ConnectUsb();
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 1; }));
    const QTimer* linkBroken = session.findChild<QTimer*>(QStringLiteral("tmLinkBroken"));

    backend.Attach("/dev/hidraw2");
    session.PollHidDevices();
    EXPECT_EQ(candidate, "/dev/hidraw2") << "a later device takes over";
    backend.Unplug("/dev/hidraw2");
    session.PollHidDevices();
    EXPECT_FALSE(linkBroken->isActive()) << "not the link's device";
    EXPECT_EQ(candidate, "/dev/hidraw1");

    // Gone from the enumeration while its reads go on: only the watch can tell.
    backend.HideFromEnumeration("/dev/hidraw1");
    session.PollHidDevices();
    EXPECT_TRUE(linkBroken->isActive());
    EXPECT_EQ(linkBroken->interval(), 300);
    EXPECT_TRUE(session.HasOpenLink()) << "closed when tmLinkBroken fires";
    EXPECT_EQ(screen.hidStatus.last(), QStringLiteral("gone"));
    ASSERT_TRUE(WaitUntil([&] { return screen.Count("connection dialog shown") == 1; }));
    EXPECT_FALSE(session.HasOpenLink());
    EXPECT_EQ(screen.Count("scan bar reset"), 1);
    EXPECT_FALSE(session.HasHidDevice());

    // The watch's own timer finds a device plugged in.
    backend.Attach("/dev/hidraw3");
    ASSERT_TRUE(WaitUntil([&] { return session.HasHidDevice(); }, 3000));
    EXPECT_EQ(candidate, "/dev/hidraw3");
    EXPECT_EQ(screen.hidStatus.last(), QStringLiteral("attached"));
}

}  // namespace
