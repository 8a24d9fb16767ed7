#include "platform/FittedFont.h"

#include <QFontMetricsF>

#include <algorithm>

namespace kt58 {

QFont FittedFont(const QFont& font, const QString& text, double width, int minStretch)
{
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance <= width || advance <= 0) return font;
    QFont fitted = font;
    int stretch = std::clamp(int(100.0 * width / advance), minStretch, 100);
    fitted.setStretch(stretch);
    // Condensed glyphs keep whole-pixel details: step on until the text fits.
    while (stretch > minStretch && QFontMetricsF(fitted).horizontalAdvance(text) > width) fitted.setStretch(--stretch);
    return fitted;
}

}  // namespace kt58
