/*
 * Maps a pointer position on a response view into plot terms. CurvePointer::Of copies the view's
 * plot rectangle and axis ranges once per event. The methods then map columns linearly onto the
 * frequency-index axis and rows onto levels counted downwards, and DragGain and DragFrequency turn
 * these into the rounded gain and grid frequency that a drag step stores.
 */
#include "editors/CurvePointer.h"

#include "common/ValueScales.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {

constexpr double MaxBandGain = 12.0;
constexpr double LowestDragFrequency = 19.7;
constexpr double HighestDragFrequency = 20160.0;
// Below this the snapped frequency lies off the grid's low end.
constexpr double LowDragLimit = 19.6;
// The axis is 4096 x log10(f) / log10(48000).
constexpr double AxisPerDecadeInverse = 0.000244140625;  // 1 / 4096

}  // namespace

CurvePointer CurvePointer::Of(const LMyFFTDrawHpLp6dB& view)
{
    CurvePointer p;
    const QRect area = view.PlotRect();
    p.left = area.left();
    p.top = area.top();
    p.width = view.GetPlotWidth();
    p.height = view.GetPlotHeight();
    p.xMin = view.XMin();
    p.xMax = view.XMax();
    p.yMin = view.YMin();
    p.yMax = view.YMax();
    return p;
}

double CurvePointer::AxisX(int x) const { return xMin + double(x - left) / width * (xMax - xMin); }

// The result is x - left up to rounding: with left 10, x 110 gives column 100.
int CurvePointer::Column(int x) const { return int(std::trunc(width * (AxisX(x) - xMin) / (xMax - xMin))); }

double CurvePointer::Frequency(int x) const
{
    // Example: axis 2048 gives 48000^0.5, about 219 Hz, and axis 4096 gives 48000 Hz.
    return std::pow(10.0, AxisX(x) * std::log10(48000.0) * AxisPerDecadeInverse);
}

double CurvePointer::LevelDown(int y) const { return double(y - top) / height * (yMax - yMin) + yMin; }

double CurvePointer::TruncatedLevelDown(int y) const
{
    return std::trunc(double(y - top) / height * (yMax - yMin)) + yMin;
}

double DragGain(double levelDown)
{
    const double v = std::clamp(levelDown, -MaxBandGain, MaxBandGain);
    // Negating turns the downward level into a gain, and truncation rounds toward zero: levelDown
    // 3.47 gives -34.7, truncated to -34, so -3.4 dB.
    return std::trunc(-v * 10) * 0.1;
}

double DragFrequency(double freq)
{
    const double snapped = IndexToFreq(FreqToIndex(freq));
    if (snapped < LowDragLimit) return LowestDragFrequency;
    if (snapped > HighestDragFrequency) return HighestDragFrequency;
    return snapped;
}

}  // namespace kt58
