#pragma once

#include <QString>

// What the main window's value fields and labels show for a control position, as the editors
// and the refresh from the model write them. p is always the position the control holds.
namespace kt58::texts {

// Graphic-EQ band label: the BandGainCode in dB without unit ("+0.0", "-0.1", "-12.0").
QString GeqGain(int p);
// Crossover frequency of a FrequencyIndex, through a 32-bit float ("1.00KHz", "19.7Hz").
QString CrossoverFrequency(int index);
// Channel gain or mix level position (code - 280): "+12.0dB", "-20.5dB", "-60.0dB".
QString Level(int p);
// Dynamics threshold position in half decibels: "-90.0dB", "+20.0dB".
QString Threshold(int p);
// Gate times, position = ms - 1, unpadded ("1ms"); compressor and limiter times padded to
// three characters ("  1ms", "500ms").
QString GateTime(int p);
QString DynamicsTime(int p);
QString Knee(int p);
// Compressor ratio index: "1:1.0" .. "1:20", "Limit" at 15 and above.
QString Ratio(int p);
// Current preset: "F00" for the factory preset 0, "U07" for stored preset 7.
QString PresetNumber(int preset);

}  // namespace kt58::texts
