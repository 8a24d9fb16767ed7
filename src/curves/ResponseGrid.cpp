/*
 * Fills the per-point tables of the one shared frequency grid on first use and maps frequencies
 * onto its logarithmic index axis.
 */
#include "curves/ResponseGrid.h"

#include <cmath>
#include <numbers>

namespace kt58 {

ResponseGrid::ResponseGrid()
{
    for (int i = 0; i < PointCount; ++i) {
        // For i = 2048, f = 48000^0.5 ≈ 219.1 Hz and w ≈ 0.01434 rad.
        const double w = std::numbers::pi * Frequency(i) / TopFrequency;
        const auto at = std::size_t(i);
        cos1[at] = std::cos(-w);
        sin1[at] = std::sin(-w);
        cos2[at] = std::cos(-2.0 * w);
        sin2[at] = std::sin(-2.0 * w);
        angleFrequencies[at] = w * TopFrequency / std::numbers::pi;
    }
}

const ResponseGrid& ResponseGrid::Get()
{
    static const ResponseGrid grid;
    return grid;
}

double ResponseGrid::Frequency(int i) { return std::pow(TopFrequency, double(i) / PointCount); }

double ResponseGrid::AxisOf(double frequency)
{
    return PointCount * std::log10(frequency) / std::log10(TopFrequency);
}

int ResponseGrid::NearestPoint(double frequency)
{
    const double x = AxisOf(frequency);
    // Written as !(x > 0) so that NaN and minus infinity also land here, which sends zero,
    // negative and at-or-below-1 Hz frequencies to point 0.
    if (!(x > 0)) return 0;
    if (x >= PointCount - 1) return PointCount - 1;
    return int(std::lround(x));
}

}  // namespace kt58
