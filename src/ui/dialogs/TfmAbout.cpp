/*
 * The about box: a fixed 360 x 180 dialog whose banner shows the product name and the version text
 * from SharedDefinitions. OK is its only button. Its window title is translated each time it is
 * shown.
 */
#include "ui/dialogs/TfmAbout.h"

#include "common/SharedDefinitions.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/DialogStyle.h"

namespace kt58 {

TfmAbout::TfmAbout(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmAbout"));
    ApplyDialogStyle(*this);
    setFixedSize(360, 180);
    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("imBase"));
    background->setGeometry(rect());
    GroupBox* group = AddBanner(*this, {10, 10, 340, 110});

    const std::string_view versionText = SharedDefinitions::VersionText;
    productName = new Label(QStringLiteral("Product Name : KT-58 DSP Processor Editor"), group);
    productName->setObjectName(QStringLiteral("ProductName"));
    productName->setProperty("styleRole", QStringLiteral("product"));
    productName->setGeometry(24, 26, 300, 24);
    // VersionText is a string_view, so its length is passed explicitly rather than relying on a
    // terminating null.
    version = new Label(QStringLiteral("Version : ") + QString::fromLatin1(versionText.data(), qsizetype(versionText.size())),
                        group);
    version->setObjectName(QStringLiteral("Version"));
    version->setProperty("styleRole", QStringLiteral("product"));
    version->setGeometry(24, 60, 300, 24);

    btnOK = new BitmapButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(135, 134, 90, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmAbout::btnOKClick);
    // With no cancel button given, Return presses OK and Escape closes the box as cancelled.
    SetDialogButtons(*this, *btnOK);
}

void TfmAbout::showEvent(QShowEvent* event)
{
    // The title is set on each show so that it follows the current language.
    setWindowTitle(translate(QStringLiteral("SID_ABOUT")));
    QDialog::showEvent(event);
}

void TfmAbout::btnOKClick() { done(QDialog::Accepted); }

}  // namespace kt58
