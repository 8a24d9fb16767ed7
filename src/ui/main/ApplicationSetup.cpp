#include "ui/main/ApplicationSetup.h"

#include "common/SharedDefinitions.h"

#include <QApplication>
#include <QIcon>

// Resources of a static library must be registered by name from the global namespace.
static void InitIconResources()
{
    Q_INIT_RESOURCE(program_icon);
}

namespace kt58 {

namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

QIcon ProgramIcon()
{
    InitIconResources();
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/kt58/icon/%1.png").arg(QLatin1String(size)));
    return icon;
}

void SetUpApplication(QApplication& app)
{
    const QString title = Latin1(SharedDefinitions::ProgramTitle);
    app.setApplicationName(title + QLatin1Char(' ') + Latin1(SharedDefinitions::VersionText));
    // The installed desktop entry's name: a Wayland shell finds the window's icon through it.
    app.setDesktopFileName(QStringLiteral("kt58-editor"));
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace kt58
