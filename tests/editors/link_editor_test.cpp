// Link groups, the mirrors, link-mask changes, channel copy, resync and page-button captions.
#include "LevelsFixture.h"

#include "common/Channels.h"
#include "link/CommandCodes.h"
#include "model/DeviceStateImage.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kt58::test {
namespace {

using Masks = std::array<std::uint16_t, 9>;

// Every way of splitting n channels into groups: block[i] is the group of channel i, groups
// numbered in order of their first channel (so the lowest channel of a group is its head).
std::vector<std::vector<int>> Partitions(int n)
{
    std::vector<std::vector<int>> all;
    std::vector<int> block(std::size_t(n), 0);
    std::function<void(int, int)> grow = [&](int i, int groups) {
        if (i == n) {
            all.push_back(block);
            return;
        }
        for (int g = 0; g <= groups; ++g) {
            block[std::size_t(i)] = g;
            grow(i + 1, std::max(groups, g + 1));
        }
    };
    grow(0, 0);
    return all;
}

// The masks the link dialog writes for a partition of one side: each head's mask holds its
// group, every member's mask is 0.
void WriteSide(Masks& masks, int base, const std::vector<int>& block)
{
    const int n = int(block.size());
    for (int i = 0; i < n; ++i) {
        std::uint16_t group = 0;
        for (int j = 0; j < n; ++j)
            if (block[std::size_t(j)] == block[std::size_t(i)]) group |= std::uint16_t(1u << j);
        const bool head = (group & ((1u << i) - 1)) == 0;
        masks[std::size_t(base + i)] = head ? group : 0;
    }
}

std::uint16_t BlockMask(const std::vector<int>& block, int i)
{
    std::uint16_t mask = 0;
    for (std::size_t j = 0; j < block.size(); ++j)
        if (block[j] == block[std::size_t(i)]) mask |= std::uint16_t(1u << j);
    return mask;
}

class LinkEditorTest : public LevelsTest {
protected:
    LinkEditor& links() { return editors.links; }
};

// On every state the link dialog can leave (every partition of the inputs with every partition
// of the outputs), each channel's group is its block: it holds the channel, it is the same for
// every channel in it, the groups of a side cover it without overlapping, and a channel heads a
// group exactly when it is the group's lowest channel.
TEST_F(LinkEditorTest, GroupsOnEveryStateTheLinkDialogCanMakeAreItsPartition)
{
    const auto inputs = Partitions(InputCount);
    const auto outputs = Partitions(OutputCount);
    ASSERT_EQ(inputs.size(), 5u);
    ASSERT_EQ(outputs.size(), 203u);
    for (const auto& in : inputs) {
        for (const auto& out : outputs) {
            Masks masks{};
            WriteSide(masks, 0, in);
            WriteSide(masks, InputCount, out);
            SetLinkMasks(masks);
            for (int c = 0; c < ChannelCount; ++c) {
                const auto& block = IsInput(c) ? in : out;
                const int i = SideIndex(c);
                const std::uint16_t group = links().FindLinkGroup(c);
                ASSERT_EQ(group, BlockMask(block, i)) << "channel " << c;
                ASSERT_TRUE(group & (1u << i)) << "channel " << c;
                const bool head = (BlockMask(block, i) & ((1u << i) - 1)) == 0;
                ASSERT_EQ(bool(links().GetLinkMask(c) & (1u << i)), head) << "channel " << c;
            }
            for (int base : {0, InputCount}) {
                const int n = base == 0 ? InputCount : OutputCount;
                std::uint16_t covered = 0;
                for (int i = 0; i < n; ++i) {
                    const std::uint16_t g = links().FindLinkGroup(base + i);
                    for (int j = 0; j < n; ++j) {
                        const std::uint16_t h = links().FindLinkGroup(base + j);
                        ASSERT_TRUE(g == h || (g & h) == 0) << "channels " << base + i << ", " << base + j;
                    }
                    covered |= g;
                }
                ASSERT_EQ(covered, (1u << n) - 1);
            }
        }
    }
    EXPECT_TRUE(host.sent.empty());
}

// Whatever the masks hold (the link dialog's states, every mask of three input bits, masks from a
// foreign preset with bits past the side or channels that nobody lists), a gain edit changes the
// model's value on exactly the channels whose controls the mirror writes, the edited one among
// them, and one command goes out for the edited channel.
TEST_F(LinkEditorTest, AnEditIsShownOnExactlyTheChannelsTheModelStoresItFor)
{
    std::vector<Masks> states;
    for (const auto& in : Partitions(InputCount)) {
        Masks m{1, 2, 4, 1, 2, 4, 8, 16, 32};
        WriteSide(m, 0, in);
        states.push_back(m);
    }
    for (const auto& out : Partitions(OutputCount)) {
        Masks m{1, 2, 4, 1, 2, 4, 8, 16, 32};
        WriteSide(m, InputCount, out);
        states.push_back(m);
    }
    for (std::uint16_t a = 0; a < 8; ++a)
        for (std::uint16_t b = 0; b < 8; ++b)
            for (std::uint16_t c = 0; c < 8; ++c) states.push_back({a, b, c, 0x3F, 0, 0, 0, 0, 0});
    states.push_back({0xFFF8, 0x00F0, 0x8000, 0xFFC0, 0xFFFF, 0, 0x0100, 0x0022, 0x0001});
    states.push_back({0, 0, 0, 0, 0, 0, 0, 0, 0});
    states.push_back({0x0006, 0x0004, 0x0001, 0x0030, 0x0008, 0x0002, 0x0001, 0x0004, 0x0010});

    const int p = -100;
    for (const Masks& masks : states) {
        SetLinkMasks(masks);
        for (int edited = 0; edited < ChannelCount; ++edited) {
            // Every channel at 0 dB, model and controls alike.
            host.updating = true;
            for (int ch = 0; ch < ChannelCount; ++ch) {
                host.model.Image().SetWord(ImageLayout::BlockOf(ch) + (IsInput(ch) ? ImageLayout::In::Gain : ImageLayout::Out::Gain), 280);
                P().channels[std::size_t(ch)].isGain->setPosition(0);
                P().gain.strips[std::size_t(ch)].isGainBackup->setPosition(0);
            }
            host.updating = false;
            host.sent.clear();

            P().channels[std::size_t(edited)].isGain->setPosition(p);

            std::vector<int> stored, shown;
            for (int ch = 0; ch < ChannelCount; ++ch) {
                if (host.model.GetGain(ch) == p + 280) stored.push_back(ch);
                if (P().channels[std::size_t(ch)].isGain->position() == p &&
                    P().gain.strips[std::size_t(ch)].isGainBackup->position() == p)
                    shown.push_back(ch);
            }
            ASSERT_EQ(shown, stored) << "edited " << edited << ", InA mask " << masks[0] << ", Out1 mask " << masks[3];
            ASSERT_NE(std::find(stored.begin(), stored.end(), edited), stored.end()) << "edited " << edited;
            // The twin's handler and the moved slider's each store and send once.
            ASSERT_EQ(host.sent.size(), 2u);
            for (const auto& s : host.sent) ASSERT_EQ(s.payload[0], edited);
        }
    }
}

// Which controls of which channels each mirror writes, with InA heading {InA, InB}, Out1 heading
// {Out1, Out2} and Out3 heading {Out3, Out4, Out6}. Gain, delay and the dynamics mirrors hold
// the updating flag raised while they write and lower it after; mute and polarity leave it alone;
// no mirror stores or sends anything.
TEST_F(LinkEditorTest, MirrorTable)
{
    SetLinkMasks({0b011, 0, 0b100, 0b000011, 0, 0b101100, 0, 0b010000, 0});
    using Comp = LinkEditor::CompParameter;
    using Gate = LinkEditor::GateParameter;
    using Limit = LinkEditor::LimitParameter;
    struct Row {
        const char* what;
        std::function<void()> mirror;
        bool raisesFlag;
        QStringList changed;
    };
    const auto names = [](std::initializer_list<const char*> stems, std::initializer_list<const char*> channels) {
        QStringList list;
        for (const char* stem : stems)
            for (const char* ch : channels) list << QString::fromLatin1(stem) + QString::fromLatin1(ch);
        list.sort();
        return list;
    };
    const QStringList delayOut = names({"imDelay", "lbDelayLine", "lbFftDelayTime", "cvdDelay", "isDelay"}, {"Out3", "Out4", "Out6"});
    const std::vector<Row> rows{
        {"gain of InB", [&] { links().MirrorGain(1, -201); }, true,
         names({"isGain", "isGainBackup", "cvdGain", "cvdGainBackup"}, {"InA", "InB"})},
        {"gain of InC", [&] { links().MirrorGain(2, 120); }, true, names({"isGain", "isGainBackup", "cvdGain", "cvdGainBackup"}, {"InC"})},
        {"delay of Out4", [&] { links().MirrorDelay(6, 9600, 100); }, true, delayOut},
        {"comp threshold of Out2", [&] { links().MirrorComp(4, Comp::Threshold, -20); }, true,
         names({"isCompThreshold", "cvdCompThreshold"}, {"Out1", "Out2"})},
        {"comp attack of Out1", [&] { links().MirrorComp(3, Comp::Attack, 9); }, true,
         names({"isCompAttack", "cvdCompAttack"}, {"Out1", "Out2"})},
        {"comp release of Out6", [&] { links().MirrorComp(8, Comp::Release, 9); }, true,
         names({"isCompRelease", "cvdCompRelease"}, {"Out3", "Out4", "Out6"})},
        {"comp ratio of Out2", [&] { links().MirrorComp(4, Comp::Ratio, 15); }, true, names({"udCompRatio", "cvdCompRatio"}, {"Out1"})},
        {"comp knee of Out3", [&] { links().MirrorComp(5, Comp::Knee, 6); }, true,
         names({"udCompKnee", "cvdCompKnee"}, {"Out4", "Out6"})},
        {"comp parameter 5", [&] { links().MirrorComp(5, Comp(5), 6); }, true, {}},
        {"gate threshold of InA", [&] { links().MirrorGate(0, Gate::Threshold, -40); }, true,
         names({"isGateThreshold", "cvdGateThreshold"}, {"InA", "InB"})},
        {"gate attack of InB", [&] { links().MirrorGate(1, Gate::Attack, 5); }, true, names({"isGateAttack", "cvdGateAttack"}, {"InA", "InB"})},
        {"gate release of InC", [&] { links().MirrorGate(2, Gate::Release, 5); }, true, names({"isGateRelease", "cvdGateRelease"}, {"InC"})},
        {"gate hold of InB", [&] { links().MirrorGate(1, Gate::Hold, 5); }, true, names({"isGateHold", "cvdGateHold"}, {"InA", "InB"})},
        {"limit threshold of Out5", [&] { links().MirrorLimit(7, Limit::Threshold, -40); }, true,
         names({"isLimitThreshold", "cvdLimitThreshold"}, {"Out5"})},
        {"limit attack of Out4", [&] { links().MirrorLimit(6, Limit::Attack, 9); }, true,
         names({"isLimitAttack", "cvdLimitAttack"}, {"Out3", "Out4", "Out6"})},
        {"limit release of Out1", [&] { links().MirrorLimit(3, Limit::Release, 9); }, true,
         names({"isLimitRelease", "cvdLimitRelease"}, {"Out1", "Out2"})},
        {"limit knee of Out6", [&] { links().MirrorLimit(8, Limit::Knee, 6); }, true, names({"udLimitKnee", "cvdLimitKnee"}, {"Out3", "Out4"})},
        {"polarity of InB", [&] { links().MirrorPolarity(1, true); }, false, names({"rzbPhase", "rzbPhaseBackup"}, {"InA", "InB"})},
        {"mute of Out6", [&] { links().MirrorMute(8, true); }, false, names({"rzbMute", "rzbMuteBackup"}, {"Out3", "Out4", "Out6"})},
    };

    // The flag as each written control sees it.
    std::vector<bool> flagSeen;
    QObject watch;
    const auto see = [&] { flagSeen.push_back(host.updating); };
    for (QWidget* w : pageHost.area().findChildren<QWidget*>()) {
        if (auto* bar = qobject_cast<TrackBar*>(w)) QObject::connect(bar, &TrackBar::changed, &watch, see);
        if (auto* upDown = qobject_cast<UpDown*>(w)) QObject::connect(upDown, &UpDown::changing, &watch, see);
        if (auto* button = qobject_cast<BitmapButton*>(w)) QObject::connect(button, &BitmapButton::downChanged, &watch, see);
    }
    const auto gainBefore = host.model.GetGain(0);
    const auto imageBefore = host.model.Image().Raw();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        flagSeen.clear();
        const auto before = Snapshot();
        row.mirror();
        EXPECT_EQ(Changed(before, Snapshot()), row.changed);
        EXPECT_FALSE(host.updating);
        if (!row.changed.isEmpty()) {
            ASSERT_FALSE(flagSeen.empty());
            for (bool seen : flagSeen) EXPECT_EQ(seen, row.raisesFlag);
        }
    }
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.model.Image().Raw(), imageBefore);
    EXPECT_EQ(host.model.GetGain(0), gainBefore);
}

// What the mirrors write: the texts of the values and the knob's line.
TEST_F(LinkEditorTest, MirrorsWriteTheValuesTexts)
{
    SetLinkMasks({0b011, 0, 0b100, 0b000011, 0, 0b101100, 0, 0b010000, 0});
    using Comp = LinkEditor::CompParameter;
    links().MirrorGain(1, -201);
    EXPECT_EQ(P().channels[0].cvdGain->text(), QStringLiteral("-20.5dB"));
    EXPECT_EQ(P().gain.strips[0].isGainBackup->position(), -201);

    host.model.Image().SetWord(ImageLayout::DelayUnit, 1);  // metres
    links().MirrorDelay(8, 9600, 100);
    const pages::DelayRowControls& out3 = P().delay.rows[5];
    EXPECT_EQ(out3.cvdDelay->text(), QStringLiteral("34.350m"));
    EXPECT_EQ(out3.lbFftDelayTime->text(), QStringLiteral("34.350m"));
    EXPECT_EQ(out3.lbDelayLine->text(), QString(10, QLatin1Char('-')));  // (100 - 40) div 6
    EXPECT_EQ(out3.imDelay->x(), 100);
    EXPECT_EQ(out3.lbFftDelayTime->pos(), QPoint(100 + out3.imDelay->width(), out3.imDelay->y() + out3.imDelay->height() / 4));
    EXPECT_EQ(out3.isDelay->position(), 9600);

    links().MirrorComp(3, Comp::Ratio, 15);
    EXPECT_EQ(P().comp.channels[4].ratio.edit->text(), QStringLiteral("Limit"));
    links().MirrorComp(3, Comp::Ratio, 0);
    EXPECT_EQ(P().comp.channels[4].ratio.edit->text(), QStringLiteral("1:1.0"));
    links().MirrorComp(5, Comp::Threshold, -180);
    EXPECT_EQ(P().comp.channels[8].threshold.edit->text(), QStringLiteral("-90.0dB"));
    links().MirrorLimit(5, LinkEditor::LimitParameter::Attack, 0);
    EXPECT_EQ(P().limit.channels[6].attack.edit->text(), QStringLiteral("  1ms"));
    links().MirrorGate(0, LinkEditor::GateParameter::Hold, 0);
    EXPECT_EQ(P().gate.channels[1].hold.edit->text(), QStringLiteral("1ms"));

    links().MirrorPolarity(4, true);
    EXPECT_EQ(P().gain.strips[3].rzbPhaseBackup->caption(), QStringLiteral("SID_PHASE_ON"));
    links().MirrorPolarity(4, false);
    EXPECT_EQ(P().channels[3].rzbPhase->caption(), QStringLiteral("SID_PHASE_OFF"));
}

// A link mask goes to the device appended behind whatever is queued, unless the window is
// filling its controls.
TEST_F(LinkEditorTest, ALinkMaskIsStoredAndSentAppended)
{
    links().SetChannelLink(5, 0b101100);
    EXPECT_EQ(links().GetLinkMask(5), 0b101100);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].code, Code::LinkMask);
    EXPECT_TRUE(host.sent[0].append);
    EXPECT_EQ(host.sent[0].payload, (BSTM{5, 0b101100}));

    host.updating = true;
    links().SetChannelLink(0, 0b011);
    EXPECT_EQ(links().GetLinkMask(0), 0b011);
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(LinkEditorTest, PageButtonsNameTheirHead)
{
    struct Case {
        int head, member;
        int page;
        const char* caption;
    };
    const Case cases[]{{3, 5, 5, "3=1"}, {1, 1, 1, "InB"}, {0, 2, 2, "C=A"}, {8, 8, 8, "Out6"}, {3, 8, 8, "6=1"}};
    for (const Case& c : cases) {
        links().SetLinkCaption(c.head, c.member);
        EXPECT_EQ(pageBar.controls.rzbMenu[std::size_t(c.page)]->caption(), QString::fromLatin1(c.caption));
    }
    EXPECT_EQ(P().geq.inputs[1].rzbGeqSel->caption(), QStringLiteral("InB"));
    EXPECT_EQ(P().geq.inputs[2].rzbGeqSel->caption(), QStringLiteral("C=A"));
    // Channels of two sides never share a group.
    links().SetLinkCaption(0, 3);
    EXPECT_EQ(pageBar.controls.rzbMenu[3]->caption(), QStringLiteral("Out1"));
}

// Offline the model copies onto the destination's whole group and, when asked, every control is
// refilled; a copy onto the source itself does nothing.
TEST_F(LinkEditorTest, AnOfflineCopyGoesToTheDestinationsGroup)
{
    SetLinkMasks({0b001, 0b110, 0, 1, 2, 4, 8, 16, 32});
    host.updating = true;
    host.model.SetGain(0, 79);
    host.model.SetDelay(0, 1234);
    host.updating = false;
    const auto image = host.model.Image().Raw();

    links().CopyChannel(0, 0, true);
    EXPECT_EQ(host.model.Image().Raw(), image);
    EXPECT_EQ(host.refreshes, 0);

    links().CopyChannel(0, 1, true);
    for (int ch : {1, 2}) {
        EXPECT_EQ(host.model.GetGain(ch), 79) << ch;
        EXPECT_EQ(host.model.GetDelay(ch), 1234) << ch;
    }
    // Links and names stay the destination's own.
    EXPECT_EQ(host.model.GetLinkMask(1), 0b110);
    EXPECT_EQ(host.model.GetLinkMask(2), 0);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(host.sent.empty());

    links().CopyChannel(0, 3, true);  // another side: nothing
    EXPECT_EQ(host.refreshes, 1);
}

// Online the device copies: one appended 0x2A frame, the model left alone, and with the refresh
// flag the next acknowledge re-reads the whole device.
TEST_F(LinkEditorTest, AnOnlineCopyIsTheDevicesJob)
{
    host.online = true;
    const auto image = host.model.Image().Raw();
    links().CopyChannel(3, 5, true);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].code, Code::CopyChannel);
    EXPECT_TRUE(host.sent[0].append);
    EXPECT_EQ(host.sent[0].payload, (BSTM{3, 5}));
    EXPECT_EQ(host.resyncsExpected, 1);
    EXPECT_EQ(host.model.Image().Raw(), image);

    links().CopyChannel(4, 7, false);  // the link dialog's copies: its resync follows
    ASSERT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.sent[1].payload, (BSTM{4, 7}));
    EXPECT_EQ(host.resyncsExpected, 1);

    links().CopyChannel(2, 2, true);
    EXPECT_EQ(host.sent.size(), 2u);
    EXPECT_EQ(host.resyncsExpected, 1);
}

TEST_F(LinkEditorTest, ResyncReadsTheDeviceAgainOnlineAndRefreshesOffline)
{
    links().ResyncAfterLink();
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_TRUE(host.sent.empty());

    host.online = true;
    pageBar.bar->show();
    links().ResyncAfterLink();
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(host.levelPollStops, 1);
    EXPECT_EQ(host.resyncsExpected, 1);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].code, Code::EndOfBulk);
    EXPECT_TRUE(host.sent[0].append);
    EXPECT_TRUE(host.sent[0].payload.empty());
    EXPECT_EQ(pageBar.bar->focusWidget(), pageBar.controls.rzbMenuLink);
}

}  // namespace
}  // namespace kt58::test
