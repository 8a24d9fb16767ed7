/*
 * Builds the quit confirmation: a banner with a question icon and a message, plus OK and Cancel
 * buttons. Each showing re-fetches the title, message and captions through translate. The dialog
 * can be shown modelessly, so its answer is reported through the confirmed and cancelled signals
 * rather than only through the dialog result.
 */
#include "ui/dialogs/TfmExit.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/DialogStyle.h"

#include <QStyle>

namespace kt58 {

TfmExit::TfmExit(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmExit"));
    ApplyDialogStyle(*this);
    setFixedSize(265, 174);
    GroupBox* group = AddBanner(*this, {10, 10, 245, 104});
    AddBannerIcon(*group, QStyle::SP_MessageBoxQuestion, 12);
    lbExit = new Label(QString(), group);
    lbExit->setObjectName(QStringLiteral("lbExit"));
    lbExit->setProperty("styleRole", QStringLiteral("message"));
    lbExit->setAlignment(Qt::AlignCenter);
    lbExit->setWordWrap(true);
    lbExit->setGeometry(52, 24, 185, 56);
    btnOK = new BitmapButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(30, 128, 90, 30);
    btnCancel = new BitmapButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(145, 128, 90, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmExit::btnOKClick);
    connect(btnCancel, &BitmapButton::clicked, this, &TfmExit::btnExitClick);
    // Escape goes to QDialog's default reject, which closes with Rejected without emitting
    // cancelled.
    SetDialogButtons(*this, *btnOK, btnCancel);
}

void TfmExit::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_INFO_TITLE")));
    lbExit->setText(translate(QStringLiteral("SID_EXIT_QUIT")));
    btnOK->setCaption(translate(QStringLiteral("SID_EXIT_OK")));
    btnCancel->setCaption(translate(QStringLiteral("SID_EXIT_CANCEL")));
    QDialog::showEvent(event);
}

// Returns at once; raise and activateWindow bring the dialog in front of the main window.
void TfmExit::ShowModeless()
{
    setModal(false);
    show();
    raise();
    activateWindow();
}

void TfmExit::btnOKClick()
{
    // done comes first, so the dialog is closed before listeners of confirmed run.
    done(QDialog::Accepted);
    emit confirmed();
}

void TfmExit::btnExitClick()
{
    done(QDialog::Rejected);
    emit cancelled();
}

}  // namespace kt58
