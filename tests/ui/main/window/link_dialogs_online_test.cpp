// The link selection and channel copy dialogs of a window connected to the simulator over
// 127.0.0.1: the frames the device gets, in order, what it ends up holding, and the captions
// of linked channels after a connect.
#include "OnlineWindowFixture.h"

#include "common/Channels.h"
#include "link/CommandCodes.h"
#include "link/LCmd.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "ui/dialogs/TfmCopy.h"
#include "ui/dialogs/TfmLinkSel.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace kt58::test {
namespace {

namespace I = ImageLayout;

constexpr int InA = 0, InB = 1, InC = 2;

struct Request {
    std::uint8_t code;
    std::vector<std::uint8_t> payload;
    bool operator==(const Request&) const = default;
    friend void PrintTo(const Request& r, std::ostream* os)
    {
        *os << "0x" << std::hex << int(r.code) << std::dec << " {";
        for (std::uint8_t b : r.payload) *os << ' ' << int(b);
        *os << " }";
    }
};

class LinkDialogsOnline : public OnlineWindowTest {
protected:
    void PrepareDevice(sim::SimDevice& device) override
    {
        // InA's gain -20.5 dB, InC's 0 dB: a copy of InA onto InC shows.
        sim::SimImage image = device.Image();
        image.SetWord(I::BlockOf(InA) + I::In::Gain, 79);
        device.SetImage(image);
    }

    // The requests the device got (level polls left out), from the given one on.
    std::vector<Request> ReceivedSince(std::size_t from)
    {
        std::vector<Request> requests;
        for (const auto& e : sim.Device().Log()) {
            if (e.kind != sim::SimLogEntry::Kind::Received || e.frame.size() < 9) continue;
            const std::uint8_t code = e.frame[LCmd::CodeOffset];
            if (code == Code::Levels) continue;
            // The length counts the code and the payload.
            const std::size_t length = e.frame[LCmd::LengthOffset] - 1u;
            const auto begin = e.frame.begin() + std::ptrdiff_t(LCmd::PayloadOffset);
            requests.push_back({code, std::vector<std::uint8_t>(begin, begin + std::ptrdiff_t(length))});
        }
        requests.erase(requests.begin(), requests.begin() + std::ptrdiff_t(std::min(from, requests.size())));
        return requests;
    }

    // Waits until the device got the requests (level polls aside) and, after the acknowledge,
    // the window has read the whole state again and the model holds what the device does.
    void ExpectThenReadAgain(std::size_t before, const std::vector<Request>& first)
    {
        ASSERT_TRUE(WaitUntil(
            [&] {
                const auto got = ReceivedSince(before);
                const auto reads = std::count_if(got.begin(), got.end(), [](const Request& r) { return r.code == Code::ReadState; });
                return reads >= 22 && ReadDone(*window, sim) && DeviceHoldsTheModel(*window, sim);
            },
            20000));
        const auto got = ReceivedSince(before);
        ASSERT_GE(got.size(), first.size());
        EXPECT_EQ(std::vector<Request>(got.begin(), got.begin() + std::ptrdiff_t(first.size())), first);
    }

    std::size_t Now() { return ReceivedSince(0).size(); }
    BitmapButton& PageButton(int channel) { return *window->Frame().pageBar.rzbMenu[std::size_t(channel)]; }
};

// The user lets InC follow InB, then InB follow InA (InC returns to itself), then InC follow
// InA, and presses Set: the copy, both changed masks and the resync reach the device in that
// order; after the read the device and the window agree and InC edits reach InA's group.
TEST_F(LinkDialogsOnline, TheLinkDialogsSetReachesTheDeviceInOrder)
{
    TfmLinkSel& dialog = window->Dialogs().LinkSelectionDialog();
    dialog.show();
    dialog.Button(InC, InB)->userClick();
    dialog.Button(InB, InA)->userClick();
    ASSERT_TRUE(dialog.Button(InC, InC)->isDown());
    dialog.Button(InC, InA)->userClick();
    const auto before = Now();
    dialog.findChild<BitmapButton*>(QStringLiteral("bnSet"))->userClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(window->Model().GetLinkMask(InA), 0b111);  // the masks change at once

    ASSERT_NO_FATAL_FAILURE(ExpectThenReadAgain(before, {{Code::CopyChannel, {InA, InB}},
                                                         {Code::CopyChannel, {InA, InC}},
                                                         {Code::LinkMask, {InA, 0b111}},
                                                         {Code::LinkMask, {InB, 0}},
                                                         {Code::LinkMask, {InC, 0}},
                                                         {Code::EndOfBulk, {}}}));
    for (int ch : {InA, InB, InC}) EXPECT_EQ(window->Model().GetGain(ch), 79) << ch;
    EXPECT_EQ(PageButton(InB).caption(), QStringLiteral("B=A"));
    EXPECT_EQ(PageButton(InC).caption(), QStringLiteral("C=A"));
    EXPECT_TRUE(PageButton(pages::PageGain).isDown());
    EXPECT_TRUE(window->Frame().pages.geq.inputs[0].rzbGeqSel->isDown());
    // The dialog shows what the device holds.
    EXPECT_TRUE(dialog.Button(InB, InA)->isDown());
    EXPECT_TRUE(dialog.Button(InC, InA)->isDown());

    P().channels[InC].isGain->setPosition(-60);
    ASSERT_TRUE(WaitUntil([&] { return sim.Device().Image().Word(I::BlockOf(InA) + I::In::Gain) == 220; }));
}

// InA onto InC from the copy dialog: 0x2A, the acknowledge starts the read, and afterwards
// InC holds and shows InA's settings; InB keeps its own.
TEST_F(LinkDialogsOnline, TheCopyDialogCopiesInAOntoInC)
{
    TfmCopy& dialog = window->Dialogs().ChannelCopyDialog();
    dialog.show();
    dialog.InDestination().setCurrentIndex(2);
    const std::uint16_t gainB = window->Model().GetGain(InB);
    const auto before = Now();
    dialog.findChild<BitmapButton*>(QStringLiteral("bnInChCopy"))->userClick();
    ASSERT_NO_FATAL_FAILURE(ExpectThenReadAgain(before, {{Code::CopyChannel, {InA, InC}}}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(window->Model().GetGain(InC), 79);
    EXPECT_EQ(P().channels[InC].cvdGain->text(), QStringLiteral("-20.5dB"));
    EXPECT_EQ(window->Model().GetGain(InB), gainB);
    dialog.hide();
}

// The device's channels are linked: InA heads InB and InC, Out1 Out3 and Out5, Out2 Out4 and
// Out6. After the connect's read the members' page buttons and the graphic-EQ selectors name
// their heads, and the link dialog shows the groups.
class LinkedDeviceOnline : public LinkDialogsOnline {
protected:
    void PrepareDevice(sim::SimDevice& device) override
    {
        sim::SimImage image = device.Image();
        const std::uint16_t masks[] = {0b111, 0, 0, 0b010101, 0b101010, 0, 0, 0, 0};
        for (int ch = 0; ch < ChannelCount; ++ch)
            image.SetWord(I::BlockOf(ch) + (IsInput(ch) ? I::In::LinkMask : I::Out::LinkMask), masks[ch]);
        device.SetImage(image);
    }
};

TEST_F(LinkedDeviceOnline, MembersNameTheirHeads)
{
    const QString captions[] = {QStringLiteral("InA"), QStringLiteral("B=A"),  QStringLiteral("C=A"),
                                QStringLiteral("Out1"), QStringLiteral("Out2"), QStringLiteral("3=1"),
                                QStringLiteral("4=2"), QStringLiteral("5=1"),  QStringLiteral("6=2")};
    for (int ch = 0; ch < ChannelCount; ++ch) EXPECT_EQ(PageButton(ch).caption(), captions[ch]) << ch;
    for (int in : {InA, InB, InC})
        EXPECT_EQ(P().geq.inputs[std::size_t(in)].rzbGeqSel->caption(), captions[in]) << in;
    const TfmLinkSel& dialog = window->Dialogs().LinkSelectionDialog();
    const int heads[] = {0, 0, 0, 3, 4, 3, 4, 3, 4};
    for (int ch = 0; ch < ChannelCount; ++ch) EXPECT_TRUE(dialog.Button(ch, heads[ch])->isDown()) << ch;
    // A member offers no overlay of its own on its head's pages.
    EXPECT_TRUE(P().channels[InA].vrbShow[InB]->isHidden());
    EXPECT_TRUE(P().gain.vrbShow[5]->isHidden());
    EXPECT_FALSE(P().gain.vrbShow[3]->isHidden());
}

// Offline the model changes at once: InB takes InA's settings and follows it, the controls are
// refilled (the refresh running the dialog's own steps inside Set), and InB's overlay leaves
// InA's page. Exit afterwards leaves the applied choice alone.
TEST_F(MainWindowTest, TheLinkDialogOfflineCopiesAndLinksInTheModel)
{
    window->Model().Image().SetWord(I::BlockOf(InA) + I::In::Gain, 79);
    window->RefreshFromModel();
    TfmLinkSel& dialog = window->Dialogs().LinkSelectionDialog();
    dialog.show();
    dialog.Button(InB, InA)->userClick();
    dialog.findChild<BitmapButton*>(QStringLiteral("bnSet"))->userClick();

    EXPECT_EQ(window->Model().GetLinkMask(InA), 0b011);
    EXPECT_EQ(window->Model().GetLinkMask(InB), 0);
    EXPECT_EQ(window->Model().GetGain(InB), 79);
    EXPECT_EQ(P().channels[InB].cvdGain->text(), QStringLiteral("-20.5dB"));
    EXPECT_EQ(F().pageBar.rzbMenu[InB]->caption(), QStringLiteral("B=A"));
    EXPECT_EQ(P().geq.inputs[InB].rzbGeqSel->caption(), QStringLiteral("B=A"));
    EXPECT_TRUE(P().channels[InA].vrbShow[InB]->isHidden());
    EXPECT_FALSE(window->IsUpdating());

    dialog.show();
    dialog.findChild<BitmapButton*>(QStringLiteral("bnExit"))->userClick();
    EXPECT_TRUE(dialog.Button(InB, InA)->isDown());
    EXPECT_EQ(window->Model().GetLinkMask(InA), 0b011);
}

}  // namespace
}  // namespace kt58::test
