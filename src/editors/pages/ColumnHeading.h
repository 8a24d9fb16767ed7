#pragma once

#include "platform/Label.h"

#include <QList>
#include <QRectF>
#include <QStringList>

namespace kt58::pages {

// Heading label over the band table. Its caption is the language table's one line of column
// names separated by runs of blanks; the names are drawn centred over the table's columns so
// they line up in every language and font. With another number of names than columns the
// caption is drawn as it is.
class ColumnHeading : public Label {
    Q_OBJECT

public:
    ColumnHeading(QList<int> columnCentres, QWidget* parent);

    // The column names of the caption, and where each is drawn (its text's extent; none when
    // the caption is drawn as it is).
    QStringList ColumnNames() const;
    QList<QRectF> NameExtents() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect Cell(qsizetype i, const QString& name) const;

    QList<int> centres_;
};

}  // namespace kt58::pages
