#pragma once

#include "common/SharedDefinitions.h"
#include "controls/BandEntry.h"

#include <QPalette>
#include <QString>
#include <QStringList>

#include <vector>

namespace kt58 {

// What sets one band table apart from the others: everything else (rows of edits, spins, type
// list and bypass control; typed entry; setters; notification) is shared by all of them.
struct BandTableStyle {
    // The bypass control of a row: a push button coloured by its band, or a check box.
    enum class Bypass { Button, CheckBox };
    // What a new row count does: nothing more, announce a band change, or repaint.
    enum class RowCountChange { Silent, Notifies, Repaints };

    int rowCount = 50;
    // Rows whose controls the constructor makes. The controls of a later row are made when the
    // row is first shown or written: its band values exist from the start either way.
    int builtRows = 50;
    int width = 490;  // size at construction
    int height = 420;
    // 13 pixels is the channel pages' font; a table on no window takes the 8-point default.
    int fontPixelSize = 11;
    QStringList typeNames;    // built-in names, index = band type
    int initialType = 0;      // the type every row starts with
    QStringList titles;       // column titles, left to right
    std::vector<SharedDefinitions::Rgb> numberColours;  // row i takes entry i mod size
    QPalette::ColorRole numberColourRole = QPalette::WindowText;
    int numberPointSize = 12;  // 0: the table's font
    Bypass bypass = Bypass::Button;
    QString bypassCaption;
    bool spinFrames = true;           // a thin frame drawn around each spin button
    bool frequencyShowsRowIndex = true;  // until the first frequency is set
    bool colourShownRowsOnly = true;  // SetColor ignores rows past ChannelNumber
    RowCountChange rowCountChange = RowCountChange::Silent;
    BandRules rules;
};

namespace BandTableColours {
inline constexpr SharedDefinitions::Rgb Silver{192, 192, 192};
inline constexpr SharedDefinitions::Rgb Black{0, 0, 0};
// The number colours the large tables cycle through.
std::vector<SharedDefinitions::Rgb> FourteenCycle();
}  // namespace BandTableColours

// Column titles of the tables that have a bypass column.
QStringList BandTableTitles();
// The caption every bypass button starts with.
QString DefaultBypassCaption();

}  // namespace kt58
