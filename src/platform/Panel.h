#pragma once

#include <QFrame>

namespace kt58 {

// A panel: a plain container; colour and bevel come from the
// window's style sheet.
class Panel : public QFrame {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);
};

}  // namespace kt58
