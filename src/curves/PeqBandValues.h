#pragma once

#include "common/DeviceRecords.h"

#include <vector>

namespace kt58 {

class LUnitControl;

// One parametric-EQ band as the curve synthesis reads it: the values a band table row
// returns, or the model's codes converted the same way.
struct PeqBandValues {
    double freq = 1000;  // Hz
    double gain = 0;     // dB
    double q = 1.26;
    int type = 0;        // band type 0..8, "Peak" .. "Allpass2"
    bool bypass = false;
};

// The band of a model record: frequency, gain and Q codes as the band table converts them.
// Codes outside their range (a damaged file) are clamped into it first, so no table is read
// past its end and no curve becomes infinite.
PeqBandValues PeqBandValuesOf(const PeqBandRecord& record, bool bypass);
// Every band of a channel (8 on inputs, 9 on outputs); empty for an invalid channel.
std::vector<PeqBandValues> PeqBandsFromModel(const LUnitControl& model, int channel);
// Q of a QIndex as the band table holds it: the two-decimal table value as a double.
double QValueOfIndex(int qIndex);

}  // namespace kt58
