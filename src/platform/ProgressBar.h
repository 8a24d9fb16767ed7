#pragma once

#include <QColor>
#include <QWidget>

namespace kt58 {

// A progress bar: the scan bar, and the progress window's bar, which changes colour when it
// passes level percentages. The range is
// 0..maximum and the position is clamped into it, also when the maximum shrinks. A maximum of 0
// shows an empty bar, never a busy indicator.
class ProgressBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)
    // Percentages at which the bar takes the level colours; 0 turns a level off.
    Q_PROPERTY(int level1Percent READ level1Percent WRITE setLevel1Percent)
    Q_PROPERTY(int level2Percent READ level2Percent WRITE setLevel2Percent)
    // Look, normally set by the window's style sheet.
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor)
    Q_PROPERTY(QColor level1Color READ level1Color WRITE setLevel1Color)
    Q_PROPERTY(QColor level2Color READ level2Color WRITE setLevel2Color)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int maximum() const { return maximum_; }
    void setMaximum(int maximum);
    int position() const { return position_; }
    void setPosition(int position);
    int level1Percent() const { return level1Percent_; }
    void setLevel1Percent(int percent);
    int level2Percent() const { return level2Percent_; }
    void setLevel2Percent(int percent);

    // The colour the bar is drawn in at the current position.
    QColor currentBarColor() const;

    QColor barColor() const { return barColor_; }
    QColor level1Color() const { return level1Color_; }
    QColor level2Color() const { return level2Color_; }
    QColor backgroundColor() const { return backgroundColor_; }
    QColor borderColor() const { return borderColor_; }
    void setBarColor(const QColor& colour);
    void setLevel1Color(const QColor& colour);
    void setLevel2Color(const QColor& colour);
    void setBackgroundColor(const QColor& colour);
    void setBorderColor(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_ = 100;
    int position_ = 0;
    int level1Percent_ = 0;
    int level2Percent_ = 0;
    QColor barColor_{0x3f, 0xb9, 0x6e};
    QColor level1Color_{0xe8, 0xc5, 0x3a};
    QColor level2Color_{0xe0, 0x6a, 0x2c};
    QColor backgroundColor_{0x0b, 0x0d, 0x10};
    QColor borderColor_{0x45, 0x4c, 0x57};
};

}  // namespace kt58
