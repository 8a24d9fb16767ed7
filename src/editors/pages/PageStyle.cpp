#include "editors/pages/PageStyle.h"

#include <QFile>

// Resources of a static library must be registered by name from the global namespace.
static void InitPageResources()
{
    Q_INIT_RESOURCE(pages);
}

namespace kt58::pages {

QString StyleSheet()
{
    InitPageResources();
    QFile file(QStringLiteral(":/kt58/main-window.qss"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace kt58::pages
