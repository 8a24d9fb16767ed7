// The USB link against fake HID devices answered by the simulated device.
#include "link/HidrawNode.h"
#include "link/LUsb.h"
#include "link/LUsbProc.h"
#include "link/LinkCore.h"

#include "FakeHid.h"
#include "FrameBytes.h"
#include "LinkTestSupport.h"
#include "SimHost.h"
#include "link/Commands.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

using namespace kt58;

namespace {

// Each test gets its own simulated device, fake HID backend and recorder. The backend's nodes are
// answered by the device, and the link reports to the recorder. Members are destroyed in reverse
// order, so the watchdog outlives the rest.
class UsbLink : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApp(); }

    // Returns null when Open fails, so a test can assert on the pointer. A test that needs the
    // failure text builds the LUsbProc itself, because LastError goes with the dropped link.
    std::unique_ptr<LUsbProc> Open(const std::string& path)
    {
        auto link = std::make_unique<LUsbProc>(recorder, 1, backend, path);
        if (!link->Open()) return nullptr;
        return link;
    }

    test::Watchdog watchdog;
    sim::SimDevice device;
    test::FakeHidBackend backend;
    test::Recorder recorder;
};

TEST_F(UsbLink, EachFrameIsOneOutputReportAndEachReplyOneInputReport)
{
    auto hid = backend.Attach("/dev/hidraw7", &device);
    auto link = Open("/dev/hidraw7");
    ASSERT_TRUE(link);
    link->SetTraceEnabled(true);
    const BSTM connect = LCmd(1, 0x10).ToBytes(1);
    link->SendFrame(connect, true);
    ASSERT_TRUE(test::WaitFor([&] { return recorder.replies.size() == 1; }));

    const auto written = hid->Written();
    ASSERT_EQ(written.size(), 1u);
    ASSERT_EQ(written[0].size(), 65u) << "the device's output report length, report ID included";
    // Byte 0 is the report ID, 0 here, and the frame starts at byte 1. The bytes after the frame
    // are padding and are not checked.
    EXPECT_EQ(written[0][0], 0x00);
    EXPECT_TRUE(std::equal(connect.begin(), connect.end(), written[0].begin() + 1));
    EXPECT_EQ(recorder.replies[0].frame, test::Reply(1, 0x10)) << "the report's padding is not part of it";
    // Trace lines may come after the reply, so they are waited for on their own. W is the written
    // report and R the one read; neither line carries the padding.
    ASSERT_TRUE(test::WaitFor([&] { return recorder.traces.size() == 2; }));
    EXPECT_EQ(recorder.traces[0], "USB W 00  10 02 00 01 01 10 10 03 11 ");
    EXPECT_EQ(recorder.traces[1], "USB R 00  10 02 01 00 01 10 10 03 11 ");
}

TEST_F(UsbLink, ReportsArrivingWhileTheWorkerIsBusyAreAllKept)
{
    // The reader must keep taking reports while the worker is held in an earlier hand-over, so
    // that a burst of replies is not lost.
    sim::SimFaults faults;
    faults.duplicateReply = true;  // two input reports back to back
    device.SetFaults(faults);
    auto hid = backend.Attach("/dev/hidraw1", &device);
    auto link = Open("/dev/hidraw1");
    ASSERT_TRUE(link);
    // Hold the worker in the first hand-over until the reader has taken the second report.
    recorder.onReply = [&](const BSTM&) {
        // Only the first hand-over waits. The second reply comes after both reports were taken, so
        // waiting again would prove nothing.
        if (recorder.replies.size() == 1) {
            EXPECT_TRUE(hid->WaitTaken(2));
        }
    };
    link->SendFrame(CM_MCS_CMD(1, 0x27, 3).ToBytes(1), true);
    ASSERT_TRUE(test::WaitFor([&] { return recorder.replies.size() == 2; }));
    // Both copies arrive whole, 60 bytes each, and equal, so neither was cut short or merged with
    // the other.
    EXPECT_EQ(recorder.replies[0].frame.size(), 60u);
    EXPECT_EQ(recorder.replies[0].frame, recorder.replies[1].frame);
}

// A reply handed over from the reader thread lets the next request go with its own reply wait:
// the worker's timer follows that request's deadline, not the one of the request answered.
TEST_F(UsbLink, AfterAReplyTheTimerFollowsTheNextRequestsDeadline)
{
    // The device stays silent to code 0x34, so the gain request can only end by its reply wait
    // running out and the frame being resent.
    sim::SimFaults faults;
    faults.silentCode = 0x34;  // the gain is never answered
    device.SetFaults(faults);
    backend.Attach("/dev/hidraw7", &device);
    auto link = Open("/dev/hidraw7");
    ASSERT_TRUE(link);
    using std::chrono::milliseconds;
    link->SetReplyTimeout(milliseconds(10000));
    // The gain is sent from inside the reply hand-over, with an 800 ms wait set first. This is
    // where the worker has to move its timer to the new request.
    recorder.onReply = [&](const BSTM&) {
        link->SetReplyTimeout(milliseconds(800));
        link->SendFrame(CM_MCS_GAIN(1, 3, 100).ToBytes(1), true);
    };
    link->SendFrame(LCmd(1, 0x10).ToBytes(1), true);
    // The 15 s limit still lets a resend near 10 s be seen, so a timer that follows the wrong
    // request fails the interval check below with its number.
    ASSERT_TRUE(test::WaitFor([&] { return device.CountReceived(0x34) == 2; }, 15000)) << "the gain was not resent";

    std::vector<double> gainAt;
    for (const auto& e : device.Log()) {
        // Only frames the device received with code 0x34 at byte 5 are timed. The size check keeps
        // a shorter frame from being indexed past its end.
        if (e.kind == sim::SimLogEntry::Kind::Received && e.frame.size() > 5 && e.frame[5] == 0x34) gainAt.push_back(e.ms);
    }
    ASSERT_GE(gainAt.size(), 2u);
    // With an 800 ms wait the two gain frames arrive about 800 ms apart; 790 leaves 10 ms of
    // timing slack.
    const double waited = gainAt[1] - gainAt[0];
    EXPECT_GE(waited, 790);
    // The connect request's wait would have run out 10 s after it was written.
    EXPECT_LT(waited, 5000) << "the gain was resent after " << waited << " ms";
}

TEST_F(UsbLink, OnlyUnpluggingTheOpenDeviceEndsTheLink)
{
    backend.Attach("/dev/hidraw2", &device);
    backend.Attach("/dev/hidraw3", &device);  // a second KT-58
    auto link = Open("/dev/hidraw2");
    ASSERT_TRUE(link);

    // Removing the other node while the link is open must neither disturb the link nor raise an
    // event.
    backend.Unplug("/dev/hidraw3");
    link->SendFrame(LCmd(1, 0x10).ToBytes(1), true);
    ASSERT_TRUE(test::WaitFor([&] { return recorder.replies.size() == 1; }));
    // QTest::qWait keeps Qt events flowing for 150 ms, so a wrongly raised event has time to reach
    // the recorder before the check.
    QTest::qWait(150);
    EXPECT_TRUE(recorder.events.empty());

    backend.Unplug("/dev/hidraw2");
    ASSERT_TRUE(test::WaitFor([&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events.front(), LinkEvent::WaitFailed);
    EXPECT_FALSE(link->IsOpen());
    EXPECT_EQ(LUsbProc::FindDevices(backend), std::vector<std::string>{});
}

TEST_F(UsbLink, AFailedReadOfAnAttachedDeviceIsReportedAndReadingGoesOn)
{
    auto hid = backend.Attach("/dev/hidraw4", &device);
    auto link = Open("/dev/hidraw4");
    ASSERT_TRUE(link);
    // Given no reason, the failed read is reported as Input/output error. One failure raises no
    // event, and the link still answers the request sent after it.
    hid->FailNextReads(1);
    ASSERT_TRUE(test::WaitFor([&] { return !recorder.errors.empty(); }));
    EXPECT_EQ(recorder.errors.front(), "READ ERROR: Input/output error");
    link->SendFrame(LCmd(1, 0x10).ToBytes(1), true);
    ASSERT_TRUE(test::WaitFor([&] { return recorder.replies.size() == 1; }));
    EXPECT_TRUE(recorder.events.empty());

    // This many failed reads in a row make the link give the device up and report WaitFailed.
    hid->FailNextReads(LUsb::FailuresToGiveUp);
    ASSERT_TRUE(test::WaitFor([&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events.front(), LinkEvent::WaitFailed) << "a device that keeps failing is given up";
}

TEST_F(UsbLink, AFailedReadAndAFailedWriteEachTellTheirOwnReason)
{
    auto hid = backend.Attach("/dev/hidraw4", &device);
    auto link = Open("/dev/hidraw4");
    ASSERT_TRUE(link);
    hid->FailNextReads(1, "Broken pipe");
    hid->FailNextWrites(1, "Connection timed out");
    link->SendFrame(LCmd(1, 0x10).ToBytes(1), true);
    ASSERT_TRUE(test::WaitFor([&] { return recorder.errors.size() == 2; }));
    // Sorted so the check does not depend on which of the two errors is reported first.
    std::sort(recorder.errors.begin(), recorder.errors.end());
    EXPECT_EQ(recorder.errors, (std::vector<std::string>{"READ ERROR: Broken pipe", "WRITE ERROR: Connection timed out"}));
}

TEST_F(UsbLink, ADeviceThatCannotBeOpenedSaysWhy)
{
    backend.Attach("/dev/hidraw8", &device);
    backend.DenyAccess("/dev/hidraw8");
    // Built directly rather than through Open, which would drop the link and its LastError with
    // it.
    auto denied = std::make_unique<LUsbProc>(recorder, 1, backend, "/dev/hidraw8");
    EXPECT_FALSE(denied->Open());
    EXPECT_EQ(denied->LastError(), "No permission to open /dev/hidraw8. Allow access with the udev rule "
                                   "70-kt58.rules (README, \"USB access\"), then plug the device in again.");
}

TEST_F(UsbLink, ADeviceThatIsGoneDoesNotOpen)
{
    auto link = std::make_unique<LUsbProc>(recorder, 1, backend, "/dev/hidraw9");
    EXPECT_FALSE(link->Open());
    EXPECT_EQ(link->LastError(), "/dev/hidraw9: No such file or directory");
    // FindDevices filters by the IDs given to Attach. The node attached with other IDs is left
    // out, and the one attached with the defaults is listed.
    backend.Attach("/dev/hidraw5", nullptr, 0x0168, 0x0822);  // another product
    backend.Attach("/dev/hidraw6");
    EXPECT_EQ(LUsbProc::FindDevices(backend), std::vector<std::string>{"/dev/hidraw6"});
}

}  // namespace

// A named pipe opened as a hidraw node: what is written to it is the next thing read from it.
TEST(HidrawNode, OneThreadReadsWhileAnotherWrites)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("hidraw-fifo")).toStdString();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    HidOpenError openError;
    std::unique_ptr<HidDevice> node = HidrawNode::Open(path, openError);
    ASSERT_TRUE(node) << openError.text;
    EXPECT_EQ(node->OutputReportLength(), 0u) << "a node without a report descriptor";

    std::array<std::uint8_t, 64> buffer{};
    std::string readError;
    // With a 0 ms timeout and nothing written, Read returns 0 at once instead of blocking.
    EXPECT_EQ(node->Read(buffer, 0, readError), 0);

    int got = -1;
    std::thread reader([&] { got = node->Read(buffer, 5000, readError); });
    const BSTM report{0x00, 0x10, 0x02, 0x00, 0x01, 0x01, 0x10, 0x10, 0x03, 0x11};
    std::string writeError;
    EXPECT_EQ(node->Write(report, writeError), int(report.size()));
    // got, buffer and readError are written by the reader thread, so they are checked only after
    // the join.
    reader.join();
    ASSERT_EQ(got, int(report.size())) << readError;
    EXPECT_TRUE(std::equal(report.begin(), report.end(), buffer.begin()));
    EXPECT_TRUE(readError.empty());
    EXPECT_TRUE(writeError.empty());
}

TEST(HidrawNode, AMissingNodeGivesItsErrorNumber)
{
    HidOpenError error;
    EXPECT_FALSE(HidrawNode::Open("/nonexistent/hidraw0", error));
    EXPECT_EQ(error.number, ENOENT);
    EXPECT_FALSE(error.text.empty());
}

// The simulator's USB node, a pseudo-terminal that stands in for a hidraw node: each read returns
// one whole input report, even when the device sends two at once; a node without a report
// descriptor leaves the output report length to the link's fallback. Unplugged, the node answers
// nothing more and goes once its opener has closed it.
TEST(HidrawNode, TheSimulatorsNodeGivesOneReportPerRead)
{
    test::EnsureApp();
    test::Watchdog watchdog;
    sim::SimHost sim;
    sim::SimFaults faults;
    faults.duplicateReply = true;
    sim.Device().SetFaults(faults);
    ASSERT_TRUE(sim.PlugUsb());
    const std::string path = sim.UsbPath();
    HidOpenError openError;
    std::unique_ptr<HidDevice> node = HidrawNode::Open(path, openError);
    ASSERT_TRUE(node) << openError.text;
    EXPECT_EQ(node->OutputReportLength(), 0u);

    const BSTM connect = LCmd(1, 0x10).ToBytes(1);
    // The output report is 65 bytes: report ID 0, then the frame, then zero padding.
    BSTM report(65, 0);
    std::copy(connect.begin(), connect.end(), report.begin() + 1);
    std::string error;
    ASSERT_EQ(node->Write(report, error), 65) << error;
    BSTM expected = test::Reply(1, 0x10);
    // Each input report read back is the reply zero-padded to 64 bytes, with no report ID byte in
    // front.
    expected.resize(64, 0);
    for (int copy = 0; copy < 2; ++copy) {
        // The 256-byte buffer is larger than one report, so a read that joined both reports would
        // return more than 64.
        std::array<std::uint8_t, 256> buffer{};
        const int n = node->Read(buffer, 2000, error);
        ASSERT_EQ(n, 64) << "copy " << copy << ": " << error;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin())) << "copy " << copy;
    }
    EXPECT_EQ(sim.Device().CountReceived(0x10), 1);

    // Unplugging clears the path, but the node that is already open stays usable. Writes are
    // accepted and dropped, and reads time out with 0.
    sim.UnplugUsb();
    EXPECT_EQ(sim.UsbPath(), "");
    EXPECT_EQ(node->Write(report, error), 65) << "taken and dropped";
    std::array<std::uint8_t, 256> buffer{};
    EXPECT_EQ(node->Read(buffer, 200, error), 0) << "no answer after the unplug";
    EXPECT_EQ(sim.Device().CountReceived(0x10), 1);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << "the node stays while it is open";
    node.reset();
    // The closed node is removed, though not at once, so the test waits for it to disappear.
    EXPECT_TRUE(test::WaitFor([&] { return !QFileInfo::exists(QString::fromStdString(path)); }));
}
