/*
 * Derives the 15-row table from TMyPEQGain's style, so its type names, titles, bypass caption,
 * gain form and frequency snapping carry over unchanged.
 */
#include "controls/TMyPEQHpLp.h"

#include "controls/TMyPEQGain.h"

namespace kt58 {

namespace {

BandTableStyle HpLpStyle()
{
    namespace colour = SharedDefinitions::Colour;
    BandTableStyle style = TMyPEQGain::DefaultStyle();
    style.rowCount = TMyPEQHpLp::RowCount;
    // One colour per row; the last two are not those of the fourteen-colour cycle.
    style.numberColours = {colour::Red,    colour::Yellow, colour::Fuchsia, colour::Aqua,  colour::Lime,
                           colour::Blue,   colour::SkyBlue, colour::Purple, colour::Teal,  colour::Maroon,
                           colour::Cream,  colour::Olive,  colour::Gray,    BandTableColours::Silver,
                           BandTableColours::Black};
    // The frequency fields do not show the row index before a frequency is set.
    style.frequencyShowsRowIndex = false;
    // A new row count repaints instead of announcing a band change.
    style.rowCountChange = BandTableStyle::RowCountChange::Repaints;
    // Two steps per dB gives the 0.5 dB gain step.
    style.rules.gainStepsPerDb = 2;
    style.rules.wholeBandGainRounds = false;
    style.rules.singlePrecision = true;
    return style;
}

}  // namespace

TMyPEQHpLp::TMyPEQHpLp(QWidget* parent) : BandTablePanel(HpLpStyle(), parent) {}

}  // namespace kt58
