#pragma once

#include <QColor>
#include <QLabel>

namespace kt58 {

// A text label. Besides its caption it reports mouse presses, moves and releases: the delay
// lines are dragged and the block diagram is clicked through labels.
// Coordinates are the label's own.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setText)
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)

public:
    explicit Label(QWidget* parent = nullptr);
    Label(const QString& caption, QWidget* parent);

    QColor captionColor() const { return captionColor_; }
    void setCaptionColor(const QColor& colour);

signals:
    void clicked();
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseLeft();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor captionColor_;
    bool pressed_ = false;
};

}  // namespace kt58
