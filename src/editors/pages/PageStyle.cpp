#include "editors/pages/PageStyle.h"

#include "editors/pages/WindowLook.h"

#include <QApplication>

// Resources of a static library must be registered by name from the global namespace.
static void InitPageResources()
{
    Q_INIT_RESOURCE(pages);
}

namespace kt58::pages {

void InstallWindowLook()
{
    if (qobject_cast<WindowLook*>(QApplication::style())) return;
    InitPageResources();  // the lists' arrow
    QApplication::setStyle(new WindowLook);
}

}  // namespace kt58::pages
