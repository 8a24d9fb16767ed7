#pragma once

#include "platform/FrameLook.h"

#include <QFrame>

namespace kt58 {

// A panel: a plain container; its face (background and border) is what the window's look
// gives it.
class Panel : public QFrame {
    Q_OBJECT

public:
    explicit Panel(QWidget* parent = nullptr);

    const FrameLook& look() const { return look_; }
    void setLook(const FrameLook& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FrameLook look_;
};

}  // namespace kt58
