#include "ui/dialogs/TfmPeqRst.h"

#include "common/Channels.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogStyle.h"

#include <QStyle>

namespace kt58 {

namespace {

// Codes past the nine channels name an input's graphic EQ.
constexpr int FirstGeqCode = ChannelCount;
constexpr int LastGeqCode = FirstGeqCode + InputCount - 1;

}  // namespace

TfmPeqRst::TfmPeqRst(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmPeqRst"));
    setModal(true);
    ApplyDialogStyle(*this);
    setFixedSize(361, 174);
    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("imBase"));
    background->setGeometry(rect());
    GroupBox* group = AddBanner(*this, {10, 10, 341, 104});
    AddBannerIcon(*group, QStyle::SP_MessageBoxQuestion);
    lbReset = new Label(QString(), group);
    lbReset->setObjectName(QStringLiteral("lbReset"));
    lbReset->setProperty("styleRole", QStringLiteral("message"));
    lbReset->setAlignment(Qt::AlignCenter);
    lbReset->setWordWrap(true);
    lbReset->setGeometry(56, 22, 277, 60);
    btnOK = new BitmapButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(70, 128, 90, 30);
    btnCancel = new BitmapButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(201, 128, 90, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmPeqRst::btnOKClick);
    connect(btnCancel, &BitmapButton::clicked, this, &TfmPeqRst::btnExitClick);
}

void TfmPeqRst::SetChannel(int channel_)
{
    if (channel_ < 0 || channel_ > LastGeqCode) return;
    channel = channel_;
}

void TfmPeqRst::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_PEQRST")));
    lbReset->setText(translate(QStringLiteral("SID_PEQRST_RESET")));
    btnOK->setCaption(translate(QStringLiteral("SID_PEQRST_OK")));
    btnCancel->setCaption(translate(QStringLiteral("SID_PEQRST_CANCEL")));
    QDialog::showEvent(event);
}

void TfmPeqRst::btnOKClick()
{
    // Out of the way first: the reset redraws the page underneath.
    hide();
    if (channel >= FirstGeqCode) emit geqResetRequested(channel);
    else emit peqResetRequested(channel);
    done(QDialog::Accepted);
}

void TfmPeqRst::btnExitClick() { done(QDialog::Rejected); }

}  // namespace kt58
