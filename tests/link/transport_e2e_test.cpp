// The serial, network and USB links end to end against the simulator: over loopback TCP, over a
// pseudo-terminal opened like a serial port, and over the simulator's USB HID node (a
// pseudo-terminal carrying HID reports) opened by the hidraw backend's own device code. Nothing
// else is ever opened.
#include "link/LCommProc.h"
#include "link/LNetProc.h"
#include "link/LUsbProc.h"
#include "link/LinkCore.h"
#include "link/LinkRouter.h"

#include "FrameBytes.h"
#include "LinkTestSupport.h"
#include "OwnNetwork.h"
#include "SimHost.h"
#include "SimUsbBackend.h"
#include "link/Commands.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <iostream>

using namespace kt58;
using std::chrono::milliseconds;

namespace {

// Runs the serial, network and USB links against a SimHost simulator and checks what reaches it
// and what comes back. OpenLink builds the link for each medium: a network link to the simulator's
// loopback TCP port, a serial link on its pseudo-terminal path, or, after plugging the simulated
// USB device, a USB link on the single device the SimUsbBackend reports. Each test sets SimFaults
// on the simulated device, such as a delay, silence, one-byte writes or duplicate replies. It then
// sends command frames and checks the Recorder's replies and events against the device's count of
// received frames. Separate tests cover coalescing of a flood of gain commands through the router,
// a serial port that cannot be opened, and network connections that are refused or unreachable.
enum class Medium { Tcp, Pty, Usb };

// Every failure returns nullptr, so SetUp reports any of them with a single message.
std::unique_ptr<LinkProc> OpenLink(Medium medium, sim::SimHost& sim, HidBackend& usb, LinkListener& listener)
{
    switch (medium) {
    case Medium::Tcp: {
        auto link = std::make_unique<LNetProc>(listener, 1, QStringLiteral("127.0.0.1"), sim.TcpPort());
        if (!link->Open()) return nullptr;
        return link;
    }
    case Medium::Pty: {
        auto link = std::make_unique<LCommProc>(listener, 1);
        if (!link->Open(sim.PtyPath())) return nullptr;
        return link;
    }
    case Medium::Usb: {
        if (!sim.PlugUsb()) return nullptr;
        const std::vector<std::string> devices = LUsbProc::FindDevices(usb);
        // Anything but exactly one device, whether none or several, counts as a failure to open.
        if (devices.size() != 1) return nullptr;
        auto link = std::make_unique<LUsbProc>(listener, 1, usb, devices.front());
        if (!link->Open()) return nullptr;
        return link;
    }
    }
    // Reached only by a value outside the three enumerators.
    return nullptr;
}

const char* MediumName(Medium medium)
{
    switch (medium) {
    case Medium::Tcp: return "Tcp";
    case Medium::Pty: return "Pty";
    case Medium::Usb: return "Usb";
    }
    return "";
}

// gtest calls PrintTo to show the parameter by name in failure messages.
void PrintTo(Medium medium, std::ostream* os) { *os << MediumName(medium); }

class EndToEnd : public ::testing::TestWithParam<Medium> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Ok());
        link = OpenLink(GetParam(), sim, usb, recorder);
        ASSERT_TRUE(link) << "cannot open the link to the simulator";
    }
    void TearDown() override { link.reset(); }

    void Send(std::uint8_t code, bool append = true) { link->SendFrame(CM_MCS_CMD(1, code).ToBytes(1), append); }
    // The wait is for at least n replies, so an extra or duplicate reply does not make it time
    // out.
    bool WaitReplies(std::size_t n, int ms = 5000)
    {
        return test::WaitFor([&] { return recorder.replies.size() >= n; }, ms);
    }

    // Members are built in declaration order: usb takes sim in its constructor, so sim must be
    // declared first.
    test::AppReady app;
    test::Watchdog watchdog;
    sim::SimHost sim;
    test::SimUsbBackend usb{sim};
    test::Recorder recorder;
    std::unique_ptr<LinkProc> link;
};

// A hang-up ends a byte stream's link at once. (The USB device pulled out: usb_hotplug_test.)
class EndToEndHangUp : public EndToEnd {};

TEST_P(EndToEnd, FramesGoOutAndRepliesComeBackWithTheirTime)
{
    sim::SimFaults faults;
    faults.delayMs = 150;
    sim.Device().SetFaults(faults);
    Send(0x10);
    Send(0x13);
    ASSERT_TRUE(WaitReplies(2));
    EXPECT_EQ(recorder.replies[0].frame, test::Reply(1, 0x10));
    const std::string ident = "KT58 V010";
    EXPECT_EQ(recorder.replies[1].frame, test::Reply(1, 0x13, std::vector<std::uint8_t>(ident.begin(), ident.end())));
    for (const auto& r : recorder.replies) {
        // Every reply's recorded time has to include the 150 ms delay the simulator adds, and stay
        // under 2 s.
        EXPECT_GE(r.ms, 150u);
        EXPECT_LT(r.ms, 2000u);
    }
    EXPECT_EQ(sim.Device().CountReceived(0x10), 1);
    EXPECT_EQ(sim.Device().CountReceived(0x13), 1);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_P(EndToEnd, SilenceIsResentThenReportedAfterTheRetries)
{
    sim::SimFaults faults;
    faults.silence = true;
    sim.Device().SetFaults(faults);
    link->SetReplyTimeout(milliseconds(100));
    link->SetRetryLimit(2);
    QElapsedTimer clock;
    clock.start();
    Send(0x10);
    ASSERT_TRUE(test::WaitFor([&] { return !recorder.events.empty(); }));
    // One write and two resends, each followed by a 100 ms timeout, take about 300 ms before the
    // link gives up. The bound of 290 allows 10 ms of timer slack.
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_EQ(recorder.events.front(), LinkEvent::NoReply);
    // The last resend was written 100 ms before the give-up; a loaded machine's simulator may
    // read it later.
    EXPECT_TRUE(test::WaitFor([&] { return sim.Device().CountReceived(0x10) >= 3; })) << "written, then resent twice";
    QTest::qWait(400);
    EXPECT_EQ(sim.Device().CountReceived(0x10), 3) << "nothing after giving up";
    EXPECT_TRUE(recorder.replies.empty());
}

TEST_P(EndToEnd, AReplyCutIntoOneByteWritesArrivesWholeWithoutResends)
{
    sim::SimFaults faults;
    faults.splitWrites = true;
    sim.Device().SetFaults(faults);
    link->SetReplyTimeout(milliseconds(2000));
    link->SendFrame(CM_MCS_CMD(1, 0x27, 4).ToBytes(1), true);  // a 60-byte state chunk
    ASSERT_TRUE(WaitReplies(1));
    const BSTM& reply = recorder.replies[0].frame;
    // With one-byte writes the reply arrives in pieces, and the link must still deliver it as a
    // single 60-byte frame.
    ASSERT_EQ(reply.size(), 60u);
    EXPECT_EQ(reply[5], 0x24);
    EXPECT_EQ(reply[6], 4);
    QTest::qWait(200);
    EXPECT_EQ(recorder.replies.size(), 1u);
    // Exactly one request shows that a partly read reply never counts as a missed one.
    EXPECT_EQ(sim.Device().CountReceived(), 1) << "a short read never resends the request";
}

TEST_P(EndToEndHangUp, HangUpIsALinkEvent)
{
    Send(0x10);
    ASSERT_TRUE(WaitReplies(1));
    sim.HangUp();
    ASSERT_TRUE(test::WaitFor([&] { return !recorder.events.empty(); }));
    // The expected event depends on the medium: a TCP hang-up is WaitFailed, and a pseudo-terminal
    // hang-up is PortEventFailed.
    const LinkEvent expected = GetParam() == Medium::Tcp ? LinkEvent::WaitFailed : LinkEvent::PortEventFailed;
    EXPECT_EQ(recorder.events.front(), expected);
    EXPECT_FALSE(link->IsOpen());
    Send(0x13);  // dropped
    QTest::qWait(100);
    // The send made after the hang-up adds no second event.
    EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_P(EndToEnd, CloseFromInsideAReplyHandler)
{
    // The handler closes the link on the first reply, while the other two frames are still queued.
    recorder.onReply = [&](const BSTM&) { link->Close(); };
    Send(0x10);
    Send(0x13);
    Send(0x2C);
    ASSERT_TRUE(WaitReplies(1));
    QTest::qWait(200);
    EXPECT_EQ(recorder.replies.size(), 1u);
    EXPECT_EQ(sim.Device().CountReceived(), 1) << "the queued frames were discarded";
    EXPECT_FALSE(link->IsOpen());
}

TEST_P(EndToEnd, AClosedLinkIsNotOpenedAgain)
{
    link->Close();
    auto* serial = dynamic_cast<LCommProc*>(link.get());
    auto* net = dynamic_cast<LNetProc*>(link.get());
    auto* usbLink = dynamic_cast<LUsbProc*>(link.get());
    // Each medium's Open has a different signature. With only three parameter values, usbLink is
    // set whenever the other two casts fail.
    EXPECT_FALSE(serial ? serial->Open(sim.PtyPath()) : net ? net->Open() : usbLink->Open());
    EXPECT_FALSE(link->LastError().empty());
    EXPECT_FALSE(link->IsOpen());
}

TEST_P(EndToEnd, DuplicateRepliesReachTheOwnerAsTheyCome)
{
    sim::SimFaults faults;
    faults.duplicateReply = true;
    sim.Device().SetFaults(faults);
    Send(0x10);
    ASSERT_TRUE(WaitReplies(2));
    // Both copies of the reply reach the listener, and they are identical.
    EXPECT_EQ(recorder.replies[0].frame, recorder.replies[1].frame);
}

INSTANTIATE_TEST_SUITE_P(Links, EndToEnd, ::testing::Values(Medium::Tcp, Medium::Pty, Medium::Usb),
                         [](const auto& info) { return MediumName(info.param); });
// The hang-up suite leaves out USB.
INSTANTIATE_TEST_SUITE_P(Links, EndToEndHangUp, ::testing::Values(Medium::Tcp, Medium::Pty),
                         [](const auto& info) { return MediumName(info.param); });

// A dragged gain control: 1000 submissions as fast as the GUI thread can make them, each
// followed by one turn of the event loop, over the serial link.
TEST(DragFlood, OnlyTheLatestValuesReachTheDevice)
{
    test::EnsureApp();
    test::Watchdog watchdog;
    sim::SimHost sim;
    ASSERT_TRUE(sim.Ok());
    test::Recorder recorder;
    LinkRouter router;
    auto serial = std::make_unique<LCommProc>(recorder, 1);
    ASSERT_TRUE(serial->Open(sim.PtyPath()));
    router.Attach(std::move(serial));

    constexpr int Submissions = 1000;
    constexpr int Channel = 4;  // Out2
    for (int i = 0; i < Submissions; ++i) {
        // Each gain command is sent with append set to false. The test then expects fewer than a
        // quarter of the submissions to reach the device, which is only possible if the link does
        // not write every one.
        router.SendCommand(CM_MCS_GAIN(1, Channel, std::uint16_t(i)), false);
        QCoreApplication::processEvents();
    }
    // The word that the simulated device's image is expected to hold equal to the last submitted
    // gain, 999, once the link has finished.
    const std::size_t gainOffset = 436 + 102 * 1 + 94;
    ASSERT_TRUE(test::WaitFor([&] {
        // The wait ends only when the link is idle and the device image holds the final value, so
        // the count below is final.
        return !router.Link()->Core().Busy() && sim.Device().Image().Word(gainOffset) == Submissions - 1;
    }));
    // Gain frames are counted by their code, 0x34.
    const int received = sim.Device().CountReceived(0x34);
    std::cout << "drag flood: " << Submissions << " submissions, " << received
              << " gain frames received by the simulator\n";
    ::testing::Test::RecordProperty("gain_frames_received", received);
    EXPECT_LT(received, Submissions / 4);
    EXPECT_TRUE(recorder.events.empty());
}

TEST(SerialLink, APortThatDoesNotExistDoesNotOpen)
{
    test::EnsureApp();
    test::Recorder recorder;
    LCommProc link(recorder, 1);
    EXPECT_FALSE(link.Open(QStringLiteral("/nonexistent/kt58-test-port")));
    EXPECT_FALSE(link.LastError().empty());
    EXPECT_FALSE(link.IsOpen());
    link.SendFrame(LCmd(1, 0x10).ToBytes(1), true);  // dropped, no crash
    SerialSettings tooFast;
    tooFast.baudRate = 230400;
    EXPECT_FALSE(link.Open(QStringLiteral("/nonexistent/kt58-test-port"), tooFast));
    // The path still does not exist, yet the error names the baud rate, so the rate is checked
    // before the port is opened.
    EXPECT_EQ(link.LastError(), "baud rate out of range");
}

// A connection refused before it ever stood fails the link's open, with the system's reason,
// instead of leaving a link that is open with nothing behind it; no link event follows.
TEST(NetworkLink, ARefusedConnectionFailsTheOpen)
{
    test::EnsureApp();
    test::Watchdog watchdog;
    quint16 freePort = 0;
    {
        // The probe's destructor releases the port, so a connection to it is expected to be
        // refused.
        sim::SimHost probe;  // take a free loopback port, then let it go
        freePort = probe.TcpPort();
    }
    test::Recorder recorder;
    LNetProc link(recorder, 1, QStringLiteral("127.0.0.1"), freePort);
    // Open succeeds because the connection is made in the background. The refusal arrives
    // afterwards, through openFailures.
    ASSERT_TRUE(link.Open()) << "the connection is set up in the background";
    link.SendFrame(LCmd(1, 0x10).ToBytes(1), true);
    ASSERT_TRUE(test::WaitFor([&] { return !recorder.openFailures.empty(); }, 1000));
    // Exactly one open failure is reported, carrying the system's reason.
    EXPECT_EQ(recorder.openFailures, std::vector<std::string>{"Connection refused"});
    EXPECT_FALSE(link.IsOpen());
    QTest::qWait(50);
    EXPECT_TRUE(recorder.events.empty());
}

// With no route to the address the system refuses the connection inside connectToHost: the
// link's open fails at once with the system's reason, and nothing is reported after it.
TEST(NetworkLink, AnUnreachableAddressFailsTheOpenAtOnce)
{
    // Outside its own network, the case runs itself again inside one and returns here.
    if (!test::InOwnNetwork()) return test::RunCaseInOwnNetwork();
    std::string why;
    ASSERT_TRUE(test::IsolatedFromParent(why)) << why;
    constexpr quint16 port = 9761;
    // This is a precondition: a direct connect to the address must fail with ENETUNREACH, or the
    // test is not measuring what it claims.
    ASSERT_EQ(test::ConnectErrorTo(test::DownLoopbackAddress, port), ENETUNREACH) << "the address has a route here";

    test::EnsureApp();
    test::Watchdog watchdog;
    test::Recorder recorder;
    LNetProc link(recorder, 1, QString::fromLatin1(test::DownLoopbackAddress), port);
    // Here the system refuses the connection at once, so Open returns false itself instead of
    // reporting later.
    EXPECT_FALSE(link.Open());
    EXPECT_EQ(link.LastError(), "Network unreachable");
    EXPECT_FALSE(link.IsOpen());
    link.SendFrame(LCmd(1, 0x10).ToBytes(1), true);  // dropped
    QTest::qWait(50);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(recorder.openFailures.empty()) << "told once, by the failed open";
}

}  // namespace
