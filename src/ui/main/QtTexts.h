#pragma once

#include "ui/main/Translator.h"

namespace kt58 {

// Qt's own texts (the file dialogs' labels and buttons, the message boxes' buttons, the edit
// fields' context menus) in the language the user chose, from Qt's translations as the system
// installs them. English takes Qt's built-in texts. False when the language's translation is
// not installed; Qt's English texts are shown then.
bool SelectQtTexts(Translator::Language language);

}  // namespace kt58
