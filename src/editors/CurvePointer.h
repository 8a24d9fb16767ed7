#pragma once

namespace kt58 {

class LMyFFTDrawHpLp6dB;

// A mouse position on a response view in the terms of a marker drag: the plot area starts at
// (left, top) of the view and is width x height pixels; the axes are the view's (x on the
// 4096-point frequency-index axis, y in dB). Levels are counted downwards from the top, as the
// view's rows are: the level at the pointer is minus LevelDown.
struct CurvePointer {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    double xMin = 966;
    double xMax = 3840;
    double yMin = -18;
    double yMax = 18;

    static CurvePointer Of(const LMyFFTDrawHpLp6dB& view);

    // No mapping onto a plot area without pixels.
    bool HasArea() const { return width > 0 && height > 0; }
    // Axis value of view column x.
    double AxisX(int x) const;
    // Column of the plot area under view column x, truncated: what a marker's position is
    // compared with.
    int Column(int x) const;
    // Frequency in Hz under view column x: 48000^(axis / 4096).
    double Frequency(int x) const;
    // Level under view row y, counted downwards; and the same truncated to whole decibels
    // before the axis minimum is added, as the marker hit test takes it.
    double LevelDown(int y) const;
    double TruncatedLevelDown(int y) const;
};

// The band gain in dB that a drag step gives for a pointer level (counted downwards, its offset
// for a band below 0 dB already added): within -12..+12 dB, in 0.1 dB steps toward zero.
double DragGain(double levelDown);
// The grid frequency that a drag step gives for a frequency under the pointer: snapped to the
// FrequencyIndex grid, 19.7 Hz at the lowest and 20160 Hz at the highest.
double DragFrequency(double freq);

}  // namespace kt58
