#pragma once

#include <QComboBox>

namespace kt58 {

// A pick-only list whose selection changed by the program raises no notification; only a
// choice of the user does (choiceChanged). The editors rely on this: filling or re-selecting
// a list from the model must not look like an edit.
//
// The mouse wheel changes the selection only while the list has the keyboard focus.
//
// Change the selection and items from code through the members below. QComboBox's own
// setters, reached through a QComboBox pointer or the currentIndex property, act like a user.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

    void setCurrentIndex(int index);
    // Replaces every item and keeps the selected index when the new list still has it.
    void setItems(const QStringList& items);
    void addItem(const QString& text);
    void addItems(const QStringList& texts);
    void clear();

signals:
    // The user chose another item (click in the list, arrow keys, typing, mouse wheel).
    void choiceChanged(int index);
    // The wheel turned over the list while it has the focus; a receiver that sets *handled
    // keeps the selection.
    void wheelTurning(int delta, Qt::KeyboardModifiers modifiers, QPoint position, bool* handled);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    // Raised while the program changes items or selection.
    int silent_ = 0;
};

}  // namespace kt58
