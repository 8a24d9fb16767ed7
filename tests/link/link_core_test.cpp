// The request/reply logic of a link on one thread with a fake clock: queueing and
// coalescing, time-outs and resends, the idle poll, closing.
#include "link/LinkCore.h"

#include "FrameBytes.h"
#include "link/CommandCodes.h"
#include "link/Commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace kt58;
using std::chrono::milliseconds;

namespace {

BSTM Gain(int channel, int value) { return CM_MCS_GAIN(1, std::uint8_t(channel), std::uint16_t(value)).ToBytes(1); }
BSTM Mute(int channel, int on) { return CM_MCS_MUTE(1, std::uint8_t(channel), std::uint8_t(on)).ToBytes(1); }
BSTM Link(int channel, int mask) { return CM_MCS_CMD(1, 0x3B, std::uint8_t(channel), std::uint8_t(mask)).ToBytes(1); }
BSTM Peq(int channel, int band, int gain)
{
    return CM_MCS_PEQ(1, std::uint8_t(channel), std::uint8_t(band), std::uint32_t(gain) | (170u << 16), 35, 0).ToBytes(1);
}
BSTM Mix(int channel, int input, int level) { return CM_MCS_MIX(1, std::uint8_t(channel), std::uint8_t(input), std::uint16_t(level)).ToBytes(1); }
BSTM Geq(int channel, int band, int level) { return CM_MCS_GEQ(1, std::uint8_t(channel), std::uint8_t(band), std::uint16_t(level)).ToBytes(1); }
BSTM Poll(int id = 1) { return LCmd(std::uint8_t(id), 0x12).ToBytes(1); }
const BSTM Ack = test::Reply(1, 0x01);

// A LinkPort whose worker runs on the test's thread and whose clock the test moves.
class Rig : public LinkPort {
public:
    explicit Rig(const LinkProfile& profile = LinkProfile::Network) : core(profile, *this, 1) { core.Open(); }

    std::chrono::steady_clock::time_point Now() override { return std::chrono::steady_clock::time_point{} + milliseconds(now); }
    void WakeWorker() override
    {
        if (serviceAtOnce) core.ServiceWrite();
        else wakeups++;
    }
    void Write(const BSTM& frame) override { writes.push_back({now, frame}); }
    std::optional<ReplyVerdict> HandOver(const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs) override
    {
        replies.push_back({frame, elapsedMs, request});
        if (onReply) onReply(frame);
        return verdict ? verdict(frame) : ReplyVerdict::Taken;
    }
    void Report(LinkEvent reason) override { events.push_back({now, reason}); }
    void ReportOpenFailed(std::string why) override { openFailures.push_back(std::move(why)); }
    void Trace(std::string line) override { traces.push_back(std::move(line)); }
    void ReportWritten() override { ++writtenReports; }

    // Runs every time-out due up to t.
    void AdvanceTo(long t)
    {
        for (auto due = core.Deadline(); due && Ms(*due) <= t; due = core.Deadline()) {
            now = Ms(*due);
            core.OnTimer();
        }
        now = t;
    }
    void Receive(const BSTM& bytes) { core.OnBytes(bytes.data(), bytes.size()); }
    // When each frame from the first'th on was written, counted from origin; each must be this one.
    std::vector<long> WrittenAt(const BSTM& frame, std::size_t first = 0, long origin = 0) const
    {
        std::vector<long> at;
        for (std::size_t i = first; i < writes.size(); ++i) {
            EXPECT_EQ(writes[i].frame, frame) << "write " << i;
            at.push_back(writes[i].at - origin);
        }
        return at;
    }
    std::vector<BSTM> Written() const
    {
        std::vector<BSTM> frames;
        for (const auto& w : writes) frames.push_back(w.frame);
        return frames;
    }
    static long Ms(std::chrono::steady_clock::time_point t)
    {
        return std::chrono::duration_cast<milliseconds>(t.time_since_epoch()).count();
    }

    struct Write_ { long at; BSTM frame; };
    struct Reply_ { BSTM frame; std::uint32_t ms; BSTM request; };
    struct Event_ { long at; LinkEvent reason; };

    LinkCore core;
    long now = 0;
    bool serviceAtOnce = true;
    int wakeups = 0;
    int writtenReports = 0;
    std::vector<Write_> writes;
    std::vector<Reply_> replies;
    std::vector<Event_> events;
    std::vector<std::string> traces;
    std::vector<std::string> openFailures;
    std::function<void(const BSTM&)> onReply;
    std::function<ReplyVerdict(const BSTM&)> verdict;  // none: every reply is taken
};

// One step of a queueing script: a submission, or the device answering the frame in flight.
struct Step {
    BSTM frame;  // empty: answer
    bool append = false;
};
Step Answer() { return {}; }

struct QueueCase {
    const char* name;
    std::vector<Step> steps;      // the first submission goes out at once
    std::vector<BSTM> written;   // everything written once all is answered
};

std::ostream& operator<<(std::ostream& os, const QueueCase& c) { return os << c.name; }

class Queueing : public ::testing::TestWithParam<QueueCase> {};

TEST_P(Queueing, WritesWhatTheRuleLeaves)
{
    Rig rig;
    for (const Step& step : GetParam().steps) {
        if (step.frame.empty()) rig.Receive(Ack);
        else rig.core.Submit(step.frame, step.append);
    }
    for (int guard = 0; rig.core.Busy() && guard < 50; ++guard) rig.Receive(Ack);
    EXPECT_FALSE(rig.core.Busy());
    EXPECT_EQ(rig.Written(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    LinkCore, Queueing,
    ::testing::Values(
        QueueCase{"a dragged gain sends only its latest value",
                  {{Gain(3, 1)}, {Gain(3, 2)}, {Gain(3, 3)}},
                  {Gain(3, 1), Gain(3, 3)}},
        QueueCase{"appended frames neither replace nor are replaced",
                  {{Gain(3, 1)}, {Link(3, 1), true}, {Link(3, 3)}},
                  {Gain(3, 1), Link(3, 1), Link(3, 3)}},
        QueueCase{"another code is queued and becomes the replaceable frame",
                  {{Poll()}, {Gain(3, 1)}, {Mute(3, 1)}, {Mute(3, 0)}},
                  {Poll(), Gain(3, 1), Mute(3, 0)}},
        QueueCase{"a queued edit of another channel is never lost",
                  {{Poll()}, {Gain(3, 1)}, {Gain(4, 1)}, {Gain(4, 2)}},
                  {Poll(), Gain(3, 1), Gain(4, 2)}},
        QueueCase{"another band of the same channel is never lost",
                  {{Poll()}, {Peq(3, 1, 100)}, {Peq(3, 2, 100)}, {Peq(3, 2, 110)}},
                  {Poll(), Peq(3, 1, 100), Peq(3, 2, 110)}},
        QueueCase{"graphic-EQ bands and mix inputs are targets too",
                  {{Poll()}, {Geq(0, 4, 100)}, {Geq(0, 5, 100)}, {Mix(3, 0, 200)}, {Mix(3, 1, 200)}},
                  {Poll(), Geq(0, 4, 100), Geq(0, 5, 100), Mix(3, 0, 200), Mix(3, 1, 200)}},
        QueueCase{"only the frame submitted just before can be replaced",
                  {{Poll()}, {Gain(3, 1)}, {Mute(4, 1)}, {Gain(3, 2)}},
                  {Poll(), Gain(3, 1), Mute(4, 1), Gain(3, 2)}},
        QueueCase{"a frame in flight is no longer replaceable",
                  {{Poll()}, {Gain(3, 1)}, Answer(), {Gain(3, 2)}},
                  {Poll(), Gain(3, 1), Gain(3, 2)}},
        QueueCase{"an idle link writes the next submission at once",
                  {{Gain(3, 1)}, Answer(), {Gain(3, 2)}},
                  {Gain(3, 1), Gain(3, 2)}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct TimeoutCase {
    const char* name;
    const LinkProfile* profile;
    int forcedResends;
    std::vector<long> writtenAt;
    long givenUpAt;
};

std::ostream& operator<<(std::ostream& os, const TimeoutCase& c) { return os << c.name; }

class Timeouts : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(Timeouts, AnUnansweredFrameIsResentThenGivenUp)
{
    const TimeoutCase& c = GetParam();
    Rig rig(*c.profile);
    rig.core.SetForcedResend(c.forcedResends);
    rig.core.Submit(Gain(3, 1), false);
    rig.AdvanceTo(20000);

    EXPECT_EQ(rig.WrittenAt(Gain(3, 1)), c.writtenAt);
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].at, c.givenUpAt);
    EXPECT_EQ(rig.events[0].reason, LinkEvent::NoReply);
    // The link stays busy: nothing moves until the owner closes it.
    EXPECT_TRUE(rig.core.Busy());
    EXPECT_FALSE(rig.core.Deadline().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    LinkCore, Timeouts,
    ::testing::Values(
        TimeoutCase{"network", &LinkProfile::Network, 0, {0, 800, 1600}, 2400},
        TimeoutCase{"serial", &LinkProfile::Serial, 0, {0, 800, 1600}, 2400},
        TimeoutCase{"USB waits four further time-outs", &LinkProfile::Usb, 0, {0, 800, 1600}, 5600},
        TimeoutCase{"serial with one forced resend", &LinkProfile::Serial, 1, {0, 800, 1600, 2400}, 3200}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The resends belong to each request: one that used some (or, over USB, all of them and its
// further time-outs) before its answer came leaves the next request its full count, whether that
// one was queued behind it or written later from the idle link.
struct BudgetCase {
    const char* name;
    const LinkProfile* profile;
    long firstAnsweredAt;  // the first request was written at 0 and resent every 800 ms until then
    bool nextFromIdle;     // the next request is submitted once the first is answered
    std::vector<long> nextWrittenAt;  // from the next request's first write
    long nextGivenUpAt;
};

std::ostream& operator<<(std::ostream& os, const BudgetCase& c) { return os << c.name; }

class ResendBudget : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(ResendBudget, EachRequestHasItsOwnResends)
{
    const BudgetCase& c = GetParam();
    Rig rig(*c.profile);
    rig.core.Submit(Gain(3, 1), false);
    if (!c.nextFromIdle) rig.core.Submit(Link(3, 1), true);
    rig.AdvanceTo(c.firstAnsweredAt);
    ASSERT_TRUE(rig.events.empty()) << "the first request was given up";
    ASSERT_GT(rig.writes.size(), 1u) << "the first request was resent";
    const std::size_t firstWrites = rig.writes.size();
    rig.Receive(Ack);
    if (c.nextFromIdle) rig.core.Submit(Link(3, 1), true);
    rig.AdvanceTo(c.firstAnsweredAt + 20000);

    EXPECT_EQ(rig.WrittenAt(Link(3, 1), firstWrites, c.firstAnsweredAt), c.nextWrittenAt);
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].at - c.firstAnsweredAt, c.nextGivenUpAt);
}

INSTANTIATE_TEST_SUITE_P(
    LinkCore, ResendBudget,
    ::testing::Values(BudgetCase{"QueuedBehindOneResend", &LinkProfile::Network, 900, false, {0, 800, 1600}, 2400},
                      BudgetCase{"FromIdleAfterOneResend", &LinkProfile::Network, 900, true, {0, 800, 1600}, 2400},
                      BudgetCase{"UsbQueuedBehindAllResendsAndFurtherWaits", &LinkProfile::Usb, 3300, false,
                                 {0, 800, 1600}, 5600}),
    [](const ::testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

// An edit of one channel never replaces a queued edit of another, whatever it sets: only the
// latest value of each channel goes out, and every channel's does.
class ChannelEdits : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(ChannelEdits, NeverMergeAcrossChannels)
{
    const std::uint8_t code = GetParam();
    // The channel is the first payload byte of every such command; band or input 2 where one is named.
    const auto edit = [code](int channel, int value) {
        switch (code) {
        case Code::Peq: return Peq(channel, 2, value);
        case Code::Mix: return Mix(channel, 2, value);
        case Code::Geq: return Geq(channel, 2, value);
        default: return CM_MCS_CMD(1, code, std::uint8_t(channel), std::uint8_t(value)).ToBytes(1);
        }
    };
    Rig rig;
    rig.core.Submit(Poll(), false);  // in flight while the user edits
    for (const auto& [channel, value] : {std::pair{3, 1}, {3, 2}, {4, 1}, {4, 2}}) rig.core.Submit(edit(channel, value), false);
    for (int guard = 0; rig.core.Busy() && guard < 10; ++guard) rig.Receive(Ack);
    EXPECT_EQ(rig.Written(), (std::vector<BSTM>{Poll(), edit(3, 2), edit(4, 2)}));
}

INSTANTIATE_TEST_SUITE_P(
    LinkCore, ChannelEdits,
    ::testing::Values(Code::Compressor, Code::LowPass, Code::HighPass, Code::Peq, Code::Gain, Code::Mute,
                      Code::Polarity, Code::Delay, Code::Matrix, Code::LinkMask, Code::PeqBypass,
                      Code::ChannelName, Code::Gate, Code::Limiter, Code::Mix, Code::Geq, Code::GeqBypass),
    [](const ::testing::TestParamInfo<std::uint8_t>& info) {
        char name[8];
        std::snprintf(name, sizeof name, "Code%02X", unsigned(info.param));
        return std::string(name);
    });

TEST(LinkCore, AnAnsweredFrameIsNeverResent)
{
    Rig rig;
    rig.core.Submit(CM_MCS_CMD(1, 0x21, 3).ToBytes(1), true);  // a store must never run twice
    rig.AdvanceTo(300);
    rig.Receive(Ack);
    rig.AdvanceTo(60000);
    EXPECT_EQ(rig.writes.size(), 1u);
    EXPECT_TRUE(rig.events.empty());
    ASSERT_EQ(rig.replies.size(), 1u);
    EXPECT_EQ(rig.replies[0].ms, 300u);
}

TEST(LinkCore, ReplyTimeCountsFromTheFirstWrite)
{
    Rig rig;
    rig.core.Submit(Gain(3, 1), false);
    rig.AdvanceTo(1000);  // resent at 800
    rig.Receive(Ack);
    ASSERT_EQ(rig.writes.size(), 2u);
    ASSERT_EQ(rig.replies.size(), 1u);
    EXPECT_EQ(rig.replies[0].ms, 1000u);
}

TEST(LinkCore, ATimeoutChangedInAReplyHandlerAppliesToTheNextFrame)
{
    Rig rig;
    rig.onReply = [&](const BSTM&) {
        rig.core.SetReplyTimeout(milliseconds(5000));
        rig.core.SetRetryLimit(1);
        rig.core.Submit(Gain(3, 2), true);
    };
    rig.core.Submit(Gain(3, 1), true);
    rig.AdvanceTo(100);
    rig.Receive(Ack);
    rig.onReply = nullptr;
    rig.AdvanceTo(20000);
    ASSERT_EQ(rig.writes.size(), 3u);
    EXPECT_EQ(rig.writes[1].at, 100);
    EXPECT_EQ(rig.writes[2].at, 5100);
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].at, 10100);
}

TEST(LinkCore, BytesOfAReplyMayArriveInAnyCuts)
{
    Rig rig;
    rig.core.Submit(Gain(3, 1), false);
    rig.core.Submit(Gain(4, 1), false);
    const BSTM reply = test::Reply(1, 0x14, {5, 7});
    for (std::uint8_t b : reply) rig.core.OnBytes(&b, 1);
    ASSERT_EQ(rig.replies.size(), 1u);
    EXPECT_EQ(rig.replies[0].frame, reply);
    EXPECT_EQ(rig.Written(), (std::vector<BSTM>{Gain(3, 1), Gain(4, 1)}));
}

TEST(LinkCore, IdlePollOnlyWhenIdleAndNotPaused)
{
    Rig rig(LinkProfile::Usb);
    EXPECT_FALSE(rig.core.OnPollTimer()) << "a new link starts with the poll paused";
    rig.core.SetPollPause(false);

    rig.core.Submit(Gain(3, 1), false);
    EXPECT_FALSE(rig.core.OnPollTimer()) << "busy";
    rig.core.Submit(Gain(4, 1), false);
    EXPECT_FALSE(rig.core.OnPollTimer()) << "busy with a frame queued";
    rig.Receive(Ack);
    EXPECT_FALSE(rig.core.OnPollTimer()) << "the queued frame is in flight";
    rig.Receive(Ack);

    rig.core.SetPollPause(true);
    EXPECT_FALSE(rig.core.OnPollTimer()) << "paused";
    rig.core.SetPollPause(false);
    rig.core.SetDeviceId(7);
    EXPECT_TRUE(rig.core.OnPollTimer());
    EXPECT_EQ(rig.writes.back().frame, Poll(7));
    EXPECT_EQ(rig.core.ReplyTimeout(), milliseconds(5000));
    EXPECT_EQ(rig.writes.size(), 3u);
}

TEST(LinkCore, SerialPollSetsTwoSeconds)
{
    Rig rig(LinkProfile::Serial);
    rig.core.SetPollPause(false);
    EXPECT_TRUE(rig.core.OnPollTimer());
    EXPECT_EQ(rig.core.ReplyTimeout(), milliseconds(2000));
}

// What the exit waits for before it closes the link: every frame submitted so far on the medium.
TEST(LinkCore, WrittenIsReportedOnceEverythingSubmittedIsOnTheMedium)
{
    Rig rig;
    rig.serviceAtOnce = false;
    rig.core.NotifyWhenWritten();
    EXPECT_EQ(rig.writtenReports, 1) << "nothing waits";

    const BSTM goodbye = LCmd(1, 0x11).ToBytes(1);
    rig.core.Submit(Gain(3, 1), false);  // waits for the worker
    rig.core.NotifyWhenWritten();
    EXPECT_EQ(rig.writtenReports, 1);
    rig.core.ServiceWrite();
    EXPECT_EQ(rig.writtenReports, 2);

    rig.core.Submit(Mute(3, 1), true);  // behind the gain in flight
    rig.core.Submit(goodbye, true);
    rig.core.NotifyWhenWritten();
    rig.Receive(Ack);
    EXPECT_EQ(rig.writtenReports, 2) << "the goodbye still waits";
    rig.Receive(Ack);
    EXPECT_EQ(rig.writtenReports, 3);
    EXPECT_EQ(rig.Written().back(), goodbye);
    rig.Receive(Ack);
    EXPECT_EQ(rig.writtenReports, 3) << "reported once";

    rig.core.Submit(Gain(3, 2), false);
    rig.core.NotifyWhenWritten();
    rig.core.Close();
    rig.core.ServiceWrite();
    EXPECT_EQ(rig.writtenReports, 3) << "a closed link writes nothing and reports nothing";
    rig.core.NotifyWhenWritten();
    EXPECT_EQ(rig.writtenReports, 4) << "nothing more will be written";
}

TEST(LinkCore, CloseDiscardsTheQueueAndEverythingAfter)
{
    Rig rig;
    rig.core.Submit(Gain(3, 1), false);
    rig.core.Submit(Link(3, 1), true);
    rig.core.Submit(Link(4, 1), true);
    EXPECT_EQ(rig.core.QueuedCount(), 2u);

    rig.core.Close();
    EXPECT_EQ(rig.core.QueuedCount(), 0u);
    EXPECT_FALSE(rig.core.IsOpen());
    EXPECT_FALSE(rig.core.Submit(Gain(3, 2), false));
    rig.Receive(Ack);
    rig.AdvanceTo(20000);
    EXPECT_EQ(rig.writes.size(), 1u);
    EXPECT_TRUE(rig.replies.empty());
    EXPECT_TRUE(rig.events.empty());
}

TEST(LinkCore, CloseFromInsideAReplyHandler)
{
    Rig rig;
    rig.onReply = [&](const BSTM&) {
        rig.core.Close();
        rig.core.Submit(Gain(5, 1), true);  // dropped
    };
    rig.core.Submit(Gain(3, 1), false);
    rig.core.Submit(Gain(4, 1), false);
    BSTM twoReplies = Ack;
    twoReplies.insert(twoReplies.end(), Ack.begin(), Ack.end());
    rig.Receive(twoReplies);
    rig.AdvanceTo(20000);
    EXPECT_EQ(rig.replies.size(), 1u) << "the second frame of the same read is not handed over";
    EXPECT_EQ(rig.Written(), std::vector<BSTM>{Gain(3, 1)});
    EXPECT_TRUE(rig.events.empty());
}

TEST(LinkCore, AWorkerThatEndsOnAFailureReportsIt)
{
    Rig rig;
    rig.core.Submit(Gain(3, 1), false);
    rig.core.WorkerEnded(LinkEvent::WaitFailed);
    rig.core.WorkerEnded(LinkEvent::WaitFailed);
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].reason, LinkEvent::WaitFailed);
    EXPECT_FALSE(rig.core.IsOpen());
    EXPECT_FALSE(rig.core.Submit(Gain(3, 2), false));
    rig.AdvanceTo(20000);
    EXPECT_EQ(rig.events.size(), 1u) << "no time-outs once the worker has ended";

    Rig closed;
    closed.core.Close();
    closed.core.WorkerEnded(LinkEvent::WaitFailed);
    EXPECT_TRUE(closed.events.empty()) << "a worker ending because of Close is no news";
}

// A connection that never stood ends the link like any failure, but is told as an open failure
// with the system's reason, once, and not at all after Close.
TEST(LinkCore, AMediumThatNeverStoodIsReportedAsAnOpenFailure)
{
    Rig rig;
    rig.core.Submit(Gain(3, 1), false);
    rig.core.OpenFailed("Connection refused");
    rig.core.OpenFailed("Connection refused");
    rig.core.WorkerEnded(LinkEvent::WaitFailed);
    EXPECT_EQ(rig.openFailures, std::vector<std::string>{"Connection refused"});
    EXPECT_TRUE(rig.events.empty());
    EXPECT_FALSE(rig.core.IsOpen());
    EXPECT_FALSE(rig.core.Submit(Gain(3, 2), false));
    rig.AdvanceTo(20000);
    EXPECT_TRUE(rig.events.empty()) << "no time-outs once the link has ended";

    Rig closed;
    closed.core.Close();
    closed.core.OpenFailed("Connection refused");
    EXPECT_TRUE(closed.openFailures.empty());
}

TEST(LinkCore, AStrayFrameBeforeTheWriteDoesNotLoseTheFrameInFlight)
{
    Rig rig;
    rig.serviceAtOnce = false;
    rig.core.Submit(Gain(3, 1), false);  // waits for the worker
    rig.core.Submit(Gain(4, 1), false);
    rig.Receive(Ack);                     // a late answer to something earlier
    rig.core.ServiceWrite();
    rig.Receive(Ack);
    rig.Receive(Ack);
    EXPECT_EQ(rig.Written(), (std::vector<BSTM>{Gain(3, 1), Gain(4, 1)}));
}

TEST(LinkCore, AnIgnoredReplyLeavesTheFrameWaitingForItsResend)
{
    Rig rig;
    const BSTM stray = test::Reply(2, 0x01);  // e.g. from another device
    rig.verdict = [&](const BSTM& frame) { return frame == stray ? ReplyVerdict::Ignored : ReplyVerdict::Taken; };
    rig.core.Submit(Gain(3, 1), false);
    rig.core.Submit(Link(3, 1), true);
    rig.AdvanceTo(100);
    rig.Receive(stray);
    EXPECT_EQ(rig.Written(), std::vector<BSTM>{Gain(3, 1)}) << "the queued frame waits";
    ASSERT_TRUE(rig.core.Deadline().has_value()) << "the time-out still runs";
    EXPECT_EQ(Rig::Ms(*rig.core.Deadline()), 800) << "counted from the write, not from the stray frame";

    rig.AdvanceTo(900);
    EXPECT_EQ(rig.Written(), (std::vector<BSTM>{Gain(3, 1), Gain(3, 1)})) << "resent once";
    rig.Receive(Ack);
    rig.Receive(Ack);
    rig.AdvanceTo(20000);
    EXPECT_EQ(rig.Written(), (std::vector<BSTM>{Gain(3, 1), Gain(3, 1), Link(3, 1)}));
    EXPECT_TRUE(rig.events.empty()) << "one stray frame costs one resend, never the link";
    EXPECT_FALSE(rig.core.Busy());
}

TEST(LinkCore, EveryIgnoredReplyStillCountsTowardsGivingUp)
{
    Rig rig;
    rig.verdict = [](const BSTM&) { return ReplyVerdict::Ignored; };
    rig.core.Submit(Gain(3, 1), false);
    for (long t = 100; t < 3000; t += 200) {
        rig.AdvanceTo(t);
        rig.Receive(Ack);
    }
    rig.AdvanceTo(20000);
    EXPECT_EQ(rig.writes.size(), 3u);
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].at, 2400);
}

TEST(LinkCore, AReplyComesWithTheFrameItMayAnswer)
{
    Rig rig;
    rig.serviceAtOnce = false;
    rig.core.Submit(Gain(3, 1), false);
    rig.Receive(Ack);  // before the write: it cannot answer the frame
    rig.core.ServiceWrite();
    rig.Receive(Ack);
    rig.Receive(Ack);  // the link is idle again: nothing awaits a reply
    ASSERT_EQ(rig.replies.size(), 3u);
    EXPECT_TRUE(rig.replies[0].request.empty());
    EXPECT_EQ(rig.replies[1].request, Gain(3, 1));
    EXPECT_TRUE(rig.replies[2].request.empty());
}

// What a frame may answer depends on when it was read, not on when it is handed over: a frame
// read before a request was written, even in the same read as the answer that let the request go,
// answers nothing. A is in flight, B queued behind it; the device's answer to B comes last, unless
// the row goes on to C, written once the link is idle again.
enum class ReadAt {
    Now,
    BeforeB,  // before B was written, handed over later (a medium with a reader thread of its own)
    BeforeC,  // before C was written from the idle link, handed over after that write
};

struct Read {
    BSTM bytes;
    ReadAt at = ReadAt::Now;
};

struct ReadOrder {
    const char* name;
    std::vector<Read> reads;
    std::vector<BSTM> offeredTo;  // the request each received frame was offered with
};

std::ostream& operator<<(std::ostream& os, const ReadOrder& c) { return os << c.name; }

class ReadOrders : public ::testing::TestWithParam<ReadOrder> {};

const BSTM Stray = test::Reply(1, 0x22, std::vector<std::uint8_t>(20, 0xFF));
const BSTM AnswerToB = test::Reply(1, 0x01);
const BSTM AnswerToC = test::Reply(1, 0x01);

BSTM Joined(const BSTM& a, const BSTM& b)
{
    BSTM both = a;
    both.insert(both.end(), b.begin(), b.end());
    return both;
}

BSTM Part(const BSTM& frame, std::size_t from, std::size_t to)
{
    return BSTM(frame.begin() + std::ptrdiff_t(from), frame.begin() + std::ptrdiff_t(std::min(to, frame.size())));
}

TEST_P(ReadOrders, AFrameAnswersOnlyARequestWrittenBeforeItWasRead)
{
    const BSTM a = Gain(3, 1);
    const BSTM b = Link(3, 1);
    const BSTM c = Gain(4, 2);
    Rig rig;
    // As the session does: a frame offered with no request is dropped, anything else answers.
    rig.verdict = [&](const BSTM&) { return rig.replies.back().request.empty() ? ReplyVerdict::Ignored : ReplyVerdict::Taken; };
    rig.core.Submit(a, false);
    rig.core.Submit(b, true);
    const std::uint64_t beforeB = rig.core.ReadMark();
    std::vector<BSTM> written{a, b};
    for (const Read& read : GetParam().reads) {
        std::uint64_t mark = rig.core.ReadMark();
        if (read.at == ReadAt::BeforeB) mark = beforeB;
        if (read.at == ReadAt::BeforeC) {
            ASSERT_FALSE(rig.core.Busy()) << "C goes out from the idle link";
            rig.core.Submit(c, false);
            written.push_back(c);
        }
        rig.core.OnBytes(read.bytes.data(), read.bytes.size(), mark);
    }

    std::vector<BSTM> offeredTo;
    for (const auto& reply : rig.replies) offeredTo.push_back(reply.request);
    EXPECT_EQ(offeredTo, GetParam().offeredTo);
    EXPECT_EQ(rig.Written(), written) << "nothing resent";
    EXPECT_FALSE(rig.core.Busy()) << "the last request's own answer ended its wait";
}

INSTANTIATE_TEST_SUITE_P(
    LinkCore, ReadOrders,
    ::testing::Values(
        ReadOrder{"EachInAReadOfItsOwn", {{Ack}, {AnswerToB}}, {Gain(3, 1), Link(3, 1)}},
        ReadOrder{"AStrayInTheSameReadAsTheAnswer", {{Joined(Ack, Stray)}, {AnswerToB}}, {Gain(3, 1), {}, Link(3, 1)}},
        ReadOrder{"AStrayWhoseFirstBytesCameWithTheAnswer",
                  {{Joined(Ack, Part(Stray, 0, 3))}, {Part(Stray, 3, Stray.size())}, {AnswerToB}},
                  {Gain(3, 1), {}, Link(3, 1)}},
        ReadOrder{"AStraySplitRightAfterItsFirstStartByte",
                  {{Joined(Ack, Part(Stray, 0, 1))}, {Part(Stray, 1, Stray.size())}, {AnswerToB}},
                  {Gain(3, 1), {}, Link(3, 1)}},
        ReadOrder{"ALoneStartByteLeftByACutFrameDatesNothing",
                  {{Joined(Ack, BSTM{LCmd::Start1})}, {AnswerToB}},
                  {Gain(3, 1), Link(3, 1)}},
        ReadOrder{"AStrayReadBeforeBHandedOverAfter",
                  {{Ack, ReadAt::BeforeB}, {Stray, ReadAt::BeforeB}, {AnswerToB}},
                  {Gain(3, 1), {}, Link(3, 1)}},
        ReadOrder{"AStrayReadBeforeARequestWrittenFromIdleHandedOverAfter",
                  {{Ack}, {AnswerToB}, {Stray, ReadAt::BeforeC}, {AnswerToC}},
                  {Gain(3, 1), Link(3, 1), {}, Gain(4, 2)}}),
    [](const ::testing::TestParamInfo<ReadOrder>& info) { return std::string(info.param.name); });

// A frame still half assembled when the reply time-out expires: cut short on a line gone silent,
// it is dropped, so the answer to the resend is read whole; still coming in, it is a late answer
// and is taken. Either way the request is resent once, and one whole answer is offered with it.
struct TimedRead {
    long at;
    BSTM bytes;
};

struct PartialCase {
    const char* name;
    std::vector<TimedRead> reads;  // the request was written at 0 and is resent at 800
};

std::ostream& operator<<(std::ostream& os, const PartialCase& c) { return os << c.name; }

class PartialAtTheTimeOut : public ::testing::TestWithParam<PartialCase> {};

TEST_P(PartialAtTheTimeOut, OneResendAndOneWholeAnswer)
{
    Rig rig;
    rig.core.Submit(Gain(3, 1), false);
    for (const TimedRead& read : GetParam().reads) {
        rig.AdvanceTo(read.at);
        rig.Receive(read.bytes);
    }
    rig.AdvanceTo(1500);
    EXPECT_EQ(rig.Written(), (std::vector<BSTM>{Gain(3, 1), Gain(3, 1)}));
    ASSERT_EQ(rig.replies.size(), 1u);
    EXPECT_EQ(rig.replies[0].frame, Ack);
    EXPECT_EQ(rig.replies[0].request, Gain(3, 1));
    EXPECT_FALSE(rig.core.Busy());
    EXPECT_TRUE(rig.events.empty());
}

INSTANTIATE_TEST_SUITE_P(
    LinkCore, PartialAtTheTimeOut,
    ::testing::Values(PartialCase{"CutToItsStartBytes", {{10, Part(Ack, 0, 2)}, {810, Ack}}},
                      PartialCase{"CutOneByteShort", {{10, Part(Ack, 0, 8)}, {810, Ack}}},
                      PartialCase{"CutAndTheLineSilentJustLongEnough",
                                  {{800 - LinkCore::LineSilence.count(), Part(Ack, 0, 7)}, {810, Ack}}},
                      PartialCase{"LateAndStillComingIn", {{790, Part(Ack, 0, 5)}, {805, Part(Ack, 5, 9)}}}),
    [](const ::testing::TestParamInfo<PartialCase>& info) { return std::string(info.param.name); });

TEST(LinkCore, SerialTracesEachFrameOnceUsbTracesEveryWrite)
{
    for (const LinkProfile* profile : {&LinkProfile::Serial, &LinkProfile::Usb}) {
        Rig rig(*profile);
        rig.core.SetTraceEnabled(true);
        rig.core.Submit(LCmd(1, 0x12).ToBytes(1), false);
        rig.AdvanceTo(900);  // one resend
        rig.Receive(test::Reply(1, 0x12));
        const bool serial = profile == &LinkProfile::Serial;
        const std::vector<std::string> expected =
            serial ? std::vector<std::string>{"COM W 10 02 00 01 01 12 10 03 13 ", "COM R 10 02 01 00 01 12 10 03 13 "}
                   : std::vector<std::string>{"USB W 00  10 02 00 01 01 12 10 03 13 ",
                                              "USB W 00  10 02 00 01 01 12 10 03 13 ",
                                              "USB R 00  10 02 01 00 01 12 10 03 13 "};
        EXPECT_EQ(rig.traces, expected);
    }
    Rig quiet;
    quiet.core.Submit(Gain(3, 1), false);
    quiet.Receive(Ack);
    EXPECT_TRUE(quiet.traces.empty()) << "no trace lines unless asked for";
}

}  // namespace
