/*
 * Checks each LUnitControl setter against three outcomes: which image bytes it changes, the one
 * frame it sends through the host, and which channels it marks for a curve redraw. One case table
 * drives two runs. In the first the host is idle; in the second it is updating, where the stores
 * and marks must be the same but nothing may be sent. Link masks written straight into the image
 * decide which channels an edit is stored for. Further tests cover out-of-range arguments, how a
 * channel's link group is found, and what CopyChannel copies.
 */
#include "model/LUnitControl.h"

#include "FrameBytes.h"
#include "model/FakeHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace kt58;

namespace {

// Link masks are set straight into the image at their fixed offsets.
void SetMask(LUnitControl& m, int ch, std::uint16_t mask)
{
    // Inputs 0..2 take 140 bytes each from offset 16, with the mask at +138. Outputs 3..8 take 102
    // bytes each from offset 436, with the mask at +100. So channel 3 gives 536 and channel 4
    // gives 638.
    const std::size_t at = ch < 3 ? 16 + 140 * ch + 138 : 436 + 102 * (ch - 3) + 100;
    m.Image().SetWord(at, mask);
}

// One setter case: prepare sets up the links, edit makes the single call under test, and the
// remaining fields give the image bytes that must change, the command code and payload sent, the
// append flag, and the channels marked for redraw.
struct SetterCase {
    const char* what;
    std::function<void(LUnitControl&)> prepare;
    std::function<void(LUnitControl&)> edit;
    std::set<std::size_t> changed;  // image bytes whose value the edit changes
    std::uint8_t code;
    std::vector<std::uint8_t> payload;
    bool append;
    std::vector<int> curveMarks;
};

const std::vector<SetterCase>& Cases()
{
    auto none = [](LUnitControl&) {};
    // Words are stored and sent low byte first, so 0x0207 goes out as 0x07, 0x02. Gain sits 132
    // bytes into an input block: InA at 148, InB at 288, InC at 428. A grouped edit changes the
    // word of every member, but the frame names only the edited channel. Some sent values differ
    // from the stored ones: polarity 5 goes out as 1, link mask 0x0103 goes out as its low byte 3,
    // and the matrix sends the output's whole mask, here 6.
    static const std::vector<SetterCase> cases{
        {"gain of InB linked under InA is stored for both",
         [](LUnitControl& m) { SetMask(m, 0, 3); SetMask(m, 1, 0); },
         [](LUnitControl& m) { m.SetGain(1, 0x0207); },
         {148, 149, 288, 289}, 0x34, {1, 0x07, 0x02}, false, {}},
        {"gain of a channel heading its own group", none,
         [](LUnitControl& m) { m.SetGain(2, 0x0207); },
         {428, 429}, 0x34, {2, 0x07, 0x02}, false, {}},
        {"a channel no group lists stands alone",
         [](LUnitControl& m) { SetMask(m, 0, 1); SetMask(m, 1, 0); },
         [](LUnitControl& m) { m.SetGain(1, 0x0207); },
         {288, 289}, 0x34, {1, 0x07, 0x02}, false, {}},
        {"delay of Out3 in a group headed by Out1",
         [](LUnitControl& m) { SetMask(m, 3, 7); SetMask(m, 4, 0); SetMask(m, 5, 0); },
         [](LUnitControl& m) { m.SetDelay(5, 0x0305); },
         {534, 535, 636, 637, 738, 739}, 0x38, {5, 0x05, 0x03}, false, {}},
        {"polarity stores the byte and sends 1", none,
         [](LUnitControl& m) { m.SetPolarity(4, 5); },
         {634}, 0x36, {4, 1}, false, {}},
        {"peq band with its bypass bit", none,
         [](LUnitControl& m) { m.SetPeqBand(4, 2, 130u | (170u << 16), 10 | (1 << 8), 1); },
         {572, 574, 576, 577, 1060}, 0x33, {4, 2, 130, 0, 170, 0, 10, 1, 1}, false, {4}},
        {"graphic eq band", none,
         [](LUnitControl& m) { m.SetGeqBand(0, 30, 240); },
         {92}, 0x48, {0, 30, 240, 0}, false, {0}},
        {"high pass leaves the low-pass half alone", none,
         [](LUnitControl& m) { m.SetHighPass(0, {0x0132, 0x0999, 3, 9}); },
         {142, 143, 146}, 0x32, {0, 0x32, 0x01, 3}, false, {0}},
        {"low pass leaves the high-pass half alone", none,
         [](LUnitControl& m) { m.SetLowPass(3, {0x0999, 0x0201, 7, 20}); },
         {454, 455, 457}, 0x31, {3, 0x01, 0x02, 20}, false, {3}},
        {"mute sends the on byte unchanged", none,
         [](LUnitControl& m) { m.SetMute(5, 7); },
         {1050}, 0x35, {5, 7}, false, {}},
        {"mute of a linked input sets both bits",
         [](LUnitControl& m) { SetMask(m, 0, 3); SetMask(m, 1, 0); },
         [](LUnitControl& m) { m.SetMute(0, 1); },
         {1048}, 0x35, {0, 1}, false, {}},
        {"compressor", none,
         [](LUnitControl& m) { m.SetCompressor(8, {15, 1, 2, 12, 0}); },
         {1022, 1024, 1026, 1027, 1028, 1030}, 0x30, {8, 15, 0, 1, 0, 2, 0, 12, 0, 0, 0}, false, {}},
        {"limiter", none,
         [](LUnitControl& m) { m.SetLimiter(3, {2, 3, 4, 5}); },
         {522, 524, 525, 526, 528}, 0x3F, {3, 2, 0, 3, 0, 4, 0, 5, 0}, false, {}},
        {"gate", none,
         [](LUnitControl& m) { m.SetGate(2, {5, 6, 7, 8}); },
         {304, 306, 308, 310}, 0x3E, {2, 5, 0, 6, 0, 7, 0, 8, 0}, false, {}},
        {"matrix changes only the edited output and sends the whole mask",
         [](LUnitControl& m) { SetMask(m, 3, 3); SetMask(m, 4, 0); },
         [](LUnitControl& m) { m.SetMatrix(4, 2, 1); },
         {546}, 0x3A, {4, 6}, false, {}},
        {"mix level", none,
         [](LUnitControl& m) { m.SetMixLevel(7, 1, 5); },
         {856, 857}, 0x41, {7, 1, 5, 0}, false, {}},
        {"delay unit", none,
         [](LUnitControl& m) { m.SetDelayUnit(2); },
         {1074}, 0x15, {2}, false, {}},
        {"link mask is appended", none,
         [](LUnitControl& m) { m.SetLinkMask(3, 0x0103); },
         {536, 537}, 0x3B, {3, 3}, true, {}},
        {"channel name is appended", none,
         [](LUnitControl& m) { m.SetChannelName(6, {'K', 'i', 'c', 'k', 0, 0, 0, 0}); },
         {742, 743, 744, 745}, 0x3D, {6, 'K', 'i', 'c', 'k', 0, 0, 0, 0}, true, {}},
    };
    return cases;
}

// Compares the two raw images index by index and returns the offsets that differ.
std::set<std::size_t> ChangedBytes(const DeviceStateImage& before, const DeviceStateImage& after)
{
    std::set<std::size_t> changed;
    for (std::size_t i = 0; i < before.Raw().size(); ++i)
        if (before.Raw()[i] != after.Raw()[i]) changed.insert(i);
    return changed;
}

}  // namespace

TEST(Setters, StoreForTheGroupAndSendOneFrameForTheEditedChannel)
{
    for (const auto& c : Cases()) {
        test::FakeHost host;
        // A device id of 7 shows that the frame is addressed with the host's id.
        host.deviceId = 7;
        LUnitControl model(host);
        c.prepare(model);
        const DeviceStateImage before = model.Image();
        c.edit(model);
        EXPECT_EQ(ChangedBytes(before, model.Image()), c.changed) << c.what;
        // Exactly one frame per edit, even when a link group stores the value for several
        // channels.
        ASSERT_EQ(host.sent.size(), 1u) << c.what;
        EXPECT_EQ(host.sent[0].frame, test::Frame(7, c.code, c.payload)) << c.what;
        EXPECT_EQ(host.sent[0].append, c.append) << c.what;
        EXPECT_EQ(host.curveMarks, c.curveMarks) << c.what;
    }
}

TEST(Setters, WhileUpdatingTheyStoreAndMarkCurvesButSendNothing)
{
    for (const auto& c : Cases()) {
        test::FakeHost host;
        // While updating, the stores and curve marks must match the idle run exactly.
        host.updating = true;
        LUnitControl model(host);
        c.prepare(model);
        const DeviceStateImage before = model.Image();
        c.edit(model);
        EXPECT_EQ(ChangedBytes(before, model.Image()), c.changed) << c.what;
        EXPECT_TRUE(host.sent.empty()) << c.what;
        EXPECT_EQ(host.curveMarks, c.curveMarks) << c.what;
    }
}

TEST(Setters, OutOfRangeChannelsAndBandsChangeAndSendNothing)
{
    test::FakeHost host;
    LUnitControl model(host);
    // Every call below is out of range: channel 9 or -1, a band past the last, graphic EQ on an
    // output or band 31, a compressor on an input, a gate on an output, matrix input 3, and a mix
    // level on an input.
    const DeviceStateImage before = model.Image();
    model.SetGain(9, 1);
    model.SetGain(-1, 1);
    model.SetPeqBand(0, 8, 1, 1, 1);   // inputs have bands 0..7
    model.SetPeqBand(3, 9, 1, 1, 1);
    model.SetGeqBand(3, 0, 1);         // outputs have no graphic EQ
    model.SetGeqBand(0, 31, 1);
    model.SetCompressor(2, {});
    model.SetGate(3, {});
    model.SetMatrix(4, 3, 1);
    model.SetMixLevel(2, 0, 1);
    EXPECT_EQ(model.Image(), before);
    EXPECT_TRUE(host.sent.empty());
}

TEST(LinkGroup, FollowsTheHeadOfTheGroup)
{
    test::FakeHost host;
    LUnitControl model(host);
    // Mask bits count outputs from Out1: 0b001011 has bits 0, 1 and 3 set, so Out1 (channel 3)
    // heads Out2 (channel 4) and Out4 (channel 6).
    SetMask(model, 3, 0b001011);  // Out1 heads Out1, Out2, Out4
    SetMask(model, 4, 0);
    SetMask(model, 6, 0);
    // A member whose own mask is 0 gets its head's whole mask, while Out3 belongs to no group and
    // gets only its own bit, 0b100.
    EXPECT_EQ(model.GetLinkGroup(4), 0b001011);
    EXPECT_EQ(model.GetLinkGroup(6), 0b001011);
    EXPECT_EQ(model.GetLinkGroup(5), 0b000100);  // Out3 heads itself
    SetMask(model, 0, 0);                      // InA lists nobody, not even itself
    // An input that lists nobody still forms a group of one, with its own bit 1.
    EXPECT_EQ(model.GetLinkGroup(0), 1);
}

TEST(CopyChannel, CopiesSettingsButNotNameLinksOrRouting)
{
    test::FakeHost host;
    LUnitControl model(host);
    // Updating keeps the setup from sending, and clearing host.sent afterwards lets the last check
    // show that the copy itself sends nothing.
    host.updating = true;
    model.SetGain(3, 0x0207);
    model.SetPeqBand(3, 8, 1u | (2u << 16), 3, 1);
    model.SetMute(3, 1);
    model.SetPeqBypassMask(3, 0b1);
    model.SetCompressor(3, {1, 2, 3, 4, 5});
    model.SetMatrix(3, 2, 1);
    model.SetChannelName(3, {'M', 'a', 'i', 'n', 0, 0, 0, 0});
    const auto nameBefore = model.GetChannelName(5);
    const auto routingBefore = model.GetMatrixMask(5);
    const auto linkBefore = model.GetLinkMask(5);
    host.sent.clear();

    model.CopyChannel(3, 5);

    EXPECT_EQ(model.GetGain(5), 0x0207);
    EXPECT_EQ(model.GetPeqBand(5, 8), model.GetPeqBand(3, 8));
    EXPECT_TRUE(model.IsPeqBandBypassed(5, 8));
    EXPECT_TRUE(model.IsMuted(5));
    // The bypass mask read for Out3 holds bit 0 from Out1 and bit 2 set by the copy, giving 0b101.
    EXPECT_EQ(model.GetPeqBypassMask(5), 0b101);  // Out3's bit copied from Out1's
    EXPECT_EQ(model.GetCompressor(5), (CompressorRecord{1, 2, 3, 4, 5}));
    // The name, routing and link mask of channel 5 must equal the values read before the copy.
    EXPECT_EQ(model.GetChannelName(5), nameBefore);
    EXPECT_EQ(model.GetMatrixMask(5), routingBefore);
    EXPECT_EQ(model.GetLinkMask(5), linkBefore);
    EXPECT_TRUE(host.sent.empty());
}
