/*
 * Checks the unit backup file. Encode writes a 16-byte identification, 18 bytes of unit info, then
 * twenty 1082-byte slots of 1080 record bytes plus CR LF each, 21674 bytes in all. Upload fills a
 * model the way a device upload does, with preset flags, unit info and per-preset chunks, so that
 * stored presets have records to write. Decode and Read return the info and twenty records. A
 * record is kept only when its number, stored flag and length check out, and stored records that
 * fail are named in notRestored. Save naming and open and size errors are also checked.
 */
#include "model/UnitFile.h"

#include "model/FakeHost.h"
#include "model/LUnitControl.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace kt58;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Feeds the model what an upload of the given stored presets would deliver.
void Upload(LUnitControl& model, const std::vector<int>& presets)
{
    // Flags are indexed by preset number minus one, and 0xFF marks a stored slot.
    Bytes flags(20, 0);
    for (int p : presets) flags[std::size_t(p - 1)] = 0xFF;
    model.SetPresetFlags(flags);
    Bytes info(18);
    // Info bytes 0xA0..0xB1 let the tests find the first and last info byte in the file.
    for (std::size_t i = 0; i < info.size(); ++i) info[i] = std::uint8_t(0xA0 + i);
    model.SetUnitInfo(info);
    for (int p : presets) {
        // 22 chunks of one index byte and 50 data bytes give 1100 bytes per preset. Data byte i of
        // chunk n is (50n + i + p) % 256, so one preset's bytes differ from another's.
        for (int n = 0; n < 22; ++n) {
            Bytes chunk{std::uint8_t(n)};
            for (int i = 0; i < 50; ++i) chunk.push_back(std::uint8_t((50 * n + i + p) % 256));
            if (n == 0) chunk[1] = 0xFF, chunk[2] = 0xFF;  // image byte 0 and 1: the slot flag
            model.OnPresetChunk(p, chunk);
        }
    }
}

// ASSERT_TRUE here returns only from this helper, and the calling test goes on.
void WriteBytes(const QString& path, const Bytes& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

}  // namespace

TEST(UnitFile, OnlyStoredPresetsGetRecords)
{
    test::FakeHost host;
    LUnitControl model(host);
    Upload(model, {3});
    const Bytes file = UnitFile::Encode(model);
    // 16 + 18 + 20 × 1082 = 21674.
    ASSERT_EQ(file.size(), 21674u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 16),
              (Bytes{'*', '*', '*', '*', 'K', 'T', '5', '8', 'V', '0', '1', '0', '*', '*', '*', '*'}));
    // The unit info takes offsets 16..33.
    EXPECT_EQ(file[16], 0xA0);
    EXPECT_EQ(file[33], 0xA0 + 17);
    for (std::size_t k = 0; k < 20; ++k) {
        // Slot k starts at 34 + 1082k, so slot 2 (preset 3) starts at 2198.
        const std::size_t at = 34 + 1082 * k;
        EXPECT_EQ(file[at + 1080], 0x0D) << k;
        EXPECT_EQ(file[at + 1081], 0x0A) << k;
        if (k == 2) {
            // A stored record begins with its preset number and the 0xFF stored flag, and then
            // matches the model's first 1080 bytes.
            EXPECT_EQ(file[at], 3);
            EXPECT_EQ(file[at + 1], 0xFF);
            const auto& record = model.GetStoredPreset(3);
            EXPECT_TRUE(std::equal(record.begin(), record.begin() + 1080, file.begin() + std::ptrdiff_t(at)));
        } else {
            // Slots without a stored preset are filled with 0x64.
            for (std::size_t i = 0; i < 1080; ++i) ASSERT_EQ(file[at + i], 0x64) << k << ":" << i;
        }
    }
}

TEST(UnitFile, RoundTripGivesTheUploadedRecords)
{
    test::FakeHost host;
    LUnitControl model(host);
    Upload(model, {1, 7, 20});
    QTemporaryDir dir;
    const QString path = dir.filePath("backup.unt");
    ASSERT_TRUE(UnitFile::Save(path, model, nullptr));
    FileError error = FileError::CannotOpen;
    const auto contents = UnitFile::Read(path, &error);
    ASSERT_TRUE(contents);
    EXPECT_EQ(error, FileError::None);
    EXPECT_EQ(contents->unitInfo, model.GetUnitInfo());
    for (int k = 0; k < 20; ++k) {
        const auto& record = contents->records[std::size_t(k)];
        // Presets 1, 7 and 20 are records 0, 6 and 19.
        if (k == 0 || k == 6 || k == 19) {
            const auto& stored = model.GetStoredPreset(k + 1);
            EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + 1080, record.begin())) << k;
            EXPECT_EQ(record[1], 0xFF);
        } else {
            EXPECT_NE(record[1], 0xFF) << k;  // never sent by a download
        }
    }
}

TEST(UnitFile, SizeAndIdentificationChecks)
{
    test::FakeHost host;
    LUnitControl model(host);
    Upload(model, {20});
    const Bytes full = UnitFile::Encode(model);
    Bytes badIdent = full;
    badIdent[4] = 'X';
    struct Case {
        const char* what;
        Bytes file;
        FileError error;
    };
    // 21634 is 40 bytes short of the full 21674, which leaves record 19 with 1042 of its bytes.
    // That is the shortest size accepted; one byte less gives WrongSize.
    const std::vector<Case> cases{
        {"21633 bytes", Bytes(full.begin(), full.begin() + 21633), FileError::WrongSize},
        {"21634 bytes", Bytes(full.begin(), full.begin() + 21634), FileError::None},
        {"full size", full, FileError::None},
        {"wrong identification", badIdent, FileError::WrongIdentification},
    };
    for (const auto& c : cases) {
        FileError error = FileError::None;
        const auto contents = UnitFile::Decode(c.file, &error);
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(contents.has_value(), c.error == FileError::None) << c.what;
    }
    // The short file's last record is never filled up with zeros: it is left out and named.
    const auto shortened = UnitFile::Decode(Bytes(full.begin(), full.begin() + 21634), nullptr);
    ASSERT_TRUE(shortened);
    EXPECT_EQ(shortened->records[19], UnitFile::Record{});
    EXPECT_EQ(shortened->notRestored, std::vector<int>{19});
}

TEST(UnitFile, OnlyWholeNumberedStoredRecordsAreKeptAndTheRestAreNamed)
{
    test::FakeHost host;
    LUnitControl model(host);
    Upload(model, {2, 3, 20});
    const Bytes full = UnitFile::Encode(model);
    // Offset in the file of byte i of record k.
    auto at = [](int k, int i) { return std::size_t(34 + 1082 * k + i); };
    struct Case {
        const char* what;
        std::size_t cut;                    // bytes taken off the end
        std::vector<std::pair<std::size_t, std::uint8_t>> damage;
        std::vector<int> kept;              // records with their bytes
        std::vector<int> notRestored;
    };
    // Cutting 2 bytes drops only the final CR LF, so record 19 keeps all 1080 bytes; cutting 3
    // leaves 1079, and the record is named instead. A wrong number or a missing flag names the
    // record, but damage to the 0x64 fill of an empty slot neither keeps nor names anything.
    const std::vector<Case> cases{
        {"whole file", 0, {}, {1, 2, 19}, {}},
        {"only the last line end missing", 2, {}, {1, 2, 19}, {}},
        {"3 bytes short", 3, {}, {1, 2}, {19}},
        {"40 bytes short", 40, {}, {1, 2}, {19}},
        {"a wrong record number", 0, {{at(1, 0), 9}}, {2, 19}, {1}},
        {"no stored flag", 0, {{at(2, 1), 0x00}}, {1, 19}, {2}},
        {"an empty slot's fill damaged", 0, {{at(5, 7), 0x00}}, {1, 2, 19}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file(full.begin(), full.end() - std::ptrdiff_t(c.cut));
        for (const auto& [offset, value] : c.damage) file[offset] = value;
        const auto contents = UnitFile::Decode(file, nullptr);
        ASSERT_TRUE(contents);
        EXPECT_EQ(contents->notRestored, c.notRestored);
        for (int k = 0; k < 20; ++k) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), k) != c.kept.end();
            // A record that is not kept must be entirely default, with no partial bytes.
            if (!kept) {
                EXPECT_EQ(contents->records[std::size_t(k)], UnitFile::Record{}) << "record " << k;
                continue;
            }
            // A kept record must equal the file's bytes over RecordHeldSize.
            const Bytes expected(file.begin() + std::ptrdiff_t(at(k, 0)),
                                 file.begin() + std::ptrdiff_t(at(k, 0) + UnitFile::RecordHeldSize));
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), contents->records[std::size_t(k)].begin()))
                << "record " << k;
        }
    }
}

TEST(UnitFile, ARecordInTheWrongSlotIsSkipped)
{
    test::FakeHost host;
    LUnitControl model(host);
    Upload(model, {2, 3});
    Bytes file = UnitFile::Encode(model);
    // Slot 1 starts at 34 + 1082 = 1116.
    file[34 + 1082 * 1] = 9;  // record 1 claims to be preset 9
    const auto contents = UnitFile::Decode(file, nullptr);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->records[1], UnitFile::Record{});
    EXPECT_EQ(contents->records[2][0], 3);
}

TEST(UnitFile, ReadingAFreshFileNeverKeepsAnEarlierOnesRecords)
{
    test::FakeHost host;
    LUnitControl full(host);
    Upload(full, {5});
    LUnitControl empty(host);
    Upload(empty, {});
    QTemporaryDir dir;
    ASSERT_TRUE(UnitFile::Save(dir.filePath("a.unt"), full, nullptr));
    ASSERT_TRUE(UnitFile::Save(dir.filePath("b.unt"), empty, nullptr));
    auto first = UnitFile::Read(dir.filePath("a.unt"), nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->records[4][1], 0xFF);
    // Reading into the same optional must give b.unt's empty slot 4, not the preset 5 from a.unt.
    first = UnitFile::Read(dir.filePath("b.unt"), nullptr);
    ASSERT_TRUE(first);
    EXPECT_NE(first->records[4][1], 0xFF);
}

TEST(UnitFile, SaveNameRule)
{
    // Same rule as for presets, with .unt: an exact .UNT or .unt ending is kept, the first one
    // inside the name cuts it, and mixed case or a folder name leads to an append.
    const std::vector<std::pair<QString, QString>> cases{
        {"backup.UNT", "backup.UNT"},
        {"backup.Unt", "backup.Unt.unt"},
        {"backup", "backup.unt"},
        {"/data/units.unt/backup", "/data/units.unt/backup.unt"},
        {"backup.UNT.unt", "backup.UNT"},
        {"backup.unt.UNT", "backup.unt"},
    };
    for (const auto& [chosen, expected] : cases) EXPECT_EQ(UnitFile::SavePath(chosen), expected) << chosen.toStdString();
}

TEST(UnitFile, MissingFileIsReported)
{
    QTemporaryDir dir;
    FileError error = FileError::None;
    EXPECT_FALSE(UnitFile::Read(dir.filePath("none.unt"), &error));
    EXPECT_EQ(error, FileError::CannotOpen);
    // A 100-byte file opens but is far below the shortest size accepted.
    WriteBytes(dir.filePath("tiny.unt"), Bytes(100, 0));
    EXPECT_FALSE(UnitFile::Read(dir.filePath("tiny.unt"), &error));
    EXPECT_EQ(error, FileError::WrongSize);
}
