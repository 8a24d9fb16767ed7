#pragma once

#include "link/Commands.h"

#include <QLineEdit>

namespace kt58 {

// The edit of a front-panel password: four characters, shown masked, typed letters turned to
// capitals as the device compares them.
class PasswordEntry : public QLineEdit {
    Q_OBJECT

public:
    explicit PasswordEntry(QWidget* parent = nullptr);

    // The four bytes the device gets: blanks after a shorter text.
    PasswordBytes Password() const;
    // Shows text, focused with everything selected.
    void Offer(const QString& text);
};

}  // namespace kt58
