/*
 * A masked password edit of at most four characters that turns what the user types into capitals
 * and hands its text to PasswordBytesOf for the device.
 */
#include "ui/dialogs/PasswordEntry.h"

#include "model/NameCodec.h"

namespace kt58 {

PasswordEntry::PasswordEntry(QWidget* parent) : QLineEdit(parent)
{
    setProperty("styleRole", QStringLiteral("entry"));
    setMaxLength(4);
    setEchoMode(QLineEdit::Password);
    setAlignment(Qt::AlignCenter);
    // textEdited fires only for the user's edits, not for setText, so this rewrite does not call
    // itself again; the caret is put back because setText moves it to the end.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int caret = cursorPosition();
        setText(text.toUpper());
        setCursorPosition(caret);
    });
}

PasswordBytes PasswordEntry::Password() const { return PasswordBytesOf(text()); }

void PasswordEntry::Offer(const QString& text)
{
    setText(text);
    setFocus();
    selectAll();
}

}  // namespace kt58
