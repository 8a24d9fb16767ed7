// The connection scan's state machine without its dialog: candidates in order, the watchdog of
// each kind, the verdicts the session reports and the end of a scan.
#include "session/ConnectionScan.h"

#include "FakeScanLinks.h"
#include "WaitUntil.h"
#include "link/LinkTestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace kt58;
using kt58::test::Answer;
using kt58::test::FakeScanLinks;
using kt58::test::WaitUntil;
using Status = ConnectionScan::Status;

namespace {

// Short enough for the event loop, in the same order as the real ones.
constexpr ScanTimings FastTimings{1, 60, 40, 80};

class ScanTest : public ::testing::Test {
protected:
    void Make(std::vector<std::string> ports, ScanTimings timings = FastTimings)
    {
        scan = std::make_unique<ConnectionScan>([ports] { return ports; }, timings);
        scan->SetLinks(links);
        links.scan = scan.get();
        // The dialog's part: it closes on a verdict and hides.
        QObject::connect(scan.get(), &ConnectionScan::closeRequested, scan.get(), [this] {
            ++closes;
            scan->SetShown(false);
        });
    }

    // Shows the scan as the main window does and rescans; returns when it has closed on a
    // connection or offers its buttons again.
    void Scan()
    {
        const int before = closes;
        scan->SetShown(true);
        scan->Rescan();
        ASSERT_TRUE(WaitUntil([this, before] { return closes > before || scan->ButtonsEnabled(); }));
    }

    QTimer* Timer(const char* name) const { return scan->findChild<QTimer*>(QString::fromLatin1(name)); }

    kt58::test::AppReady app;
    FakeScanLinks links;
    std::unique_ptr<ConnectionScan> scan;
    int closes = 0;
};

struct ScanCase {
    const char* name;
    bool hid;
    bool ip;  // the device address is not 0.0.0.0
    std::vector<std::string> ports;  // as the system lists them
    QMap<QString, Answer> answers;
    QStringList expectedLog;
    QString connectedTo;  // empty: the scan ends with no device found
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanTable : public ScanTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanTable, TriesTheCandidatesInOrderAndEndsAsExpected)
{
    const ScanCase& c = GetParam();
    links.hid = c.hid;
    links.ip = c.ip;
    links.answers = c.answers;
    Make(c.ports);
    Scan();
    EXPECT_EQ(links.log, c.expectedLog);
    if (c.connectedTo.isEmpty()) {
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(scan->IsShown());
        EXPECT_FALSE(scan->IsConnected());
        EXPECT_EQ(scan->GetStatus(), Status::NoDevice);
        EXPECT_EQ(scan->CandidateText(), QString());
        EXPECT_EQ(scan->BarPosition(), std::max(scan->CandidateCount(), 1));
        EXPECT_TRUE(links.open.isEmpty());
    } else {
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(scan->IsConnected());
        EXPECT_EQ(links.open, c.connectedTo);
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

// With the real timings, driven step by step: each candidate's watchdog is the time of its
// kind, each connect step comes 100 ms after choosing, and the count reads k/total.
TEST_F(ScanTest, ArmsEachCandidateWithTheWatchdogOfItsKind)
{
    links.hid = true;
    Make({"ttyS5", "ttyS3"}, ScanTimings{});
    scan->SetShown(true);
    scan->Rescan();
    QTimer* watchDog = Timer("tmWatchDog");
    ASSERT_NE(watchDog, nullptr);
    EXPECT_TRUE(watchDog->isActive());
    EXPECT_EQ(watchDog->interval(), 6000);
    EXPECT_TRUE(Timer("tmRunUsbConnect")->isActive());
    EXPECT_EQ(Timer("tmRunUsbConnect")->interval(), 100);
    EXPECT_EQ(scan->CandidateText(), QStringLiteral("1/3"));
    EXPECT_EQ(scan->GetStatus(), Status::ScanUsb);
    EXPECT_FALSE(scan->ButtonsEnabled());

    scan->tmRunUsbConnectTimer();
    scan->tmWatchDogTimer();  // the USB candidate has had its time
    EXPECT_TRUE(Timer("tmConnect")->isActive());
    EXPECT_EQ(Timer("tmConnect")->interval(), 100);
    scan->tmConnectTimer();
    EXPECT_EQ(watchDog->interval(), 10000);
    EXPECT_TRUE(watchDog->isActive());
    EXPECT_TRUE(Timer("tmRunComConnect")->isActive());
    EXPECT_EQ(scan->CandidateText(), QStringLiteral("2/3"));
    EXPECT_EQ(scan->GetStatus(), Status::ScanCom);
    EXPECT_EQ(scan->PortName(), QStringLiteral("ttyS3"));
    EXPECT_EQ(links.portName, QStringLiteral("ttyS3"));
    EXPECT_EQ(scan->BarPosition(), 2);

    scan->tmWatchDogTimer();
    scan->tmConnectTimer();
    EXPECT_EQ(scan->CandidateText(), QStringLiteral("3/3"));
    EXPECT_EQ(links.portName, QStringLiteral("ttyS5"));

    scan->tmWatchDogTimer();
    scan->tmConnectTimer();
    EXPECT_TRUE(scan->ButtonsEnabled());
    EXPECT_EQ(scan->GetStatus(), Status::NoDevice);
    EXPECT_FALSE(watchDog->isActive());

    links.hid = false;
    links.ip = true;
    scan->Rescan();
    EXPECT_EQ(watchDog->interval(), 2000);
    EXPECT_TRUE(Timer("tmRunNetConnect")->isActive());
    EXPECT_EQ(scan->GetStatus(), Status::ScanNet);
}

// Connected to the first port, the link is later lost with the dialog hidden (the user's
// disconnect). The first port's watchdog must not wake up and connect the second port.
TEST_F(ScanTest, AnsweredCandidateStopsItsWatchdog)
{
    links.answers = {{"ttyS1", Answer::Good}, {"ttyS2", Answer::Good}};
    Make({"ttyS1", "ttyS2"});
    Scan();
    ASSERT_EQ(closes, 1);
    ASSERT_EQ(links.open, QStringLiteral("ttyS1"));
    EXPECT_FALSE(Timer("tmWatchDog")->isActive());

    links.Disconnect();  // the session closes the link ...
    scan->LinkBroken();  // ... and tells the scan, whose dialog stays hidden
    const QStringList before = links.log;
    QTest::qWait(3 * FastTimings.comWatchdogMs);
    EXPECT_EQ(links.log, before);
    EXPECT_TRUE(links.open.isEmpty());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(scan->IsShown());
    EXPECT_FALSE(scan->IsConnected());
    EXPECT_EQ(scan->GetStatus(), Status::LinkBroken);
}

// A serial port that cannot be opened shows the broken link but the scan goes on when the
// port's watchdog runs out.
TEST_F(ScanTest, SerialOpenFailureShowsLinkBrokenAndTheWatchdogMovesOn)
{
    links.answers = {{"ttyS1", Answer::OpenFails}, {"ttyS2", Answer::Good}};
    Make({"ttyS1", "ttyS2"});
    QSignalSpy progressClosed(scan.get(), &ConnectionScan::progressCloseRequested);
    // What the scan showed, in order: "Link Broken" lasts only until the watchdog moves on.
    struct Shown {
        Status status;
        bool buttons;
        QString candidate;
    };
    std::vector<Shown> shown;
    QObject::connect(scan.get(), &ConnectionScan::stateChanged, scan.get(), [&] {
        shown.push_back({scan->GetStatus(), scan->ButtonsEnabled(), scan->CandidateText()});
    });
    scan->SetShown(true);
    scan->Rescan();
    ASSERT_TRUE(WaitUntil([this] { return closes > 0; }));
    EXPECT_EQ(links.open, QStringLiteral("ttyS2"));
    EXPECT_EQ(progressClosed.count(), 1);
    const auto broken = std::find_if(shown.begin(), shown.end(), [](const Shown& s) { return s.status == Status::LinkBroken; });
    ASSERT_NE(broken, shown.end());
    EXPECT_TRUE(broken->buttons);
    EXPECT_EQ(broken->candidate, QString());
    EXPECT_NE(std::find_if(broken, shown.end(), [](const Shown& s) { return s.status == Status::ScanCom; }), shown.end())
        << "the watchdog moved on after \"Link Broken\"";
}

// A verdict left from the link before must not end a new scan at its first step, and the bar
// reset the session asks for after a lost link is the only change it makes.
TEST_F(ScanTest, ARescanForgetsTheLastVerdict)
{
    links.answers = {{"ttyS1", Answer::Good}};
    Make({"ttyS1"});
    Scan();
    ASSERT_TRUE(scan->IsConnected());
    QSignalSpy changed(scan.get(), &ConnectionScan::stateChanged);
    scan->ResetScanBar();
    EXPECT_EQ(scan->BarPosition(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(scan->IsConnected());

    links.answers.clear();
    links.log.clear();
    Scan();
    EXPECT_FALSE(scan->IsConnected());
    EXPECT_EQ(closes, 1) << "the silent port is given up, not taken for the old connection";
    EXPECT_EQ(links.log, Prepare + QStringList({"port ttyS1", "connect ttyS1", "disconnect"}));
}

}  // namespace
