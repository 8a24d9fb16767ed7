/*
 * Shows a notice with a translated title and a single OK button. The caller sets the message text
 * directly and it is not translated. ShowMessage sets it and runs the dialog modally, while
 * SetMessage and Message set and read it separately.
 */
#include "ui/dialogs/TfmInformation.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/DialogStyle.h"

#include <QStyle>

namespace kt58 {

TfmInformation::TfmInformation(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmInformation"));
    ApplyDialogStyle(*this);
    setFixedSize(340, 174);
    GroupBox* group = AddBanner(*this, {10, 10, 320, 104});
    AddBannerIcon(*group, QStyle::SP_MessageBoxInformation);
    lbMessage = new Label(QString(), group);
    lbMessage->setObjectName(QStringLiteral("lbMessage"));
    lbMessage->setProperty("styleRole", QStringLiteral("message"));
    lbMessage->setAlignment(Qt::AlignCenter);
    // Word wrap is off, so the message stays on one line within the 256-pixel label.
    lbMessage->setWordWrap(false);
    lbMessage->setGeometry(56, 30, 256, 44);
    btnOK = new BitmapButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(125, 128, 90, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmInformation::btnOKClick);
    SetDialogButtons(*this, *btnOK);
}

void TfmInformation::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_INFO_TITLE")));
    btnOK->setCaption(translate(QStringLiteral("SID_EXIT_OK")));
    QDialog::showEvent(event);
}

// The text stays until replaced, so a later showing without a new message repeats the old one.
void TfmInformation::SetMessage(const QString& text) { lbMessage->setText(text); }
QString TfmInformation::Message() const { return lbMessage->text(); }

void TfmInformation::ShowMessage(const QString& text)
{
    SetMessage(text);
    // exec runs a nested event loop and returns only once the dialog has been closed.
    exec();
}

void TfmInformation::btnOKClick() { done(QDialog::Accepted); }

}  // namespace kt58
