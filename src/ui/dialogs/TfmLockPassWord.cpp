/*
 * Shows the unlock password prompt, built from the shared password form, and passes what is typed
 * to the caller through signals. Each show translates the window texts again and resets the entry
 * to "****". OK emits submitted() and leaves the dialog open, so the caller can call ResetEntry()
 * after a refused try or close the dialog itself. Cancel, Escape and the window's close all go
 * through bnCancelClick.
 */
#include "ui/dialogs/TfmLockPassWord.h"

#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/PasswordEntry.h"
#include "ui/dialogs/PasswordForm.h"

namespace kt58 {

TfmLockPassWord::TfmLockPassWord(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmLockPassWord"));
    // The cancel button's object name is passed in, so the shared form names it "bnCancel" for
    // this dialog.
    const PasswordForm form = BuildPasswordForm(*this, QStringLiteral("bnCancel"));
    lblLockPassword = form.label;
    edName = form.entry;
    btnOK = form.ok;
    bnCancel = form.cancel;
    connect(btnOK, &BitmapButton::clicked, this, &TfmLockPassWord::RzBmpButton1Click);
    connect(bnCancel, &BitmapButton::clicked, this, &TfmLockPassWord::bnCancelClick);
    // Enter in the password acts as OK: the edit passes the key on to the dialog.
    SetDialogButtons(*this, *btnOK, bnCancel);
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

// There is no done() here: the dialog stays open until the caller acts on the device's verdict.
void TfmLockPassWord::RzBmpButton1Click() { emit submitted(edName->Password()); }

void TfmLockPassWord::bnCancelClick()
{
    emit cancelled();
    // cancelled() goes out before done(), while the dialog is still shown.
    done(QDialog::Rejected);
}

}  // namespace kt58
