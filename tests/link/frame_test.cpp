/*
 * Tests framing in both directions: LCmd serialisation and reply parsing, and FrameAssembler
 * cutting whole frames out of a byte stream. A frame is 10 02, two address bytes, a length byte
 * counting the code and payload, the code, the payload, 10 03 and a check byte, which the frames
 * here show to be the XOR of the length, code and payload bytes. The assembler is fed through Feed
 * with a callback per whole frame, or byte by byte through Push, and is tried with both
 * SerialMinimum and PacketMinimum.
 */
#include "link/FrameAssembler.h"
#include "link/LCmd.h"

#include <gtest/gtest.h>

#include <vector>

using kt58::BSTM;
using kt58::FrameAssembler;
using kt58::LCmd;

namespace {

// Lets a test build an LCmd with any payload by setting the payload member the base class exposes.
class Cmd : public LCmd {
public:
    Cmd(std::uint8_t a, std::uint8_t c, BSTM p) : LCmd(a, c) { payload = std::move(p); }
};

std::vector<BSTM> Assemble(std::size_t minimum, const BSTM& stream)
{
    FrameAssembler assembler(minimum);
    std::vector<BSTM> frames;
    assembler.Feed(stream.data(), stream.size(), [&](BSTM&& f) { frames.push_back(std::move(f)); });
    return frames;
}

BSTM Cat(std::initializer_list<BSTM> parts)
{
    BSTM all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The poll to address 1: length 1 for the code alone, check 0x01 ^ 0x12 = 0x13.
const BSTM Poll{0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13};

}  // namespace

TEST(LCmd, SerialisesKnownFramesByteForByte)
{
    EXPECT_EQ(LCmd(1, 0x12).ToBytes(1), Poll);
    // Check bytes traced: 0x02 ^ 0x20 ^ 0x03 = 0x21, and 0x04 ^ 0x19 ^ 0x00 ^ 0x00 ^ 0x12 = 0x0F.
    EXPECT_EQ(Cmd(1, 0x20, {3}).ToBytes(1), (BSTM{0x10, 0x02, 0x00, 0x01, 0x02, 0x20, 0x03, 0x10, 0x03, 0x21}));
    EXPECT_EQ(Cmd(1, 0x19, {0, 0, 0x12}).ToBytes(1),
              (BSTM{0x10, 0x02, 0x00, 0x01, 0x04, 0x19, 0x00, 0x00, 0x12, 0x10, 0x03, 0x0F}));
}

TEST(LCmd, PayloadOnlyAndUnknownFramedValues)
{
    // ToBytes(0) gives the payload alone, so a command without payload yields nothing; form 2
    // yields an empty result.
    EXPECT_TRUE(LCmd(1, 0x12).ToBytes(0).empty());
    EXPECT_EQ(Cmd(1, 0x20, {3, 4}).ToBytes(0), (BSTM{3, 4}));
    EXPECT_TRUE(Cmd(1, 0x20, {3}).ToBytes(2).empty());
}

TEST(LCmd, ParsesAReplyByItsAddressAtOffsetTwo)
{
    const BSTM frame{0x10, 0x02, 0x01, 0x00, 0x03, 0x14, 0x05, 0x07, 0x10, 0x03, 0x15};
    // Byte 3 takes three values to show that it plays no part in the parse; only byte 2 gives the
    // address.
    for (std::uint8_t offset3 : {0x00, 0x09, 0xFF}) {
        for (std::uint8_t check : {0x15, 0x00, 0xAA}) {
            BSTM f = frame;
            f[3] = offset3;
            f.back() = check;  // the check byte is never verified
            const LCmd reply(f, 1);
            EXPECT_EQ(reply.GetAddress(), 1);
            EXPECT_EQ(reply.GetCode(), 0x14);
            EXPECT_EQ(reply.GetPayload(), (BSTM{0x05, 0x07}));
        }
    }
}

TEST(LCmd, MisplacedEndBytesGiveCodeOfByteZeroAndNoAddress)
{
    // Length byte says 2 payload bytes, but the end bytes are not where it puts them.
    const BSTM frame{0x10, 0x02, 0x01, 0x00, 0x03, 0x14, 0x05, 0x07, 0x99, 0x98, 0x15};
    const LCmd reply(frame, 1);
    // With the end bytes not after the payload, the code falls back to byte 0 and the address to
    // 0, while the payload is still taken by the length byte.
    EXPECT_EQ(reply.GetCode(), 0x10);
    EXPECT_EQ(reply.GetAddress(), 0);  // no device has address 0, so the dispatcher drops it
    EXPECT_EQ(reply.GetPayload(), (BSTM{0x05, 0x07}));
}

TEST(LCmd, ParsingNeverReadsPastTheFrame)
{
    // A length byte far larger than the bytes present.
    const BSTM shortFrame{0x10, 0x02, 0x01, 0x00, 0xFF, 0x14, 0x05};
    // The payload stops at the bytes present: length 0xFF leaves only 0x05 after the code.
    EXPECT_EQ(LCmd(shortFrame, 1).GetPayload(), (BSTM{0x05}));
    const BSTM zeroLength{0x10, 0x02, 0x01, 0x00, 0x00, 0x14, 0x10, 0x03, 0x00};
    EXPECT_TRUE(LCmd(zeroLength, 1).GetPayload().empty());
    EXPECT_TRUE(LCmd(BSTM{}, 1).GetPayload().empty());
    EXPECT_TRUE(LCmd(BSTM{0x10, 0x02}, 1).GetPayload().empty());
}

TEST(FrameAssembler, CutsFramesOutOfMessyStreams)
{
    // Its payload holds 10 03 twice, so the end must come from the length byte and not from
    // scanning for 10 03.
    const BSTM withEndBytesInPayload = Cmd(1, 0x33, {0x10, 0x03, 0x10, 0x03}).ToBytes(1);
    // 51 payload bytes of 0x10 make a frame full of start bytes.
    const BSTM big = Cmd(1, 0x24, BSTM(51, 0x10)).ToBytes(1);
    struct Case {
        const char* what;
        BSTM stream;
        std::vector<BSTM> frames;
    };
    const std::vector<Case> cases{
        {"junk and a second start byte before the frame", Cat({{0x55, 0x10}, Poll}), {Poll}},
        {"two frames back to back", Cat({Poll, Poll}), {Poll, Poll}},
        {"end bytes inside the payload", withEndBytesInPayload, {withEndBytesInPayload}},
        {"frame of 0x10 payload bytes after junk", Cat({{0x03, 0x02, 0x00}, big, Poll}), {big, Poll}},
        {"an incomplete frame stays pending", BSTM(Poll.begin(), Poll.end() - 1), {}},
    };
    for (const auto& c : cases) {
        for (std::size_t minimum : {FrameAssembler::SerialMinimum, FrameAssembler::PacketMinimum})
            EXPECT_EQ(Assemble(minimum, c.stream), c.frames) << c.what << ", minimum " << minimum;
    }
}

TEST(FrameAssembler, SplitDeliveryGivesTheSameFrames)
{
    const BSTM stream = Cat({{0x00, 0x10}, Poll, Cmd(1, 0x24, BSTM(51, 7)).ToBytes(1), Poll});
    const auto whole = Assemble(FrameAssembler::PacketMinimum, stream);
    ASSERT_EQ(whole.size(), 3u);
    // A chunk of 1 splits every start pair, and a chunk of 13 crosses frame boundaries.
    for (std::size_t chunk : {1u, 2u, 5u, 13u}) {
        FrameAssembler assembler(FrameAssembler::PacketMinimum);
        std::vector<BSTM> frames;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            const std::size_t n = std::min(chunk, stream.size() - at);
            assembler.Feed(stream.data() + at, n, [&](BSTM&& f) { frames.push_back(std::move(f)); });
        }
        EXPECT_EQ(frames, whole) << "chunks of " << chunk;
    }
}

TEST(FrameAssembler, AWrongCheckByteIsDelivered)
{
    const BSTM bad{0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13 ^ 0xFF};  // Poll, check byte inverted
    // The check byte is not examined during assembly: the inverted frame comes out unchanged.
    EXPECT_EQ(Assemble(FrameAssembler::PacketMinimum, bad), std::vector<BSTM>{bad});
}

TEST(FrameAssembler, LengthZeroCompletesAtEightBytesOnSerial)
{
    const BSTM zero{0x10, 0x02, 0x01, 0x00, 0x00, 0x12, 0x10, 0x03};
    EXPECT_EQ(Assemble(FrameAssembler::SerialMinimum, zero), std::vector<BSTM>{zero});
}

TEST(FrameAssembler, LengthZeroOnPacketLinksDoesNotSwallowTheStream)
{
    // The packet rule can never complete a length-0 frame; the next good frame must still come.
    const BSTM zero{0x10, 0x02, 0x01, 0x00, 0x00, 0x12, 0x10, 0x03};
    // The false frame is dropped and the poll after it is still found.
    EXPECT_EQ(Assemble(FrameAssembler::PacketMinimum, Cat({zero, Poll})), std::vector<BSTM>{Poll});
    // A start pair hidden in the false frame's header is found again.
    const BSTM hidden{0x10, 0x02, 0x10, 0x02, 0x00};
    FrameAssembler assembler(FrameAssembler::PacketMinimum);
    std::vector<BSTM> frames;
    assembler.Feed(hidden.data(), hidden.size(), [&](BSTM&& f) { frames.push_back(f); });
    EXPECT_EQ(assembler.Buffered(), 3u);  // 10 02 00 kept as the start of a new frame
    // The poll from its fourth byte on, so that with the buffered 10 02 00 it makes one whole
    // poll.
    const BSTM rest(Poll.begin() + 3, Poll.end());
    assembler.Feed(rest.data(), rest.size(), [&](BSTM&& f) { frames.push_back(f); });
    EXPECT_EQ(frames, std::vector<BSTM>{Poll});
}

TEST(FrameAssembler, BufferNeverOutgrowsTheLargestFrame)
{
    FrameAssembler assembler(FrameAssembler::PacketMinimum);
    std::size_t largest = 0;
    std::uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        // The ANSI C rand constants with a fixed seed give the same stream on every run.
        state = state * 1103515245u + 12345u;
        // Bias towards start bytes so many frames begin.
        const std::uint8_t b = (state >> 24) % 3 == 0 ? 0x10 : (state >> 24) % 3 == 1 ? 0x02 : std::uint8_t(state >> 16);
        (void)assembler.Push(b);
        largest = std::max(largest, assembler.Buffered());
    }
    EXPECT_LE(largest, FrameAssembler::LargestFrame);
}
