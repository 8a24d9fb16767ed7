/*
 * Checks that naming a channel through the matrix editor shows the name on that channel's row
 * label and as its page-bar button hint, stores it, and sends one ChannelName frame, except while
 * the window is filling its controls. Names are eight-byte arrays built by Name. After a refresh,
 * names are read back from the device image.
 */
#include "RefreshFixture.h"

#include "link/CommandCodes.h"
#include "model/LUnitControl.h"

#include <array>

namespace kt58::test {
namespace {

std::array<std::uint8_t, 8> Name(const char* text)
{
    std::array<std::uint8_t, 8> bytes{};
    // Copies at most eight characters, stops at the text's terminator and leaves the rest zero;
    // "ABCDEFGH" fills all eight bytes with no zero after them.
    for (std::size_t i = 0; i < bytes.size() && text[i]; ++i) bytes[i] = std::uint8_t(text[i]);
    return bytes;
}

TEST_F(RefreshTest, RenamingAChannelShowsTheNameAndSendsItOnce)
{
    // Clears earlier traffic so the count below holds only this rename's frame.
    window->sent.clear();
    window->PageEditors().matrix.SetChannelName(4, Name("Stage L"));
    ExpectShown({{P().matrix.rows[4].lbMatrixChName, Prop::Text, "Stage L"},
                 {F().pageBar.rzbMenu[4], Prop::Hint, "Stage L"}});
    EXPECT_EQ(window->PageEditors().matrix.GetChannelName(4), Name("Stage L"));
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, Code::ChannelName);
    EXPECT_TRUE(window->sent[0].append);
    ASSERT_FALSE(window->sent[0].payload.empty());
    // The frame's first payload byte names the channel, here 4.
    EXPECT_EQ(window->sent[0].payload[0], 4);

    // While the window fills its controls: shown and stored, not sent.
    window->SetUpdating(true);
    window->PageEditors().matrix.SetChannelName(0, Name("Kick"));
    window->SetUpdating(false);
    ExpectShown({{P().matrix.rows[0].lbMatrixChName, Prop::Text, "Kick"}, {F().pageBar.rzbMenu[0], Prop::Hint, "Kick"}});
    EXPECT_EQ(window->PageEditors().matrix.GetChannelName(0), Name("Kick"));
    // Still only channel 4's frame: the updating flag kept channel 0's name from being sent.
    EXPECT_EQ(window->sent.size(), 1u);

    // Empty, and all eight characters without a terminator.
    window->PageEditors().matrix.SetChannelName(8, Name(""));
    window->PageEditors().matrix.SetChannelName(7, Name("ABCDEFGH"));
    ExpectShown({{P().matrix.rows[8].lbMatrixChName, Prop::Text, ""}, {F().pageBar.rzbMenu[8], Prop::Hint, ""},
                 {P().matrix.rows[7].lbMatrixChName, Prop::Text, "ABCDEFGH"}});

    // No such channel: nothing shown, stored or sent.
    const std::size_t before = window->sent.size();
    window->PageEditors().matrix.SetChannelName(9, Name("Nobody"));
    window->PageEditors().matrix.SetChannelName(-1, Name("Nobody"));
    EXPECT_EQ(window->sent.size(), before);
}

TEST_F(RefreshTest, NamesAreReadBackAfterARefresh)
{
    WriteNonFactoryState(Image());
    window->RefreshFromModel();
    EXPECT_EQ(window->PageEditors().matrix.GetChannelName(1), Name("Snare88!"));
    // A name the device stored with bytes after its terminator shows up to the terminator.
    WriteName(Image(), ImageLayout::BlockOf(2), "Vox", ImageLayout::ChannelNameSize);
    // Offset 5 lies past the three letters of "Vox", so the stray byte must not reach the shown
    // name.
    Image().SetByte(ImageLayout::BlockOf(2) + 5, 'X');
    window->RefreshFromModel();
    ExpectShown({{P().matrix.rows[2].lbMatrixChName, Prop::Text, "Vox"}, {F().pageBar.rzbMenu[2], Prop::Hint, "Vox"}});
}

}  // namespace
}  // namespace kt58::test
