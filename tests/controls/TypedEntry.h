#pragma once

#include "platform/ValueEdit.h"

#include <QLineEdit>
#include <QTest>

namespace kt58::test {

enum class Trigger { Return, KeypadEnter, FocusOut };

inline const char* Name(Trigger t)
{
    return t == Trigger::Return ? "Return" : t == Trigger::KeypadEnter ? "keypad Enter" : "focus out";
}

// Replaces the field's text key by key, as a user types it.
inline void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else  // no key code for it: the character alone, as an input method delivers it
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Ends the entry with a key or by moving the focus to a field outside the table.
inline void Commit(ValueEdit* edit, Trigger trigger, QLineEdit* outside)
{
    switch (trigger) {
    case Trigger::Return: QTest::keyClick(edit, Qt::Key_Return); break;
    case Trigger::KeypadEnter: QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier); break;
    case Trigger::FocusOut: outside->setFocus(); break;
    }
}

}  // namespace kt58::test
