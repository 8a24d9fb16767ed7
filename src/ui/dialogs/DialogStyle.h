#pragma once

#include <QString>

class QDialog;

namespace kt58 {

// The secondary windows' own style rules (a compiled-in resource). They add to the main
// window's style sheet, which every dialog inherits from its parent.
QString DialogStyleSheet();

// Gives a dialog those rules.
void ApplyDialogStyle(QDialog& dialog);

}  // namespace kt58
