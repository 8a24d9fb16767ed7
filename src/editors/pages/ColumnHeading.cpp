/*
 * Draws a label's caption as separate column names, each centred on one of the x positions given
 * at construction, and falls back to plain label drawing when the number of names differs from the
 * number of positions. ColumnNames splits the caption, Cell places one name's box and pulls it
 * inward at the edges, and paintEvent draws into those boxes. NameExtents uses the same Cell
 * placement, so the spans it reports match the painted text.
 */
#include "editors/pages/ColumnHeading.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace kt58::pages {

ColumnHeading::ColumnHeading(QList<int> columnCentres, QWidget* parent)
    : Label(parent), centres_(std::move(columnCentres))
{
}

QStringList ColumnHeading::ColumnNames() const
{
    // Only runs of two or more whitespace characters separate names, so a single blank stays
    // inside a name: "Freq  Q Bw  Gain" gives three names.
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    QStringList names = text().trimmed().split(gap);
    // An empty caption splits into one empty string, which is dropped here, so it yields no names.
    names.removeAll(QString());
    return names;
}

QRect ColumnHeading::Cell(qsizetype i, const QString& name) const
{
    // The box is the text width plus 4 pixels, centred on the column's position. The index must be
    // valid in centres_, and both callers check the counts first.
    const int w = QFontMetrics(font()).horizontalAdvance(name) + 4;
    QRect cell(centres_[i] - w / 2, 0, w, height());
    // A name at either end of the heading is moved in just enough to show whole.
    const double advance = QFontMetricsF(font()).horizontalAdvance(name);
    // This is where the centred text starts. Example: centre 10 and advance 30 give w 34, cell.x
    // -7 and left -5, so the box moves 5 pixels right.
    const double left = cell.x() + (w - advance) / 2;
    if (left < 0) cell.translate(int(std::ceil(-left)), 0);
    else if (left + advance > width()) cell.translate(-int(std::ceil(left + advance - width())), 0);
    return cell;
}

QList<QRectF> ColumnHeading::NameExtents() const
{
    QList<QRectF> extents;
    const QStringList names = ColumnNames();
    if (names.size() != centres_.size()) return extents;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRect cell = Cell(i, names[i]);
        const double advance = QFontMetricsF(font()).horizontalAdvance(names[i]);
        // Centres the text in the cell the way AlignCenter does when painting.
        extents.append(QRectF(cell.x() + (cell.width() - advance) / 2, 0, advance, height()));
    }
    return extents;
}

void ColumnHeading::paintEvent(QPaintEvent* event)
{
    const QStringList names = ColumnNames();
    if (names.size() != centres_.size()) return Label::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (qsizetype i = 0; i < names.size(); ++i) painter.drawText(Cell(i, names[i]), Qt::AlignCenter, names[i]);
}

}  // namespace kt58::pages
