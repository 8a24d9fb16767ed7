// The one send entry and the link setters.
#include "link/LinkCore.h"
#include "link/LinkRouter.h"
#include "link/LUsbProc.h"
#include "link/SerialPorts.h"

#include "FakeHid.h"
#include "LinkTestSupport.h"
#include "link/Commands.h"

#include <gtest/gtest.h>

#include <QPointer>

using namespace kt58;
using std::chrono::milliseconds;

namespace {

// Runs the link router against a fake HID backend that has a simulated device attached at one
// hidraw path, with a Recorder as the listener. NewLink opens a USB link on that path, and Attach
// hands it to the router, which owns it. The tests cover dropping every call while no link is
// attached, keeping the device ID in range, passing the reply timeout and commands to the attached
// link, the idle poll, closing from inside a reply handler and replacing a link. A last test
// checks that ListSerialPorts returns an injected name list in number order.
class Router : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApp();
        hid = backend.Attach("/dev/hidraw0", &device);
    }
    std::unique_ptr<LinkProc> NewLink()
    {
        auto link = std::make_unique<LUsbProc>(recorder, 1, backend, "/dev/hidraw0");
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(link->Open());
        return link;
    }

    test::Watchdog watchdog;
    sim::SimDevice device;
    test::FakeHidBackend backend;
    std::shared_ptr<test::FakeHidDevice> hid;
    test::Recorder recorder;
    LinkRouter router;
};

TEST_F(Router, WithoutALinkEverythingIsDroppedQuietly)
{
    router.SendCommand(CM_MCS_CMD(1, 0x10), true);
    router.SetReplyTimeout(100);
    router.SetRetryLimit(1);
    router.SetPollPause(false);
    router.Close();
    EXPECT_EQ(router.Link(), nullptr);
}

TEST_F(Router, DeviceIdsOutsideOneTo254AreIgnored)
{
    struct Case {
        int id;
        bool accepted;
        int after;
    };
    // The rejected values come first, while the ID still holds its starting value of 1, so each of
    // them leaves it at 1. After that, 254, 1 and 250 are each accepted in turn.
    const Case cases[] = {{0, false, 1}, {255, false, 1}, {-3, false, 1}, {254, true, 254}, {1, true, 1}, {250, true, 250}};
    for (const Case& c : cases) {
        EXPECT_EQ(router.SetDeviceId(c.id), c.accepted) << c.id;
        EXPECT_EQ(router.GetDeviceId(), c.after) << c.id;
    }
}

TEST_F(Router, CommandsAndSettingsReachTheOpenLink)
{
    router.Attach(NewLink());
    router.SetReplyTimeout(1234);
    EXPECT_EQ(router.Link()->Core().ReplyTimeout(), milliseconds(1234));
    router.SendCommand(CM_MCS_CMD(1, 0x10), true);
    router.SendCommand(CM_MCS_GAIN(1, 3, 300), false, 2);  // neither framed nor payload: dropped
    ASSERT_TRUE(test::WaitFor([&] { return recorder.replies.size() == 1; }));
    QTest::qWait(50);
    // The device counts only the first command, which shows the unframed gain command never
    // reached it.
    EXPECT_EQ(device.CountReceived(), 1);
}

TEST_F(Router, TheIdlePollUsesTheCurrentDeviceId)
{
    router.Attach(NewLink());
    ASSERT_TRUE(router.SetDeviceId(7));
    router.SetPollPause(false);
    // The first poll goes out 2000 ms after the link opened.
    ASSERT_TRUE(test::WaitFor([&] { return device.CountReceived(0x12) >= 1; }, 4000));
    const auto log = device.Log();
    const auto poll = std::find_if(log.begin(), log.end(), [](const sim::SimLogEntry& e) {
        // Byte 5 is the command code and byte 3 is the device ID. For example, LCmd(1, 0x12)
        // traces as 10 02 00 01 01 12, so byte 3 is 01 and byte 5 is 12.
        return e.kind == sim::SimLogEntry::Kind::Received && e.frame.size() > 5 && e.frame[5] == 0x12;
    });
    ASSERT_NE(poll, log.end());
    EXPECT_EQ(poll->frame[3], 7);
    EXPECT_EQ(router.Link()->Core().ReplyTimeout(), milliseconds(5000));
}

TEST_F(Router, ClosingFromTheLinksOwnReplyHandlerIsSafe)
{
    router.Attach(NewLink());
    recorder.onReply = [&](const BSTM&) { router.Close(); };
    router.SendCommand(CM_MCS_CMD(1, 0x10), true);
    // The second command waits behind the first. Closing in the first reply's handler discards it,
    // so only one reply arrives and the device receives only one frame.
    router.SendCommand(CM_MCS_CMD(1, 0x13), true);
    ASSERT_TRUE(test::WaitFor([&] { return router.Link() == nullptr; }));
    QTest::qWait(100);  // the closed link is deleted by the event loop
    EXPECT_EQ(recorder.replies.size(), 1u);
    EXPECT_EQ(device.CountReceived(), 1);
}

TEST_F(Router, AttachingANewLinkClosesTheOldOne)
{
    router.Attach(NewLink());
    QPointer<LinkProc> first = router.Link();
    router.Attach(NewLink());
    EXPECT_NE(router.Link(), first.data());
    EXPECT_TRUE(router.Link()->IsOpen());
    // QPointer becomes null once the old link's QObject has been deleted, which happens after
    // Attach returns.
    ASSERT_TRUE(test::WaitFor([&] { return first.isNull(); }));
}

}  // namespace

namespace {

TEST(SerialPorts, TheInjectedListComesBackOrderedByNumber)
{
    // The enumerator is injected, so no real ports are listed. An empty list stays empty.
    const auto ports = ListSerialPorts([] { return std::vector<std::string>{"ttyUSB10", "ttyACM3", "ttyUSB2"}; });
    EXPECT_EQ(ports, (std::vector<std::string>{"ttyUSB2", "ttyACM3", "ttyUSB10"}));
    EXPECT_TRUE(ListSerialPorts([] { return std::vector<std::string>{}; }).empty());
}

}  // namespace
