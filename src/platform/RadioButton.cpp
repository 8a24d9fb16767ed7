#include "platform/RadioButton.h"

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
    // A widget's own sheet outranks the window's, which styles the rest of the button.
    setStyleSheet(colour.isValid() ? QStringLiteral("color: %1;").arg(colour.name()) : QString());
}

}  // namespace kt58
