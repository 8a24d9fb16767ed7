#include "ui/dialogs/TfmLockPassWord.h"

#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/PasswordEntry.h"

namespace kt58 {

TfmLockPassWord::TfmLockPassWord(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmLockPassWord"));
    ApplyDialogStyle(*this);
    setFixedSize(300, 150);
    auto* group = new GroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(10, 10, 280, 80);
    lblLockPassword = new Label(QString(), group);
    lblLockPassword->setObjectName(QStringLiteral("lblLockPassword"));
    lblLockPassword->setGeometry(14, 30, 130, 24);
    edName = new PasswordEntry(group);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setGeometry(150, 28, 110, 28);
    connect(edName, &QLineEdit::returnPressed, this, &TfmLockPassWord::RzBmpButton1Click);
    btnOK = new BitmapButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(45, 104, 90, 30);
    bnCancel = new BitmapButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    bnCancel->setGeometry(165, 104, 90, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmLockPassWord::RzBmpButton1Click);
    connect(bnCancel, &BitmapButton::clicked, this, &TfmLockPassWord::bnCancelClick);
}

TfmLockPassWord::Password TfmLockPassWord::PasswordOf(const QString& text) { return PasswordBytesOf(text); }

void TfmLockPassWord::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_UNLOCK_TITLE")));
    lblLockPassword->setText(translate(QStringLiteral("SID_UNLOCK_PASSWORD")));
    btnOK->setCaption(translate(QStringLiteral("SID_EXIT_OK")));
    bnCancel->setCaption(translate(QStringLiteral("SID_EXIT_CANCEL")));
    ResetEntry();
    QDialog::showEvent(event);
}

void TfmLockPassWord::ResetEntry() { edName->Offer(QStringLiteral("****")); }

void TfmLockPassWord::RzBmpButton1Click() { emit submitted(edName->Password()); }

void TfmLockPassWord::bnCancelClick()
{
    emit cancelled();
    done(QDialog::Rejected);
}

}  // namespace kt58
