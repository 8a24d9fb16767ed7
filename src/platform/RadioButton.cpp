#include "platform/RadioButton.h"

#include <QStyle>

namespace kt58 {

RadioButton::RadioButton(QWidget* parent) : RadioButton(QString(), parent) {}

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked) emit selected();
    });
}

void RadioButton::setCaptionColor(const QColor& colour)
{
    captionColor_ = colour;
    if (!colour.isValid()) {
        // Back to the colour of the window's look.
        setPalette(QPalette());
        style()->polish(this);
        return;
    }
    // The caption and the check mark.
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) colours.setColor(role, colour);
    setPalette(colours);
}

}  // namespace kt58
