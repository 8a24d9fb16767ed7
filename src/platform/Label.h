#pragma once

#include "platform/FrameLook.h"

#include <QColor>
#include <QFont>
#include <QLabel>

namespace kt58 {

// A text label. Besides its caption it reports mouse presses, moves and releases: the delay
// lines are dragged and the block diagram is clicked through labels.
// Coordinates are the label's own.
//
// A one-line caption wider than the label (a long channel name, a caption in a narrow column)
// is shown whole: the label's font is condensed just enough when it paints, down to
// MinStretch, and is given back whole when the caption fits again.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setText)
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)

public:
    static constexpr int MinStretch = 60;  // percent of the font's own width

    explicit Label(QWidget* parent = nullptr);
    Label(const QString& caption, QWidget* parent);

    // The width the caption's line has: the contents less the margin and the indent on the
    // side the caption is aligned to.
    int CaptionWidth() const;
    // Condenses or restores the font for the caption and the size the label has now; done by
    // every paint.
    void FitCaption();

    // The caption's colour chosen by the program; invalid: the one of the window's look.
    QColor captionColor() const { return captionColor_; }
    void setCaptionColor(const QColor& colour);
    // A face behind the caption, as the window's look gives some labels.
    const FrameLook& backdrop() const { return backdrop_; }
    void setBackdrop(const FrameLook& look);

signals:
    void clicked();
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void PaintBackdrop();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor captionColor_;
    FrameLook backdrop_;
    bool pressed_ = false;
    QFont fullFont_;          // the font given to the label, before any condensing
    bool condensing_ = false;
};

}  // namespace kt58
