#pragma once

#include <QLineEdit>

namespace kt58 {

// The name edit of the channel and preset name dialogs. maxLength counts characters; the
// dialogs cut to the device's bytes when they take the name.
class NameEntry : public QLineEdit {
    Q_OBJECT

public:
    NameEntry(int maxLength, QWidget* parent = nullptr);

    // Shows a name as a caller has it, without its trailing blanks and carriage returns.
    void ShowName(const QString& name);
    // Enabled, focused, everything selected.
    void Activate();
};

}  // namespace kt58
