#include "ui/dialogs/TfmFactory.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogStyle.h"

#include <QStyle>

namespace kt58 {

TfmFactory::TfmFactory(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmFactory"));
    ApplyDialogStyle(*this);
    setFixedSize(361, 174);
    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("imBase"));
    background->setGeometry(rect());
    GroupBox* group = AddBanner(*this, {10, 10, 341, 104});
    AddBannerIcon(*group, QStyle::SP_MessageBoxWarning);
    lbMessage = new Label(QString(), group);
    lbMessage->setObjectName(QStringLiteral("lbMessage"));
    lbMessage->setProperty("styleRole", QStringLiteral("message"));
    lbMessage->setAlignment(Qt::AlignCenter);
    lbMessage->setWordWrap(true);
    lbMessage->setGeometry(56, 22, 277, 60);
    btnOK = new BitmapButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(70, 128, 90, 30);
    bnCancel = new BitmapButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    bnCancel->setGeometry(201, 128, 90, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmFactory::btnOKClick);
    connect(bnCancel, &BitmapButton::clicked, this, &TfmFactory::bnCancelClick);
}

void TfmFactory::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_INFO_TITLE")));
    lbMessage->setText(translate(QStringLiteral("SID_FACTORY_DEFAULT")));
    btnOK->setCaption(translate(QStringLiteral("SID_EXIT_OK")));
    bnCancel->setCaption(translate(QStringLiteral("SID_EXIT_CANCEL")));
    QDialog::showEvent(event);
}

void TfmFactory::btnOKClick()
{
    emit factoryResetRequested();
    done(QDialog::Accepted);
}

void TfmFactory::bnCancelClick() { done(QDialog::Rejected); }

}  // namespace kt58
