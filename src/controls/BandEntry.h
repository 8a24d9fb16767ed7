#pragma once

#include <string>
#include <string_view>

// The rules of the band tables' three numeric columns: how a row keeps each value as an
// integer position, what its field shows, how setters snap values, and what typed text does.
// The tables differ in a few of these rules; BandRules names them, and its defaults are the
// rules of the channel pages' table.
namespace kt58 {

// Positions: frequency = FrequencyIndex - 170 (1 kHz at 0), Q = QIndex, gain = gain steps.
enum class BandField { Frequency, Q, Gain };

// How a setter's frequency is rounded before it is cut to a whole grid position: the position
// x = log(f / 1 kHz) / log(2^(1/30)) is rounded to two decimals, to three significant digits
// (halves away from zero), or to fifteen significant digits; a first decimal of 6 to 9 then
// moves it one whole position away from 1 kHz.
enum class FrequencySnap { TwoDecimals, ThreeSignificant, FifteenSignificant };

// How a gain field writes its value: "-2.5dB" and "0.0dB", or the shortest form "-2.5dB", "0dB".
enum class GainForm { OneDecimal, Shortest };

struct BandRules {
    int gainStepsPerDb = 10;  // a gain position is 1 / gainStepsPerDb dB: 10 or 2
    GainForm gainForm = GainForm::OneDecimal;
    FrequencySnap snap = FrequencySnap::TwoDecimals;
    // Typed "1,5" reads 1; without it a comma refuses the text.
    bool commaEndsNumber = true;
    // A typed Q is first held to 0.4..128; without it, only the Q index is held to the table.
    bool qHeldToTableRange = true;
    // The whole-band setter rounds its gain to the nearest 0.1 dB step; else it truncates.
    bool wholeBandGainRounds = true;
    // Setter arguments arrive as 32-bit floats.
    bool singlePrecision = false;
};

struct BandEntry {
    bool valid = false;  // false: the text was refused and rebuilt from the unchanged position
    int position = 0;
    std::string text;    // what the field shows afterwards
};

// One typed entry (Enter or leaving the field): strips the unit, checks and reads the text
// with a point as decimal separator, clamps, and gives the new position and its text.
// typed holds 8-bit characters; anything outside ASCII is simply not a valid character.
BandEntry ReadBandEntry(BandField field, std::string_view typed, int currentPosition, const BandRules& rules = {});

// What a field shows for a position.
std::string BandFieldText(BandField field, int position, const BandRules& rules = {});
std::string TableFrequencyText(double hz);  // "1.00KHz" from 1 kHz up, else "19.7Hz"
std::string TableQText(int qIndex);         // "1.26", "128.00"
std::string TableGainText(double db);       // "-2.5dB", "0.0dB"
std::string GainText(double db, GainForm form);

// Frequency in Hz of a frequency position: 1000 x 2^(position / 30).
double PositionFrequency(int position);

// Position of a frequency given to a setter. A value a little off the grid (a grid frequency
// passed through a 32-bit float, say) lands on its own grid point; one about 0.6 of a step
// or more away from 1 kHz moves on to the next point outward.
int SnapFrequencyPosition(double hz, FrequencySnap snap = FrequencySnap::TwoDecimals);
// Gain position of a whole-band setter: the 0.1 dB step nearest to the gain.
int NearestGainPosition(double db);
// Gain position of the gain setter: the gain in steps of 1 / stepsPerDb dB, truncated toward zero.
int TruncatedGainPosition(double db, int stepsPerDb = 10);

}  // namespace kt58
