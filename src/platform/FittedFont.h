#pragma once

#include <QFont>
#include <QString>

namespace kt58 {

// The font in which text fits a line of width pixels: font itself when the text fits it, else
// font condensed just enough, but not below minStretch percent of its own width (a text that
// does not fit even then is drawn at minStretch).
QFont FittedFont(const QFont& font, const QString& text, double width, int minStretch);

}  // namespace kt58
