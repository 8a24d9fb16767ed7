/*
 * Runs the rename dialog for a single channel. The constructor lays out fixed-position widgets
 * once. The caller then sets the channel and the current name, and each showing re-reads the
 * translated captions and activates the edit. OK turns the text into the device's 8-byte name,
 * shows the decoded bytes back, closes and passes the bytes to the host. Cancel, and Escape
 * through the reject override, only close with Rejected.
 */
#include "ui/dialogs/TfmChannelName.h"

#include "common/Channels.h"
#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/ChannelNameHost.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/NameEntry.h"

namespace kt58 {

TfmChannelName::TfmChannelName(ChannelNameHost& host_, Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), host(host_),
      translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmChannelName"));
    ApplyDialogStyle(*this);
    setFixedSize(260, 140);
    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("imBase"));
    background->setGeometry(rect());
    lbChannelName = new Label(QStringLiteral("Channel Name"), this);
    lbChannelName->setObjectName(QStringLiteral("lbChannelName"));
    lbChannelName->setProperty("styleRole", QStringLiteral("message"));
    lbChannelName->setGeometry(16, 12, 228, 24);
    lbChannel = new Label(QStringLiteral("InA : "), this);
    lbChannel->setObjectName(QStringLiteral("lbChannel"));
    lbChannel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbChannel->setGeometry(16, 46, 64, 28);
    // The edit receives the byte size of NameBytes8 as its length argument.
    edName = new NameEntry(int(NameBytes8().size()), this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setGeometry(88, 46, 150, 28);
    btnOK = new BitmapButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(30, 94, 90, 30);
    bnCancel = new BitmapButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    bnCancel->setGeometry(140, 94, 90, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmChannelName::btnOKClick);
    connect(bnCancel, &BitmapButton::clicked, this, &TfmChannelName::bnCancelClick);
    // Enter in the name acts as OK: the edit passes the key on to the dialog.
    SetDialogButtons(*this, *btnOK, bnCancel);
}

void TfmChannelName::SetChannel(int channel_)
{
    // An out-of-range channel is ignored: the stored channel and the label both keep their
    // previous values, so a later OK still renames that channel, or channel 0 if none was ever
    // set.
    if (!IsValidChannel(channel_)) return;
    channel = channel_;
    lbChannel->setText(QString::fromStdString(ChannelSuffix(channel)) + QStringLiteral(" :"));
}

void TfmChannelName::SetName(const QString& name) { edName->ShowName(name); }

void TfmChannelName::showEvent(QShowEvent* event)
{
    const QString title = translate(QStringLiteral("SID_CH_NAME"));
    setWindowTitle(title);
    lbChannelName->setText(title);
    btnOK->setCaption(translate(QStringLiteral("SID_EXIT_OK")));
    bnCancel->setCaption(translate(QStringLiteral("SID_EXIT_CANCEL")));
    edName->Activate();
    QDialog::showEvent(event);
}

void TfmChannelName::btnOKClick()
{
    const NameBytes8 name = ChannelNameBytes(edName->text());
    // Writing the decoded bytes back shows the user what the 8-byte conversion kept. done comes
    // before the host call, so the dialog is already closed when the host receives the name.
    edName->setText(NameCodec::Device().Decode(name));
    done(QDialog::Accepted);
    host.SetChannelName(channel, name);
}

void TfmChannelName::bnCancelClick() { done(QDialog::Rejected); }

}  // namespace kt58
