/*
 * Paints the label's backdrop and its style frame, then draws each caption character centred in
 * its own 6-pixel slot from the contents' left edge. The number of characters therefore sets the
 * drawn length in pixels, and the font has no effect on it.
 */
#include "editors/pages/DelayLineLabel.h"

#include <QPainter>

namespace kt58::pages {

DelayLineLabel::DelayLineLabel(QWidget* parent) : Label(parent) {}

void DelayLineLabel::paintEvent(QPaintEvent* event)
{
    PaintBackdrop();
    QFrame::paintEvent(event);  // the frame from the style; the text is ours
    const QString caption = text();
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Character i starts at the left edge plus 6*i. TextDontClip lets a wider glyph spill past
        // its slot.
        const QRect cell(area.left() + static_cast<int>(i) * CharacterPixels, area.top(),
                         CharacterPixels, area.height());
        painter.drawText(cell, Qt::AlignCenter | Qt::TextDontClip, QString(caption.at(i)));
    }
}

}  // namespace kt58::pages
