#include "ui/dialogs/TfmLockPassWord.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "ui/dialogs/DialogStyle.h"

#include <QLineEdit>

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
    edName = new QLineEdit(group);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setProperty("styleRole", QStringLiteral("entry"));
    edName->setMaxLength(4);
    edName->setEchoMode(QLineEdit::Password);
    edName->setAlignment(Qt::AlignCenter);
    edName->setGeometry(150, 28, 110, 28);
    // Typed letters become capitals, as the device compares them.
    connect(edName, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int caret = edName->cursorPosition();
        edName->setText(text.toUpper());
        edName->setCursorPosition(caret);
    });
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

TfmLockPassWord::Password TfmLockPassWord::PasswordOf(const QString& text)
{
    Password password;
    password.fill(' ');
    const QByteArray bytes = text.toUpper().toLatin1();
    for (int i = 0; i < 4 && i < bytes.size(); ++i) password[std::size_t(i)] = std::uint8_t(bytes[i]);
    return password;
}

void TfmLockPassWord::showEvent(QShowEvent* event)
{
    setWindowTitle(translate(QStringLiteral("SID_UNLOCK_TITLE")));
    lblLockPassword->setText(translate(QStringLiteral("SID_UNLOCK_PASSWORD")));
    btnOK->setCaption(translate(QStringLiteral("SID_EXIT_OK")));
    bnCancel->setCaption(translate(QStringLiteral("SID_EXIT_CANCEL")));
    ResetEntry();
    QDialog::showEvent(event);
}

void TfmLockPassWord::ResetEntry()
{
    edName->setText(QStringLiteral("****"));
    edName->setFocus();
    edName->selectAll();
}

void TfmLockPassWord::RzBmpButton1Click() { emit submitted(PasswordOf(edName->text())); }

void TfmLockPassWord::bnCancelClick()
{
    emit cancelled();
    done(QDialog::Rejected);
}

}  // namespace kt58
