// Stored presets on the device: store and recall.
#include "SessionFixture.h"

using namespace kt58;
using namespace kt58::test;

namespace {

// Pads the name with spaces to 14 bytes and cuts longer text: "Evening Show" has 12 characters and
// becomes "Evening Show  ".
NameBytes14 Name(const char* text)
{
    NameBytes14 name;
    name.fill(' ');
    for (std::size_t i = 0; i < name.size() && text[i] != 0; ++i) name[i] = std::uint8_t(text[i]);
    return name;
}

// The input block offset is computed directly here, while DelayOffset goes through
// SimImage::Block.
std::size_t GainOffset(int input)
{
    return sim::Offset::Inputs + std::size_t(input) * sim::Offset::InputBlock + sim::Offset::In::Gain;
}

std::size_t DelayOffset(int output)
{
    return sim::SimImage::Block(output) + sim::Offset::Out::Delay;
}

class StoredPresets : public SessionTest {};

TEST_P(StoredPresets, StoreChangeRecall)
{
    ASSERT_TRUE(ConnectAndRead());
    model.SetGain(1, 250);
    model.SetDelay(5, 960);
    // The test waits until the last of the edits has reached the device before it clears the log.
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().Image().Word(DelayOffset(5)) == 960; }));
    sim.Device().ClearLog();

    const NameBytes14 name = Name("Evening Show");
    // Slot index 4 is U05 and is sent as 5.
    session->StorePreset(4, name);
    EXPECT_TRUE(model.IsPresetStored(4)) << "flagged before the device acknowledges";
    EXPECT_FALSE(Timer("tmInLevelDet")->isActive());
    EXPECT_EQ(screen.Count("stored preset 5 Evening Show  "), 1);
    EXPECT_EQ(screen.progressStatus, "SID_STORE_PRESET");
    // There are two progress steps: the name (0x26) and the store (0x21).
    EXPECT_EQ(screen.progressMaximum, 2);
    EXPECT_TRUE(screen.progressOpen);
    ASSERT_TRUE(WaitUntil([&] { return !screen.progressOpen; }));
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(0x12) == 1; }));

    auto sent = Received();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0].code, 0x26);
    EXPECT_EQ(sent[0].payload, sim::Bytes(name.begin(), name.end()));
    EXPECT_EQ(sent[1].code, 0x21);
    EXPECT_EQ(sent[1].payload, sim::Bytes{5}) << "store counts U01..U20 as 1..20";
    EXPECT_EQ(sent[2].code, 0x12);
    EXPECT_EQ(screen.positions.back(), 2);
    EXPECT_TRUE(Timer("tmInLevelDet")->isActive());
    EXPECT_TRUE(sim.Device().SlotStored(4));
    const auto stored = sim.Device().StoredImage(4);
    EXPECT_EQ(std::string(stored.Bytes().begin() + 2, stored.Bytes().begin() + 16), "Evening Show  ");
    // After a store, the device's current preset is the slot number that was sent.
    EXPECT_EQ(sim.Device().CurrentPreset(), 5);
    EXPECT_EQ(session->GetPendingStep(), PendingStep::None);

    // Change parameters, then bring U05 back.
    model.SetGain(1, 100);
    model.SetGain(2, 111);
    model.SetDelay(5, 0);
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().Image().Word(DelayOffset(5)) == 0; }));
    // At least one byte now differs from the stored image, so the recall has something to restore.
    EXPECT_NE(model.Image().Raw()[GainOffset(1)], stored.Bytes()[GainOffset(1)]);
    sim.Device().ClearLog();
    // The count is saved so that the refresh caused by the recall can be detected.
    const int refreshes = screen.refreshes;
    session->RecallPreset(5);
    // The recall number is used as given, 0 to 20, without the +1 that a store adds.
    EXPECT_EQ(session->CurrentPreset(), 5);
    // While the recall is pending, the reply wait is 50000 ms.
    EXPECT_EQ(ReplyTimeout(), std::chrono::milliseconds(50000));
    EXPECT_EQ(screen.progressStatus, "SID_LOAD_PRESET");
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes > refreshes && sim.Device().CountReceived(0x12) == 1; }));

    const auto& image = model.Image().Raw();
    // Every byte from offset 2 on must match the stored slot.
    for (std::size_t i = 2; i < image.size(); ++i) ASSERT_EQ(image[i], stored.Bytes()[i]) << "image byte " << i;
    EXPECT_EQ(model.GetGain(1), 250);
    auto codes = ReceivedCodes();
    // The level polls are removed; what remains is 0x20, 22 chunk reads (0x27) and 0x12.
    codes.erase(std::remove(codes.begin(), codes.end(), 0x40), codes.end());
    std::vector<std::uint8_t> expected{0x20};
    expected.insert(expected.end(), 22, 0x27);
    expected.push_back(0x12);
    EXPECT_EQ(codes, expected) << "a recall reads the state only";
    EXPECT_EQ(Received().front().payload, sim::Bytes{5});
    EXPECT_EQ(ReplyTimeout(), std::chrono::milliseconds(5000)) << "the chunks after a recall wait 5000 ms";
    EXPECT_FALSE(screen.progressOpen);
    EXPECT_TRUE(Timer("tmInLevelDet")->isActive());
}

TEST_P(StoredPresets, RecallingTheFactoryPresetSendsZero)
{
    ASSERT_TRUE(ConnectAndRead());
    model.SetGain(0, 10);
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().Image().Word(GainOffset(0)) == 10; }));
    sim.Device().ClearLog();
    session->RecallPreset(0);
    // The wait is for the second refresh, the one after the connection's own.
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 2 && sim.Device().CountReceived(0x12) == 1; }));
    EXPECT_EQ(Received().front().code, 0x20);
    EXPECT_EQ(Received().front().payload, sim::Bytes{0});
    // The gain goes back to the factory image's value.
    EXPECT_EQ(model.GetGain(0), sim::SimImage::Factory().Word(GainOffset(0)));
    EXPECT_EQ(session->CurrentPreset(), 0);
}

// The ends of the preset range: a recall takes 0 (F00) to 20 (U20), a store 0 to 19 (U01 to
// U20, sent as 1 to 20); a preset past either end is refused before anything is sent.
TEST_P(StoredPresets, TheRangeEndsAreTakenAndPresetsPastThemRefused)
{
    ASSERT_TRUE(ConnectAndRead());
    struct Case {
        bool store;
        int preset;
        bool taken;
    };
    // Each case is {store?, preset, taken?}; for example, store 20 is refused while recall 20 is
    // taken.
    const Case cases[] = {{false, 0, true}, {false, 20, true}, {false, -1, false}, {false, 21, false},
                          {true, 0, true},  {true, 19, true},  {true, 20, false},  {true, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.store ? "store " : "recall ") + std::to_string(c.preset));
        sim.Device().ClearLog();
        const int before = session->CurrentPreset();
        if (c.store) session->StorePreset(c.preset, Name("Range End"));
        else session->RecallPreset(c.preset);
        // A refused call leaves nothing pending, keeps the current preset and opens no progress.
        if (!c.taken) {
            EXPECT_EQ(session->GetPendingStep(), PendingStep::None);
            EXPECT_EQ(session->CurrentPreset(), before);
            EXPECT_FALSE(screen.progressOpen);
            continue;
        }
        EXPECT_NE(session->GetPendingStep(), PendingStep::None);
        ASSERT_TRUE(WaitUntil([&] { return !screen.progressOpen && sim.Device().CountReceived(0x12) == 1; }));
        const std::uint8_t code = c.store ? 0x21 : 0x20;
        // A store sends preset + 1 (19 → 20), and a recall sends the number unchanged.
        const std::uint8_t sent = std::uint8_t(c.store ? c.preset + 1 : c.preset);
        const auto received = Received();
        const auto frame = std::find_if(received.begin(), received.end(), [&](const auto& s) { return s.code == code; });
        ASSERT_NE(frame, received.end());
        EXPECT_EQ(frame->payload, sim::Bytes{sent});
        // The current preset becomes the number that was sent, not the index that was passed in.
        EXPECT_EQ(session->CurrentPreset(), sent);
    }
    // The store of 19 filled slot 19, which is U20.
    EXPECT_TRUE(sim.Device().SlotStored(19));
}

TEST_P(StoredPresets, OfflineNothingHappens)
{
    // Offline, none of the three calls queues a step, marks a slot or reaches the screen.
    session->StorePreset(0, Name("x"));
    session->RecallPreset(1);
    session->FactoryReset();
    EXPECT_EQ(session->GetPendingStep(), PendingStep::None);
    EXPECT_FALSE(model.IsPresetStored(0));
    EXPECT_TRUE(screen.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Media, StoredPresets, ::testing::Values(Medium::Tcp, Medium::Pty), MediumName);

}  // namespace
