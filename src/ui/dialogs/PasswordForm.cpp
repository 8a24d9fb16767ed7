/*
 * Builds the face the panel password dialogs share on a dialog the caller gives: the style, a
 * fixed 300 x 150 size, a frame holding a label and the password entry, then OK and a cancel
 * button. The controls come back unconnected and the label has no text yet.
 */
#include "ui/dialogs/PasswordForm.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogStyle.h"
#include "ui/dialogs/PasswordEntry.h"

#include <QDialog>

namespace kt58 {

PasswordForm BuildPasswordForm(QDialog& dialog, const QString& cancelName)
{
    ApplyDialogStyle(dialog);
    dialog.setFixedSize(300, 150);
    auto* group = new GroupBox(&dialog);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(10, 10, 280, 80);
    PasswordForm form;
    form.label = new Label(QString(), group);
    form.label->setObjectName(QStringLiteral("lblLockPassword"));
    form.label->setGeometry(14, 30, 130, 24);
    form.entry = new PasswordEntry(group);
    form.entry->setObjectName(QStringLiteral("edName"));
    form.entry->setGeometry(150, 28, 110, 28);
    form.ok = new BitmapButton(QStringLiteral("OK"), &dialog);
    form.ok->setObjectName(QStringLiteral("btnOK"));
    form.ok->setGeometry(45, 104, 90, 30);
    form.cancel = new BitmapButton(QStringLiteral("Cancel"), &dialog);
    // Only the cancel button's object name comes from the caller; the other names are fixed, so
    // every dialog built here has "btnOK", "edName" and "lblLockPassword".
    form.cancel->setObjectName(cancelName);
    form.cancel->setGeometry(165, 104, 90, 30);
    return form;
}

}  // namespace kt58
