/*
 * Checks the preset file format end to end. Save and Encode write a 16-byte identification, image
 * bytes 2 to 1069 and a CR LF, which is 1086 bytes in all. Read and Decode accept only that size
 * and identification and return the body, and LoadAndSendAll puts the body back into the image and
 * sends each parameter through the host. Files go into QTemporaryDir folders and are read back
 * raw, so the tests compare exact bytes. FakeHost records each sent frame with its append flag and
 * can be set to updating. SavePath's naming rule and the failure reports of Save and Read are
 * checked as well.
 */
#include "model/PresetFile.h"

#include "FrameBytes.h"
#include "model/FakeHost.h"
#include "model/GoldenFactory.h"
#include "model/LUnitControl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace kt58;
using Bytes = std::vector<std::uint8_t>;

namespace {

// ASSERT_TRUE here returns only from this helper: the failure is recorded, but the calling test
// goes on.
void WriteBytes(const QString& path, const Bytes& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// Returns an empty vector when the file cannot be opened, so it never equals the non-empty
// contents a test expects.
Bytes ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    return Bytes(all.begin(), all.end());
}

// Sets every image byte to (i * 13 + seed) % 256; for i = 2 and seed 1 that is 27.
void FillPattern(LUnitControl& model, int seed)
{
    for (std::size_t i = 0; i < ImageLayout::Size; ++i) model.Image().SetByte(i, std::uint8_t((i * 13 + seed) % 256));
}

}  // namespace

TEST(PresetFile, FactoryStateGivesTheGoldenFile)
{
    test::FakeHost host;
    const LUnitControl model(host);
    const auto golden = test::GoldenFactoryImage();
    // The expected file is the identification, then golden bytes 2 through 1069 (1068 bytes), then
    // CR LF: 16 + 1068 + 2 = 1086.
    Bytes expected{'*', '*', '*', '*', 'K', 'T', '5', '8', 'V', '0', '1', '0', '*', '*', '*', '*'};
    expected.insert(expected.end(), golden.begin() + 2, golden.begin() + 1070);
    expected.push_back(0x0D);
    expected.push_back(0x0A);
    ASSERT_EQ(expected.size(), 1086u);

    QTemporaryDir dir;
    const QString path = dir.filePath("factory.prs");
    ASSERT_TRUE(PresetFile::Save(path, model, nullptr));
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST(PresetFile, RoundTripCarriesBytes2To1069AndLeavesTheRestOfTheImage)
{
    test::FakeHost hostA;
    LUnitControl source(hostA);
    FillPattern(source, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath("round.prs");
    ASSERT_TRUE(PresetFile::Save(path, source, nullptr));

    // Starts from a value other than None, so the check below proves that Read wrote None on
    // success.
    FileError error = FileError::CannotOpen;
    const auto body = PresetFile::Read(path, &error);
    ASSERT_TRUE(body);
    EXPECT_EQ(error, FileError::None);

    test::FakeHost hostB;
    LUnitControl target(hostB);
    // Seeds 1 and 77 differ by 76, so the two patterns differ at every index and the loop below
    // can tell which side each byte came from.
    FillPattern(target, 77);
    const DeviceStateImage before = target.Image();
    target.LoadAndSendAll(*body);
    for (std::size_t i = 0; i < ImageLayout::Size; ++i) {
        // Only bytes 2..1069 come from the file; bytes 0 and 1 and every byte from 1070 on must
        // keep the target's own pattern.
        const bool inBody = i >= 2 && i < 1070;
        ASSERT_EQ(target.Image().Byte(i), inBody ? source.Image().Byte(i) : before.Byte(i)) << i;
    }
}

TEST(PresetFile, RefusedFilesReportWhyAndLeaveNothingToLoad)
{
    test::FakeHost host;
    const LUnitControl model(host);
    const Bytes good = PresetFile::Encode(model);
    // Each variant changes one thing in a valid 1086-byte file: the first identification byte, the
    // length by minus or plus one, or the CR LF at offsets 1084 and 1085.
    Bytes wrongIdent = good;
    wrongIdent[0] = '#';
    Bytes oneShort(good.begin(), good.end() - 1);
    Bytes oneLong = good;
    oneLong.push_back(0);
    Bytes otherEnding = good;
    otherEnding[1084] = 'x';
    otherEnding[1085] = 'y';

    struct Case {
        const char* what;
        Bytes file;
        FileError error;
    };
    const std::vector<Case> cases{
        {"1085 bytes", oneShort, FileError::WrongSize},
        {"1087 bytes", oneLong, FileError::WrongSize},
        {"empty", {}, FileError::WrongSize},
        {"wrong identification", wrongIdent, FileError::WrongIdentification},
        {"last two bytes are not examined", otherEnding, FileError::None},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath("case.prs");
        WriteBytes(path, c.file);
        // Reset each round, because a refused file must set its error and an accepted one must set
        // None, with a body returned exactly when the error is None.
        FileError error = FileError::None;
        const auto body = PresetFile::Read(path, &error);
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(body.has_value(), c.error == FileError::None) << c.what;
    }
    FileError error = FileError::None;
    // A path that does not exist reports CannotOpen, not WrongSize.
    EXPECT_FALSE(PresetFile::Read(dir.filePath("missing.prs"), &error));
    EXPECT_EQ(error, FileError::CannotOpen);
}

TEST(PresetFile, SaveNameRuleLooksAtTheFileNameOnly)
{
    // Only the name after the last slash counts. A name ending in .PRS or .prs is kept. Otherwise
    // the first .PRS or .prs inside the name cuts it right after that extension, so x.prsold gives
    // x.prs. Otherwise .prs is appended. Mixed case such as .Prs does not count, and a folder
    // named shows.prs does not stop the append.
    const std::vector<std::pair<QString, QString>> cases{
        {"live.PRS", "live.PRS"},
        {"live.Prs", "live.Prs.prs"},
        {"a.b", "a.b.prs"},
        {"x.prsold", "x.prs"},
        {"live.prs", "live.prs"},
        {"show", "show.prs"},
        {"/home/u/shows.prs/gig", "/home/u/shows.prs/gig.prs"},
        {"/home/u/old.PRS.d/x.PRS.bak", "/home/u/old.PRS.d/x.PRS"},
        // Both spellings in one name: the first of either ends it.
        {"live.PRS.prs", "live.PRS"},
        {"live.prs.PRS", "live.prs"},
        {"set.PRSa.prs", "set.PRS"},
        {"set.Prs.PRS.prs", "set.Prs.PRS"},
    };
    for (const auto& [chosen, expected] : cases) EXPECT_EQ(PresetFile::SavePath(chosen), expected) << chosen.toStdString();
}

TEST(PresetFile, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    test::FakeHost host;
    const LUnitControl model(host);
    QTemporaryDir dir;
    QString error;
    // A missing folder makes Save fail and fill in the error text.
    EXPECT_FALSE(PresetFile::Save(dir.filePath("no/such/folder/x.prs"), model, &error));
    EXPECT_FALSE(error.isEmpty());

    const QString path = dir.filePath("keep.prs");
    WriteBytes(path, Bytes{'o', 'l', 'd'});
    // Removing write permission from the folder is meant to make the save fail. The permission is
    // restored right after the call so that QTemporaryDir can remove the folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool saved = PresetFile::Save(path, model, &error);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // When the save failed, the old bytes must be untouched; when it succeeded, nothing is
    // checked.
    if (!saved) {
        EXPECT_EQ(ReadBytes(path), (Bytes{'o', 'l', 'd'}));  // root may write anyway
    }
}

TEST(PresetFile, LoadingSendsEveryParameterInDeviceOrder)
{
    test::FakeHost sourceHost;
    const LUnitControl factory(sourceHost);
    const Bytes file = PresetFile::Encode(factory);
    const auto body = PresetFile::Decode(file, nullptr);
    ASSERT_TRUE(body);

    test::FakeHost host;
    // While updating, the setters send nothing, so every frame recorded here comes from the load.
    host.updating = true;  // loading sends even while the controls are being filled
    LUnitControl model(host);
    model.LoadAndSendAll(*body);

    // (code, first payload byte) of each command, written out by hand in the load order.
    std::vector<std::pair<int, int>> expected{{0x26, 'D'}};
    // Inputs 0..2: name 0x3D, gate 0x3E, 31 graphic EQ bands 0x48, then high pass, low pass, gain,
    // polarity, delay and link mask.
    for (int i = 0; i < 3; ++i) {
        expected.push_back({0x3D, i});
        expected.push_back({0x3E, i});
        for (int b = 0; b < 31; ++b) expected.push_back({0x48, i});
        for (int code : {0x32, 0x31, 0x34, 0x36, 0x38, 0x3B}) expected.push_back({code, i});
    }
    // Outputs 3..8: name, matrix 0x3A, three mix levels 0x41, then high pass, low pass, compressor
    // 0x30, limiter 0x3F, gain, polarity, delay and link mask.
    for (int o = 3; o < 9; ++o) {
        expected.push_back({0x3D, o});
        expected.push_back({0x3A, o});
        for (int k = 0; k < 3; ++k) expected.push_back({0x41, o});
        for (int code : {0x32, 0x31, 0x30, 0x3F, 0x34, 0x36, 0x38, 0x3B}) expected.push_back({code, o});
    }
    // All nine mutes come next, then the parametric EQ bands: 8 per input and 9 per output.
    for (int ch = 0; ch < 9; ++ch) expected.push_back({0x35, ch});
    for (int ch = 0; ch < 9; ++ch)
        for (int b = 0; b < (ch < 3 ? 8 : 9); ++b) expected.push_back({0x33, ch});
    // 1 + 3 × 39 + 6 × 13 + 9 + 3 × 8 + 6 × 9 = 1 + 117 + 78 + 9 + 24 + 54 = 283.
    ASSERT_EQ(expected.size(), 283u);

    ASSERT_EQ(host.sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& frame = host.sent[i].frame;
        EXPECT_TRUE(host.sent[i].append) << i;
        // Byte 5 of a frame is the command code and byte 6 is the first payload byte, which is the
        // channel except in the name frame.
        EXPECT_EQ(frame[5], expected[i].first) << "command " << i;
        EXPECT_EQ(frame[6], expected[i].second) << "command " << i;
    }
    EXPECT_EQ(host.sent.front().frame,
              test::Frame(1, 0x26, {'D', 'e', 'f', 'a', 'u', 'l', 't', ' ', 'P', 'r', 'e', 's', 'e', 't'}));
    EXPECT_EQ(host.sent.back().frame, test::Frame(1, 0x33, {8, 8, 120, 0, 0x1D, 0x01, 35, 0, 0}));
}

TEST(PresetFile, LoadingSendsStoredValuesWithoutApplyingLinkGroups)
{
    test::FakeHost hostA;
    LUnitControl source(hostA);
    hostA.updating = true;
    source.SetLinkMask(0, 3);
    source.SetLinkMask(1, 0);
    source.SetGain(1, 0x0101);            // stored for InA and InB
    // Offset 148 is InA's gain word (16 + 132). After this write, InA holds 5 while InB keeps
    // 0x0101 from the grouped edit.
    source.Image().SetWord(16 + 132, 5);  // InA differs afterwards
    source.SetPolarity(4, 9);
    source.SetMute(8, 1);
    source.SetPeqBand(8, 3, 1, 1, 1);
    const auto body = PresetFile::Decode(PresetFile::Encode(source), nullptr);
    ASSERT_TRUE(body);

    test::FakeHost host;
    LUnitControl model(host);
    model.LoadAndSendAll(*body);
    // Returns the nth matching frame, counting from 0, or an empty vector. nth counts down only on
    // frames whose code and channel match.
    auto find = [&](std::uint8_t code, std::uint8_t channel, std::size_t nth = 0) -> Bytes {
        for (const auto& s : host.sent)
            if (s.frame[5] == code && s.frame[6] == channel && nth-- == 0) return s.frame;
        return {};
    };
    // Gain is sent per channel from storage, low byte first: InA gets 5 and InB gets 0x0101, so
    // the load does not spread InA's value over its link group.
    EXPECT_EQ(find(0x34, 0), test::Frame(1, 0x34, {0, 5, 0}));
    EXPECT_EQ(find(0x34, 1), test::Frame(1, 0x34, {1, 1, 1}));
    // Polarity was stored as 9 but is sent as 1.
    EXPECT_EQ(find(0x36, 4), test::Frame(1, 0x36, {4, 1}));
    EXPECT_EQ(find(0x35, 8), test::Frame(1, 0x35, {8, 1}));
    // The fourth parametric EQ frame for channel 8 is band 3.
    EXPECT_EQ(find(0x33, 8, 3), test::Frame(1, 0x33, {8, 3, 1, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(find(0x3B, 0), test::Frame(1, 0x3B, {0, 3}));
}
