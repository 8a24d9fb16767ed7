#pragma once

class QDialog;
class QString;

namespace kt58 {

class BitmapButton;
class Label;
class PasswordEntry;

// The face both panel password dialogs share: a label and the password entry in a frame, OK
// and a cancel button below. The dialog owns the controls and connects them.
struct PasswordForm {
    Label* label = nullptr;
    PasswordEntry* entry = nullptr;
    BitmapButton* ok = nullptr;
    BitmapButton* cancel = nullptr;
};

PasswordForm BuildPasswordForm(QDialog& dialog, const QString& cancelName);

}  // namespace kt58
