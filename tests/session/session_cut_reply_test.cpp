// A reply cut short on the line, over loopback TCP, the pseudo-terminal and the USB node: the
// device sends only the first bytes of one reply and never the rest. The bytes that did come are
// stale once the request's reply time-out expires, and the request is sent again: one cut reply
// costs one resend, in the connect read, in a preset file's send and in a single edit.
#include "SessionFixture.h"
#include "TracedFrames.h"

#include "link/CommandCodes.h"
#include "model/PresetFile.h"

#include <tuple>

using namespace kt58;
using namespace kt58::test;

namespace {

enum class Phase { ConnectRead, PresetFileSend, SingleEdit };

const char* NameOf(Phase phase)
{
    const char* names[] = {"ConnectRead", "PresetFileSend", "SingleEdit"};
    return names[int(phase)];
}

// How much of the reply goes out: this many bytes, or (when negative) all but that many.
using Cut = int;

std::string RowName(const ::testing::TestParamInfo<std::tuple<Phase, Cut, Medium>>& info)
{
    const auto& [phase, cut, medium] = info.param;
    const std::string length = cut < 0 ? "AllBut" + std::to_string(-cut) : std::to_string(cut);
    return std::string(NameOf(phase)) + "CutTo" + length + NameOf(medium);
}

constexpr std::size_t AckSize = 9;      // an acknowledge: no payload
constexpr std::size_t ChunkSize = 60;   // a state chunk: 51 bytes of payload
constexpr int CutChunk = 3;             // the state chunk whose reply is cut
constexpr int CutAck = 12;              // the acknowledge of a preset file's 12th parameter

// A preset file the device can take field by field: the device's own factory state with a new
// program name and other gains.
PresetFile::Body FileBody()
{
    sim::SimImage image = sim::SimImage::Factory();
    const char name[] = "CUT REPLY";
    std::copy(name, name + 9, image.Bytes().begin() + sim::Offset::ProgramName);
    for (int ch = 0; ch < 9; ++ch) {
        const bool input = ch < 3;
        image.SetWord(sim::SimImage::Block(ch) + (input ? sim::Offset::In::Gain : sim::Offset::Out::Gain),
                      std::uint16_t(100 + 7 * ch));
    }
    PresetFile::Body body;
    std::copy(image.Bytes().begin() + 2, image.Bytes().begin() + 2 + long(body.size()), body.begin());
    return body;
}

class CutReply : public ::testing::TestWithParam<std::tuple<Phase, Cut, Medium>>, public SessionRig {
protected:
    void SetUp() override
    {
        StartSession(std::get<2>(GetParam()));
        session->SetTraceEnabled(true);
    }
    void TearDown() override { StopSession(); }

    // The next reply with this code, after sparing that many, goes out cut as the row says.
    void CutReplyOf(std::uint8_t code, int spare, std::size_t whole)
    {
        const Cut cut = std::get<1>(GetParam());
        sim::SimFaults faults;
        faults.onlyCode = code;
        faults.spareReplies = spare;
        faults.cutNextReply = cut < 0 ? int(whole) + cut : cut;
        sim.Device().SetFaults(faults);
        firstTrace = screen.traces.size();
    }
    // Every frame the editor read from then on is one the device sent whole: none was glued
    // together from the cut reply and the start of the next.
    void ExpectOnlyWholeFramesRead()
    {
        std::vector<BSTM> sent;
        for (const auto& e : sim.Device().Log()) {
            if (e.kind == sim::SimLogEntry::Kind::Sent) sent.push_back(e.frame);
        }
        const std::vector<BSTM> read = FramesRead(screen.traces, firstTrace);
        EXPECT_FALSE(read.empty());
        for (const BSTM& frame : read)
            EXPECT_NE(std::find(sent.begin(), sent.end(), frame), sent.end())
                << "read a frame the device never sent: " << ::testing::PrintToString(frame);
    }
    // The link stands and nothing is in flight.
    bool Idle() { return session->HasOpenLink() && !session->Link()->Core().Busy(); }
    void ExpectCut() { EXPECT_EQ(sim.Device().Faults().cutNextReply, 0) << "no reply was cut"; }

    // Long enough for a resend after the USB link's five seconds.
    static constexpr int Bound = 30000;
    qsizetype firstTrace = 0;
};

TEST_P(CutReply, CostsOneResendAndNothingElse)
{
    const Phase phase = std::get<0>(GetParam());
    std::vector<std::uint8_t> expected;
    if (phase == Phase::ConnectRead) {
        CutReplyOf(Code::StateChunk, CutChunk, ChunkSize);
        ASSERT_TRUE(ConnectAndRead(Bound)) << "the read never ended";
        ExpectCut();
        // The requests of the read, the cut chunk's twice.
        expected = HandshakeCodes();
        const auto chunk = std::find(expected.begin(), expected.end(), Code::ReadState) + CutChunk;
        expected.insert(chunk, Code::ReadState);
        std::vector<std::uint8_t> codes = ReceivedCodes();
        if (codes.size() > expected.size()) codes.resize(expected.size());
        EXPECT_EQ(codes, expected);
        int chunkRequests = 0;
        for (const Sent& s : Received()) chunkRequests += s.code == Code::ReadState && s.payload.at(0) == CutChunk;
        EXPECT_EQ(chunkRequests, 2) << "the cut chunk was asked for twice";
    } else if (phase == Phase::PresetFileSend) {
        ASSERT_TRUE(ConnectAndRead());
        ASSERT_TRUE(Quiet());
        sim.Device().ClearLog();
        CutReplyOf(Code::Acknowledge, CutAck - 1, AckSize);
        const PresetFile::Body body = FileBody();
        ASSERT_TRUE(session->SendPresetFile(body));
        ASSERT_TRUE(WaitUntil([&] { return !screen.progressOpen && sim.Device().CountReceived(Code::EndOfBulk) > 0; }, Bound))
            << "the send never ended";
        ExpectCut();
        // Every parameter once, but the one whose acknowledge was cut twice, then the level request
        // and the end of bulk.
        const std::vector<Sent> sent = Received();
        ASSERT_GT(sent.size(), std::size_t(CutAck));
        EXPECT_EQ(sent[CutAck].code, sent[CutAck - 1].code);
        EXPECT_EQ(sent[CutAck].payload, sent[CutAck - 1].payload) << "the parameter was sent again";
        int levels = 0;
        for (const Sent& s : sent) levels += s.code == Code::Levels;
        EXPECT_EQ(levels, 1) << "the level request behind the parameters was not sent again";
        const auto device = sim.Device().Image().Bytes();
        EXPECT_TRUE(std::equal(body.begin(), body.end(), device.begin() + 2)) << "the unit holds the whole file";
    } else {
        ASSERT_TRUE(ConnectAndRead());
        ASSERT_TRUE(Quiet());
        CutReplyOf(Code::Acknowledge, 0, AckSize);
        model.SetGain(4, 150);
        ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(Code::Gain) == 2 && Idle(); }, Bound))
            << "the edit was not sent again";
        ExpectCut();
        // The link goes on: the next edit goes out once and is answered.
        model.SetGain(5, 160);
        ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(Code::Gain) == 3 && Idle(); }));
    }
    EXPECT_EQ(session->State(), LinkState::Connected);
    EXPECT_EQ(screen.Count("link broken"), 0);
    EXPECT_FALSE(session->OperationRunning());
    ExpectOnlyWholeFramesRead();
    ExpectModelEqualsDevice();
}

INSTANTIATE_TEST_SUITE_P(Rows, CutReply,
                         ::testing::Combine(::testing::Values(Phase::ConnectRead, Phase::PresetFileSend, Phase::SingleEdit),
                                            ::testing::Values(Cut{2}, Cut{7}, Cut{-1}),
                                            ::testing::Values(Medium::Tcp, Medium::Pty, Medium::Usb)),
                         RowName);

}  // namespace
