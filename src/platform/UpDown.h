#pragma once

#include <QWidget>

#include <algorithm>

class QToolButton;

namespace kt58 {

// A pair of arrow buttons that holds an integer position within minimum..maximum. The buttons
// ("upArrow", "downArrow") are made when the control is polished, as it is first shown: a window
// holds many up-downs that are never seen.
// changing() comes before every change of the position: from a click, with the unclamped
// value (past either end when the position is already there), and from setPosition() with the
// clamped value when that differs. clicked() follows a click once the position has moved.
class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)

public:
    enum class Button { Up, Down };
    Q_ENUM(Button)

    explicit UpDown(QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    int increment() const { return increment_; }
    // Both ends take the position along when it falls outside; that raises nothing.
    void setRange(int minimum, int maximum);
    void setMinimum(int minimum) { setRange(minimum, std::max(minimum, maximum_)); }
    void setMaximum(int maximum) { setRange(std::min(minimum_, maximum), maximum); }
    // Clamped to the range first; announces only a real change.
    void setPosition(int position);
    void setIncrement(int increment);

    // What a click on one arrow does.
    void click(Button button);

signals:
    void changing(int newPosition);
    void clicked(kt58::UpDown::Button button);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MakeArrows();
    void PlaceArrows();

    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    int increment_ = 1;
};

}  // namespace kt58
