/*
 * Builds a small fixed-size dialog with a preset label, a name edit and OK and Cancel buttons. The
 * owning list sets the index, mode, title and name, then calls FormActivate to enable or disable
 * the edit. Each show refreshes the translated texts. OK converts the text to device bytes, shows
 * the decoded result back and emits confirmed without closing, which leaves closing to the
 * receiver. Cancel and Escape reject only this dialog.
 */
#include "ui/dialogs/TfmStoreName.h"

#include "model/NameCodec.h"
#include "platform/BitmapButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogKeys.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/NameEntry.h"

namespace kt58 {

TfmStoreName::TfmStoreName(Translate translate_, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), translate(std::move(translate_))
{
    setObjectName(QStringLiteral("fmStoreName"));
    ApplyDialogStyle(*this);
    setFixedSize(240, 148);
    auto* background = new Image(this);
    background->setObjectName(QStringLiteral("imBase"));
    background->setGeometry(rect());
    lblPresetName = new Label(QStringLiteral("Name"), this);
    lblPresetName->setObjectName(QStringLiteral("lblPresetName"));
    lblPresetName->setProperty("styleRole", QStringLiteral("message"));
    lblPresetName->setGeometry(14, 10, 212, 24);
    lTitle = new Label(QStringLiteral("F00 : "), this);
    lTitle->setObjectName(QStringLiteral("lTitle"));
    lTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lTitle->setGeometry(10, 46, 52, 28);
    // The edit gets the byte count of a device name, the same size as the array btnOKClick
    // produces.
    edName = new NameEntry(int(NameBytes14().size()), this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setText(QStringLiteral("Default Preset"));
    edName->setGeometry(66, 46, 160, 28);
    btnOK = new BitmapButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(20, 98, 90, 30);
    bnCancel = new BitmapButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    bnCancel->setGeometry(130, 98, 90, 30);
    connect(btnOK, &BitmapButton::clicked, this, &TfmStoreName::btnOKClick);
    connect(bnCancel, &BitmapButton::clicked, this, &TfmStoreName::bnCancelClick);
    // Enter in the name acts as OK: the edit passes the key on to the dialog.
    SetDialogButtons(*this, *btnOK, bnCancel);
}

void TfmStoreName::SetName(const QString& name) { edName->ShowName(name); }

void TfmStoreName::SetTitle(const QString& title) { lTitle->setText(title); }

void TfmStoreName::showEvent(QShowEvent* event)
{
    const QString title = translate(QStringLiteral("SID_PST_NAME"));
    setWindowTitle(title);
    lblPresetName->setText(title);
    btnOK->setCaption(translate(QStringLiteral("SID_EXIT_OK")));
    bnCancel->setCaption(translate(QStringLiteral("SID_EXIT_CANCEL")));
    QDialog::showEvent(event);
}

void TfmStoreName::FormActivate()
{
    // Recall mode disables the edit instead of hiding it, so the name stays readable but cannot be
    // changed.
    if (mode == Mode::Store) edName->Activate();
    else edName->setEnabled(false);
}

void TfmStoreName::btnOKClick()
{
    const NameBytes14 name = PresetNameBytes(edName->text());
    // The edit then shows exactly what the bytes hold, so a name cut to fit 14 bytes is visible
    // before the list acts on it.
    edName->setText(NameCodec::Device().Decode(name));
    emit confirmed(presetIndex, name);
}

void TfmStoreName::bnCancelClick() { done(QDialog::Rejected); }

}  // namespace kt58
