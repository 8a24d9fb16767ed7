#pragma once

#include "platform/FrameLook.h"

#include <QColor>
#include <QFrame>

namespace kt58 {

// A group box: a framed container with an optional caption in its top edge. Its face
// (background and border) is what the window's look gives it.
class GroupBox : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)

public:
    explicit GroupBox(QWidget* parent = nullptr);
    GroupBox(const QString& caption, QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QColor captionColor() const { return captionColor_; }
    void setCaptionColor(const QColor& colour);
    const FrameLook& look() const { return look_; }
    void setLook(const FrameLook& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor captionColor_{0x9a, 0xa4, 0xb1};
    FrameLook look_;
};

}  // namespace kt58
