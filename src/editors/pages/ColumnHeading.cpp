#include "editors/pages/ColumnHeading.h"

#include <QPainter>
#include <QRegularExpression>

namespace kt58::pages {

ColumnHeading::ColumnHeading(QList<int> columnCentres, QWidget* parent)
    : Label(parent), centres_(std::move(columnCentres))
{
}

void ColumnHeading::paintEvent(QPaintEvent* event)
{
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    QStringList names = text().trimmed().split(gap);
    names.removeAll(QString());
    if (names.size() != centres_.size()) return Label::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const int w = metrics.horizontalAdvance(names[i]) + 4;
        painter.drawText(QRect(centres_[i] - w / 2, 0, w, height()), Qt::AlignCenter, names[i]);
    }
}

}  // namespace kt58::pages
