#pragma once

#include "platform/Label.h"

#include <QList>

namespace kt58::pages {

// Heading label over the band table. Its caption is the language table's one line of column
// names separated by runs of blanks; the names are drawn centred over the table's columns so
// they line up in every language and font. With another number of names than columns the
// caption is drawn as it is.
class ColumnHeading : public Label {
    Q_OBJECT

public:
    ColumnHeading(QList<int> columnCentres, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<int> centres_;
};

}  // namespace kt58::pages
