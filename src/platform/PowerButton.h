/*
 * Declares a checkable-style power button whose active state is the QAbstractButton checked state,
 * so no separate flag can disagree with it. Five colours make up its look and are exposed as
 * properties, so a style sheet's qproperty entries can set them as well as code. sizeHint and
 * paintEvent are overridden to size and draw it from those colours.
 */
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace kt58 {

// A power button: a caption with a lamp. Each user click
// toggles active and then raises clicked(); setting active from code raises no clicked().
class PowerButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive)
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor lampOnColor READ lampOnColor WRITE setLampOnColor)
    Q_PROPERTY(QColor lampOffColor READ lampOffColor WRITE setLampOffColor)

public:
    explicit PowerButton(QWidget* parent = nullptr);
    PowerButton(const QString& caption, QWidget* parent);

    // Active is read from and written to the checked state.
    bool isActive() const { return isChecked(); }
    void setActive(bool active) { setChecked(active); }

    QColor faceColor() const { return faceColor_; }
    QColor borderColor() const { return borderColor_; }
    QColor textColor() const { return textColor_; }
    QColor lampOnColor() const { return lampOnColor_; }
    QColor lampOffColor() const { return lampOffColor_; }
    void setFaceColor(const QColor& colour);
    void setBorderColor(const QColor& colour);
    void setTextColor(const QColor& colour);
    void setLampOnColor(const QColor& colour);
    void setLampOffColor(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Defaults used until a property write replaces them.
    QColor faceColor_{0x2b, 0x30, 0x38};
    QColor borderColor_{0x45, 0x4c, 0x57};
    QColor textColor_{0xd5, 0xdb, 0xe3};
    QColor lampOnColor_{0x4c, 0xe0, 0x6a};
    QColor lampOffColor_{0x1a, 0x3a, 0x22};
};

}  // namespace kt58
