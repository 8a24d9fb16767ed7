#include "ui/dialogs/DialogStacking.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace kt58 {

namespace {

// True when making owner the transient parent of window would close a loop.
bool WouldLoop(const QWindow* window, const QWindow* owner)
{
    for (const QWindow* w = owner; w != nullptr; w = w->transientParent())
        if (w == window) return true;
    return false;
}

void StackOverOpener(QWidget& dialog)
{
    QWindow* handle = dialog.windowHandle();
    if (handle == nullptr) return;
    QWidget* opener = DialogOpener(&dialog);
    QWidget* owner = opener != nullptr ? opener->window() : dialog.parentWidget();
    if (owner != nullptr) owner = owner->window();
    QWindow* ownerHandle = owner != nullptr ? owner->windowHandle() : nullptr;
    if (ownerHandle == handle || (ownerHandle != nullptr && WouldLoop(handle, ownerHandle))) ownerHandle = nullptr;

    // Set on the native window, which is not mapped yet: the show event comes first.
    handle->setTransientParent(ownerHandle);
    Qt::WindowFlags flags = dialog.windowFlags();
    if (ownerHandle != nullptr && ownerHandle->flags().testFlag(Qt::WindowStaysOnTopHint))
        flags |= Qt::WindowStaysOnTopHint;
    if (handle->flags() != flags) handle->setFlags(flags);
}

class DialogStacking : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->windowType() == Qt::Dialog) StackOverOpener(*widget);
        return false;
    }
};

}  // namespace

QWidget* DialogOpener(const QWidget* dialog)
{
    // A modal dialog joins the modal stack only after its show event, so the topmost modal
    // window is still the one it opens over.
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (candidate != nullptr && candidate != dialog && candidate->isVisible()) return candidate;
    return nullptr;
}

void InstallDialogStacking()
{
    static const QString name = QStringLiteral("kt58DialogStacking");
    auto* app = QCoreApplication::instance();
    if (app == nullptr || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr) return;
    auto* stacking = new DialogStacking(app);
    stacking->setObjectName(name);
    app->installEventFilter(stacking);
}

}  // namespace kt58
