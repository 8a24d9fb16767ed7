/*
 * Tests the single-channel rename dialog and the channel-name list against a simulated device.
 * Each test drives the dialog and then checks four things: the edit text after OK, the single
 * frame of code 0x3D sent through the host (the channel byte, then eight name bytes), the bytes
 * the simulated device's image now holds, and the bytes in the host's model. The fixture reads
 * names straight out of the simulator image, so a test sees what the device kept and not only what
 * was sent. Cancel and Exit paths must send nothing, and reopening must show the stored names
 * again.
 */
#include "ui/dialogs/TfmChNameList.h"
#include "ui/dialogs/TfmChannelName.h"

#include "DialogFixture.h"
#include "DialogHosts.h"
#include "FrameBytes.h"
#include "model/NameCodec.h"
#include "platform/Label.h"

#include <QLineEdit>

using namespace kt58;
using kt58::test::DeviceHost;

namespace {

class ChannelNameTest : public kt58::test::DialogTest {
protected:
    // The name bytes the simulated device holds for a channel.
    NameBytes8 DeviceName(int channel) const
    {
        NameBytes8 name{};
        const sim::SimImage image = device.Image();
        // Copies the eight bytes at the channel's block offset out of a snapshot of the image,
        // trailing zeros included, so the result compares byte for byte with the model's
        // NameBytes8.
        std::copy_n(image.Bytes().begin() + std::ptrdiff_t(sim::SimImage::Block(channel)), name.size(), name.begin());
        return name;
    }

    // Dialog edits are found by object name, such as edName or edMatrixChNameOut6.
    QLineEdit* Edit(QWidget& dialog, const QString& name) const { return dialog.findChild<QLineEdit*>(name); }

    // device is declared before host, and members are built in declaration order, so host receives
    // a pointer to an already constructed device.
    sim::SimDevice device;
    DeviceHost host{&device};
};

// Fills the first bytes from the values and leaves the rest zero: Name8({'S','u','b'}) is S, u, b
// followed by five zeros. Callers pass at most eight values.
NameBytes8 Name8(std::initializer_list<int> values)
{
    NameBytes8 name{};
    std::size_t i = 0;
    for (int v : values) name[i++] = std::uint8_t(v);
    return name;
}

TEST_F(ChannelNameTest, OkSendsTheTypedNameAsEightBytesTheDeviceKeeps)
{
    struct Case {
        const char* what;
        int channel;
        QString caption;  // what the Matrix page's label shows
        QString typed;    // empty: OK without typing
        NameBytes8 bytes;
        QString shown;    // the edit after OK
    };
    // The payload is the channel byte followed by the eight name bytes. For channel 5 named Sub
    // that is 5, S, u, b, 0, 0, 0, 0, 0. In the last case, 'a' plus three double-byte characters
    // fill seven bytes; the fourth character would need two bytes but only one is left, so it is
    // dropped and byte eight stays zero.
    const Case cases[] = {
        {"Out3 renamed to Sub", 5, QStringLiteral("Out3"), QStringLiteral("Sub"), Name8({'S', 'u', 'b'}),
         QStringLiteral("Sub")},
        {"a percent sign goes out unchanged", 0, QStringLiteral("InA"), QStringLiteral("Mic 50%"),
         Name8({'M', 'i', 'c', ' ', '5', '0', '%'}), QStringLiteral("Mic 50%")},
        {"a caption's trailing blanks are not part of the name", 2, QStringLiteral("Vox     "), QString(),
         Name8({'V', 'o', 'x'}), QStringLiteral("Vox")},
        {"double-byte text is cut on a character boundary", 8, QStringLiteral("Out6"),
         QStringLiteral("a低音炮左右"), Name8({'a', 0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA}), QStringLiteral("a低音炮")},
    };
    // One dialog is reused for every case, so each pass clears host.sent and sets the channel and
    // caption again before showing.
    TfmChannelName dialog(host, Translate(), parent.get());
    for (const Case& c : cases) {
        host.sent.clear();
        dialog.SetChannel(c.channel);
        dialog.SetName(c.caption);
        dialog.show();
        QLineEdit* edit = Edit(dialog, QStringLiteral("edName"));
        // On showing, the whole name is selected, so typing replaces it rather than appending to
        // it.
        EXPECT_EQ(edit->selectedText(), edit->text()) << c.what;
        // An empty typed value means OK is pressed on the caption itself; the Vox case shows its
        // trailing blanks are trimmed before encoding.
        if (!c.typed.isEmpty()) {
            edit->selectAll();
            Type(edit, c.typed);
        }
        dialog.btnOKClick();
        EXPECT_FALSE(dialog.isVisible()) << c.what;
        EXPECT_EQ(edit->text(), c.shown) << c.what;
        std::vector<std::uint8_t> payload{std::uint8_t(c.channel)};
        payload.insert(payload.end(), c.bytes.begin(), c.bytes.end());
        // Asserted rather than expected because the checks that follow index sent[0].
        ASSERT_EQ(host.sent.size(), 1u) << c.what;
        EXPECT_EQ(host.sent[0].frame, kt58::test::Frame(1, 0x3D, payload)) << c.what;
        EXPECT_TRUE(host.sent[0].append) << c.what;
        // The simulated device and the host's model must both end up with the same eight bytes the
        // frame carried.
        EXPECT_EQ(DeviceName(c.channel), c.bytes) << c.what;
        EXPECT_EQ(host.model.GetChannelName(c.channel), c.bytes) << c.what;
    }
}

TEST_F(ChannelNameTest, EnterActsAsOkAndCancelSendsNothing)
{
    TfmChannelName dialog(host, Translate(), parent.get());
    dialog.SetChannel(3);
    // Channel 3 is captioned Out1. The other tests pair channel 5 with Out3 and channel 8 with
    // Out6.
    EXPECT_EQ(dialog.findChild<Label*>(QStringLiteral("lbChannel"))->text(), QStringLiteral("Out1 :"));
    dialog.SetName(QStringLiteral("Left"));
    dialog.show();
    dialog.bnCancelClick();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.sent.empty());

    // No selectAll before typing: the text is selected on showing, so Top replaces Left.
    dialog.show();
    QLineEdit* edit = Edit(dialog, QStringLiteral("edName"));
    Type(edit, QStringLiteral("Top"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    // Return behaves like OK, so channel 3 is renamed exactly once.
    EXPECT_EQ(host.renamed, std::vector<int>{3});
    EXPECT_EQ(DeviceName(3), Name8({'T', 'o', 'p'}));
}

TEST_F(ChannelNameTest, TheListSendsOnlyTheNamesThatChanged)
{
    // Names that fill all 8 bytes have no NUL: they must still read as unchanged.
    host.updating = true;
    // The three names are put straight into the model with updating raised. The list below must
    // read them as they are, and an OK with no edits must then send nothing.
    host.model.SetChannelName(0, Name8({'S', 'u', 'b', 'w', 'o', 'o', 'f', 'r'}));
    host.model.SetChannelName(4, ChannelNameBytes(QStringLiteral("低音炮左")));
    host.model.SetChannelName(6, Name8({'a', 0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA, 0xD7}));  // last character cut in half
    host.updating = false;

    TfmChNameList list(host, Translate(), parent.get());
    list.show();
    EXPECT_EQ(Edit(list, QStringLiteral("edMatrixChNameInA"))->text(), QStringLiteral("Subwoofr"));
    EXPECT_EQ(Edit(list, QStringLiteral("edMatrixChNameOut2"))->text(), QStringLiteral("低音炮左"));
    // The half character in the eighth byte is not shown; only 'a' and the three whole characters
    // appear.
    EXPECT_EQ(Edit(list, QStringLiteral("edMatrixChNameOut4"))->text(), QStringLiteral("a低音炮"));
    // Channel 8 has no name set here, so its edit shows the caption Out6.
    EXPECT_EQ(Edit(list, QStringLiteral("edMatrixChNameOut6"))->text(), QStringLiteral("Out6"));
    list.btnOKClick();
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(host.sent.empty());

    list.show();
    QLineEdit* inB = Edit(list, QStringLiteral("edMatrixChNameInB"));
    inB->selectAll();
    Type(inB, QStringLiteral("Kick Drum"));  // nine characters: the edit keeps eight
    list.btnOKClick();
    EXPECT_EQ(host.renamed, std::vector<int>{1});
    ASSERT_EQ(host.sent.size(), 1u);
    // All eight bytes are used, so the payload is channel 1 followed by the eight kept characters
    // with no zero.
    EXPECT_EQ(host.sent[0].frame, kt58::test::Frame(1, 0x3D, {1, 'K', 'i', 'c', 'k', ' ', 'D', 'r', 'u'}));
    EXPECT_EQ(DeviceName(1), Name8({'K', 'i', 'c', 'k', ' ', 'D', 'r', 'u'}));

    // Exit sends nothing, whatever was typed, and the next opening shows the names again.
    list.show();
    Edit(list, QStringLiteral("edMatrixChNameOut1"))->setText(QStringLiteral("Left"));
    list.btnCancelClick();
    EXPECT_EQ(host.sent.size(), 1u);
    list.show();
    // The edit shows Out1, the caption of channel 3, and not the cancelled Left.
    EXPECT_EQ(Edit(list, QStringLiteral("edMatrixChNameOut1"))->text(), QStringLiteral("Out1"));
}

TEST_F(ChannelNameTest, TheListCutsADoubleByteNameAndShowsWhatWasKept)
{
    TfmChNameList list(host, Translate(), parent.get());
    list.show();
    QLineEdit* out6 = Edit(list, QStringLiteral("edMatrixChNameOut6"));
    out6->setText(QStringLiteral("右声道超低音"));  // six characters, twelve bytes
    list.btnOKClick();
    // Twelve bytes are cut to eight, and four double-byte characters fill them exactly.
    EXPECT_EQ(DeviceName(8), ChannelNameBytes(QStringLiteral("右声道超")));
    // After OK the edit is rewritten to show only the part that was kept.
    EXPECT_EQ(out6->text(), QStringLiteral("右声道超"));
}

}  // namespace
