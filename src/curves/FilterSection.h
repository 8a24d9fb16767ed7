#pragma once

#include "curves/ResponseGrid.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kt58 {

// One first- or second-order digital filter of the 96 kHz signal path, with its response on
// the ResponseGrid: magnitude in dB, or phase in units of 10 degrees (18 = 180 degrees).
//
// Set and SetEx recompute the response only when a parameter or the phase flag differs from
// the ones the current response was computed with; a response written from outside
// (EditResponse, AssignResponse) is always recomputed by the next Set.
//
// A flat section holds no points: most of a curve model's 48 slots stay flat, and their
// 4096 zeros are one shared array until the section is set or written.
class FilterSection {
public:
    // Section types; 6 is not used.
    enum Type : int {
        Peak = 1,
        LowShelf = 2,
        HighShelf = 3,
        HighPass2 = 4,       // second order with Q
        LowPass2 = 5,        // second order with Q
        AllPass1 = 7,
        LowPass1 = 8,
        HighPass1 = 9,
        Flat = 10,
        LowPass1Proto = 11,  // 1 / (1 + C1 s)
        LowPass2Proto = 12,  // 1 / (s^2 + C1 s + 1)
        LowPass2Bessel = 13, // 1 / (C2 s^2 + C1 s + 1)
        HighPass1Proto = 14, // s / (s + C1)
        HighPass2Proto = 15, // s^2 / (s^2 + C1 s + 1)
        HighPass2Bessel = 16,// s^2 / (s^2 + C1 s + C2)
        AllPass2 = 17,       // second order with Q
    };

    static constexpr int PointCount = ResponseGrid::PointCount;
    using Response = std::array<double, PointCount>;

    // H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
    struct Coefficients {
        double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        friend bool operator==(const Coefficients&, const Coefficients&) = default;
    };

    // A flat section of type 10 at 1 kHz, in magnitude mode.
    FilterSection();
    FilterSection(const FilterSection& other);
    FilterSection& operator=(const FilterSection& other);
    FilterSection(FilterSection&&) noexcept = default;
    FilterSection& operator=(FilterSection&&) noexcept = default;

    void Set(double gain, double freq, double q, int type);
    void SetEx(double gain, double freq, double q, int type, float c1, float c2);
    // Recomputes the coefficients and all 4096 points unconditionally.
    void Calculate();
    // The coefficients of the stored parameters; false for a type outside the table, which
    // then counts as flat.
    bool CalcCoefficients();

    float C1() const { return params.c1; }
    float C2() const { return params.c2; }
    std::uint8_t Phase() const { return params.phase; }
    int Type() const { return params.type; }
    double Freq() const { return params.freq; }
    double Gain() const { return params.gain; }
    double Q() const { return params.q; }
    const Coefficients& Coeffs() const { return coeffs; }
    const Response& Resp() const { return resp ? *resp : Zeros(); }

    // The mode the next Set or SetEx computes in (0 magnitude, 1 phase); the response
    // already held is not recomputed.
    void SetPhase(std::uint8_t phase) { params.phase = phase; }
    // Stores the parameters without computing a response; for a section whose response the
    // caller then writes itself (a crossover result, a total).
    void SetParametersOnly(double gain, double freq, double q, int type, float c1, float c2);

    // Takes the parameters and the response of a section that was computed from its own
    // parameters, instead of computing the same response again.
    void SetLike(const FilterSection& twin);

    // Write access to the response; it no longer counts as computed from the parameters.
    Response& EditResponse();
    void AssignResponse(const Response& values);

    // The response is exactly 0 at every point, so a sum may leave it out.
    bool IsFlat() const { return flat; }
    // Changes whenever the response changes.
    std::uint64_t Revision() const { return revision; }

private:
    struct Parameters {
        double gain = 0, freq = 1000, q = 0.05;
        int type = Flat;
        float c1 = 0, c2 = 0;
        std::uint8_t phase = 0;
        friend bool operator==(const Parameters&, const Parameters&) = default;
    };

    static const Response& Zeros();
    void Store(const Parameters& next);
    void Evaluate();
    // The points to write, made on first use.
    Response& Points();

    Parameters params;
    Parameters computedWith;  // the parameters resp was computed from, when computed
    Coefficients coeffs;
    bool computed = false;
    bool flat = true;
    std::uint64_t revision = 0;
    std::unique_ptr<Response> resp;  // none while flat
};

}  // namespace kt58
