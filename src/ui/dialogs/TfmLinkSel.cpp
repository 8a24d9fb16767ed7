/*
 * Edits channel link groups as two grids, with inputs on the left and outputs on the right. Each
 * channel has a row and a head column on its side. Row r has buttons only for columns up to its
 * own, forming one radio group, so a channel can follow only itself or an earlier channel. Row
 * clicks cascade so a follower cannot be chosen as a head. Set turns each column into a bit mask,
 * copies settings to newly joining channels and writes changed masks through the host. Exit after
 * changes rebuilds the grid from the host's masks.
 */
#include "ui/dialogs/TfmLinkSel.h"

#include "common/Channels.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/LinkSelectionHost.h"

#include <QColor>
#include <QPixmap>

namespace kt58 {

namespace {

// Geometry of the two sides: one column per head, one row per channel, under the headings.
constexpr int Margin = 8;
constexpr int ColumnLeft = 14;
constexpr int ColumnWidth = 72;
constexpr int HeadingTop = 8;
constexpr int RowTop = 32;
constexpr int RowPitch = 34;
// Room for six rows: 32 + 6 * 34 + 8 = 244 pixels.
constexpr int SideHeight = RowTop + 6 * RowPitch + 8;

QString Name(int channel) { return QString::fromStdString(ChannelSuffix(channel)); }
// "A".."C", "1".."6": the letter or digit of a channel in the control names.
QString Mark(int channel) { return Name(channel).right(1); }
// One past the last channel on the same side as channel.
int SideEnd(int channel) { return SideBase(channel) + SideCount(channel); }

QPixmap ColumnPicture()
{
    QPixmap stripe(1, 1);
    stripe.fill(QColor(0x22, 0x28, 0x30));
    return stripe;
}

}  // namespace

TfmLinkSel::TfmLinkSel(LinkSelectionHost& host_, Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host(host_), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmLinkSel"));
    setWindowTitle(QStringLiteral("Link Selection"));
    ApplyDialogStyle(*this);
    setFixedSize(742, 297);
    BuildSide(true);
    BuildSide(false);

    bnSet = new BitmapButton(QStringLiteral("Set"), this);
    bnSet->setObjectName(QStringLiteral("bnSet"));
    bnSet->setGeometry(250, 260, 110, 30);
    bnExit = new BitmapButton(QStringLiteral("Exit"), this);
    bnExit->setObjectName(QStringLiteral("bnExit"));
    bnExit->setGeometry(382, 260, 110, 30);
    connect(bnSet, &BitmapButton::clicked, this, &TfmLinkSel::bnSetClick);
    connect(bnExit, &BitmapButton::clicked, this, &TfmLinkSel::bnExitClick);
}

void TfmLinkSel::BuildSide(bool inputs)
{
    const int base = inputs ? 0 : InputCount;
    const int count = inputs ? InputCount : OutputCount;
    // Six columns give 14 + 6 * 72 + 10 = 456 pixels, so the output side is right-aligned at x =
    // 742 - 8 - 456 = 278.
    const int width = ColumnLeft + count * ColumnWidth + 10;
    auto* side = new GroupBox(this);
    side->setObjectName(inputs ? QStringLiteral("rzgLinkSelIn") : QStringLiteral("rzgLinkSelOut"));
    side->setGeometry(inputs ? Margin : 742 - Margin - width, Margin, width, SideHeight);
    (inputs ? rzgLinkSelIn : rzgLinkSelOut) = side;

    for (int column = 0; column < count; ++column) {
        const int head = base + column;
        const int left = ColumnLeft + column * ColumnWidth;
        // The member arrays are indexed by channel number, so output columns start at InputCount.
        auto* picture = columns[std::size_t(head)] = new Image(side);
        picture->setObjectName(QStringLiteral("rzsLinkSel") + Name(head));
        picture->setPicture(ColumnPicture());
        picture->setGeometry(left, RowTop - 4, ColumnWidth - 6, count * RowPitch + 4);
        auto* heading = headings[std::size_t(head)] = new Label(Name(head), side);
        heading->setObjectName(QStringLiteral("lbLinkSel") + Name(head));
        heading->setProperty("styleRole", QStringLiteral("linkHeading"));
        heading->setAlignment(Qt::AlignCenter);
        heading->setGeometry(left, HeadingTop, ColumnWidth - 6, 18);
    }
    for (int r = 0; r < count; ++r) {
        const int row = base + r;
        auto* box = rowBoxes[std::size_t(row)] = new GroupBox(side);
        box->setObjectName(QStringLiteral("rzgLinkSel") + Name(row));
        box->setProperty("styleRole", QStringLiteral("linkRow"));
        box->setGeometry(ColumnLeft - 4, RowTop + r * RowPitch, count * ColumnWidth, RowPitch - 2);
        // One radio group per row: the row's buttons are the box's children.
        for (int column = 0; column <= r; ++column) {
            const int head = base + column;
            auto* button = buttons[std::size_t(row)][std::size_t(head)] = new BitmapButton(Name(row), box);
            button->setObjectName(QStringLiteral("rzb%1Link%2").arg(Mark(row), Name(head)));
            // The Tag holds the side-relative column, which rzbBLinkInAClick compares with
            // SideIndex(row) to see whether the row heads itself.
            SetTag(button, column);
            button->setGroupIndex(1);
            button->setAllowAllUp(false);
            button->setGeometry(8 + column * ColumnWidth, 4, ColumnWidth - 14, 24);
            // The first row of a side has no choice to make.
            if (r > 0) connect(button, &BitmapButton::clicked, this, [this, button, row] { rzbBLinkInAClick(button, row); });
        }
        // Every channel heads itself until the model says otherwise.
        buttons[std::size_t(row)][std::size_t(row)]->setDown(true);
    }
}

BitmapButton* TfmLinkSel::Button(int row, int head) const
{
    // Returns null for an invalid channel, a pair on different sides, or a head after the row,
    // where no button exists.
    if (!IsValidChannel(row) || !IsValidChannel(head) || IsInput(row) != IsInput(head) || head > row) return nullptr;
    return buttons[std::size_t(row)][std::size_t(head)];
}

void TfmLinkSel::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_LINK_TITLE")));
    bnSet->setCaption(translate(QStringLiteral("SID_SET")));
    bnExit->setCaption(translate(QStringLiteral("SID_EXIT")));
    // Each showing starts unchanged, so Exit restores the grid only after clicks made during this
    // showing.
    changed = false;
    QDialog::showEvent(event);
}

void TfmLinkSel::SetColumn(int head, int mask)
{
    if (!IsValidChannel(head)) return;
    for (int row = head; row < SideEnd(head); ++row) {
        // Rows whose side-relative bit is clear in mask are left as they are. For example, mask
        // 0b101 for head InA presses column InA on its own row and on the third input row.
        if (!(mask & (1 << SideIndex(row)))) continue;
        BitmapButton* button = Button(row, head);
        button->setDown(true);
        // Pressing and then clicking is the same pair rzbBLinkInAClick uses, so the choice goes
        // through the row's click path as a user's press would.
        button->click();
    }
}

void TfmLinkSel::rzbBLinkInAClick(BitmapButton* sender, int row)
{
    if (!sender || !IsValidChannel(row)) return;
    changed = true;
    const bool headsItself = Tag(sender) == SideIndex(row);
    // Later rows may choose this row as their head only while it heads itself; those that
    // had chosen it head themselves again.
    for (int later = row + 1; later < SideEnd(row); ++later) {
        BitmapButton* column = Button(later, row);
        column->setEnabled(headsItself);
        if (headsItself || !column->isDown()) continue;
        BitmapButton* own = Button(later, later);
        own->setDown(true);
        own->click();
    }
}

void TfmLinkSel::RefreshOverlays()
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // A channel heads itself when its diagonal button is down; only then does it get its own
        // caption.
        const bool headsItself = Button(channel, channel)->isDown();
        host.RefreshLinkedOverlays(channel, headsItself);
        if (headsItself) host.SetLinkCaption(channel, channel);
    }
}

void TfmLinkSel::RefreshCaptions()
{
    for (int head = 0; head < ChannelCount; ++head)
        for (int row = head; row < SideEnd(head); ++row)
            if (Button(row, head)->isDown()) host.SetLinkCaption(head, row);
}

void TfmLinkSel::bnSetClick()
{
    bool applied = false;
    for (int head = 0; head < ChannelCount; ++head) {
        // chosen collects the bits of every row pressed in this head's column: head InA with rows
        // InA and InC pressed gives 0b101.
        std::uint16_t chosen = 0;
        for (int row = head; row < SideEnd(head); ++row) {
            if (!Button(row, head)->isDown()) continue;
            const auto bit = std::uint16_t(1u << SideIndex(row));
            chosen |= bit;
            // Only rows not yet in the host's mask for this head get the caption and the copy.
            if (host.GetLinkMask(head) & bit) continue;
            // A channel newly joining the head takes the head's settings, copied while the
            // model still holds the old groups.
            host.SetLinkCaption(head, row);
            host.CopyChannel(head, row, false);
            applied = true;
        }
        if (host.GetLinkMask(head) != chosen) {
            host.SetChannelLink(head, chosen);
            applied = true;
        }
    }
    // Resync, overlays and the gain page follow only when a copy or a mask change was made.
    if (applied) {
        host.ResyncAfterLink();
        RefreshOverlays();
        host.ShowGainPage();
    }
    done(QDialog::Accepted);
    // Runs after done whether or not anything changed.
    host.SelectFirstGeqInput();
}

void TfmLinkSel::bnExitClick()
{
    if (changed)
        for (int channel = 0; channel < ChannelCount; ++channel) SetColumn(channel, host.GetLinkMask(channel));
    done(QDialog::Rejected);
}

}  // namespace kt58
