#include "ui/dialogs/DialogStyle.h"

#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QStatusBar>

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

namespace {

// Styles the parts when the dialog is first shown, so that it sees the controls its
// constructor made after ApplyDialogStyle; the main window polishes its child dialogs along
// with itself, and a dialog never opened costs no style sheet.
class DialogPartStyler : public QObject {
public:
    explicit DialogPartStyler(QDialog& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) return false;
        auto* dialog = static_cast<QDialog*>(watched);
        dialog->removeEventFilter(this);
        if (dialog->property("styleRole").toString() == QLatin1String("document")) {
            dialog->setStyleSheet(DialogStyleSheet());
        } else {
            const QString sheet = DialogStyleSheet();
            for (auto* area : dialog->findChildren<QAbstractScrollArea*>()) area->setStyleSheet(sheet);
            for (auto* bar : dialog->findChildren<QStatusBar*>()) bar->setStyleSheet(sheet);
        }
        deleteLater();
        return false;
    }
};

}  // namespace

void ApplyDialogStyle(QDialog& dialog)
{
    // The window's look paints the face of a dialog that asks for a styled background.
    dialog.setAttribute(Qt::WA_StyledBackground);
    new DialogPartStyler(dialog);
}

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

QuestionControls BuildQuestion(QDialog& dialog, QStyle::StandardPixmap icon, const QString& messageName,
                               const QString& cancelName)
{
    dialog.setFixedSize(361, 174);
    auto* background = new Image(&dialog);
    background->setObjectName(QStringLiteral("imBase"));
    background->setGeometry(dialog.rect());
    GroupBox* group = AddBanner(dialog, {10, 10, 341, 104});
    AddBannerIcon(*group, icon);
    QuestionControls controls;
    controls.message = new Label(QString(), group);
    controls.message->setObjectName(messageName);
    controls.message->setProperty("styleRole", QStringLiteral("message"));
    controls.message->setAlignment(Qt::AlignCenter);
    controls.message->setWordWrap(true);
    controls.message->setGeometry(56, 22, 277, 60);
    controls.ok = new BitmapButton(QStringLiteral("OK"), &dialog);
    controls.ok->setObjectName(QStringLiteral("btnOK"));
    controls.ok->setGeometry(70, 128, 90, 30);
    controls.cancel = new BitmapButton(QStringLiteral("Cancel"), &dialog);
    controls.cancel->setObjectName(cancelName);
    controls.cancel->setGeometry(201, 128, 90, 30);
    return controls;
}

}  // namespace kt58
