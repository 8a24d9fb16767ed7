#pragma once

#include <array>

namespace kt58 {

// The 4096-point logarithmic grid every response curve is evaluated on: point i lies at
// f_i = 48000^(i/4096) Hz (1 Hz .. about 47.9 kHz), at the angle w_i = pi f_i / 48000 of the
// 96 kHz signal path. The trigonometric values are computed once, so a filter section costs
// no trigonometry per point.
class ResponseGrid {
public:
    static constexpr int PointCount = 4096;
    static constexpr double TopFrequency = 48000.0;  // Nyquist frequency at 96 kHz

    // e^(-jw) and e^(-2jw) of one point.
    struct Point {
        double cos1, sin1, cos2, sin2;
    };

    static const ResponseGrid& Get();

    const std::array<Point, PointCount>& Points() const { return points; }
    // The frequency of each point recomputed from its angle (w_i 48000 / pi), as the
    // second-order all-pass compares it with the section frequency.
    const std::array<double, PointCount>& AngleFrequencies() const { return angleFrequencies; }

    // f_i.
    static double Frequency(int i);
    // A frequency's place on the index axis: 4096 log10(f) / log10(48000).
    static double AxisOf(double frequency);
    // The grid point nearest to a frequency, clamped to the grid.
    static int NearestPoint(double frequency);

private:
    ResponseGrid();

    std::array<Point, PointCount> points;
    std::array<double, PointCount> angleFrequencies;
};

}  // namespace kt58
