#include "ui/dialogs/DialogStyle.h"

#include "platform/GroupBox.h"
#include "platform/Image.h"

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

GroupBox* AddBanner(QDialog& dialog, QRect geometry)
{
    auto* banner = new GroupBox(&dialog);
    banner->setObjectName(QStringLiteral("GroupBox1"));
    banner->setProperty("styleRole", QStringLiteral("banner"));
    banner->setGeometry(geometry);
    return banner;
}

Image* AddBannerIcon(GroupBox& banner, QStyle::StandardPixmap icon, int left)
{
    auto* picture = new Image(&banner);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(left, 34, 36, 36);
    picture->setPicture(banner.style()->standardIcon(icon).pixmap(36, 36));
    return picture;
}

}  // namespace kt58
