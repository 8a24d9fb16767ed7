#pragma once

#include <QString>

class QSettings;

namespace kt58 {

// The password the lock setup dialog offers each time it opens. A setting, not a constant of
// the program, so a site can offer its own; without one it is the device's usual "8573".
inline constexpr char OfferedLockPasswordKey[] = "PanelLock/OfferedPassword";

QString OfferedLockPassword(const QSettings& settings);
// From the editor's own settings file.
QString OfferedLockPassword();

}  // namespace kt58
