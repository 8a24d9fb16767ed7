#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace kt58::test {

// What a control draws as text: the font, the width it gives a line of text (its contents
// less its frame, padding and the room it keeps, as it paints) and the texts it may show now
// (a list offers each of its items). Controls that draw no text of their own give nothing.
struct DrawnText {
    QFont font;
    double width = 0;
    QStringList texts;
};
std::optional<DrawnText> DrawnTextOf(const QWidget& control);

// One text wider than its control.
struct Clipped {
    QString control;
    QString text;
    double advance;
    double width;
};
// The texts of control (see DrawnTextOf) that do not fit, measured in its own font.
std::vector<Clipped> ClippedTexts(const QWidget& control);

}  // namespace kt58::test
