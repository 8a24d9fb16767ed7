// A preset file sent to the device: the ordered list of appended commands and its end.
#include "SessionFixture.h"

#include "model/PresetFile.h"

using namespace kt58;
using namespace kt58::test;

namespace {

using sim::Bytes;
namespace Off = sim::Offset;

// A preset file body that the device can take field by field: every link mask holds only its
// own channel, polarity words are 0 or 1, masks carry only the bits of existing channels and
// bands, the routing mask only its low byte. Everything else is scrambled.
PresetFile::Body ScrambledBody()
{
    // The factory image only supplies the bytes outside 2..1069, because the generator overwrites
    // every byte in that range before the constrained fields are written again.
    sim::SimImage image = sim::SimImage::Factory();
    // A fixed nonzero seed makes the xorshift sequence, and so the body, the same on every run,
    // and keeps it from sticking at zero.
    std::uint32_t x = 0x9E3779B9u;
    auto next = [&] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    };
    // These are image bytes 2 to 1069, the 1068 that make up a body; each one takes the low byte
    // of the next value.
    for (std::size_t i = 2; i < 1070; ++i) image.Bytes()[i] = std::uint8_t(next());
    // Channels 0 to 2 are inputs and 3 to 8 are outputs; the input test `ch < 3` follows the same
    // split used everywhere below.
    for (int ch = 0; ch < 9; ++ch) {
        const bool input = ch < 3;
        const std::size_t b = sim::SimImage::Block(ch);
        const int side = sim::SimImage::SideIndex(ch);
        // The link word gets only the channel's own side bit, for example 1 << SideIndex(ch).
        image.SetWord(sim::SimImage::LinkOffset(ch), std::uint16_t(1u << side));
        image.SetWord(b + (input ? Off::In::Polarity : Off::Out::Polarity), next() & 1);
        // Only outputs have a routing word, and it keeps three bits, so it holds 0 to 7.
        if (!input) image.SetWord(b + Off::Out::Routing, next() & 0x07);
        // Each bypass word keeps one bit per PEQ band: 0xFF gives the 8 bits of an input's 8
        // bands, and 0x1FF gives the 9 bits of an output's 9 bands.
        image.SetWord(Off::BandBypass + 2 * std::size_t(ch), std::uint16_t(next() & (input ? 0xFF : 0x1FF)));
    }
    // The mute masks keep one bit per channel: 3 for the inputs and 6 for the outputs.
    image.SetWord(Off::InputMute, next() & 0x07);
    image.SetWord(Off::OutputMute, next() & 0x3F);
    PresetFile::Body body;
    std::copy(image.Bytes().begin() + 2, image.Bytes().begin() + 1070, body.begin());
    return body;
}

// The commands a preset file load must send, in order, built from the body by the device's own
// layout.
std::vector<std::pair<std::uint8_t, Bytes>> ExpectedCommands(const PresetFile::Body& body)
{
    // The body goes in at image offset 2, so the sim::Offset constants index it directly.
    sim::SimImage image;
    std::copy(body.begin(), body.end(), image.Bytes().begin() + 2);
    const auto& m = image.Bytes();
    std::vector<std::pair<std::uint8_t, Bytes>> out;
    // Copies n bytes of the image starting at offset at.
    auto bytes = [&](std::size_t at, std::size_t n) { return Bytes(m.begin() + long(at), m.begin() + long(at + n)); };
    // Puts one byte, such as a channel or band number, in front of a payload.
    auto with = [](std::uint8_t first, Bytes rest) {
        rest.insert(rest.begin(), first);
        return rest;
    };
    // Adds the high-pass command and then the low-pass command, each made of the channel, the two
    // frequency bytes and the type byte.
    auto channelTail = [&](int ch, std::size_t b, bool input) {
        const std::uint8_t c = std::uint8_t(ch);
        out.push_back({0x32, with(c, {m[b + (input ? Off::In::HighPassFrequency : Off::Out::HighPassFrequency)],
                                      m[b + (input ? Off::In::HighPassFrequency : Off::Out::HighPassFrequency) + 1],
                                      m[b + (input ? Off::In::HighPassType : Off::Out::HighPassType)]})});
        out.push_back({0x31, with(c, {m[b + (input ? Off::In::LowPassFrequency : Off::Out::LowPassFrequency)],
                                      m[b + (input ? Off::In::LowPassFrequency : Off::Out::LowPassFrequency) + 1],
                                      m[b + (input ? Off::In::LowPassType : Off::Out::LowPassType)]})});
    };
    // Adds gain, polarity, delay and link, in that order; input and output channels share this
    // order and differ only in their offsets.
    auto levels = [&](int ch, std::size_t b, bool input) {
        const std::uint8_t c = std::uint8_t(ch);
        out.push_back({0x34, with(c, bytes(b + (input ? Off::In::Gain : Off::Out::Gain), 2))});
        // Polarity goes out as a single 0/1 byte from the whole word, so any nonzero word is sent
        // as 1.
        out.push_back({0x36, {c, std::uint8_t(image.Word(b + (input ? Off::In::Polarity : Off::Out::Polarity)) != 0)}});
        out.push_back({0x38, with(c, bytes(b + (input ? Off::In::Delay : Off::Out::Delay), 2))});
        // Only the first byte of the link word is sent.
        out.push_back({0x3B, {c, m[b + (input ? Off::In::Link : Off::Out::Link)]}});
    };

    // The 14-byte program name comes first, with no channel byte.
    out.push_back({0x26, bytes(Off::ProgramName, 14)});
    for (int ch = 0; ch < 3; ++ch) {
        const std::size_t b = sim::SimImage::Block(ch);
        out.push_back({0x3D, with(std::uint8_t(ch), bytes(b, 8))});
        out.push_back({0x3E, with(std::uint8_t(ch), bytes(b + Off::In::Gate, 8))});
        // 31 graphic-EQ bands; each payload is channel, band, then the band's two bytes.
        for (int band = 0; band < 31; ++band)
            out.push_back({0x48, with(std::uint8_t(ch), with(std::uint8_t(band), bytes(b + Off::In::Geq + 2 * band, 2)))});
        channelTail(ch, b, true);
        levels(ch, b, true);
    }
    for (int ch = 3; ch < 9; ++ch) {
        const std::size_t b = sim::SimImage::Block(ch);
        out.push_back({0x3D, with(std::uint8_t(ch), bytes(b, 8))});
        out.push_back({0x3A, {std::uint8_t(ch), m[b + Off::Out::Routing]}});
        for (int in = 0; in < 3; ++in)
            out.push_back({0x41, with(std::uint8_t(ch), with(std::uint8_t(in), bytes(b + Off::Out::Mix + 2 * in, 2)))});
        channelTail(ch, b, false);
        out.push_back({0x30, with(std::uint8_t(ch), bytes(b + Off::Out::Compressor, 10))});
        out.push_back({0x3F, with(std::uint8_t(ch), bytes(b + Off::Out::Limiter, 8))});
        levels(ch, b, false);
    }
    // The mute commands come after all channel blocks: each channel's bit is read from its own
    // mask at SideIndex(ch).
    for (int ch = 0; ch < 9; ++ch) {
        const std::size_t mask = ch < 3 ? Off::InputMute : Off::OutputMute;
        out.push_back({0x35, {std::uint8_t(ch), std::uint8_t((image.Word(mask) >> sim::SimImage::SideIndex(ch)) & 1)}});
    }
    for (int ch = 0; ch < 9; ++ch) {
        const bool input = ch < 3;
        const std::size_t peq = sim::SimImage::Block(ch) + (input ? Off::In::Peq : Off::Out::Peq);
        // Inputs have 8 PEQ bands and outputs 9, so there are 3·8 + 6·9 = 78 PEQ commands in all.
        for (int band = 0; band < (input ? 8 : 9); ++band) {
            Bytes p{std::uint8_t(ch), std::uint8_t(band)};
            const Bytes record = bytes(peq + 6 * std::size_t(band), 6);
            p.insert(p.end(), record.begin(), record.end());
            // The band's bypass bit comes after its 6-byte record.
            p.push_back(std::uint8_t((image.Word(Off::BandBypass + 2 * std::size_t(ch)) >> band) & 1));
            out.push_back({0x33, p});
        }
    }
    // Count: 1 name + 3·39 input + 6·13 output + 9 mute + 78 PEQ = 283, the number the test
    // asserts.
    return out;
}

class PresetFileSend : public SessionTest {};

TEST_P(PresetFileSend, TheDeviceGetsEveryParameterInOrderAndTheDownloadEnds)
{
    ASSERT_TRUE(ConnectAndRead());
    QTest::qWait(350);  // one level poll, so that the poll is seen to stop
    // Clearing the log here makes Received() start with the download.
    sim.Device().ClearLog();

    const PresetFile::Body body = ScrambledBody();
    session->SendPresetFile(body);
    EXPECT_EQ(session->BulkKind(), DeviceSession::PresetFileBulk);
    // The level poll stays stopped for the whole bulk transfer.
    EXPECT_FALSE(Timer("tmInLevelDet")->isActive());
    EXPECT_EQ(screen.progressStatus, "SID_DOWNLOAD_PARAMETER");
    // The maximum is 380, but the position ends at 283 below.
    EXPECT_EQ(screen.progressMaximum, 380);
    EXPECT_TRUE(screen.progressOpen);
    // The wait allows up to 20000 ms for all 283 acknowledged commands.
    ASSERT_TRUE(WaitUntil([&] { return !screen.progressOpen; }, 20000));
    EXPECT_EQ(session->BulkKind(), 0);
    EXPECT_EQ(screen.progressPosition, 283) << "one step per acknowledge";
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x12) == 1; }));

    const auto expected = ExpectedCommands(body);
    ASSERT_EQ(expected.size(), 283u);
    auto sent = Received();
    // A level request written just before the log was cleared may reach the device after it.
    while (!sent.empty() && sent.front().code == 0x40) sent.erase(sent.begin());
    // The log must hold the 283 parameters plus the level request and the 0x12 that come after
    // them.
    ASSERT_GE(sent.size(), expected.size() + 2);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(sent[i].code, expected[i].first) << "command " << i;
        ASSERT_EQ(sent[i].payload, expected[i].second) << "command " << i;
    }
    EXPECT_EQ(sent[expected.size()].code, 0x40) << "the level request queued behind the parameters";
    EXPECT_EQ(sent[expected.size() + 1].code, 0x12) << "its reply ends the download";

    const auto device = sim.Device().Image().Bytes();
    EXPECT_TRUE(std::equal(body.begin(), body.end(), device.begin() + 2)) << "image bytes 2..1069";
    // The model holds the same bytes as the device, so the file was applied on both sides.
    EXPECT_TRUE(std::equal(body.begin(), body.end(), model.Image().Raw().begin() + 2));

    // The end of bulk waited up to 50000 ms; its reply brings the wait back to 5000 ms, and
    // polling resumes.
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x40) >= 3; }));
    EXPECT_EQ(ReplyTimeout(), std::chrono::milliseconds(5000));
    EXPECT_TRUE(Timer("tmInLevelDet")->isActive());
}

TEST_P(PresetFileSend, AnOfflineOpenStartsNoTransfer)
{
    const PresetFile::Body body = ScrambledBody();
    // This runs offline, because ConnectAndRead has not been called.
    session->SendPresetFile(body);
    EXPECT_EQ(session->BulkKind(), 0) << "no transfer started";
    EXPECT_FALSE(Timer("tmInLevelDet")->isActive());
    EXPECT_TRUE(std::equal(body.begin(), body.end(), model.Image().Raw().begin() + 2)) << "the model took the file";
    // No progress dialog was opened.
    EXPECT_EQ(screen.Count("progress modal"), 0);

    // The next connection's read runs its 22 chunks past position 10: with a transfer left
    // marked, the first level reply would end a download that never ran.
    ASSERT_TRUE(ConnectAndRead());
    // Two level requests mean that polling started after the read.
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x40) >= 2; }));
    // Exactly one 0x12 went out, and it belongs to the read.
    EXPECT_EQ(sim.Device().CountReceived(0x12), 1);
    EXPECT_EQ(ReplyTimeout(), std::chrono::milliseconds(1000));
    auto codes = ReceivedCodes();
    const auto handshake = HandshakeCodes();
    ASSERT_GT(codes.size(), handshake.size());
    // The log starts with the unchanged handshake, so nothing was interleaved with the read.
    EXPECT_TRUE(std::equal(handshake.begin(), handshake.end(), codes.begin())) << "no level poll ran before the read ended";
}

// Each test runs once over TCP and once over the pseudo-terminal.
INSTANTIATE_TEST_SUITE_P(Media, PresetFileSend, ::testing::Values(Medium::Tcp, Medium::Pty), MediumName);

}  // namespace
