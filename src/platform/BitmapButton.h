#pragma once

#include <QColor>
#include <QWidget>

namespace kt58 {

// A bitmap button, used as page, toggle and radio button.
// Buttons with the same non-zero groupIndex under one parent form a group: pressing one down
// releases the others. A user click (mouse or Space) on a grouped button presses it; on one
// that is already down it releases it only with allowAllUp; then clicked() is raised. A button
// of group 0 has no down state. Setting down from code raises no clicked(), and click() from
// code raises clicked() without touching the down state.
class BitmapButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool down READ isDown WRITE setDown NOTIFY downChanged)
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool allowAllUp READ allowAllUp WRITE setAllowAllUp)
    Q_PROPERTY(QString hint READ hint WRITE setHint)
    // Caption colour chosen by the program (page bar: lime or white); invalid = textColor.
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)
    // Look, normally set by the window's style sheet.
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor downColor READ downColor WRITE setDownColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor downTextColor READ downTextColor WRITE setDownTextColor)
    Q_PROPERTY(int radius READ radius WRITE setRadius)

public:
    explicit BitmapButton(QWidget* parent = nullptr);
    BitmapButton(const QString& caption, QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool isDown() const { return down_; }
    void setDown(bool down);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allow) { allowAllUp_ = allow; }
    QString hint() const { return toolTip(); }
    void setHint(const QString& hint) { setToolTip(hint); }
    QColor captionColor() const { return captionColor_; }
    void setCaptionColor(const QColor& colour);

    QColor faceColor() const { return faceColor_; }
    QColor downColor() const { return downColor_; }
    QColor borderColor() const { return borderColor_; }
    QColor textColor() const { return textColor_; }
    QColor downTextColor() const { return downTextColor_; }
    int radius() const { return radius_; }
    void setFaceColor(const QColor& colour);
    void setDownColor(const QColor& colour);
    void setBorderColor(const QColor& colour);
    void setTextColor(const QColor& colour);
    void setDownTextColor(const QColor& colour);
    void setRadius(int radius);

    // The program's click: raises clicked() only.
    void click();
    // What a click of the user does: the group rule, then clicked().
    void userClick();

    QSize sizeHint() const override;

signals:
    void clicked();
    void downChanged(bool down);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void storeDown(bool down);
    void releaseGroupSiblings();

    QString caption_;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool pressed_ = false;
    bool hot_ = false;
    QColor captionColor_;
    QColor faceColor_{0x2b, 0x30, 0x38};
    QColor downColor_{0x2e, 0x7d, 0x5b};
    QColor borderColor_{0x45, 0x4c, 0x57};
    QColor textColor_{0xd5, 0xdb, 0xe3};
    QColor downTextColor_{0xff, 0xff, 0xff};
    int radius_ = 4;
};

}  // namespace kt58
