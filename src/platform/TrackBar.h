#pragma once

#include <QSlider>

namespace kt58 {

// A track bar. Its position always lies in min..max: a
// position set from code is clamped first, and every change of the position, by the user or
// by code, raises changed() at once; setting the position it already holds raises nothing.
// Handlers therefore test the main window's updating flag before acting.
class TrackBar : public QSlider {
    Q_OBJECT
    Q_PROPERTY(int min READ minimum WRITE setMinimum)
    Q_PROPERTY(int max READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY changed)
    Q_PROPERTY(int pageSize READ pageStep WRITE setPageStep)

public:
    explicit TrackBar(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

signals:
    void changed(int position);
    // A mouse button went down on the bar, before the bar acts on it.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The wheel reaches only the focused bar, so scrolling the window over a page never moves
    // a live control.
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace kt58
