#pragma once

#include <QColor>
#include <QWidget>

namespace kt58 {

// A shape: a filled rectangle, rounded or not, drawn under the
// block labels of the matrix diagram. It takes no mouse input.
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
    Q_PROPERTY(int radius READ radius WRITE setRadius)

public:
    explicit Shape(QWidget* parent = nullptr);

    QColor brushColor() const { return brushColor_; }
    QColor penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    int radius() const { return radius_; }
    void setBrushColor(const QColor& colour);
    void setPenColor(const QColor& colour);
    void setPenWidth(int width);
    void setRadius(int radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brushColor_{Qt::white};
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    int radius_ = 0;
};

}  // namespace kt58
