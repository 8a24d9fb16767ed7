// Stray frames against the simulator, over loopback TCP and its pseudo-terminal: a frame of a
// request's own reply code that arrives while a request without a reply of its own is in flight
// (the goodbye, an end of bulk, a parameter) and the request it would answer is still queued.
// The stray never reaches the model; the device's real answer, once its request is written, does.
#include "SessionFixture.h"
#include "StrayFrames.h"

#include "link/CommandCodes.h"

#include <tuple>

using namespace kt58;
using namespace kt58::test;

namespace {

constexpr int StoredSlot = 2;  // U03

// What the stray is: the preset table (every preset stored) or state chunk 0 of another state.
enum class Stray { PresetTable, StateChunk };

struct Row {
    InFlight inFlight;
    Stray stray;
};

std::string RowName(const ::testing::TestParamInfo<std::tuple<Row, Medium>>& info)
{
    const Row row = std::get<0>(info.param);
    const char* stray[] = {"PresetTable", "StateChunk"};
    return std::string(stray[int(row.stray)]) + "During" + NameOf(row.inFlight) + NameOf(std::get<1>(info.param));
}

class StrayReplies : public ::testing::TestWithParam<std::tuple<Row, Medium>>, public SessionRig {
protected:
    void SetUp() override { StartSession(std::get<1>(GetParam())); }
    void TearDown() override { StopSession(); }

};

TEST_P(StrayReplies, TheStrayNeverReachesTheModelAndTheRealAnswerDoes)
{
    const Row row = std::get<0>(GetParam());
    sim.Device().SetStoredSlot(StoredSlot, StoredSlotImage());
    ASSERT_TRUE(ConnectAndRead());
    session->SetTraceEnabled(true);
    ASSERT_TRUE(Quiet());
    const int refreshes = screen.refreshes;
    const LCmd inFlight = RequestOf(row.inFlight);

    sim::SimFaults faults;
    faults.strayBeforeCode = inFlight.GetCode();
    faults.strayCode = row.stray == Stray::PresetTable ? Code::PresetTable : Code::StateChunk;
    faults.strayPayload = row.stray == Stray::PresetTable ? StrayTable() : StrayChunk(0);
    sim.Device().SetFaults(faults);

    if (row.stray == Stray::PresetTable) {
        // A channel copy's or the link dialog's re-read: the acknowledge of the mute queues the
        // table request behind the request in flight.
        ASSERT_TRUE(session->ExpectResync());
        session->SendCommand(CM_MCS_CMD(1, Code::Mute, 0, 0), true);
    } else {
        // A recall: its acknowledge queues the request of chunk 0 behind the request in flight.
        session->RecallPreset(StoredSlot + 1);
    }
    session->SendCommand(inFlight, true);

    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes > refreshes; }, 8000)) << "the read never ended";
    EXPECT_EQ(sim.Device().Faults().strayBeforeCode, -1) << "the stray was sent";
    EXPECT_EQ(session->State(), LinkState::Connected);
    EXPECT_FALSE(session->OperationRunning());
    ExpectModelEqualsDevice();
    // The dropped stray is on the frame trace.
    const QString code = QStringLiteral(" %1 ").arg(faults.strayCode, 2, 16, QLatin1Char('0')).toUpper();
    int dropped = 0;
    for (const QString& line : screen.traces)
        dropped += line.startsWith(QLatin1String(DeviceSession::DroppedTracePrefix)) && line.mid(qsizetype(8 + 3 * LCmd::CodeOffset - 1), 4) == code;
    EXPECT_EQ(dropped, 1) << screen.traces.filter(QStringLiteral("DROPPED")).join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StrayReplies,
    ::testing::Combine(::testing::Values(Row{InFlight::Goodbye, Stray::PresetTable}, Row{InFlight::EndOfBulk, Stray::PresetTable},
                                         Row{InFlight::Parameter, Stray::PresetTable}, Row{InFlight::Goodbye, Stray::StateChunk},
                                         Row{InFlight::EndOfBulk, Stray::StateChunk}, Row{InFlight::Parameter, Stray::StateChunk}),
                       ::testing::Values(Medium::Tcp, Medium::Pty)),
    RowName);

}  // namespace
