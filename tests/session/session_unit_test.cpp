// Whole-unit upload and download against the simulator.
#include "SessionFixture.h"

#include "model/UnitFile.h"

using namespace kt58;
using namespace kt58::test;

namespace {

// Builds a stored preset from the factory image so that each slot can be told apart. Bytes 2 to
// 1078 follow i * 7 + seed, kept to 8 bits, so with seed 3 byte 40 holds 283 - 256 = 27. Byte 0
// carries the stored flag and byte 1 keeps its factory value.
sim::SimImage SlotImage(std::uint8_t seed)
{
    sim::SimImage image = sim::SimImage::Factory();
    for (std::size_t i = 2; i < 1079; ++i) image.Bytes()[i] = std::uint8_t(i * 7 + seed);
    image.Bytes()[0] = 0xFF;  // the slot flag a stored preset carries
    // Byte 1079 and the graphic-EQ bypass word are zeroed after the fill, and the download test
    // expects both to come back as zero.
    image.Bytes()[1079] = 0;
    image.SetWord(sim::Offset::GeqBypass, 0);
    return image;
}

// Each test runs once over loopback TCP and once over the pseudo-terminal, as instantiated below.
class UnitTransfer : public SessionTest {
protected:
    // Uploads the device and returns the unit file the upload would write.
    std::optional<UnitFile::Contents> Upload()
    {
        // The save hook encodes the model and decodes the bytes again, so the test sees exactly
        // what the unit file format keeps. If decoding fails, file stays empty and the wait below
        // runs out.
        std::optional<UnitFile::Contents> file;
        screen.onSaveUnitFile = [&] {
            const auto bytes = UnitFile::Encode(model);
            FileError error = FileError::None;
            file = UnitFile::Decode(bytes, &error);
        };
        session->UploadUnit();
        // Returns nullopt when the session never asks to save within WaitUntil's limit.
        if (!WaitUntil([&] { return file.has_value(); })) return std::nullopt;
        return file;
    }
};

TEST_P(UnitTransfer, UploadFactoryResetDownloadRestoresTheSlots)
{
    const sim::SimImage u03 = SlotImage(3);
    const sim::SimImage u07 = SlotImage(7);
    sim.Device().SetStoredSlot(2, u03);
    sim.Device().SetStoredSlot(6, u07);
    ASSERT_TRUE(ConnectAndRead());
    // Clearing the log makes Received() and CountReceived() cover only the upload and what follows
    // it.
    sim.Device().ClearLog();

    const auto file = Upload();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(ReplyTimeout(), std::chrono::milliseconds(5000)) << "a stored preset's chunks wait 5000 ms";
    EXPECT_EQ(screen.progressStatus, "SID_UPLOAD_PRESET");
    // The progress counts the two stored presets, and it is closed before the save dialog is asked
    // for.
    EXPECT_EQ(screen.progressMaximum, 2);
    EXPECT_EQ(screen.progressPosition, 1);
    EXPECT_FALSE(screen.progressOpen);
    EXPECT_LT(screen.LastIndex("progress close"), screen.LastIndex("save unit file"));

    // READ_EEPROM, then per stored preset its selection and 22 chunks, then the end of bulk.
    std::vector<std::pair<std::uint8_t, sim::Bytes>> expected{{0x19, {0, 0, 18}}};
    // Selection requests carry the preset number, slot + 1, so slots 2 and 6 are asked for as 3
    // and 7. That gives 1 + 2 x 23 + 1 = 48 requests in all.
    for (std::uint8_t preset : {3, 7}) {
        expected.push_back({0x24, {preset}});
        for (std::uint8_t n = 0; n < 22; ++n) expected.push_back({0x28, {n}});
    }
    expected.push_back({0x12, {}});
    const auto sent = Received();
    ASSERT_GE(sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent[i].code, expected[i].first) << "request " << i;
        EXPECT_EQ(sent[i].payload, expected[i].second) << "request " << i;
    }
    for (std::size_t i = expected.size(); i < sent.size(); ++i) EXPECT_EQ(sent[i].code, 0x40);
    const auto firstPoll = std::find_if(sent.begin(), sent.end(), [](const Sent& s) { return s.code == 0x40; });
    // sent[expected.size() - 1] is the end of bulk, and the first level poll must come at least
    // 250 ms after it.
    if (firstPoll != sent.end()) {
        EXPECT_GE(firstPoll->ms - sent[expected.size() - 1].ms, 250) << "polling resumes after the file dialog";
    }

    // A record's byte 0 is the preset number and byte k + 1 holds image byte k. Record byte 1 is
    // therefore the slot flag: 0xFF when stored, 0 for the empty slot 0.
    EXPECT_EQ(file->records[2][0], 3);
    EXPECT_EQ(file->records[2][1], 0xFF);
    EXPECT_EQ(file->records[6][0], 7);
    EXPECT_EQ(file->records[0][1], 0) << "an empty slot is not sent back";
    const auto eeprom = sim.Device().Eeprom();
    // The unit information must equal the first bytes of the simulated EEPROM.
    EXPECT_TRUE(std::equal(file->unitInfo.begin(), file->unitInfo.end(), eeprom.begin()));

    // Back to factory: the device forgets its presets.
    session->FactoryReset();
    // Waits until the screen has been refreshed twice and a second end of bulk has arrived since
    // the log was cleared; the first end of bulk was the upload's.
    ASSERT_TRUE(WaitUntil([&] { return screen.refreshes == 2 && sim.Device().CountReceived(0x12) == 2; }));
    ASSERT_FALSE(sim.Device().SlotStored(2));
    ASSERT_FALSE(model.IsPresetStored(2));

    sim.Device().ClearLog();
    session->DownloadUnitFile(*file);
    EXPECT_FALSE(screen.mainWindowEnabled);
    EXPECT_EQ(screen.Count("progress modeless"), 1);
    // The maximum counts 50-byte steps over the stored records: 2 x 1080 = 2160 bytes and 2160 /
    // 50 = 43 after truncation, though 44 blocks are sent.
    EXPECT_EQ(screen.progressMaximum, 43) << "2 records of 1080 bytes in 50-byte steps";
    // The download ends with the restart request, which the device does not answer, and the
    // session's link then closes.
    ASSERT_TRUE(WaitUntil([&] { return !session->HasOpenLink(); }, 10000));

    EXPECT_TRUE(sim.Device().SlotStored(2));
    EXPECT_TRUE(sim.Device().SlotStored(6));
    // Each restored slot must match its original in bytes 0 to 1078, with byte 1079 and the bypass
    // word zero as SlotImage set them.
    for (const auto& [slot, original] : {std::pair{2, u03}, std::pair{6, u07}}) {
        const auto restored = sim.Device().StoredImage(slot).Bytes();
        for (std::size_t i = 0; i < 1079; ++i) ASSERT_EQ(restored[i], original.Bytes()[i]) << "slot " << slot << " byte " << i;
        EXPECT_EQ(restored[1079], 0) << "slot " << slot;
        EXPECT_EQ(sim.Device().StoredImage(slot).Word(sim::Offset::GeqBypass), 0)
            << "slot " << slot << ": no line end in the graphic-EQ bypass";
    }

    auto log = Received();
    // A level request may still have been under way when the download began.
    log.erase(std::remove_if(log.begin(), log.end(), [](const Sent& s) { return s.code == 0x40; }), log.end());
    // Factory reset 0x23, the unit information write 0x1A, 22 blocks for each of the two records,
    // and the restart 0x04: 2 + 44 + 1 = 47 requests.
    ASSERT_EQ(log.size(), 2u + 44u + 1u);
    EXPECT_EQ(log[0].code, 0x23);
    EXPECT_EQ(log[1].code, 0x1A);
    // The write starts at address 1 with length 17, so it carries unitInfo bytes 1 to 17 and
    // leaves byte 0 out.
    sim::Bytes header{1, 0, 17};
    header.insert(header.end(), file->unitInfo.begin() + 1, file->unitInfo.end());
    EXPECT_EQ(log[1].payload, header) << "bytes 1..17 of the block to address 1";
    for (int r = 0; r < 2; ++r) {
        const std::uint8_t preset = r == 0 ? 2 : 6;
        // Block b of record r is request 2 + 22 r + b. Its payload starts with the block number
        // and the slot index (2 or 6), not the preset number that the upload's selection used.
        for (int b = 0; b < 22; ++b) {
            const Sent& s = log[std::size_t(2 + 22 * r + b)];
            ASSERT_EQ(s.code, 0x25);
            ASSERT_EQ(s.payload.size(), 52u) << "block, preset and 50 bytes";
            EXPECT_EQ(s.payload[0], b);
            EXPECT_EQ(s.payload[1], preset);
        }
        // Block 21 holds image bytes 1050 to 1078 at payload offsets 2 to 30, and the remaining 50
        // - 29 = 21 bytes must be zero.
        const sim::Bytes& last = log[std::size_t(2 + 22 * r + 21)].payload;
        EXPECT_TRUE(std::all_of(last.begin() + 2 + 29, last.end(), [](std::uint8_t v) { return v == 0; }));
    }
    EXPECT_EQ(log[46].code, 0x04) << "the device restarts";
    EXPECT_TRUE(screen.mainWindowEnabled);
    // After the restart the progress sits at its maximum with its status cleared. It is hidden
    // once, and the session reports one broken link and goes offline.
    EXPECT_EQ(screen.progressPosition, 43);
    EXPECT_EQ(screen.progressStatus, "");
    EXPECT_EQ(screen.Count("progress hide"), 1);
    EXPECT_EQ(screen.Count("link broken"), 1);
    EXPECT_EQ(session->State(), LinkState::Offline);
}

// Every stored-chunk reply (0x28) arrives twice. The upload must still request each of the 2 x 22
// chunks once and place each preset in its own record, here in slots 0 and 19.
TEST_P(UnitTransfer, RepeatedStoredChunkRepliesSkipNoPreset)
{
    const sim::SimImage u01 = SlotImage(1);
    const sim::SimImage u20 = SlotImage(20);
    sim.Device().SetStoredSlot(0, u01);
    sim.Device().SetStoredSlot(19, u20);
    ASSERT_TRUE(ConnectAndRead());
    sim::SimFaults faults;
    faults.duplicateReply = true;
    faults.onlyCode = 0x28;
    sim.Device().SetFaults(faults);
    sim.Device().ClearLog();

    const auto file = Upload();
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(sim.Device().CountReceived(0x24), 2);
    EXPECT_EQ(sim.Device().CountReceived(0x28), 44) << "each chunk requested once";
    // Record byte 0 is the preset number, slot + 1, and byte i + 1 is image byte i.
    for (const auto& [slot, original] : {std::pair{0, u01}, std::pair{19, u20}}) {
        const auto& record = file->records[std::size_t(slot)];
        EXPECT_EQ(record[0], slot + 1);
        for (std::size_t i = 0; i < 1079; ++i) ASSERT_EQ(record[i + 1], original.Bytes()[i]) << "slot " << slot << " byte " << i;
    }
}

// Before connecting, both upload and download are refused with the same message. Once connected, a
// device with no stored preset is refused before any READ_EEPROM (0x19) is written, which is
// checked after a 100 ms wait.
TEST_P(UnitTransfer, OfflineOrEmptyDevicesAreRefusedWithAMessage)
{
    session->UploadUnit();
    session->DownloadUnitFile(UnitFile::Contents{});
    EXPECT_EQ(screen.informations, (QStringList{"SID_INFO_CON_FIRST", "SID_INFO_CON_FIRST"}));

    ASSERT_TRUE(ConnectAndRead());
    sim.Device().ClearLog();
    session->UploadUnit();
    EXPECT_EQ(screen.informations.back(), "SID_INFO_NO_SAVE_EXIST");
    QTest::qWait(100);
    EXPECT_EQ(sim.Device().CountReceived(0x19), 0);
}

// With every record at the empty fill there is nothing to send: the progress maximum is 0, and the
// device gets only the reset, the unit information and the restart.
TEST_P(UnitTransfer, AFileWithoutStoredRecordsRestartsTheDeviceAtOnce)
{
    ASSERT_TRUE(ConnectAndRead());
    sim.Device().ClearLog();
    UnitFile::Contents empty;
    for (auto& r : empty.records) r.fill(UnitFile::EmptyFill);
    session->DownloadUnitFile(empty);
    EXPECT_EQ(screen.progressMaximum, 0);
    ASSERT_TRUE(WaitUntil([&] { return !session->HasOpenLink(); }));
    auto codes = ReceivedCodes();
    EXPECT_EQ(codes, (std::vector<std::uint8_t>{0x23, 0x1A, 0x04}));
}

TEST_P(UnitTransfer, ADamagedFileSaysWhichPresetsStayBehindAndSendsOnlyWholeRecords)
{
    // The seeds are slot + 1, so SlotImage(slot + 1) rebuilds each original later.
    sim.Device().SetStoredSlot(1, SlotImage(2));
    sim.Device().SetStoredSlot(3, SlotImage(4));
    sim.Device().SetStoredSlot(19, SlotImage(20));
    ASSERT_TRUE(ConnectAndRead());
    // The upload copies the three stored presets into the model, and full is its encoding, one
    // complete unit file.
    const auto uploaded = Upload();
    ASSERT_TRUE(uploaded.has_value());
    const std::vector<std::uint8_t> full = UnitFile::Encode(model);
    ASSERT_EQ(full.size(), UnitFile::Size);

    struct Case {
        const char* what;
        std::size_t cut;     // bytes missing at the end
        bool damageNumber;   // record 3 (U04) names preset 9
        const char* told;
        std::vector<int> restored;  // slots the device gets back
    };
    // Cutting 3 or 40 bytes leaves the last stored record, slot 19 (U20), incomplete. Overwriting
    // byte 34 + 1082 x 3, the number byte of record 3 with records 1082 bytes apart, makes slot 3
    // (U04) name preset 9 instead of 4.
    const Case cases[] = {
        {"3 bytes short", 3, false, "not restored U20", {1, 3}},
        {"40 bytes short", 40, false, "not restored U20", {1, 3}},
        {"a damaged record number", 0, true, "not restored U04", {1, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A download ends with the restart and a closed link, so each case after the first
        // reconnects.
        if (!session->HasOpenLink()) {
            ASSERT_TRUE(ConnectAndRead());
        }
        // The three slots are set back to factory content so that only a block actually written
        // brings back the original bytes.
        for (int slot : {1, 3, 19}) sim.Device().SetStoredSlot(slot, sim::SimImage::Factory());
        std::vector<std::uint8_t> bytes(full.begin(), full.end() - std::ptrdiff_t(c.cut));
        if (c.damageNumber) bytes[34 + 1082 * 3] = 9;
        FileError error = FileError::None;
        const auto file = UnitFile::Decode(bytes, &error);
        ASSERT_TRUE(file.has_value());

        // A fresh screen makes calls.value(0) the first thing this download told the user.
        screen = FakeScreen();
        sim.Device().ClearLog();
        session->DownloadUnitFile(*file);
        EXPECT_EQ(screen.calls.value(0), c.told) << "told before anything is sent";
        ASSERT_TRUE(WaitUntil([&] { return !session->HasOpenLink(); }, 10000));
        std::vector<int> written;
        // Block 0 requests name each record sent, and payload byte 1 is its slot index.
        for (const Sent& s : Received())
            if (s.code == 0x25 && s.payload.size() > 1 && s.payload[0] == 0) written.push_back(s.payload[1]);
        EXPECT_EQ(written, c.restored) << "only whole, rightly numbered records are sent";
        for (int slot : c.restored) {
            const auto restored = sim.Device().StoredImage(slot).Bytes();
            const auto original = SlotImage(std::uint8_t(slot + 1)).Bytes();
            EXPECT_TRUE(std::equal(original.begin(), original.begin() + 1079, restored.begin())) << "slot " << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Media, UnitTransfer, ::testing::Values(Medium::Tcp, Medium::Pty), MediumName);

}  // namespace
