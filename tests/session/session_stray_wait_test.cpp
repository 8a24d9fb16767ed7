// A stray frame of another request's own reply code that comes while a request without a reply
// of its own is in flight (the goodbye, an end of bulk, a parameter), and the request's own
// answer after it is damaged or lost, over loopback TCP and the simulator's pseudo-terminal.
// The stray ends the wait at once: the request is not sent again, the request queued behind it
// goes out without waiting for the reply time-out, and the stray never reaches the model.
#include "SessionFixture.h"
#include "StrayFrames.h"

#include "link/CommandCodes.h"

#include <QElapsedTimer>

#include <tuple>

using namespace kt58;
using namespace kt58::test;

namespace {

constexpr int StoredSlot = 2;  // U03

// The preset table (every preset stored) or state chunk 0 of another state.
enum class Stray { PresetTable, StateChunk };
// What becomes of the in-flight request's own answer: its start byte is damaged, or only its
// first byte goes out, which the next frame's start lets the reader drop.
enum class Answer { Damaged, Lost };

struct Row {
    InFlight inFlight;
    Stray stray;
    Answer answer;
};

std::string RowName(const ::testing::TestParamInfo<std::tuple<Row, Medium>>& info)
{
    const Row row = std::get<0>(info.param);
    const char* stray[] = {"PresetTable", "StateChunk"};
    const char* answer[] = {"Damaged", "Lost"};
    return std::string(stray[int(row.stray)]) + "During" + NameOf(row.inFlight) + "Answer" + answer[int(row.answer)] +
           NameOf(std::get<1>(info.param));
}

class StrayEndsTheWait : public ::testing::TestWithParam<std::tuple<Row, Medium>>, public SessionRig {
protected:
    void SetUp() override { StartSession(std::get<1>(GetParam())); }
    void TearDown() override { StopSession(); }

    // What the device answers a request in flight with.
    static std::uint8_t AnswerCode(InFlight what)
    {
        switch (what) {
        case InFlight::Goodbye: return Code::Disconnect;
        case InFlight::EndOfBulk: return Code::EndOfBulk;
        case InFlight::Parameter: return Code::Acknowledge;
        }
        return Code::Acknowledge;
    }
};

TEST_P(StrayEndsTheWait, TheStrayEndsItAndTheQueuedRequestGoesOutAtOnce)
{
    const Row row = std::get<0>(GetParam());
    sim.Device().SetStoredSlot(StoredSlot, StoredSlotImage());
    ASSERT_TRUE(ConnectAndRead());
    ASSERT_TRUE(Quiet());
    const int refreshes = screen.refreshes;
    const std::size_t sentBefore = Received().size();
    const LCmd inFlight = RequestOf(row.inFlight);
    const std::uint8_t answerCode = AnswerCode(row.inFlight);

    sim::SimFaults faults;
    faults.strayBeforeCode = inFlight.GetCode();
    faults.strayCode = row.stray == Stray::PresetTable ? Code::PresetTable : Code::StateChunk;
    faults.strayPayload = row.stray == Stray::PresetTable ? StrayTable() : StrayChunk(0);
    // The stray goes out before the answer and is never spoilt; the acknowledge of the mute or
    // the recall that comes first is spared.
    faults.onlyCode = answerCode;
    faults.spareReplies = answerCode == Code::Acknowledge ? 1 : 0;
    if (row.answer == Answer::Damaged) faults.damageNextReply = true;
    else faults.cutNextReply = 1;
    sim.Device().SetFaults(faults);

    std::uint8_t queuedCode = 0;
    if (row.stray == Stray::PresetTable) {
        // The acknowledge of the mute queues the table request behind the request in flight.
        ASSERT_TRUE(session->ExpectResync());
        session->SendCommand(CM_MCS_CMD(1, Code::Mute, 0, 0), true);
        queuedCode = Code::PresetTable;
    } else {
        // The recall's acknowledge queues the request of chunk 0 behind the request in flight.
        session->RecallPreset(StoredSlot + 1);
        queuedCode = Code::ReadState;
    }
    QElapsedTimer clock;
    clock.start();
    session->SendCommand(inFlight, true);

    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes > refreshes; }, 15000)) << "the read never ended";
    // No answer of the read behind it was lost either: none waited out the read's 5 s reply
    // time-out for its resend.
    EXPECT_LT(clock.elapsed(), 2500) << "the read took " << clock.elapsed() << " ms";
    EXPECT_EQ(sim.Device().Faults().strayBeforeCode, -1) << "the stray was sent";
    EXPECT_FALSE(sim.Device().Faults().damageNextReply) << "the answer was not damaged";
    EXPECT_EQ(sim.Device().Faults().cutNextReply, 0) << "the answer was not cut";

    const std::vector<Sent> all = Received();
    const std::vector<Sent> sent(all.begin() + std::ptrdiff_t(sentBefore), all.end());
    const auto at = std::find_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.code == inFlight.GetCode(); });
    ASSERT_NE(at, sent.end()) << "the request never went out";
    ASSERT_NE(at + 1, sent.end()) << "nothing went out after it";
    EXPECT_EQ((at + 1)->code, queuedCode) << "the request in flight was sent again instead";
    // The wait ended with the stray, not with the reply time-out of the request in flight.
    const double waited = (at + 1)->ms - at->ms;
    EXPECT_LT(waited, double(ReplyTimeout().count()) / 2) << "the next request waited " << waited << " ms";

    EXPECT_EQ(session->State(), LinkState::Connected);
    EXPECT_FALSE(session->OperationRunning());
    ExpectModelEqualsDevice();
}

// Each request in flight meets both strays and both fates of its answer.
INSTANTIATE_TEST_SUITE_P(
    Rows, StrayEndsTheWait,
    ::testing::Combine(::testing::Values(Row{InFlight::Goodbye, Stray::PresetTable, Answer::Damaged},
                                         Row{InFlight::Goodbye, Stray::StateChunk, Answer::Lost},
                                         Row{InFlight::EndOfBulk, Stray::StateChunk, Answer::Damaged},
                                         Row{InFlight::EndOfBulk, Stray::PresetTable, Answer::Lost},
                                         Row{InFlight::Parameter, Stray::PresetTable, Answer::Damaged},
                                         Row{InFlight::Parameter, Stray::StateChunk, Answer::Lost}),
                       ::testing::Values(Medium::Tcp, Medium::Pty)),
    RowName);

}  // namespace
