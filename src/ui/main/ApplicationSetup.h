#pragma once

class QApplication;
class QIcon;

namespace kt58 {

// The program's icon, the picture the desktop entry installs: every window and dialog shows it.
QIcon ProgramIcon();

// What the editor sets on its application before the first window: its name, the desktop
// entry's name and the program's icon.
void SetUpApplication(QApplication& app);

}  // namespace kt58
