/*
 * Sets up a QPushButton that never becomes a dialog's auto default and takes Tab and click focus.
 */
#include "platform/PushButton.h"

namespace kt58 {

PushButton::PushButton(QWidget* parent) : PushButton(QString(), parent) {}

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

}  // namespace kt58
