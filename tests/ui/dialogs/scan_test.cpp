#include "ui/dialogs/TfmNetwork.h"

#include "platform/BitmapButton.h"

#include "DialogFixture.h"
#include "FakeScanHost.h"

#include <QTimer>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace kt58;
using kt58::test::Answer;
using kt58::test::FakeScanHost;

namespace {

// Short enough for the event loop, in the same order as the real ones.
constexpr ScanTimings FastTimings{1, 60, 40, 80};

class ScanTest : public kt58::test::DialogTest {
protected:
    void Make(std::vector<std::string> ports, ScanTimings timings = FastTimings)
    {
        dialog = std::make_unique<TfmNetwork>(host, Translate(), parent.get(), [ports] { return ports; }, timings);
        host.dialog = dialog.get();
    }

    // Shows the dialog as the main window does and rescans; returns when the dialog has closed
    // on a connection or offers its buttons again.
    void Scan()
    {
        dialog->show();
        dialog->btnOKClick();
        ASSERT_TRUE(WaitUntil([this] { return !dialog->isVisible() || dialog->ButtonsEnabled(); }));
    }

    QTimer* Timer(const char* name) const { return dialog->findChild<QTimer*>(QString::fromLatin1(name)); }

    FakeScanHost host;
    std::unique_ptr<TfmNetwork> dialog;
};

struct ScanCase {
    const char* name;
    bool hid;
    bool ip;  // the device address is not 0.0.0.0
    std::vector<std::string> ports;  // as the system lists them
    QMap<QString, Answer> answers;
    QStringList expectedLog;
    QString connectedTo;  // empty: the scan ends with "No Device found."
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanTable : public ScanTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanTable, TriesTheCandidatesInOrderAndEndsAsExpected)
{
    const ScanCase& c = GetParam();
    host.hid = c.hid;
    host.ip = c.ip;
    host.answers = c.answers;
    Make(c.ports);
    Scan();
    EXPECT_EQ(host.log, c.expectedLog);
    if (c.connectedTo.isEmpty()) {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->IsConnected());
        EXPECT_EQ(dialog->ScanText(), Text("SID_NO_DEVICE"));
        EXPECT_EQ(dialog->CandidateText(), QString());
        EXPECT_EQ(dialog->ScanPosition(), std::max(dialog->CandidateCount(), 1));
        EXPECT_TRUE(host.open.isEmpty());
    } else {
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(dialog->IsConnected());
        EXPECT_EQ(host.open, c.connectedTo);
    }
}

const QStringList Prepare{QStringLiteral("prepare")};

INSTANTIATE_TEST_SUITE_P(
    Candidates, ScanTable,
    ::testing::Values(
        ScanCase{"SilentThenWrongIdThenGood", false, false, {"ttyUSB0", "ttyUSB1", "ttyUSB2"},
                 {{"ttyUSB1", Answer::WrongId}, {"ttyUSB2", Answer::Good}},
                 Prepare + QStringList{"port ttyUSB0", "connect ttyUSB0", "disconnect", "port ttyUSB1",
                                       "connect ttyUSB1", "disconnect", "port ttyUSB2", "connect ttyUSB2"},
                 "ttyUSB2"},
        ScanCase{"NoCandidateAtAll", false, false, {}, {}, Prepare + QStringList{"disconnect"}, ""},
        ScanCase{"AddressZeroOffersNoNetworkCandidate", false, false, {"ttyS1"}, {},
                 Prepare + QStringList{"port ttyS1", "connect ttyS1", "disconnect"}, ""},
        ScanCase{"NetworkAddressBeforeTheSerialPorts", false, true, {"ttyS1"}, {{"ttyS1", Answer::Good}},
                 Prepare + QStringList{"connect NET", "disconnect", "port ttyS1", "connect ttyS1"}, "ttyS1"},
        ScanCase{"UsbPresentSoTheNetworkIsNotTried", true, true, {"ttyS1"}, {},
                 Prepare + QStringList{"connect USB", "disconnect", "port ttyS1", "connect ttyS1", "disconnect"}, ""},
        ScanCase{"SerialPortsByNumber", false, false, {"ttyUSB10", "ttyUSB2", "ttyACM1"}, {},
                 Prepare + QStringList{"port ttyACM1", "connect ttyACM1", "disconnect", "port ttyUSB2",
                                       "connect ttyUSB2", "disconnect", "port ttyUSB10", "connect ttyUSB10",
                                       "disconnect"},
                 ""},
        ScanCase{"UsbThatCannotBeOpenedMovesOnAtOnce", true, false, {"ttyS1"},
                 {{"USB", Answer::OpenFails}, {"ttyS1", Answer::Good}},
                 Prepare + QStringList{"connect USB", "disconnect", "port ttyS1", "connect ttyS1"}, "ttyS1"},
        ScanCase{"GoodUsbDevice", true, false, {"ttyS1"}, {{"USB", Answer::Good}},
                 Prepare + QStringList{"connect USB"}, "USB"}),
    [](const auto& info) { return std::string(info.param.name); });

// "No Device found." is shown by the rescan itself, before any timer ran; the buttons come back
// one step later.
TEST_F(ScanTest, NoCandidateSaysNoDeviceAtOnce)
{
    Make({});
    dialog->show();
    dialog->btnOKClick();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
    EXPECT_EQ(dialog->CandidateText(), QString());
    EXPECT_EQ(dialog->CandidateCount(), 0);
    EXPECT_FALSE(dialog->ButtonsEnabled());
    ASSERT_TRUE(WaitUntil([this] { return dialog->ButtonsEnabled(); }));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
}

// With the real timings, driven step by step: each candidate's watchdog is the time of its
// kind, each connect step comes 100 ms after choosing, and the count reads k/total.
TEST_F(ScanTest, ArmsEachCandidateWithTheWatchdogOfItsKind)
{
    host.hid = true;
    Make({"ttyS5", "ttyS3"}, ScanTimings{});
    dialog->show();
    dialog->btnOKClick();
    QTimer* watchDog = Timer("tmWatchDog");
    ASSERT_NE(watchDog, nullptr);
    EXPECT_TRUE(watchDog->isActive());
    EXPECT_EQ(watchDog->interval(), 6000);
    EXPECT_TRUE(Timer("tmRunUsbConnect")->isActive());
    EXPECT_EQ(Timer("tmRunUsbConnect")->interval(), 100);
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("1/3"));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scan USB"));
    EXPECT_FALSE(dialog->ButtonsEnabled());

    dialog->tmRunUsbConnectTimer();
    dialog->tmWatchDogTimer();  // the USB candidate has had its time
    EXPECT_TRUE(Timer("tmConnect")->isActive());
    EXPECT_EQ(Timer("tmConnect")->interval(), 100);
    dialog->tmConnectTimer();
    EXPECT_EQ(watchDog->interval(), 10000);
    EXPECT_TRUE(watchDog->isActive());
    EXPECT_TRUE(Timer("tmRunComConnect")->isActive());
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("2/3"));
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scaning ttyS3 ......"));
    EXPECT_EQ(host.portName, QStringLiteral("ttyS3"));
    EXPECT_EQ(dialog->ScanPosition(), 2);

    dialog->tmWatchDogTimer();
    dialog->tmConnectTimer();
    EXPECT_EQ(dialog->CandidateText(), QStringLiteral("3/3"));
    EXPECT_EQ(host.portName, QStringLiteral("ttyS5"));

    dialog->tmWatchDogTimer();
    dialog->tmConnectTimer();
    EXPECT_TRUE(dialog->ButtonsEnabled());
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("No Device found."));
    EXPECT_FALSE(watchDog->isActive());

    host.hid = false;
    host.ip = true;
    dialog->btnOKClick();
    EXPECT_EQ(watchDog->interval(), 2000);
    EXPECT_TRUE(Timer("tmRunNetConnect")->isActive());
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Scan Ethernet"));
}

// Connected to the first port, the link is later lost with the dialog hidden (the user's
// disconnect). The first port's watchdog must not wake up and connect the second port.
TEST_F(ScanTest, AnsweredCandidateStopsItsWatchdog)
{
    host.answers = {{"ttyS1", Answer::Good}, {"ttyS2", Answer::Good}};
    Make({"ttyS1", "ttyS2"});
    Scan();
    ASSERT_FALSE(dialog->isVisible());
    ASSERT_EQ(host.open, QStringLiteral("ttyS1"));
    EXPECT_FALSE(Timer("tmWatchDog")->isActive());

    host.Disconnect();  // the main window closes the link ...
    dialog->LinkBroken();  // ... and tells the dialog, which stays hidden
    const QStringList before = host.log;
    QTest::qWait(3 * FastTimings.comWatchdogMs);
    EXPECT_EQ(host.log, before);
    EXPECT_TRUE(host.open.isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->IsConnected());
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("Link Broken"));
}

// A serial port that cannot be opened shows "Link Broken" but the scan goes on when the
// port's watchdog runs out.
TEST_F(ScanTest, SerialOpenFailureShowsLinkBrokenAndTheWatchdogMovesOn)
{
    host.answers = {{"ttyS1", Answer::OpenFails}, {"ttyS2", Answer::Good}};
    Make({"ttyS1", "ttyS2"});
    dialog->show();
    dialog->btnOKClick();
    ASSERT_TRUE(WaitUntil([this] { return dialog->ScanText() == QStringLiteral("Link Broken"); }));
    EXPECT_EQ(host.progressClosed, 1);
    EXPECT_TRUE(dialog->ButtonsEnabled());
    ASSERT_TRUE(WaitUntil([this] { return !dialog->isVisible(); }));
    EXPECT_EQ(host.open, QStringLiteral("ttyS2"));
}

// The dialog ends by a verdict or by its buttons: Escape during a scan leaves it scanning.
TEST_F(ScanTest, EscapeDoesNotEndTheScan)
{
    Make({"ttyS1"}, ScanTimings{});
    dialog->show();
    dialog->btnOKClick();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(Timer("tmWatchDog")->isActive());
}

TEST_F(ScanTest, OfflineAndSetupButtons)
{
    Make({});
    dialog->show();
    dialog->btnIdClick();
    EXPECT_EQ(host.setupsOpened, 1);
    EXPECT_TRUE(dialog->isVisible());
    dialog->btnExitClick();
    EXPECT_EQ(host.linkControlsEnabled, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(ScanTest, CaptionsFollowTheLanguage)
{
    Make({});
    const auto caption = [this](const char* name) {
        return dialog->findChild<BitmapButton*>(QString::fromLatin1(name))->caption();
    };
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Connect"));
    EXPECT_EQ(caption("btnOK"), QStringLiteral("Scaning"));
    EXPECT_EQ(caption("btnId"), QStringLiteral("Set"));
    EXPECT_EQ(caption("btnExit"), QStringLiteral("Demo"));
    dialog->hide();
    SelectChinese();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), Text("SID_CONNECT"));
    EXPECT_EQ(caption("btnOK"), QStringLiteral("重新搜索"));
    EXPECT_EQ(caption("btnExit"), Text("SID_DEMO"));
    dialog->btnOKClick();
    EXPECT_EQ(dialog->ScanText(), QStringLiteral("未发现USB硬件，确认进入演示模式。"));
}

}  // namespace
