/*
 * Builds the channel-copy dialog, which has an input row, an output row and an Exit button. Each
 * row has a source list, a destination list and a Copy button. The lists hold side-relative
 * positions. The handler shared by both Copy buttons reads the button's Tag to pick the row, adds
 * the side's first channel number and asks the host to copy. Captions are re-translated on each
 * showing while the list choices persist, and Exit closes without undoing any copy.
 */
#include "ui/dialogs/TfmCopy.h"

#include "common/Channels.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Tag.h"
#include "ui/dialogs/ChannelCopyHost.h"
#include "ui/dialogs/DialogStyle.h"

namespace kt58 {

namespace {

// Tags that tell the two Copy buttons apart; bnInChCopyClick treats every tag other than InputRow
// as the output row.
constexpr int InputRow = 0;   // bnInChCopy's Tag
constexpr int OutputRow = 1;  // bnOutChCopy's Tag

// Fills a list with the suffixes of channels first to first + count - 1 and preselects index, so a
// list's position is always the channel number minus first.
DropDownList* MakeList(QWidget* parent, const char* name, int first, int count, int index, QRect geometry)
{
    auto* list = new DropDownList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setProperty("styleRole", QStringLiteral("list"));
    for (int channel = first; channel < first + count; ++channel)
        list->addItem(QString::fromStdString(ChannelSuffix(channel)));
    list->setCurrentIndex(index);
    list->setGeometry(geometry);
    return list;
}

}  // namespace

TfmCopy::TfmCopy(ChannelCopyHost& host_, Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host(host_), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmCopy"));
    setWindowTitle(QStringLiteral("Channel Copy"));
    ApplyDialogStyle(*this);
    setFixedSize(345, 257);
    imLinkSelIn = new Image(this);
    imLinkSelIn->setObjectName(QStringLiteral("imLinkSelIn"));
    imLinkSelIn->setGeometry(rect());
    BuildRow(true);
    BuildRow(false);
    bnExit = new BitmapButton(QStringLiteral("Exit"), this);
    bnExit->setObjectName(QStringLiteral("bnExit"));
    bnExit->setGeometry(122, 208, 100, 32);
    connect(bnExit, &BitmapButton::clicked, this, &TfmCopy::bnExitClick);
}

void TfmCopy::BuildRow(bool inputs)
{
    auto* box = new GroupBox(inputs ? QStringLiteral(" In ") : QStringLiteral(" Out "), this);
    box->setObjectName(inputs ? QStringLiteral("GroupBox1") : QStringLiteral("GroupBox2"));
    box->setGeometry(16, inputs ? 16 : 110, 313, 78);
    const int first = inputs ? 0 : InputCount;
    const int count = inputs ? InputCount : OutputCount;
    auto* source = MakeList(box, inputs ? "cbInSource" : "cbOutSource", first, count, 0, {16, 32, 82, 28});
    auto* arrow = new Label(QStringLiteral("=>"), box);
    arrow->setObjectName(inputs ? QStringLiteral("Label1") : QStringLiteral("Label2"));
    arrow->setAlignment(Qt::AlignCenter);
    arrow->setGeometry(100, 32, 30, 28);
    // The destination starts on the second entry, so the default choice copies a side's first
    // channel onto its second rather than onto itself.
    auto* destination = MakeList(box, inputs ? "cbInDestination" : "cbOutDestination", first, count, 1, {132, 32, 82, 28});
    auto* copy = new BitmapButton(QStringLiteral("Copy"), box);
    copy->setObjectName(inputs ? QStringLiteral("bnInChCopy") : QStringLiteral("bnOutChCopy"));
    SetTag(copy, inputs ? InputRow : OutputRow);
    copy->setGeometry(226, 31, 74, 30);
    // The lambda hands the button itself to the shared handler, which learns the row from its Tag.
    connect(copy, &BitmapButton::clicked, this, [this, copy] { bnInChCopyClick(copy); });
    if (inputs) {
        GroupBox1 = box;
        cbInSource = source;
        Label1 = arrow;
        cbInDestination = destination;
        bnInChCopy = copy;
    } else {
        GroupBox2 = box;
        cbOutSource = source;
        Label2 = arrow;
        cbOutDestination = destination;
        bnOutChCopy = copy;
    }
}

void TfmCopy::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_COPY_TITLE")));
    bnInChCopy->setCaption(translate(QStringLiteral("SID_COPY")));
    bnOutChCopy->setCaption(translate(QStringLiteral("SID_COPY")));
    bnExit->setCaption(translate(QStringLiteral("SID_EXIT")));
    QDialog::showEvent(event);
}

void TfmCopy::bnInChCopyClick(QObject* sender)
{
    if (!sender) return;
    const bool inputs = Tag(sender) == InputRow;
    const DropDownList& source = inputs ? *cbInSource : *cbOutSource;
    const DropDownList& destination = inputs ? *cbInDestination : *cbOutDestination;
    // A list with no entry chosen names no channel; copying from or onto it would reach a
    // channel of the other side or none.
    if (source.currentIndex() < 0 || destination.currentIndex() < 0) return;
    const int first = inputs ? 0 : InputCount;
    // Position plus the side's first channel gives the channel number: output position 2 is
    // channel InputCount + 2.
    host.CopyChannel(first + source.currentIndex(), first + destination.currentIndex(), true);
}

// Exit closes with Accepted; copies already made through the host stay in place.
void TfmCopy::bnExitClick() { done(QDialog::Accepted); }

}  // namespace kt58
