#pragma once

#include <QColor>
#include <QFrame>

namespace kt58 {

// A group box: a framed container with an optional caption
// in its top edge. The frame and background come from the window's style sheet.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QColor captionColor_{0x9a, 0xa4, 0xb1};
};

}  // namespace kt58
