#pragma once

#include <QPushButton>

namespace kt58 {

// A plain push button (EQ reset and EQ bypass). It holds no
// state; clicked() is raised on every click.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);
    PushButton(const QString& caption, QWidget* parent);
};

}  // namespace kt58
