// A stray frame right behind an answer, read with it: a preset table in the same write as the
// answer to the lock-status request, or a state chunk in the same write as the chunk in flight,
// over loopback TCP, the pseudo-terminal and the USB node (there, the report right behind the
// answer's). The editor is busy when they come in, so both are read before the next request is
// written. The stray was sent before the device had seen that request: it answers nothing, and the
// device's real answers fill the model. So does a stray of which only the first start byte came
// with the answer, the rest after the next request was written.
#include "SessionFixture.h"
#include "StrayFrames.h"
#include "TracedFrames.h"

#include "link/CommandCodes.h"

#include <QThread>

#include <tuple>

using namespace kt58;
using namespace kt58::test;

namespace {

constexpr int StoredSlot = 2;  // U03; the stray table claims all 20

enum class Stray {
    None,                         // the same read with the device's frames alone, in reads of their own
    PresetTableBehindLockStatus,  // every preset stored, behind the answer to 0x2C
    ChunkBehindChunk,             // chunk 1 of another state, behind the answer to chunk 0
    // Only the table's first start byte behind the answer to 0x2C; the rest comes ahead of the
    // answer to 0x22, in a read of its own after 0x22 was written.
    PresetTableSplitAfterItsFirstByte,
};

const char* NameOf(Stray stray)
{
    const char* names[] = {"NoStray", "PresetTableBehindLockStatus", "ChunkBehindChunk",
                           "PresetTableSplitAfterItsFirstByte"};
    return names[int(stray)];
}

void PrintTo(Stray stray, std::ostream* os)
{
    *os << NameOf(stray);
}

std::string RowName(const ::testing::TestParamInfo<std::tuple<Stray, Medium>>& info)
{
    return NameOf(std::get<0>(info.param)) + NameOf(std::get<1>(info.param));
}

class StrayBehindAnswer : public ::testing::TestWithParam<std::tuple<Stray, Medium>>, public SessionRig {
protected:
    void SetUp() override { StartSession(std::get<1>(GetParam())); }
    void TearDown() override { StopSession(); }

    // Keeps the GUI thread busy from the write of the first request with this code (and first
    // payload byte) until the simulator's replies to it have been read: the editor cannot write
    // the next request before everything behind the answer is in.
    void HoldAfterWriting(std::uint8_t code, int index)
    {
        screen.onTrace = [this, code, index](const std::string& line) {
            const BSTM frame = TracedFrame(line, 'W');
            if (held || frame.size() <= LCmd::PayloadOffset || frame[LCmd::CodeOffset] != code) return;
            if (index >= 0 && frame[LCmd::PayloadOffset] != index) return;
            held = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (std::chrono::steady_clock::now() < until &&
                   (sim.Device().Faults().strayAfterCode >= 0 || sim.Device().CountReceived(code) == 0 || !sim.RepliesOut()))
                QThread::msleep(1);
            // The USB reader marks a report right after reading it.
            QThread::msleep(20);
        };
    }

    bool held = false;
};

TEST_P(StrayBehindAnswer, TheStrayAnswersNothingAndTheRealAnswersAreApplied)
{
    const Stray stray = std::get<0>(GetParam());
    sim.Device().SetStoredSlot(StoredSlot, StoredSlotImage());
    sim::SimFaults faults;
    const bool table = stray == Stray::PresetTableBehindLockStatus || stray == Stray::PresetTableSplitAfterItsFirstByte;
    faults.strayCode = table ? Code::PresetTable : Code::StateChunk;
    if (table) {
        faults.strayAfterCode = Code::LockStatus;
        faults.strayPayload = StrayTable();
        if (stray == Stray::PresetTableSplitAfterItsFirstByte) faults.strayAfterSplit = 1;
    } else if (stray == Stray::ChunkBehindChunk) {
        faults.strayAfterCode = Code::ReadState;
        faults.strayPayload = StrayChunk(1);  // the chunk requested next
    }
    sim.Device().SetFaults(faults);
    session->SetTraceEnabled(true);
    if (stray == Stray::ChunkBehindChunk) HoldAfterWriting(Code::ReadState, 0);
    else HoldAfterWriting(Code::LockStatus, -1);

    ASSERT_TRUE(ConnectAndRead()) << "the read never ended";
    EXPECT_TRUE(held);
    EXPECT_EQ(sim.Device().Faults().strayAfterCode, -1) << "the stray was sent";
    // Each request went out once: the level poll may follow.
    const auto expected = HandshakeCodes();
    auto codes = ReceivedCodes();
    if (codes.size() > expected.size()) codes.resize(expected.size());
    EXPECT_EQ(codes, expected);
    ExpectModelEqualsDevice();

    int dropped = 0;
    for (const QString& line : screen.traces)
        dropped += line.startsWith(QLatin1String(DeviceSession::DroppedTracePrefix));
    EXPECT_EQ(dropped, stray == Stray::None ? 0 : 1) << screen.traces.filter(QStringLiteral("DROPPED")).join(QStringLiteral(" | ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, StrayBehindAnswer,
                         ::testing::Combine(::testing::Values(Stray::None, Stray::PresetTableBehindLockStatus,
                                                              Stray::ChunkBehindChunk),
                                            ::testing::Values(Medium::Tcp, Medium::Pty, Medium::Usb)),
                         RowName);

// A read ends anywhere on a serial line or a TCP connection. A HID report carries a frame at its
// start, so the USB node never splits one like this.
INSTANTIATE_TEST_SUITE_P(SplitRows, StrayBehindAnswer,
                         ::testing::Combine(::testing::Values(Stray::PresetTableSplitAfterItsFirstByte),
                                            ::testing::Values(Medium::Tcp, Medium::Pty)),
                         RowName);

}  // namespace
