#pragma once

class QDialog;

namespace kt58 {

class BitmapButton;

// The keys of a desktop dialog: Return (or Enter) presses the focused button of the dialog, else
// its default button (OK, Yes); Escape presses its cancel button, or closes it as cancelled when
// it has none. A field that uses Return itself keeps it only when it accepts the key.
void SetDialogButtons(QDialog& dialog, BitmapButton& defaultButton, BitmapButton* cancelButton = nullptr);

}  // namespace kt58
