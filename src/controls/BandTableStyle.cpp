/*
 * Supplies the column titles, the bypass caption and the fourteen-colour number cycle that the
 * band table styles share.
 */
#include "controls/BandTableStyle.h"

namespace kt58 {

namespace BandTableColours {

std::vector<SharedDefinitions::Rgb> FourteenCycle()
{
    namespace colour = SharedDefinitions::Colour;
    // Fourteen entries, so row 14 takes Red again.
    return {colour::Red,    colour::Yellow, colour::Fuchsia, colour::Aqua,  colour::Lime,  colour::Blue, colour::SkyBlue,
            colour::Purple, colour::Teal,   colour::Maroon,  colour::Cream, colour::Olive, colour::Gray, colour::Navy};
}

}  // namespace BandTableColours

QStringList BandTableTitles() { return {"EQ", "Frequency", "Q", "Gain", "Type", "Bypass"}; }

QString DefaultBypassCaption() { return QStringLiteral("   BYPASS   "); }

}  // namespace kt58
