/*
 * Converts the model's parametric-EQ band records into the frequency, gain, Q and type values that
 * curve synthesis reads. Each code is clamped into its table's range before it is converted.
 * PeqBandsFromModel walks a channel's bands in order, and PeqBandValuesOf converts each one.
 */
#include "curves/PeqBandValues.h"

#include "common/Channels.h"
#include "common/DeviceRecords.h"
#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "model/LUnitControl.h"

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace sd = SharedDefinitions;

double QValueOfIndex(int qIndex)
{
    // A negative qIndex reads entry 0, and an index past the end reads the last entry.
    const float q = sd::QTable[std::size_t(std::clamp(qIndex, 0, sd::QIndexCount - 1))];
    // The table values have two decimals; the band table keeps them as doubles.
    return std::round(double(q) * 100.0) / 100.0;
}

PeqBandValues PeqBandValuesOf(const PeqBandRecord& record, bool bypass)
{
    PeqBandValues band;
    band.freq = IndexToFreq(std::min<int>(record.frequency, MaxFrequencyIndex));
    band.gain = BandGainCodeToGain(std::min<int>(record.gain, MaxBandGainCode));
    band.q = QValueOfIndex(record.q);
    // An unknown type code becomes the last band type rather than an out-of-range index.
    band.type = std::min<int>(record.type, sd::PeqTypeCount - 1);
    band.bypass = bypass;
    return band;
}

std::vector<PeqBandValues> PeqBandsFromModel(const LUnitControl& model, int channel)
{
    std::vector<PeqBandValues> bands;
    // The vector is returned empty before any band count is asked for.
    if (!IsValidChannel(channel)) return bands;
    bands.reserve(std::size_t(BandCount(channel)));
    for (int b = 0; b < BandCount(channel); ++b)
        bands.push_back(PeqBandValuesOf(model.GetPeqBand(channel, b), model.IsPeqBandBypassed(channel, b)));
    return bands;
}

}  // namespace kt58
