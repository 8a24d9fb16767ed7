/*
 * Gives a dialog Return, Enter and Escape handling for its bitmap buttons. SetDialogButtons
 * attaches a filter object, owned by the dialog, that turns plain key presses into button clicks.
 * Return or Enter clicks the focused bitmap button, else the default button. Escape clicks the
 * cancel button when one was given.
 */
#include "ui/dialogs/DialogKeys.h"

#include "platform/BitmapButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <initializer_list>

namespace kt58 {

namespace {

bool IsPlainKey(const QKeyEvent& key, std::initializer_list<int> keys)
{
    // The keypad flag is dropped so keypad Enter counts as plain; any other modifier makes the key
    // not plain.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier && std::find(keys.begin(), keys.end(), key.key()) != keys.end();
}

bool Press(BitmapButton* button)
{
    // A deleted button arrives as null through QPointer; it is not clicked, nor is a hidden or
    // disabled one, and the caller may fall back.
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) return false;
    button->userClick();
    return true;
}

// Watches the dialog's own key events, which include those its controls passed on.
class DialogButtons : public QObject {
public:
    DialogButtons(QDialog& dialog, BitmapButton& defaultButton, BitmapButton* cancelButton)
        : QObject(&dialog), dialog(dialog), defaultButton(&defaultButton), cancelButton(cancelButton)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &dialog || event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsPlainKey(key, {Qt::Key_Return, Qt::Key_Enter})) {
            // A held key clicks only once, yet its repeats are still swallowed.
            if (key.isAutoRepeat()) return true;
            auto* focused = qobject_cast<BitmapButton*>(dialog.focusWidget());
            if (!Press(focused)) Press(defaultButton);
            return true;
        }
        // Without a cancel button, Escape passes on to the dialog's normal handling.
        if (IsPlainKey(key, {Qt::Key_Escape}) && cancelButton) {
            if (!key.isAutoRepeat()) Press(cancelButton);
            return true;
        }
        return false;
    }

private:
    QDialog& dialog;
    QPointer<BitmapButton> defaultButton;
    QPointer<BitmapButton> cancelButton;
};

}  // namespace

void SetDialogButtons(QDialog& dialog, BitmapButton& defaultButton, BitmapButton* cancelButton)
{
    // The dialog parents the filter and deletes it along with itself.
    new DialogButtons(dialog, defaultButton, cancelButton);
}

}  // namespace kt58
