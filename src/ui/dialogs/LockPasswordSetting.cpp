/*
 * Reads the password the lock setup dialog offers from settings, falling back to the built-in
 * default when the key is missing; the no-argument form reads the editor's user-scope INI
 * settings.
 */
#include "ui/dialogs/LockPasswordSetting.h"

#include <QSettings>

namespace kt58 {

namespace {

const QString DefaultOfferedPassword = QStringLiteral("8573");

}  // namespace

QString OfferedLockPassword(const QSettings& settings)
{
    return settings.value(QLatin1String(OfferedLockPasswordKey), DefaultOfferedPassword).toString();
}

QString OfferedLockPassword()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kt58-editor"),
                             QStringLiteral("kt58-editor"));
    return OfferedLockPassword(settings);
}

}  // namespace kt58
