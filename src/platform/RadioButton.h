#pragma once

#include <QColor>
#include <QRadioButton>

namespace kt58 {

// A radio button. Checking it runs its click handler whether the user or
// the program checks it, so selected() is raised each time it becomes checked.
class RadioButton : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(QColor captionColor READ captionColor WRITE setCaptionColor)

public:
    explicit RadioButton(QWidget* parent = nullptr);
    RadioButton(const QString& caption, QWidget* parent);

    QColor captionColor() const { return captionColor_; }
    void setCaptionColor(const QColor& colour);

signals:
    void selected();

private:
    QColor captionColor_;
};

}  // namespace kt58
