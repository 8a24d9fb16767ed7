#pragma once

#include <QColor>
#include <QPushButton>

namespace kt58 {

// A push button drawn flat in its own face colour, whatever the style: toggles such as the
// band bypass show their state by colour.
class ColourButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor faceColour READ faceColour WRITE setFaceColour)

public:
    explicit ColourButton(QWidget* parent = nullptr);

    QColor faceColour() const { return faceColour_; }
    void setFaceColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor faceColour_;
};

}  // namespace kt58
