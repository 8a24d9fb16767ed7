/*
 * Dialog for editing every channel's name at once. Inputs are edited in a frame on the left and
 * outputs in a frame on the right, with one NameEntry per channel. Each show refills the fields
 * from the host's stored bytes. Set writes only the names that differ from the stored ones, and
 * Exit closes without writing anything.
 */
#include "ui/dialogs/TfmChNameList.h"

#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/ChannelNameHost.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/NameEntry.h"

namespace kt58 {

namespace {

// Decodes the host's stored name bytes. The result fills the fields and is also what btnOKClick
// compares against to spot an edit.
QString CurrentName(const ChannelNameHost& host, int channel)
{
    return NameCodec::Device().Decode(host.GetChannelName(channel));
}

}  // namespace

TfmChNameList::TfmChNameList(ChannelNameHost& host_, Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host(host_), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmChNameList"));
    ApplyDialogStyle(*this);
    setFixedSize(424, 298);
    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("imChNameList"));
    background->setGeometry(rect());

    gbInChNameList = new GroupBox(this);
    gbInChNameList->setObjectName(QStringLiteral("gbInChNameList"));
    gbInChNameList->setGeometry(12, 12, 196, 228);
    gbOutChNameList = new GroupBox(this);
    gbOutChNameList->setObjectName(QStringLiteral("gbOutChNameList"));
    gbOutChNameList->setGeometry(216, 12, 196, 228);
    // Rows are 34 pixels apart within each side, so a channel whose side index is 2 sits at y = 88
    // in its frame.
    for (int ch = 0; ch < ChannelCount; ++ch) {
        GroupBox* group = IsInput(ch) ? gbInChNameList : gbOutChNameList;
        const int row = SideIndex(ch);
        const QString suffix = QString::fromStdString(ChannelSuffix(ch));
        auto* label = new Label(suffix, group);
        label->setObjectName(QStringLiteral("lbChNameList") + suffix);
        label->setGeometry(14, 20 + 34 * row, 44, 28);
        // The character limit equals the name's byte size, and ChannelNameBytes cuts the text to
        // the device's bytes when Set is pressed.
        auto* edit = new NameEntry(int(NameBytes8().size()), group);
        edit->setObjectName(QStringLiteral("edMatrixChName") + suffix);
        edit->setGeometry(62, 20 + 34 * row, 118, 28);
        edMatrixChName[std::size_t(ch)] = edit;
    }

    btnOK = new BitmapButton(QStringLiteral("Set"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(102, 254, 100, 30);
    btnCancel = new BitmapButton(QStringLiteral("Exit"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(222, 254, 100, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmChNameList::btnOKClick);
    connect(btnCancel, &BitmapButton::clicked, this, &TfmChNameList::btnCancelClick);
    SetDialogButtons(*this, *btnOK, btnCancel);
}

void TfmChNameList::showEvent(QShowEvent* event)
{
    // Fields are refilled from the host on every show, so edits left over from a previous opening
    // are discarded.
    for (int ch = 0; ch < ChannelCount; ++ch) edMatrixChName[std::size_t(ch)]->setText(CurrentName(host, ch));
    setWindowTitle(translate(QStringLiteral("SID_CH_NAME_LIST")));
    btnOK->setCaption(translate(QStringLiteral("SID_SET")));
    btnCancel->setCaption(translate(QStringLiteral("SID_EXIT")));
    QDialog::showEvent(event);
}

void TfmChNameList::btnOKClick()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        NameEntry* edit = edMatrixChName[std::size_t(ch)];
        // An unchanged name is skipped, so SetChannelName is called only for channels the user
        // actually edited.
        if (edit->text() == CurrentName(host, ch)) continue;
        const NameBytes8 name = ChannelNameBytes(edit->text());
        // The field is rewritten with the encoded-then-decoded name, so it shows what the device
        // will hold, for example a name cut short or with a character the encoding lacks replaced.
        edit->setText(NameCodec::Device().Decode(name));
        host.SetChannelName(ch, name);
    }
    done(QDialog::Accepted);
}

// Exit rejects the dialog and sends no names to the host.
void TfmChNameList::btnCancelClick() { done(QDialog::Rejected); }

}  // namespace kt58
