/*
 * Sets the panel password. OK first checks the link through the host, then sends the lock command
 * and the disconnect command to the device ID in force. A single-shot timer then closes the dialog
 * 100 ms later and asks for the disconnect. Each show puts the offered password back into the
 * entry and translates the captions again.
 */
#include "ui/dialogs/TfmLockSetup.h"

#include "link/CommandCodes.h"
#include "link/Commands.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/CommandHost.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/PasswordEntry.h"
#include "ui/dialogs/PasswordForm.h"

#include <QTimer>

namespace kt58 {

TfmLockSetup::TfmLockSetup(CommandHost& host_, Translate translate_, OfferedPassword offered_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      host(host_), translate(std::move(translate_)), offered(std::move(offered_))
{
    setObjectName(QStringLiteral("fmLockSetup"));
    const PasswordForm form = BuildPasswordForm(*this, QStringLiteral("btnExit"));
    lblLockPassword = form.label;
    edName = form.entry;
    btnOK = form.ok;
    btnExit = form.cancel;
    connect(btnOK, &BitmapButton::clicked, this, &TfmLockSetup::btnOKClick);
    connect(btnExit, &BitmapButton::clicked, this, &TfmLockSetup::btnExitClick);
    // Enter in the password acts as OK: the edit passes the key on to the dialog.
    SetDialogButtons(*this, *btnOK, btnExit);

    tmClose = new QTimer(this);
    tmClose->setObjectName(QStringLiteral("tmClose"));
    tmClose->setSingleShot(true);
    // The timer is single-shot, so tmCloseTimer runs once per OK click; a second OK restarts the
    // 100 ms wait.
    tmClose->setInterval(CloseDelayMs);
    connect(tmClose, &QTimer::timeout, this, &TfmLockSetup::tmCloseTimer);
}

void TfmLockSetup::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_LOCK_TITLE")));
    lblLockPassword->setText(translate(QStringLiteral("SID_LOCK_PASSWORD")));
    btnOK->setCaption(translate(QStringLiteral("SID_EXIT_OK")));
    btnExit->setCaption(translate(QStringLiteral("SID_EXIT_CANCEL")));
    // Whatever was typed before, the offered password comes back.
    edName->Offer(offered());
    QDialog::showEvent(event);
}

void TfmLockSetup::btnOKClick()
{
    // With no link confirmed, the dialog closes as rejected and nothing is sent or timed.
    if (!host.ConfirmConnected()) {
        done(QDialog::Rejected);
        return;
    }
    // The device ID is narrowed to one byte to form the command's address.
    const auto address = static_cast<std::uint8_t>(host.GetDeviceId());
    host.SendCommand(CM_MCS_SET_LOCK(address, edName->Password()), true);
    // The disconnect is sent after the lock, so the lock command goes out first on the link.
    host.SendCommand(CM_MCS_CMD(address, Code::Disconnect), true);
    tmClose->start();
}

void TfmLockSetup::tmCloseTimer()
{
    tmClose->stop();
    // The disconnect request goes out before the dialog closes as accepted.
    emit disconnectRequested();
    done(QDialog::Accepted);
}

// A close already under way after OK still runs: the device has the disconnect command.
void TfmLockSetup::btnExitClick() { done(QDialog::Rejected); }

}  // namespace kt58
