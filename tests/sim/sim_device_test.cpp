// The simulated device: its frame codec, its answers to every request of the editor, its image
// and preset slots, the panel lock and the fault switches.
#include "SimDevice.h"
#include "SimFrame.h"

#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace kt58::sim;
using kt58::sim::test::Ask;
using kt58::sim::test::RequestFrame;
using kt58::sim::test::Text;

namespace {

// Reply code the simulator uses to answer parameter, store, recall, selection and unit-information
// writes, even when it changes nothing.
constexpr std::uint8_t AckCode = 0x01;

// The reader must skip leading noise, including a lone 0x10 directly followed by the first frame's
// own 0x10 0x02, and a 0x00 between frames. It must hand back each frame byte for byte.
TEST(SimFrame, ReaderCutsRequestsOutOfAStream)
{
    Bytes stream{0x55, 0x10};
    // A request is 10 02 00, the address, a length counting code and payload, the code, the
    // payload, 10 03, and an XOR of every byte before it.
    const Bytes a = RequestFrame(0x12);
    const Bytes b = RequestFrame(0x20, {3});
    stream.insert(stream.end(), a.begin(), a.end());
    stream.push_back(0x00);
    stream.insert(stream.end(), b.begin(), b.end());
    FrameReader reader;
    std::vector<Bytes> frames;
    for (std::uint8_t byte : stream)
        if (auto f = reader.Push(byte)) frames.push_back(*f);
    EXPECT_EQ(frames, (std::vector<Bytes>{a, b}));
}

TEST(SimFrame, DamagedRequestsAreRefusedAndRepliesCarryTheAddressAtOffsetTwo)
{
    // Flipping the last byte breaks the XOR check, so the frame is refused.
    Bytes bad = RequestFrame(0x10);
    bad.back() ^= 0xFF;
    EXPECT_FALSE(ParseRequest(bad).has_value());
    const auto ok = ParseRequest(RequestFrame(0x20, {3}, 7));
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->address, 7);
    EXPECT_EQ(ok->code, 0x20);
    EXPECT_EQ(ok->payload, Bytes{3});
    // A reply swaps the two header bytes: the address sits at offset 2 and 00 at offset 3. Its
    // last byte is 10 xor 02 xor 01 xor 00 xor 03 xor 14 xor 05 xor 07 xor 10 xor 03 = 15.
    EXPECT_EQ(EncodeReply(1, 0x14, {5, 7}), (Bytes{0x10, 0x02, 0x01, 0x00, 0x03, 0x14, 0x05, 0x07, 0x10, 0x03, 0x15}));

    SimDevice device;
    EXPECT_TRUE(device.Receive(bad).empty()) << "a damaged frame is not answered";
}

// Walks the editor's connect and full read in order. A state-chunk request (0x27) is answered with
// code 0x24, not with its own code.
TEST(SimDevice, AnswersTheConnectHandshakeAndTheFullRead)
{
    SimDevice device;
    EXPECT_EQ(Ask(device, 0x10).code, 0x10);
    const auto ident = Ask(device, 0x13);
    EXPECT_EQ(ident.code, 0x13);
    EXPECT_EQ(ident.payload, Text("KT58 V010"));
    // The lock reply has 6 bytes, and byte 5 is the lock flag.
    const auto lock = Ask(device, 0x2C);
    ASSERT_EQ(lock.payload.size(), 6u);
    EXPECT_EQ(lock.payload[5], 0) << "not locked";
    // The preset table holds one byte per slot, 20 in all, each 0 while nothing is stored.
    const auto table = Ask(device, 0x22);
    EXPECT_EQ(table.payload, Bytes(20, 0x00));
    EXPECT_EQ(Ask(device, 0x14).payload, Bytes{0});
    for (std::uint8_t n = 0; n < 20; ++n) {
        const auto name = Ask(device, 0x29, {n});
        ASSERT_EQ(name.payload.size(), 15u);
        EXPECT_EQ(name.payload[0], n);
        EXPECT_EQ(Bytes(name.payload.begin() + 1, name.payload.end()), Text("Default Preset"));
    }
    Bytes dump;
    // Each state chunk carries its index and 50 bytes. The 22 x 50 = 1100 bytes hold the 1082-byte
    // factory image followed by 18 zero bytes.
    for (std::uint8_t n = 0; n < 22; ++n) {
        const auto chunk = Ask(device, 0x27, {n});
        EXPECT_EQ(chunk.code, 0x24);
        ASSERT_EQ(chunk.payload.size(), 51u);
        EXPECT_EQ(chunk.payload[0], n);
        dump.insert(dump.end(), chunk.payload.begin() + 1, chunk.payload.end());
    }
    ASSERT_EQ(dump.size(), 1100u);
    EXPECT_TRUE(std::equal(dump.begin(), dump.begin() + 1082, SimImage::Factory().Bytes().begin()));
    EXPECT_TRUE(std::all_of(dump.begin() + 1082, dump.end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(Ask(device, 0x12).code, 0x12);
    EXPECT_EQ(Ask(device, 0x11).code, 0x11);
}

TEST(SimImage, FactoryValuesAtTheirOffsets)
{
    // The offsets used here place input blocks 140 bytes apart (16, 156, 296) and output blocks
    // 102 bytes apart (436, 538, 640, 742).
    const SimImage f = SimImage::Factory();
    EXPECT_EQ(std::memcmp(f.Bytes().data() + 2, "Default Preset", 14), 0);
    EXPECT_EQ(std::memcmp(f.Bytes().data() + 16, "InA\0\0\0\0\0", 8), 0);
    EXPECT_EQ(std::memcmp(f.Bytes().data() + 946, "Out6\0\0\0\0", 8), 0);
    EXPECT_EQ(f.Word(16 + 132), 280);           // InA gain 0 dB
    EXPECT_EQ(f.Word(156 + 138), 2);            // InB links only itself
    EXPECT_EQ(f.Word(436 + 8), 1);              // Out1 from InA
    EXPECT_EQ(f.Word(742 + 8), 1);              // Out4 from InA
    EXPECT_EQ(f.Word(640 + 8), 4);              // Out3 from InC
    EXPECT_EQ(f.Word(436 + 76 + 4), 499);       // Out1 compressor release
    EXPECT_EQ(f.Word(16 + 8 + 2), 99);          // InA gate release
    EXPECT_EQ(f.Word(16 + 78 + 2), 41);         // InA band 0 at 50.8 Hz
    EXPECT_EQ(f.Word(436 + 22 + 8 * 6 + 2), 285);  // Out1 band 8 at 14.25 kHz
    EXPECT_EQ(f.Word(0), 0);
}

TEST(SimDevice, ParameterCommandsReachTheWholeLinkGroup)
{
    SimDevice device;
    // InB follows InA; Out1..Out3 form one group.
    EXPECT_EQ(Ask(device, 0x3B, {0, 3}).code, AckCode);
    // Link masks are set with 0x3B {channel, mask}. Mask 3 on channel 0 ties InA and InB, mask 7
    // on channel 3 ties Out1 to Out3, and channels 1, 4 and 5 get mask 0.
    Ask(device, 0x3B, {1, 0});
    Ask(device, 0x3B, {3, 7});
    Ask(device, 0x3B, {4, 0});
    Ask(device, 0x3B, {5, 0});

    struct Case {
        const char* what;
        std::uint8_t code;
        Bytes payload;
        std::vector<std::size_t> changed;  // word offsets that must hold value
        std::vector<std::size_t> unchanged;
        std::uint16_t value;
    };
    // Values are little endian, so 2C 01 is 300 and C0 03 is 960. Channels 0 to 2 are InA to InC
    // and channel 3 is Out1. A gain sent to InB still reaches InA, and a delay sent to Out1
    // reaches Out2 and Out3 but not Out4. Mix level and routing change only the channel named.
    const Case cases[] = {
        {"gain on the follower", 0x34, {1, 0x2C, 0x01}, {16 + 132, 156 + 132}, {296 + 132}, 300},
        {"delay on the group head", 0x38, {3, 0xC0, 0x03}, {436 + 98, 538 + 98, 640 + 98}, {742 + 98}, 960},
        {"graphic EQ band", 0x48, {0, 5, 130, 0}, {16 + 16 + 10, 156 + 16 + 10}, {296 + 16 + 10}, 130},
        {"mix level, one channel only", 0x41, {4, 2, 250, 0}, {538 + 14}, {436 + 14, 640 + 14}, 250},
        {"routing, one channel only", 0x3A, {5, 6}, {640 + 8}, {436 + 8, 538 + 8}, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ask(device, c.code, c.payload).code, AckCode) << c.what;
        const SimImage image = device.Image();
        for (std::size_t at : c.changed) EXPECT_EQ(image.Word(at), c.value) << c.what << " at " << at;
        // Unchanged words are only checked to differ from the new value, so each case relies on
        // the old value being different.
        for (std::size_t at : c.unchanged) EXPECT_NE(image.Word(at), c.value) << c.what << " at " << at;
    }

    // A band with its bypass flag, and mute: the masks of every group member.
    Ask(device, 0x33, {4, 2, 130, 0, 170, 0, 10, 1, 1});
    Ask(device, 0x35, {5, 1});
    const SimImage image = device.Image();
    for (int out = 3; out <= 5; ++out) {
        const std::size_t band = SimImage::Block(out) + 22 + 2 * 6;
        EXPECT_EQ(image.Word(band), 130);
        EXPECT_EQ(image.Word(band + 2), 170);
        EXPECT_EQ(image.Bytes()[band + 4], 10);
        EXPECT_EQ(image.Bytes()[band + 5], 1);
        EXPECT_EQ(image.Word(1052 + 2 * std::size_t(out)), 1u << 2);
    }
    // After muting Out3, the word at 1050 holds three bits, one for each member of the Out1 to
    // Out3 group. Out4, channel 6, gets none of the band's bits.
    EXPECT_EQ(image.Word(1050), 0b111);
    EXPECT_EQ(image.Word(1052 + 2 * 6), 0) << "Out4 is not in the group";
}

TEST(SimDevice, CommandsForAChannelThatCannotTakeThemChangeNothing)
{
    SimDevice device;
    const SimImage before = device.Image();
    // Each of these is acknowledged like a good request yet must leave the image as it was: a
    // compressor on an input, a gate on an output, band 8 on an input, channel 9, and a gain
    // missing a value byte.
    const std::vector<Bytes> requests = {
        RequestFrame(0x30, {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0}),  // compressor of an input
        RequestFrame(0x3E, {3, 1, 0, 2, 0, 3, 0, 4, 0}),        // gate of an output
        RequestFrame(0x33, {0, 8, 1, 0, 1, 0, 1, 1, 0}),        // band 8 of an input
        RequestFrame(0x34, {9, 1, 0}),                          // channel 9
        RequestFrame(0x34, {3, 1}),                             // too short
    };
    for (const Bytes& r : requests) {
        const auto replies = device.Receive(r);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0][5], AckCode);
    }
    EXPECT_EQ(device.Image(), before);
}

TEST(SimDevice, StoreRecallAndTheStoredPresetReadBack)
{
    SimDevice device;
    // InA's gain becomes 0x120 and the program name is set. Then 0x21 {3} stores into slot 2,
    // because store and recall take the preset number, slot + 1.
    Ask(device, 0x34, {0, 0x20, 0x01});
    Ask(device, 0x26, Text("Vocal Mic     "));
    EXPECT_EQ(Ask(device, 0x21, {3}).code, AckCode);  // U03
    EXPECT_TRUE(device.SlotStored(2));
    // The table now shows 0xFF for slot 2, and the name request answers with the index followed by
    // the 14-byte name.
    EXPECT_EQ(Ask(device, 0x22).payload[2], 0xFF);
    EXPECT_EQ(Ask(device, 0x29, {2}).payload, (Bytes{2, 'V', 'o', 'c', 'a', 'l', ' ', 'M', 'i', 'c', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(Ask(device, 0x14).payload, Bytes{3});

    // Recalling F00 brings back the factory image. Recalling U03 restores the stored gain, while
    // the current image's word 0 stays 0 although the stored copy's byte 0 is the 0xFF flag.
    EXPECT_EQ(Ask(device, 0x20, {0}).code, AckCode);  // F00
    EXPECT_EQ(device.Image(), SimImage::Factory());
    Ask(device, 0x20, {3});
    EXPECT_EQ(device.Image().Word(16 + 132), 0x120);
    EXPECT_EQ(device.Image().Word(0), 0) << "the header word of the current image stays 0";

    // Stored-chunk requests, unlike state chunks, are answered with their own code. The dump
    // starts with the slot flag, and its bytes 2 to 1081 equal the current image.
    EXPECT_EQ(Ask(device, 0x24, {3}).code, AckCode);  // select U03 for reading
    Bytes dump;
    for (std::uint8_t n = 0; n < 22; ++n) {
        const auto chunk = Ask(device, 0x28, {n});
        ASSERT_EQ(chunk.code, 0x28);
        dump.insert(dump.end(), chunk.payload.begin() + 1, chunk.payload.end());
    }
    EXPECT_EQ(dump[0], 0xFF) << "a stored preset's slot flag";
    EXPECT_TRUE(std::equal(dump.begin() + 2, dump.begin() + 1082, device.Image().Bytes().begin() + 2));
}

TEST(SimDevice, UnitDownloadWritesTheSlotsAndTheUnitInformation)
{
    SimDevice device;
    // Factory reset (0x23) empties the slot just stored.
    Ask(device, 0x21, {1});
    EXPECT_EQ(Ask(device, 0x23).code, AckCode);  // factory reset empties every slot
    EXPECT_FALSE(device.SlotStored(0));

    Bytes header(17);
    for (std::size_t i = 0; i < header.size(); ++i) header[i] = std::uint8_t(0xA0 + i);
    // The write {1, 0, 17} puts 17 bytes from address 1, so the 18-byte read still shows byte 0 at
    // its old value.
    Bytes write{1, 0, 17};
    write.insert(write.end(), header.begin(), header.end());
    EXPECT_EQ(Ask(device, 0x1A, write).code, AckCode);
    const auto info = Ask(device, 0x19, {0, 0, 18});
    ASSERT_EQ(info.payload.size(), 18u);
    EXPECT_EQ(info.payload[0], 0x58) << "byte 0 is not written back";
    EXPECT_TRUE(std::equal(header.begin(), header.end(), info.payload.begin() + 1));

    // Preset U05 (index 4): 22 blocks of the stored image, byte 0 the slot flag.
    SimImage stored = SimImage::Factory();
    stored.Bytes()[0] = 0xFF;
    stored.SetWord(436 + 94, 123);
    for (std::uint8_t block = 0; block < 22; ++block) {
        Bytes p{block, 4};
        for (std::size_t i = 0; i < 50; ++i) {
            const std::size_t at = block * 50u + i;
            p.push_back(at < SimImage::Size ? stored.Bytes()[at] : 0);
        }
        const auto reply = Ask(device, 0x25, p);
        EXPECT_EQ(reply.code, 0x25);
        EXPECT_EQ(reply.payload, Bytes{block});
    }
    EXPECT_TRUE(device.SlotStored(4));
    EXPECT_EQ(device.StoredImage(4), stored);
    // The restart request gets no reply at all.
    EXPECT_TRUE(device.Receive(RequestFrame(0x04)).empty()) << "the device restarts instead of answering";
}

TEST(SimDevice, PanelLockAndPassword)
{
    SimDevice device;
    // 0x2D {0, pin} answers {0, 0} for a refused pin and {0, 1} for the right one, which unlocks.
    // 0x2F sets the pin and locks at once, and byte 5 of the lock reply follows the lock state.
    EXPECT_EQ(Ask(device, 0x2D, {0, '1', '2', '3', '4'}).payload, (Bytes{0, 0})) << "no password set yet";
    EXPECT_EQ(Ask(device, 0x2F, {'1', '2', '3', '4'}).code, AckCode);
    EXPECT_TRUE(device.Locked());
    EXPECT_EQ(Ask(device, 0x2C).payload[5], 1);
    EXPECT_EQ(Ask(device, 0x2D, {0, '1', '2', '3', '5'}).payload, (Bytes{0, 0}));
    EXPECT_TRUE(device.Locked());
    EXPECT_EQ(Ask(device, 0x2D, {0, '1', '2', '3', '4'}).payload, (Bytes{0, 1}));
    EXPECT_FALSE(device.Locked());
    EXPECT_EQ(Ask(device, 0x2C).payload[5], 0);
}

TEST(SimDevice, LevelsFollowTheMuteMasks)
{
    SimDevice device;
    // The reply holds 38 bytes: 3-byte levels, with the last two bytes read as the activity word
    // in the next test. Muting InB zeroes its value while InA keeps the quarter.
    Ask(device, 0x35, {1, 1});  // mute InB
    const auto levels = Ask(device, 0x40);
    ASSERT_EQ(levels.payload.size(), 38u);
    const Bytes quarter{0x80, 0x3E, 0x00};  // 0.25 = 3E800000
    EXPECT_EQ(Bytes(levels.payload.begin(), levels.payload.begin() + 3), quarter);
    EXPECT_EQ(Bytes(levels.payload.begin() + 3, levels.payload.begin() + 6), (Bytes{0, 0, 0}));
    // Offset 12 is value 12 / 3 = 4.
    EXPECT_EQ(Bytes(levels.payload.begin() + 12, levels.payload.begin() + 15), quarter) << "Out1 is value 4";
}

// An output's compressor and limiter report acting while its level (-12 dB) is above their
// threshold; a muted output reports neither.
TEST(SimDevice, ActivityBitsFollowThresholdsAndMutes)
{
    SimDevice device;
    // The activity word is bytes 36 and 37, low byte first. The Out1 compressor sets bit 0 and the
    // Out3 limiter sets bit 10, giving 0x0401. Raising the limiter threshold one step to 156 stops
    // it acting and leaves 0x0001, and muting Out1 clears the rest.
    auto activity = [&] {
        const auto levels = Ask(device, 0x40);
        return std::uint16_t(levels.payload[36] | (levels.payload[37] << 8));
    };
    EXPECT_EQ(activity(), 0) << "factory thresholds are +20 dB";
    Ask(device, 0x30, {3, 1, 0, 49, 0, 243, 1, 0, 0, 140, 0});  // Out1 compressor at -20 dB
    Ask(device, 0x3F, {5, 49, 0, 243, 1, 0, 0, 155, 0});        // Out3 limiter at -12.5 dB
    EXPECT_EQ(activity(), 0x0401);
    Ask(device, 0x3F, {5, 49, 0, 243, 1, 0, 0, 156, 0});        // -12 dB: at the level, not below
    EXPECT_EQ(activity(), 0x0001);
    Ask(device, 0x35, {3, 1});                                  // mute Out1
    EXPECT_EQ(activity(), 0);
}

TEST(SimDevice, UnknownCodesAreAnsweredNotUnderstood)
{
    SimDevice device;
    // An unknown code is answered with 0x02 and the code as its payload.
    const auto reply = Ask(device, 0x77);
    EXPECT_EQ(reply.code, 0x02);
    EXPECT_EQ(reply.payload, Bytes{0x77});
}

TEST(SimDevice, FaultSwitchesShapeTheAnswers)
{
    struct Case {
        const char* name;
        SimFaults faults;
        std::vector<std::pair<std::uint8_t, std::size_t>> replies;  // address, payload size
    };
    auto with = [](auto set) {
        SimFaults f;
        set(f);
        return f;
    };
    // Each switch is tried on the identification request, whose normal reply has a 9-byte payload.
    // wrongDeviceId answers from address 2, and foreignAddress sends an extra reply from address 2
    // before the real one. Every frame still parses.
    const Case cases[] = {
        {"none", {}, {{1, 9}}},
        {"silence", with([](SimFaults& f) { f.silence = true; }), {}},
        {"wrong device ID", with([](SimFaults& f) { f.wrongDeviceId = true; }), {{2, 9}}},
        {"foreign address", with([](SimFaults& f) { f.foreignAddress = true; }), {{2, 9}, {1, 9}}},
        {"duplicate reply", with([](SimFaults& f) { f.duplicateReply = true; }), {{1, 9}, {1, 9}}},
        {"short payload", with([](SimFaults& f) { f.shortPayload = true; }), {{1, 4}}},
    };
    for (const Case& c : cases) {
        SimDevice device;
        device.SetFaults(c.faults);
        const auto out = device.Receive(RequestFrame(0x13));
        ASSERT_EQ(out.size(), c.replies.size()) << c.name;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto reply = kt58::sim::test::Split(out[i]);
            EXPECT_EQ(reply.address, c.replies[i].first) << c.name;
            EXPECT_EQ(reply.code, 0x13) << c.name;
            EXPECT_EQ(reply.payload.size(), c.replies[i].second) << c.name;
            EXPECT_TRUE(ParseRequest(out[i]).has_value()) << c.name << ": every frame stays well formed";
        }
    }
    // A silent device also applies no parameter, so its image stays factory.
    SimDevice dead;
    dead.SetFaults(with([](SimFaults& f) { f.silence = true; }));
    dead.Receive(RequestFrame(0x34, {0, 1, 0}));
    EXPECT_EQ(dead.Image(), SimImage::Factory()) << "a silent device does nothing";
}

TEST(SimDevice, TargetedFaultsHitOnlyTheirCode)
{
    struct Case {
        const char* name;
        SimFaults faults;
        std::uint8_t request;
        Bytes payload;
        std::vector<std::pair<std::uint8_t, Bytes>> replies;  // code, payload prefix checked
    };
    auto with = [](auto set) {
        SimFaults f;
        set(f);
        return f;
    };
    // onlyCode limits a switch to one request code, and other codes are answered normally.
    const auto dupNames = with([](SimFaults& f) { f.duplicateReply = true; f.onlyCode = 0x29; });
    // An index shift of 20 moves the name reply's index, so request 2 is answered as 22.
    const auto shiftNames = with([](SimFaults& f) { f.indexShift = 20; f.onlyCode = 0x29; });
    // The short-payload switch cuts the 6-byte lock reply to 3 bytes.
    const auto shortLock = with([](SimFaults& f) { f.shortPayload = true; f.onlyCode = 0x2C; });
    // refusedCode answers its code as unknown: 0x02 with the code as payload.
    const auto refuse = with([](SimFaults& f) { f.refusedCode = 0x2D; });
    const Case cases[] = {
        {"duplicate on its code", dupNames, 0x29, {3}, {{0x29, {3}}, {0x29, {3}}}},
        {"duplicate spares other codes", dupNames, 0x27, {3}, {{0x24, {3}}}},
        {"index shifted", shiftNames, 0x29, {2}, {{0x29, {22}}}},
        {"index shift spares other codes", shiftNames, 0x27, {2}, {{0x24, {2}}}},
        {"short on its code", shortLock, 0x2C, {}, {{0x2C, {0, 0, 0}}}},
        {"refused code", refuse, 0x2D, {0, '1', '2', '3', '4'}, {{0x02, {0x2D}}}},
    };
    for (const Case& c : cases) {
        SimDevice device;
        device.SetFaults(c.faults);
        const auto out = device.Receive(RequestFrame(c.request, c.payload));
        ASSERT_EQ(out.size(), c.replies.size()) << c.name;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto reply = kt58::sim::test::Split(out[i]);
            EXPECT_EQ(reply.code, c.replies[i].first) << c.name;
            const Bytes& prefix = c.replies[i].second;
            ASSERT_GE(reply.payload.size(), prefix.size()) << c.name;
            EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), reply.payload.begin())) << c.name;
        }
    }
    // The case loop checks only a prefix, so the exact length is checked here.
    SimDevice shortLockDevice;
    shortLockDevice.SetFaults(shortLock);
    EXPECT_EQ(kt58::sim::test::Split(shortLockDevice.Receive(RequestFrame(0x2C))[0]).payload.size(), 3u);
}

// The next-reply switches spoil one reply of their code, after the spared ones, and are then off.
TEST(SimDevice, NextReplySwitchesSpoilOneReply)
{
    // With spareReplies 1 the switch ignores the other code and the first name reply. It spoils
    // the second name reply and then turns itself off.
    SimDevice device;
    SimFaults damage;
    damage.damageNextReply = true;
    damage.onlyCode = 0x29;
    damage.spareReplies = 1;
    device.SetFaults(damage);
    const auto reply = [&](std::uint8_t code, std::uint8_t index) {
        return device.Receive(RequestFrame(code, {index})).at(0);
    };
    EXPECT_TRUE(ParseRequest(reply(0x27, 0)).has_value()) << "another code";
    EXPECT_TRUE(ParseRequest(reply(0x29, 0)).has_value()) << "spared";
    const Bytes damaged = reply(0x29, 1);
    EXPECT_NE(damaged[0], 0x10);
    // The damaged reply differs from a fresh reply to the same request only in byte 0.
    EXPECT_TRUE(std::equal(damaged.begin() + 1, damaged.end(), reply(0x29, 1).begin() + 1)) << "only its start";
    EXPECT_FALSE(device.Faults().damageNextReply);

    // cutNextReply has no onlyCode here, so it hits the next reply of any code. Only 7 bytes of
    // that reply are sent, and the following reply is whole.
    SimFaults cut;
    cut.cutNextReply = 7;
    device.SetFaults(cut);
    const Bytes shortReply = device.Receive(RequestFrame(0x13)).at(0);
    const Bytes whole = device.Receive(RequestFrame(0x13)).at(0);
    ASSERT_EQ(shortReply.size(), 7u);
    EXPECT_TRUE(std::equal(shortReply.begin(), shortReply.end(), whole.begin()));
    EXPECT_TRUE(ParseRequest(whole).has_value()) << "once only";
}

TEST(SimDevice, TestSetUpLocksThePanelAndFillsSlots)
{
    SimDevice device;
    // LockPanel sets the pin and locks directly, and the pin then unlocks through 0x2D as usual.
    device.LockPanel({'4', '3', '2', '1'});
    EXPECT_TRUE(device.Locked());
    EXPECT_EQ(Ask(device, 0x2C).payload.at(5), 1);
    EXPECT_EQ(Ask(device, 0x2D, {0, '4', '3', '2', '1'}).payload, (Bytes{0, 1}));
    EXPECT_FALSE(device.Locked());

    SimImage slot = SimImage::Factory();
    slot.SetText(Offset::ProgramName, 14, "Stage Left");
    // SetStoredSlot sets byte 0 of the stored copy to 0xFF, although the factory image holds 0
    // there, and the table marks slot 4.
    device.SetStoredSlot(4, slot);
    EXPECT_TRUE(device.SlotStored(4));
    EXPECT_EQ(device.StoredImage(4).Bytes()[0], 0xFF);
    EXPECT_EQ(Ask(device, 0x22).payload.at(4), 0xFF);
}

TEST(SimDevice, LogsEveryFrameWithATimeAndHidesThePassword)
{
    SimDevice device;
    // Two requests give four entries, each received frame followed by its reply, with times that
    // never go backwards.
    device.Receive(RequestFrame(0x10));
    device.Receive(RequestFrame(0x2F, {'9', '8', '7', '6'}));
    const auto log = device.Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].kind, SimLogEntry::Kind::Received);
    EXPECT_EQ(log[1].kind, SimLogEntry::Kind::Sent);
    for (std::size_t i = 1; i < log.size(); ++i) EXPECT_GE(log[i].ms, log[i - 1].ms);
    const std::string line = log[2].Format();
    // The four password bytes and the checksum are shown as **, and the length byte 05 counts the
    // code and the four pin bytes.
    EXPECT_NE(line.find("IN   10 02 00 01 05 2F ** ** ** ** 10 03 ** "), std::string::npos) << line;
    EXPECT_EQ(device.CountReceived(0x2F), 1);
}

}  // namespace
