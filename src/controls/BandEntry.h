#pragma once

#include <string>
#include <string_view>

// The rules of the band tables' three numeric columns: how a row keeps each value as an
// integer position, what its field shows, how setters snap values, and what typed text does.
namespace kt58 {

// Positions: frequency = FrequencyIndex - 170 (1 kHz at 0), Q = QIndex, gain = 0.1 dB steps.
enum class BandField { Frequency, Q, Gain };

struct BandEntry {
    bool valid = false;  // false: the text was refused and rebuilt from the unchanged position
    int position = 0;
    std::string text;    // what the field shows afterwards
};

// One typed entry (Enter or leaving the field): strips the unit, checks and reads the text
// with a point as decimal separator, clamps, and gives the new position and its text.
// typed holds 8-bit characters; anything outside ASCII is simply not a valid character.
BandEntry ReadBandEntry(BandField field, std::string_view typed, int currentPosition);

// What a field shows for a position.
std::string BandFieldText(BandField field, int position);
std::string TableFrequencyText(double hz);  // "1.00KHz" from 1 kHz up, else "19.7Hz"
std::string TableQText(int qIndex);         // "1.26", "128.00"
std::string TableGainText(double db);       // "-2.5dB", "0.0dB"

// Frequency in Hz of a frequency position: 1000 x 2^(position / 30).
double PositionFrequency(int position);

// Position of a frequency given to a setter. A value a little off the grid (a grid frequency
// passed through a 32-bit float, say) lands on its own grid point; one about 0.6 of a step
// or more away from 1 kHz moves on to the next point outward.
int SnapFrequencyPosition(double hz);
// Gain position of a whole-band setter: the 0.1 dB step nearest to the gain.
int NearestGainPosition(double db);
// Gain position of the gain setter: the gain in 0.1 dB steps, truncated toward zero.
int TruncatedGainPosition(double db);

}  // namespace kt58
