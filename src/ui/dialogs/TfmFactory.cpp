/*
 * Asks for confirmation of a factory reset, using a warning-icon question built by BuildQuestion;
 * the message and captions are translated on each showing. OK emits factoryResetRequested and
 * closes with Accepted; Cancel closes with Rejected.
 */
#include "ui/dialogs/TfmFactory.h"

#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/DialogStyle.h"

#include <QStyle>

namespace kt58 {

TfmFactory::TfmFactory(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmFactory"));
    ApplyDialogStyle(*this);
    const QuestionControls question =
        BuildQuestion(*this, QStyle::SP_MessageBoxWarning, QStringLiteral("lbMessage"), QStringLiteral("bnCancel"));
    lbMessage = question.message;
    btnOK = question.ok;
    bnCancel = question.cancel;
    connect(btnOK, &BitmapButton::clicked, this, &TfmFactory::btnOKClick);
    connect(bnCancel, &BitmapButton::clicked, this, &TfmFactory::bnCancelClick);
    SetDialogButtons(*this, *btnOK, bnCancel);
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
    // The signal goes out before done, so its listeners run while the dialog is still open.
    emit factoryResetRequested();
    done(QDialog::Accepted);
}

// Escape takes QDialog's default reject, which likewise closes without emitting anything.
void TfmFactory::bnCancelClick() { done(QDialog::Rejected); }

}  // namespace kt58
