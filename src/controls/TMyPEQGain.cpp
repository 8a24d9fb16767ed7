/*
 * Builds the 50-row table's style, which TMyPEQHpLp copies and varies, and hands it to
 * BandTablePanel.
 */
#include "controls/TMyPEQGain.h"

namespace kt58 {

BandTableStyle TMyPEQGain::DefaultStyle()
{
    BandTableStyle style;
    style.rowCount = RowCount;
    // Each name is padded to twelve characters so that every entry in the list has the same width.
    style.typeNames = {" Peak       ", " Low Shelf  ", " High Shelf ", " Low Cut    ", " High Cut   "};
    style.initialType = 1;  // the lists open on "Low Shelf"
    style.titles = BandTableTitles();
    style.numberColours = BandTableColours::FourteenCycle();
    style.bypassCaption = DefaultBypassCaption();
    // A new row count announces a band change.
    style.rowCountChange = BandTableStyle::RowCountChange::Notifies;
    style.rules.gainForm = GainForm::Shortest;
    style.rules.snap = FrequencySnap::ThreeSignificant;
    return style;
}

TMyPEQGain::TMyPEQGain(QWidget* parent) : BandTablePanel(DefaultStyle(), parent) {}

}  // namespace kt58
