// The main window against the simulator: the connection scan, the read that fills every
// control, a hang-up, the factory reset and the goodbye at exit. Simulators listen on
// 127.0.0.1 and on pseudo-terminals only.
#include "MainWindowFixture.h"
#include "RefreshFixture.h"
#include "WindowWaits.h"

#include "SimHost.h"
#include "link/FakeHid.h"
#include "link/Commands.h"
#include "link/LinkTestSupport.h"
#include "link/LinkCore.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "session/ConnectionScan.h"
#include "session/DeviceSession.h"
#include "ui/dialogs/TfmExit.h"
#include "ui/dialogs/TfmFactory.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace {

using namespace kt58;
using kt58::test::Shown;
using kt58::test::WhenShown;

// Runs the event loop until the condition holds (checked every 5 ms); false after ms. Modal
// windows that open meanwhile run their own loops, in which the check goes on.
bool WaitUntil(const std::function<bool()>& condition, int ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

std::vector<std::uint8_t> ReceivedCodes(sim::SimHost& sim)
{
    std::vector<std::uint8_t> codes;
    for (const auto& e : sim.Device().Log())
        if (e.kind == sim::SimLogEntry::Kind::Received && e.frame.size() >= 9) codes.push_back(e.frame[5]);
    return codes;
}

std::vector<std::uint8_t> HandshakeCodes()
{
    std::vector<std::uint8_t> codes{0x10, 0x13, 0x2C, 0x22, 0x14};
    codes.insert(codes.end(), 20, 0x29);
    codes.insert(codes.end(), 22, 0x27);
    codes.push_back(0x12);
    return codes;
}

// After the handshake only the level poll (and the link's idle poll) may reach the device: the
// refresh that filled the controls sent nothing.
void ExpectOnlyHandshakeThenPolls(sim::SimHost& sim)
{
    const auto codes = ReceivedCodes(sim);
    const auto handshake = HandshakeCodes();
    ASSERT_GE(codes.size(), handshake.size());
    EXPECT_EQ(std::vector<std::uint8_t>(codes.begin(), codes.begin() + std::ptrdiff_t(handshake.size())), handshake);
    for (std::size_t i = handshake.size(); i < codes.size(); ++i)
        EXPECT_TRUE(codes[i] == 0x40 || codes[i] == 0x12) << "code " << int(codes[i]) << " after the read";
}

sim::SimImage NonFactorySimImage(const LUnitControl& from)
{
    DeviceStateImage image = from.Image();
    kt58::test::WriteNonFactoryState(image);
    sim::SimImage simImage;
    simImage.Bytes() = image.Raw();
    return simImage;
}

bool ReadDone(TfmMain& window, sim::SimHost& sim)
{
    return window.Session().IsConnected() && sim.Device().CountReceived(0x12) > 0 &&
           !window.Dialogs().ProgressDialog().isVisible() && !window.Dialogs().ConnectionDialog().isVisible();
}

class ConnectionTest : public ::testing::Test {
protected:
    kt58::test::WidgetAppReady app;
    kt58::test::Watchdog watchdog{std::chrono::seconds(120)};
};

}  // namespace

TEST_F(ConnectionTest, TheScanPassesASilentAndAForeignCandidateAndReadsTheThird)
{
    sim::SimHost silent, foreign(2), good;
    ASSERT_TRUE(silent.Ok() && foreign.Ok() && good.Ok());
    sim::SimFaults quiet;
    quiet.silence = true;
    silent.Device().SetFaults(quiet);
    // The scan tries serial ports by their number; the pseudo-terminals' numbers are whatever the
    // machine had free, so the ports are named by links that number them in the order tried.
    QTemporaryDir dir;
    const QString foreignPort = dir.filePath(QStringLiteral("ttyS1"));
    const QString goodPort = dir.filePath(QStringLiteral("ttyS2"));
    ASSERT_TRUE(QFile::link(foreign.PtyPath(), foreignPort) && QFile::link(good.PtyPath(), goodPort));

    MainOptions options = kt58::test::TestMainOptions();
    options.tcpPort = silent.TcpPort();  // the network candidate answers nothing
    options.serialPorts = [&] { return std::vector<std::string>{foreignPort.toStdString(), goodPort.toStdString()}; };
    // The silent candidate is passed at its watchdog: time enough for a loaded machine to connect
    // and ask it. The serial candidates end with their answers, before the scan's own watchdog;
    // a loaded machine may deliver them late, and that is no reason to resend.
    options.scanTimings.netWatchdogMs = 3000;
    options.sessionTimings.connectTimeoutSerialUsbMs = 1000;
    TfmMain window(options);
    good.Device().SetImage(NonFactorySimImage(window.Model()));
    window.show();

    ASSERT_TRUE(WaitUntil([&] { return ReadDone(window, good); }, 40000));
    EXPECT_EQ(window.Dialogs().ConnectionDialog().Scan().Candidate(), 3);
    EXPECT_GT(silent.Device().CountReceived(0x10), 0);
    EXPECT_GT(foreign.Device().CountReceived(0x10), 0);
    EXPECT_EQ(foreign.Device().CountReceived(0x13), 0);  // its foreign reply ended it at once
    const FrameControls& frame = window.Frame();
    EXPECT_EQ(frame.pageBar.rzbMenuLink->caption(), QStringLiteral("OnLine"));
    EXPECT_EQ(frame.presetBar.lbConInterface->text(), goodPort);

    // The model holds the device's state and every control shows it.
    const sim::SimImage deviceImage = good.Device().Image();
    const auto& device = deviceImage.Bytes();
    const auto& model = window.Model().Image().Raw();
    for (std::size_t i = 2; i < model.size(); ++i) ASSERT_EQ(model[i], device[i]) << "image byte " << i;
    std::vector<Shown> table;
    for (const Shown& s : kt58::test::NonFactoryTable(frame))
        if (s.control != frame.presetBar.lbPstNum) table.push_back(s);
    kt58::test::ExpectShown(table);
    EXPECT_EQ(frame.presetBar.lbPstNum->text(), QStringLiteral("F00"));
    ExpectOnlyHandshakeThenPolls(good);
    EXPECT_FALSE(window.IsUpdating());
}

TEST_F(ConnectionTest, NoCandidateSaysNoDeviceFoundAtOnce)
{
    MainOptions options = kt58::test::TestMainOptions();
    TfmMain window(options);
    kt58::test::StopStartConnect(window);
    window.SetDeviceIp(0);  // 0.0.0.0: no network candidate
    window.show();
    QString shown;
    int candidates = -1;
    QElapsedTimer clock;
    WhenShown(window.Dialogs().ConnectionDialog(), [&] {
        QTimer::singleShot(50, &window, [&] {
            shown = window.Dialogs().ConnectionDialog().ScanText();
            candidates = window.Dialogs().ConnectionDialog().Scan().CandidateCount();
            window.Dialogs().ConnectionDialog().btnExitClick();  // work offline
        });
    });
    clock.start();
    window.rzbMenuLinkClick();
    EXPECT_EQ(shown, window.Translate(QStringLiteral("SID_NO_DEVICE")));
    EXPECT_EQ(candidates, 0);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(window.Session().HasOpenLink());
    EXPECT_TRUE(window.Frame().pageBar.rzbMenuLink->isEnabled());
}

// A KT-58 whose device node the user may not open: the scan ends with "No Device found." and
// the dialog says why and how to allow access.
TEST_F(ConnectionTest, AUsbDeviceWithoutPermissionIsShownWithHowToAllowAccess)
{
    kt58::test::FakeHidBackend backend;
    backend.Attach("/dev/hidraw3");
    backend.DenyAccess("/dev/hidraw3");
    MainOptions options = kt58::test::TestMainOptions();
    options.hidBackend = &backend;
    TfmMain window(options);
    kt58::test::StopStartConnect(window);
    window.show();
    TfmNetwork& dialog = window.Dialogs().ConnectionDialog();
    QString status;
    QString reason;
    WhenShown(dialog, [&] {
        auto* ended = new QTimer(&dialog);
        QObject::connect(ended, &QTimer::timeout, &dialog, [&, ended] {
            if (!dialog.ButtonsEnabled()) return;
            ended->stop();
            status = dialog.ScanText();
            reason = dialog.ReasonText();
            dialog.btnExitClick();
        });
        ended->start(5);
    });
    window.rzbMenuLinkClick();
    EXPECT_EQ(status, QStringLiteral("No Device found."));
    EXPECT_EQ(reason, QStringLiteral("USB: No permission to open /dev/hidraw3. Allow access with the udev rule "
                                     "70-kt58.rules (README, \"USB access\"), then plug the device in again."));
    EXPECT_FALSE(window.Session().HasOpenLink());
}

// The status label follows the attached KT-58: "Detect HID" when one is found, "OffLine" once it
// went away while the window shows.
TEST_F(ConnectionTest, TheStatusLabelFollowsTheAttachedDevice)
{
    kt58::test::FakeHidBackend backend;
    backend.Attach("/dev/hidraw1");
    MainOptions options = kt58::test::TestMainOptions();
    options.hidBackend = &backend;
    TfmMain window(options);
    kt58::test::StopStartConnect(window);
    Label* status = window.Frame().presetBar.lbStatus;
    EXPECT_EQ(status->text(), QStringLiteral("Detect HID")) << "found at start-up";

    backend.Unplug("/dev/hidraw1");
    window.Session().PollHidDevices();
    EXPECT_EQ(status->text(), QStringLiteral("Detect HID")) << "the window is not shown";

    window.show();
    backend.Attach("/dev/hidraw2");
    window.Session().PollHidDevices();
    backend.Unplug("/dev/hidraw2");
    window.Session().PollHidDevices();
    EXPECT_EQ(status->text(), QStringLiteral("OffLine"));
    backend.Attach("/dev/hidraw3");
    window.Session().PollHidDevices();
    EXPECT_EQ(status->text(), QStringLiteral("Detect HID"));
}

// The dialog's status line while the network candidate connects and once it is connected.
TEST_F(ConnectionTest, TheNetworkCandidateShowsItsConnectionOnTheDialog)
{
    sim::SimHost good;
    ASSERT_TRUE(good.Ok());
    MainOptions options = kt58::test::TestMainOptions();
    options.tcpPort = good.TcpPort();
    TfmMain window(options);
    kt58::test::StopStartConnect(window);
    window.show();
    QStringList shown;
    QObject::connect(&window.Dialogs().ConnectionDialog().Scan(), &ConnectionScan::stateChanged, &window, [&] {
        const QString text = window.Dialogs().ConnectionDialog().ScanText();
        if (shown.isEmpty() || shown.last() != text) shown << text;
    });
    QTimer::singleShot(0, &window, [&] { window.rzbMenuLinkClick(); });
    ASSERT_TRUE(WaitUntil([&] { return ReadDone(window, good); }));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Scan Ethernet"), QStringLiteral("Network Connecting"),
                                  QStringLiteral("Connecting IP:127.0.0.1")}));
}

// The preset bar shows the preset the device reports as current when the editor connects.
TEST_F(ConnectionTest, ThePresetBarShowsTheDevicesCurrentPresetAfterConnecting)
{
    sim::SimHost good;
    ASSERT_TRUE(good.Ok());
    good.Device().SetStoredSlot(6, good.Device().Image());
    good.Device().Receive(CM_MCS_CMD(1, Code::RecallPreset, 7).ToBytes(1));  // the device is on U07
    ASSERT_EQ(good.Device().CurrentPreset(), 7);
    MainOptions options = kt58::test::TestMainOptions();
    options.tcpPort = good.TcpPort();
    TfmMain window(options);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return ReadDone(window, good); }));
    EXPECT_EQ(window.Frame().presetBar.lbPstNum->text(), QStringLiteral("U07"));
}

TEST_F(ConnectionTest, AnAddressOfZeroOffersNoNetworkCandidate)
{
    sim::SimHost good;
    ASSERT_TRUE(good.Ok());
    MainOptions options = kt58::test::TestMainOptions();
    options.tcpPort = good.TcpPort();
    options.serialPorts = [&] { return std::vector<std::string>{good.PtyPath().toStdString()}; };
    TfmMain window(options);
    kt58::test::StopStartConnect(window);
    window.SetDeviceIp(0);
    window.show();
    QTimer::singleShot(0, &window, [&] { window.rzbMenuLinkClick(); });
    ASSERT_TRUE(WaitUntil([&] { return ReadDone(window, good); }));
    EXPECT_EQ(window.Dialogs().ConnectionDialog().Scan().CandidateCount(), 1);
    EXPECT_EQ(window.Frame().presetBar.lbConInterface->text(), good.PtyPath());
}

class OnlineWindowTest : public ConnectionTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Ok());
        MainOptions options = kt58::test::TestMainOptions();
        options.tcpPort = sim.TcpPort();
        window = std::make_unique<TfmMain>(options);
        window->show();
        ASSERT_TRUE(WaitUntil([&] { return ReadDone(*window, sim); }));
        ASSERT_EQ(window->Frame().presetBar.lbConInterface->text(), QStringLiteral("NET"));
    }

    sim::SimHost sim;
    std::unique_ptr<TfmMain> window;
};

TEST_F(OnlineWindowTest, AHangUpTakesTheWindowOfflineAndReopensTheConnectionDialog)
{
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x40) > 0; }));  // polling runs
    bool offlineWhenShown = false;
    bool pollingStopped = false;
    WhenShown(window->Dialogs().ConnectionDialog(), [&] {
        offlineWhenShown = window->Frame().pageBar.rzbMenuLink->caption() == QStringLiteral("OffLine") &&
                           window->Frame().presetBar.lbConInterface->text().isEmpty();
        pollingStopped = !window->Session().findChild<QTimer*>(QStringLiteral("tmInLevelDet"))->isActive();
        window->Dialogs().ConnectionDialog().btnExitClick();
    });
    sim.HangUp();
    ASSERT_TRUE(WaitUntil([&] { return offlineWhenShown; }));
    EXPECT_TRUE(pollingStopped);
    EXPECT_FALSE(window->Session().IsOnline());
    EXPECT_FALSE(window->Session().HasOpenLink());
}

TEST_F(OnlineWindowTest, FactoryResetFromTheMenuReadsTheDeviceAgain)
{
    const auto before = ReceivedCodes(sim).size();
    WhenShown(window->Dialogs().FactoryDialog(), [&] { window->Dialogs().FactoryDialog().btnOKClick(); });
    window->FactoryDefaultClick();
    // An idle poll (0x12) may reach the device before the reset does; the read ends with the
    // first 0x12 after the reset.
    auto sinceReset = [&] {
        auto codes = ReceivedCodes(sim);
        codes.erase(codes.begin(), std::find(codes.begin() + std::ptrdiff_t(before), codes.end(), 0x23));
        return codes;
    };
    ASSERT_TRUE(WaitUntil([&] {
        const auto codes = sinceReset();
        return std::count(codes.begin(), codes.end(), 0x12) > 0 && !window->Dialogs().ProgressDialog().isVisible();
    }));
    auto codes = sinceReset();
    codes.erase(std::remove(codes.begin(), codes.end(), 0x40), codes.end());
    std::vector<std::uint8_t> expected{0x23, 0x22, 0x14};
    expected.insert(expected.end(), 20, 0x29);
    expected.insert(expected.end(), 22, 0x27);
    expected.push_back(0x12);
    ASSERT_GE(codes.size(), expected.size());
    EXPECT_EQ(std::vector<std::uint8_t>(codes.begin(), codes.begin() + std::ptrdiff_t(expected.size())), expected);
}

// The preset bar shows the preset the device reports as current once the recall's read ends.
TEST_F(OnlineWindowTest, ARecalledPresetIsShownAsTheCurrentOne)
{
    Label* number = window->Frame().presetBar.lbPstNum;
    ASSERT_EQ(number->text(), QStringLiteral("F00"));
    sim.Device().SetStoredSlot(6, sim.Device().Image());  // U07
    window->Session().RecallPreset(7);
    ASSERT_TRUE(WaitUntil([&] { return number->text() == QStringLiteral("U07") && !window->Dialogs().ProgressDialog().isVisible(); }))
        << "shows " << number->text().toStdString();
    EXPECT_EQ(window->Session().CurrentPreset(), 7);
}

// File/Open online sends the file, its end of bulk with a 50000 ms wait, and then brings the
// link's reply time-out to 5000 ms, so a lost end of bulk is resent every 5 s.
TEST_F(OnlineWindowTest, FileOpenLeavesTheLinkAtAFiveSecondReplyTimeOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.prs"));
    ASSERT_TRUE(PresetFile::Save(path, window->Model(), nullptr));
    window->openFileChooser = [&](const QString&, const QString&) { return path; };
    const int endsOfBulk = sim.Device().CountReceived(0x12);
    window->OpenClick();
    EXPECT_EQ(window->Session().Link()->Core().ReplyTimeout(), std::chrono::milliseconds(5000));
    EXPECT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x12) > endsOfBulk; }))
        << "the file's end of bulk went out";
}

TEST_F(OnlineWindowTest, ExitSaysGoodbyeToTheDevice)
{
    EXPECT_FALSE(window->close());
    window->Dialogs().ExitDialog().btnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
    // The window closes once the goodbye is written; the simulator may read it a little later.
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x11) > 0; }));
    EXPECT_EQ(sim.Device().CountReceived(0x11), 1);
}

// The goodbye leaves before the link closes, even queued behind a frame whose reply is slow: the
// window closes once 0x11 has been written, and the program ends with the window, link and all.
TEST_F(OnlineWindowTest, TheGoodbyeReachesTheDeviceBeforeTheLinkCloses)
{
    sim::SimFaults slow;
    slow.delayMs = 400;
    sim.Device().SetFaults(slow);
    // Just after the device received a frame: its reply is 400 ms away and the goodbye queues
    // behind it.
    const int before = sim.Device().CountReceived();
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived() > before; }));
    window->Dialogs().ExitDialog().btnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return !window->isVisible(); }));
    window.reset();
    EXPECT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x11) == 1; }));
}
