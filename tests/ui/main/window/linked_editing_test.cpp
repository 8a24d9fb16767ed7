// Gain edits, channel copies and link changes of the main window against the simulator, over
// 127.0.0.1: what the device ends up holding, and the window's model and controls after the
// device was read again.
#include "MainWindowFixture.h"
#include "RefreshFixture.h"

#include "SimHost.h"
#include "link/CommandCodes.h"
#include "link/LinkTestSupport.h"
#include "model/LUnitControl.h"
#include "session/DeviceSession.h"
#include "session/WaitUntil.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmProcess.h"

#include <QTimer>

#include <algorithm>
#include <vector>

namespace kt58::test {
namespace {

namespace I = ImageLayout;

// The device's re-read of everything after a resync request is acknowledged: preset table,
// current preset, the 20 names, the 22 state chunks, end of bulk.
std::vector<std::uint8_t> ReadAgain()
{
    std::vector<std::uint8_t> codes{Code::PresetTable, Code::CurrentPreset};
    codes.insert(codes.end(), 20, Code::ReadName);
    codes.insert(codes.end(), 22, Code::ReadState);
    codes.push_back(Code::EndOfBulk);
    return codes;
}

class LinkedEditingOnline : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Ok());
        MainOptions options = TestMainOptions();
        options.tcpPort = sim.TcpPort();
        window = std::make_unique<TfmMain>(options);
        // InA heads {InA, InB}; Out1 heads {Out1, Out2}, Out3 {Out3, Out4, Out6}.
        DeviceStateImage image = window->Model().Image();
        WriteNonFactoryState(image);
        sim::SimImage simImage;
        simImage.Bytes() = image.Raw();
        sim.Device().SetImage(simImage);
        window->show();
        // The read's last request (end of bulk) may reach the device after the window is done.
        ASSERT_TRUE(WaitUntil([&] { return ReadDone() && sim.Device().CountReceived(Code::EndOfBulk) > 0; }, 20000));
        ASSERT_TRUE(ImagesEqual());
    }

    bool ReadDone()
    {
        return window->Session().IsConnected() && !window->Dialogs().ProgressDialog().isVisible() &&
               !window->Dialogs().ConnectionDialog().isVisible() && levelPoll()->isActive();
    }
    QTimer* levelPoll() { return window->Session().findChild<QTimer*>(QStringLiteral("tmInLevelDet")); }

    // Request codes the device received, level polls left out.
    std::vector<std::uint8_t> Received()
    {
        std::vector<std::uint8_t> codes;
        for (const auto& e : sim.Device().Log())
            if (e.kind == sim::SimLogEntry::Kind::Received && e.frame.size() >= 9 && e.frame[5] != Code::Levels)
                codes.push_back(e.frame[5]);
        return codes;
    }
    std::vector<std::uint8_t> ReceivedSince(std::size_t from)
    {
        const auto all = Received();
        return std::vector<std::uint8_t>(all.begin() + std::ptrdiff_t(std::min(from, all.size())), all.end());
    }

    // Since the received request number before, the device got the requests first (level polls
    // aside), then the whole read, and the window has finished it.
    void ExpectReadAgainAfter(std::size_t before, std::vector<std::uint8_t> first)
    {
        const auto again = ReadAgain();
        first.insert(first.end(), again.begin(), again.end());
        ASSERT_TRUE(WaitUntil([&] { return ReceivedSince(before).size() >= first.size() && ReadDone(); }, 20000));
        const auto codes = ReceivedSince(before);
        EXPECT_EQ(std::vector<std::uint8_t>(codes.begin(), codes.begin() + std::ptrdiff_t(first.size())), first);
    }

    // The device's image and the window's model agree past the header word.
    bool ImagesEqual()
    {
        const auto device = sim.Device().Image().Bytes();
        const auto& model = window->Model().Image().Raw();
        return std::equal(model.begin() + 2, model.end(), device.begin() + 2);
    }
    std::uint16_t DeviceWord(std::size_t offset) { return sim.Device().Image().Word(offset); }

    const pages::PageAreaControls& P() const { return window->Frame().pages; }

    // The simulator's sockets need the application first.
    QApplication* app = WidgetApp();
    Watchdog watchdog{std::chrono::seconds(120)};
    sim::SimHost sim;
    std::unique_ptr<TfmMain> window;
};

// Moving InB's slider to -201 shows -20.5 dB on both of its fields and on InA's, its head; the
// device ends with level 79 on both.
TEST_F(LinkedEditingOnline, AGainEditReachesTheDeviceForTheWholeGroup)
{
    P().channels[1].isGain->setPosition(-201);
    for (int ch : {0, 1}) {
        EXPECT_EQ(P().channels[std::size_t(ch)].cvdGain->text(), QStringLiteral("-20.5dB")) << ch;
        EXPECT_EQ(P().gain.strips[std::size_t(ch)].cvdGainBackup->text(), QStringLiteral("-20.5dB")) << ch;
        EXPECT_EQ(P().gain.strips[std::size_t(ch)].isGainBackup->position(), -201) << ch;
    }
    ASSERT_TRUE(WaitUntil([&] {
        return DeviceWord(I::BlockOf(1) + I::In::Gain) == 79 && DeviceWord(I::BlockOf(0) + I::In::Gain) == 79;
    }));
    EXPECT_EQ(DeviceWord(I::BlockOf(2) + I::In::Gain), 0);  // InC is not linked
    EXPECT_TRUE(ImagesEqual());
}

// An online copy is the device's: 0x2A goes out, its acknowledge starts the whole read again,
// and afterwards the window shows what the device holds (Out1's settings on Out3's group).
TEST_F(LinkedEditingOnline, AnOnlineCopyIsReadBackFromTheDevice)
{
    const auto before = Received().size();
    const auto imageBefore = window->Model().Image().Raw();
    window->PageEditors().links.CopyChannel(3, 5, true);
    EXPECT_EQ(window->Model().Image().Raw(), imageBefore);  // the model waits for the device

    ASSERT_NO_FATAL_FAILURE(ExpectReadAgainAfter(before, {Code::CopyChannel}));

    EXPECT_TRUE(ImagesEqual());
    for (int out : {5, 6, 8}) {
        EXPECT_EQ(window->Model().GetGain(out), 300) << out;
        EXPECT_EQ(P().channels[std::size_t(out)].cvdGain->text(), QStringLiteral("+2.0dB")) << out;
        EXPECT_EQ(P().gain.strips[std::size_t(out)].cvdGainBackup->text(), QStringLiteral("+2.0dB")) << out;
    }
    EXPECT_EQ(window->Model().GetGain(7), 80);  // Out5 is not in Out3's group
    EXPECT_EQ(window->Model().GetLinkMask(5), 0b101100);
}

// The link dialog's Set, online: InC joins InA's group (copy, both masks), then the resync:
// level polling stops, 0x12 is acknowledged with the whole read, and polling runs again.
TEST_F(LinkedEditingOnline, ALinkChangeIsResynchronisedWithTheDevice)
{
    const auto before = Received().size();
    window->PageEditors().links.SetLinkCaption(0, 2);
    window->PageEditors().links.CopyChannel(0, 2, false);
    window->PageEditors().links.SetChannelLink(0, 0b111);
    window->PageEditors().links.SetChannelLink(2, 0);
    window->PageEditors().links.ResyncAfterLink();
    EXPECT_FALSE(levelPoll()->isActive());
    EXPECT_EQ(window->Frame().pageBar.rzbMenu[2]->caption(), QStringLiteral("C=A"));

    ASSERT_NO_FATAL_FAILURE(ExpectReadAgainAfter(before, {Code::CopyChannel, Code::LinkMask, Code::LinkMask, Code::EndOfBulk}));

    EXPECT_TRUE(ImagesEqual());
    EXPECT_EQ(window->Model().GetLinkMask(0), 0b111);
    EXPECT_EQ(window->Model().GetLinkMask(2), 0);
    EXPECT_EQ(window->PageEditors().links.FindLinkGroup(2), 0b111);
    EXPECT_EQ(window->Model().GetDelay(2), 9600);  // InA's delay, copied by the device
    EXPECT_EQ(P().delay.rows[2].cvdDelay->text(), P().delay.rows[0].cvdDelay->text());

    // An edit of InC now reaches all three inputs.
    P().channels[2].isGain->setPosition(-60);
    ASSERT_TRUE(WaitUntil([&] { return DeviceWord(I::BlockOf(0) + I::In::Gain) == 220; }));
    for (int ch : {0, 1, 2}) EXPECT_EQ(P().channels[std::size_t(ch)].cvdGain->text(), QStringLiteral("-6.0dB")) << ch;
}

// Offline the window's model copies onto the destination's group and every control shows it.
TEST_F(MainWindowTest, AnOfflineCopyRefillsTheControls)
{
    DeviceStateImage& image = window->Model().Image();
    image.SetWord(I::BlockOf(0) + I::In::Gain, 79);
    image.SetWord(I::BlockOf(0) + I::In::Delay, 9600);
    image.SetWord(I::BlockOf(1) + I::In::LinkMask, 0b110);  // InB heads {InB, InC}
    image.SetWord(I::BlockOf(2) + I::In::LinkMask, 0);
    window->PageEditors().links.CopyChannel(0, 1, true);
    for (int ch : {1, 2}) {
        EXPECT_EQ(P().channels[std::size_t(ch)].cvdGain->text(), QStringLiteral("-20.5dB")) << ch;
        EXPECT_EQ(P().gain.strips[std::size_t(ch)].isGainBackup->position(), -201) << ch;
        EXPECT_EQ(P().delay.rows[std::size_t(ch)].cvdDelay->text(), QStringLiteral("100.000ms")) << ch;
    }
    EXPECT_EQ(window->Model().GetLinkMask(1), 0b110);
    EXPECT_FALSE(window->IsUpdating());
}

}  // namespace
}  // namespace kt58::test
