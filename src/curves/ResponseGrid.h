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

    using Values = std::array<double, PointCount>;

    static const ResponseGrid& Get();

    // Real and imaginary parts of e^(-jw) and e^(-2jw) at every point, one array each so
    // that a section's polynomials are evaluated in vector registers.
    const Values& Cos1() const { return cos1; }
    const Values& Sin1() const { return sin1; }
    const Values& Cos2() const { return cos2; }
    const Values& Sin2() const { return sin2; }
    // The frequency of each point recomputed from its angle (w_i 48000 / pi), as the
    // second-order all-pass compares it with the section frequency.
    const Values& AngleFrequencies() const { return angleFrequencies; }

    // f_i.
    static double Frequency(int i);
    // A frequency's place on the index axis: 4096 log10(f) / log10(48000).
    static double AxisOf(double frequency);
    // The grid point nearest to a frequency, clamped to the grid.
    static int NearestPoint(double frequency);

private:
    ResponseGrid();

    Values cos1, sin1, cos2, sin2;
    Values angleFrequencies;
};

}  // namespace kt58
