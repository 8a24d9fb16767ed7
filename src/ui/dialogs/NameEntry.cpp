/*
 * A styled, length-capped line edit for names: it strips trailing blanks from a name it shows and
 * selects all of its text when activated.
 */
#include "ui/dialogs/NameEntry.h"

namespace kt58 {

NameEntry::NameEntry(int maxLength, QWidget* parent) : QLineEdit(parent)
{
    setProperty("styleRole", QStringLiteral("entry"));
    setMaxLength(maxLength);
}

void NameEntry::ShowName(const QString& name)
{
    // For example "Mix 1  \r" shows as "Mix 1", and a name made only of blanks shows as empty.
    qsizetype end = name.size();
    while (end > 0 && (name[end - 1] == u' ' || name[end - 1] == u'\r')) --end;
    setText(name.left(end));
}

void NameEntry::Activate()
{
    setEnabled(true);
    setFocus();
    selectAll();
}

}  // namespace kt58
