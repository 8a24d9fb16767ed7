#pragma once

class QWidget;

namespace kt58 {

// Keeps every dialog of the program (message boxes and file dialogs included) above the window it
// was opened from. A dialog belongs to the main window, so a window manager would stack it above
// the main window only; opened over the connection dialog or the progress window, which stay on
// top of everything, it would open hidden beneath them with the keyboard focus. When a dialog is
// shown, the window the user was in (the modal dialog open, else the active window) becomes the
// dialog's transient parent, and the dialog stays on top as that window does. Installed once for
// the application; GUI thread only.
void InstallDialogStacking();

// The window a dialog shown now would open over: the topmost modal dialog, else the active
// window; nullptr when there is none or it is the dialog itself.
QWidget* DialogOpener(const QWidget* dialog);

}  // namespace kt58
