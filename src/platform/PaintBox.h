#pragma once

#include <QWidget>

class QPainter;

namespace kt58 {

// A paint box: an area whose owner draws on it. Qt draws only
// inside a paint event, so the owner connects to paint() and draws with the painter given;
// repaint requests go through update().
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

signals:
    void paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kt58
