// The link selection and channel copy dialogs against a window stand-in that keeps the link
// masks and logs every call the dialogs make on it, in order.
#include "ui/dialogs/LinkSelectionHost.h"
#include "ui/dialogs/TfmCopy.h"
#include "ui/dialogs/TfmLinkSel.h"

#include "DialogFixture.h"
#include "DialogHosts.h"
#include "common/Channels.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"

#include <QRegularExpression>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kt58::test {
namespace {

constexpr int InA = 0, InB = 1, InC = 2, Out1 = 3, Out3 = 5, Out4 = 6, Out6 = 8;

class LinkSelTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        dialog = std::make_unique<TfmLinkSel>(host, Translate(), parent.get());
    }

    // The user presses row's button in head's column.
    void Choose(int row, int head) { dialog->Button(row, head)->userClick(); }
    // The head each row's pressed button names.
    std::array<int, ChannelCount> Heads() const
    {
        std::array<int, ChannelCount> heads{};
        for (int row = 0; row < ChannelCount; ++row) {
            heads[std::size_t(row)] = -1;
            for (int head = SideBase(row); head <= row; ++head)
                if (dialog->Button(row, head)->isDown()) heads[std::size_t(row)] = head;
        }
        return heads;
    }
    static std::array<int, ChannelCount> Own() { return {0, 1, 2, 3, 4, 5, 6, 7, 8}; }

    LogHost host;
    std::unique_ptr<TfmLinkSel> dialog;
};

TEST_F(LinkSelTest, RowsHoldOneButtonPerHeadOfTheirSide)
{
    const std::pair<const char*, QString> named[] = {{"rzbALinkInA", "InA"},   {"rzbCLinkInB", "InC"},
                                                     {"rzb1LinkOut1", "Out1"}, {"rzb6LinkOut4", "Out6"},
                                                     {"rzb6LinkOut6", "Out6"}};
    for (const auto& [name, caption] : named) {
        auto* button = dialog->findChild<BitmapButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->caption(), caption) << name;
    }
    EXPECT_EQ(dialog->findChildren<BitmapButton*>(QRegularExpression(QStringLiteral("^rzb.LinkIn"))).size(), 6);
    EXPECT_EQ(dialog->findChildren<BitmapButton*>(QRegularExpression(QStringLiteral("^rzb.LinkOut"))).size(), 21);
    EXPECT_EQ(dialog->Button(InB, InC), nullptr);
    EXPECT_EQ(dialog->Button(Out1, InA), nullptr);
    EXPECT_EQ(Heads(), Own());
    // A row's own button, pressed again, stays down: a row always has one choice.
    Choose(InB, InB);
    EXPECT_TRUE(dialog->Button(InB, InB)->isDown());
}

// The user's presses, then Set: the masks the window ends with.
TEST_F(LinkSelTest, ChoicesBecomeMasks)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> presses;  // (row, head)
        LinkMasks masks;
    };
    const Case cases[] = {
        {"InB follows InA", {{InB, InA}}, {0b011, 0, 0b100, 0b1, 0b10, 0b100, 0b1000, 0b10000, 0b100000}},
        // InB leaving for InA takes it out of the heads InC may follow: InC heads itself again.
        {"InC follows InB, then InB follows InA",
         {{InC, InB}, {InB, InA}},
         {0b011, 0, 0b100, 0b1, 0b10, 0b100, 0b1000, 0b10000, 0b100000}},
        {"Out4 and Out6 follow Out3",
         {{Out4, Out3}, {Out6, Out3}},
         {0b1, 0b10, 0b100, 0b1, 0b10, 0b101100, 0, 0b10000, 0}},
        {"all inputs and outputs follow the first",
         {{InB, InA}, {InC, InA}, {4, Out1}, {Out3, Out1}, {Out4, Out1}, {7, Out1}, {Out6, Out1}},
         {0b111, 0, 0, 0b111111, 0, 0, 0, 0, 0}},
        {"a choice taken back", {{InC, InA}, {InC, InC}}, FactoryLinkMasks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.masks = FactoryLinkMasks;
        // The window's refresh: every row back to the model's choice.
        for (int ch = 0; ch < ChannelCount; ++ch) dialog->SetColumn(ch, FactoryLinkMasks[std::size_t(ch)]);
        for (const auto& [row, head] : c.presses) Choose(row, head);
        dialog->bnSetClick();
        EXPECT_EQ(host.masks, c.masks);
    }
}

TEST_F(LinkSelTest, AFollowingRowCannotBeChosenAsHead)
{
    Choose(InC, InB);
    Choose(InB, InA);
    EXPECT_FALSE(dialog->Button(InC, InB)->isEnabled());
    EXPECT_TRUE(dialog->Button(InC, InC)->isDown());
    EXPECT_TRUE(dialog->Changed());
    // Heading itself again, InB can be chosen again.
    Choose(InB, InB);
    EXPECT_TRUE(dialog->Button(InC, InB)->isEnabled());
    EXPECT_TRUE(dialog->Button(InC, InC)->isDown());
}

// Copies before the head's mask changes, then the masks, then the resync and the pages; with
// no change only the graphic-EQ selector is set.
TEST_F(LinkSelTest, SetCopiesThenLinksThenResyncs)
{
    Choose(InB, InA);
    dialog->bnSetClick();
    const std::vector<std::string> expected{
        "caption 0 1", "copy 0 1 0", "link 0 3", "link 1 0", "resync",
        "overlays 0 1", "caption 0 0", "overlays 1 0", "overlays 2 1", "caption 2 2",
        "overlays 3 1", "caption 3 3", "overlays 4 1", "caption 4 4", "overlays 5 1", "caption 5 5",
        "overlays 6 1", "caption 6 6", "overlays 7 1", "caption 7 7", "overlays 8 1", "caption 8 8",
        "gain page", "geq InA"};
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    host.log.clear();
    dialog->bnSetClick();
    EXPECT_EQ(host.log, std::vector<std::string>{"geq InA"});
}

// Exit after a change brings every row back to the model's masks; nothing reaches the window.
TEST_F(LinkSelTest, ExitDropsChoicesNotApplied)
{
    Choose(InB, InA);
    dialog->bnSetClick();
    dialog->show();  // showing clears the change flag
    EXPECT_FALSE(dialog->Changed());
    host.log.clear();

    Choose(InB, InB);
    Choose(Out6, Out3);
    ASSERT_TRUE(dialog->Changed());
    dialog->bnExitClick();
    auto heads = Own();
    heads[InB] = InA;
    EXPECT_EQ(Heads(), heads);
    EXPECT_TRUE(host.log.empty());
    EXPECT_FALSE(dialog->isVisible());

    // Closing the window is Exit.
    dialog->show();
    Choose(InC, InA);
    dialog->reject();
    EXPECT_EQ(Heads(), heads);
}

// The window's refresh: the model's masks press the buttons; the captions name the heads.
TEST_F(LinkSelTest, TheRefreshFollowsTheModel)
{
    // InA heads InB and InC; Out1 heads Out3 and Out5, Out2 heads Out4 and Out6.
    const LinkMasks linked{0b111, 0, 0, 0b010101, 0b101010, 0, 0, 0, 0};
    for (int ch = 0; ch < ChannelCount; ++ch) dialog->SetColumn(ch, linked[std::size_t(ch)]);
    EXPECT_EQ(Heads(), (std::array<int, ChannelCount>{0, 0, 0, 3, 4, 3, 4, 3, 4}));
    EXPECT_FALSE(dialog->Button(InC, InB)->isEnabled());

    dialog->RefreshCaptions();
    const std::vector<std::string> captions{"caption 0 0", "caption 0 1", "caption 0 2", "caption 3 3", "caption 3 5",
                                            "caption 3 7", "caption 4 4", "caption 4 6", "caption 4 8"};
    EXPECT_EQ(host.log, captions);
    host.log.clear();
    dialog->RefreshOverlays();
    const std::vector<std::string> overlays{"overlays 0 1", "caption 0 0", "overlays 1 0", "overlays 2 0",
                                            "overlays 3 1", "caption 3 3", "overlays 4 1", "caption 4 4",
                                            "overlays 5 0", "overlays 6 0", "overlays 7 0", "overlays 8 0"};
    EXPECT_EQ(host.log, overlays);
}

TEST_F(LinkSelTest, CaptionsFollowTheLanguage)
{
    SelectChinese();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), Text("SID_LINK_TITLE"));
    EXPECT_NE(dialog->windowTitle(), QStringLiteral("Link Selection"));
    EXPECT_EQ(dialog->findChild<BitmapButton*>(QStringLiteral("bnSet"))->caption(), Text("SID_SET"));
    EXPECT_EQ(dialog->findChild<BitmapButton*>(QStringLiteral("bnExit"))->caption(), Text("SID_EXIT"));
    dialog->hide();
}

class CopyTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        dialog = std::make_unique<TfmCopy>(host, Translate(), parent.get());
    }
    BitmapButton& Button(const char* name) { return *dialog->findChild<BitmapButton*>(QString::fromLatin1(name)); }

    CopyHost host;
    std::unique_ptr<TfmCopy> dialog;
};

TEST_F(CopyTest, EachPressCopiesTheChosenChannels)
{
    struct Case {
        const char* button;
        DropDownList* source;
        DropDownList* destination;
        int from, to;  // list indexes
        std::vector<CopyHost::Copy> copies;
    };
    const Case cases[] = {
        // The lists start at the side's first and second channel.
        {"bnInChCopy", nullptr, nullptr, 0, 0, {{InA, InB, true}}},
        {"bnOutChCopy", nullptr, nullptr, 0, 0, {{Out1, 4, true}}},
        {"bnInChCopy", &dialog->InSource(), &dialog->InDestination(), 0, 2, {{InA, InC, true}}},
        {"bnOutChCopy", &dialog->OutSource(), &dialog->OutDestination(), 1, 4, {{4, 7, true}}},
        // A list with no entry chosen names no channel of the row's side: nothing is copied.
        {"bnOutChCopy", &dialog->OutSource(), &dialog->OutDestination(), -1, 2, {}},
        {"bnInChCopy", &dialog->InSource(), &dialog->InDestination(), 1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.from << " => " << c.to);
        if (c.source) {
            c.source->setCurrentIndex(c.from);
            c.destination->setCurrentIndex(c.to);
        }
        host.copies.clear();
        Button(c.button).userClick();
        EXPECT_EQ(host.copies, c.copies);
    }
}

TEST_F(CopyTest, StaysOpenUntilExitAndKeepsTheChoice)
{
    dialog->show();
    dialog->OutSource().setCurrentIndex(2);
    Button("bnOutChCopy").userClick();
    Button("bnOutChCopy").userClick();
    EXPECT_EQ(host.copies.size(), 2u);
    EXPECT_TRUE(dialog->isVisible());
    Button("bnExit").userClick();
    EXPECT_FALSE(dialog->isVisible());
    dialog->show();
    EXPECT_EQ(dialog->OutSource().currentIndex(), 2);
    EXPECT_FALSE(dialog->OutSource().isEditable());
    dialog->hide();
}

TEST_F(CopyTest, CaptionsFollowTheLanguage)
{
    SelectChinese();
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), Text("SID_COPY_TITLE"));
    EXPECT_NE(dialog->windowTitle(), QStringLiteral("Channel Copy"));
    for (const char* name : {"bnInChCopy", "bnOutChCopy"}) EXPECT_EQ(Button(name).caption(), Text("SID_COPY")) << name;
    EXPECT_EQ(Button("bnExit").caption(), Text("SID_EXIT"));
    dialog->hide();
}

}  // namespace
}  // namespace kt58::test
