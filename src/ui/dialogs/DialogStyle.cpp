#include "ui/dialogs/DialogStyle.h"

#include <QDialog>
#include <QFile>

// Resources of a static library must be registered by name from the global namespace.
static void InitDialogResources()
{
    Q_INIT_RESOURCE(dialogs);
}

namespace kt58 {

QString DialogStyleSheet()
{
    static const QString sheet = [] {
        InitDialogResources();
        QFile file(QStringLiteral(":/kt58/dialogs.qss"));
        if (!file.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(file.readAll());
    }();
    return sheet;
}

void ApplyDialogStyle(QDialog& dialog) { dialog.setStyleSheet(DialogStyleSheet()); }

}  // namespace kt58
