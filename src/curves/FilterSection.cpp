/*
 * Computes the frequency response of one biquad filter section over the points of the shared
 * ResponseGrid, either in dB or in phase units. Set, SetEx and, for an uncomputed twin, SetLike
 * pass new parameters through Store. Store recalculates only when the parameters differ from those
 * the held response was computed with. Calculate then derives the coefficients, evaluates them and
 * advances revision. A flat section holds no response array. EditResponse and AssignResponse let a
 * caller write points directly; this marks the section as not computed, so the next Store
 * recalculates.
 */
#include "curves/FilterSection.h"

#include "common/SharedDefinitions.h"

#include <cmath>
#include <numbers>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

// Radians to phase units, in the order the factor is defined: 18 / 180 x 180 / pi.
constexpr double RadiansToPhase = 18.0 / 180.0 * 180.0 / std::numbers::pi;
// The factor is built in this order so that its rounding matches sd::PhaseScale exactly; the
// assertion stops the build if the two differ. One radian becomes 18/pi, about 5.73 units.
static_assert(RadiansToPhase == sd::PhaseScale);

// How a type folds the one-argument arctangent (-9..9) into its phase range.
enum class Fold { None, RaiseNegative, LowerPositive, AllPass2 };

// For shelves the fold depends on the sign of the gain: a cut folds the other way from a boost. A
// 0 dB shelf gets no fold, because Evaluate treats it as flat before any fold is applied.
Fold FoldOf(int type, double gain)
{
    switch (type) {
    case FilterSection::HighPass2:
    case FilterSection::HighPass1:
    case FilterSection::HighPass2Proto:
    case FilterSection::HighPass2Bessel:
        return Fold::RaiseNegative;
    case FilterSection::LowPass2:
    case FilterSection::AllPass1:
    case FilterSection::LowPass1:
    case FilterSection::LowPass2Proto:
    case FilterSection::LowPass2Bessel:
        return Fold::LowerPositive;
    case FilterSection::AllPass2:
        return Fold::AllPass2;
    case FilterSection::LowShelf:
        return gain > 0 ? Fold::LowerPositive : gain < 0 ? Fold::RaiseNegative : Fold::None;
    case FilterSection::HighShelf:
        return gain > 0 ? Fold::RaiseNegative : gain < 0 ? Fold::LowerPositive : Fold::None;
    default:
        return Fold::None;
    }
}

using Response = FilterSection::Response;
using Coefficients = FilterSection::Coefficients;

// Each point in two passes: first A = 1 + a1 e^-jw + a2 e^-2jw and B = b0 + b1 e^-jw +
// b2 e^-2jw, summed term by term, and what the response takes of them (a loop the compiler
// runs in vector registers), then the logarithm or arctangent of each point.

void EvaluateMagnitude(const Coefficients& c, Response& out)
{
    // out must not be one of the grid tables, because the restrict pointers promise that none of
    // these arrays overlap.
    const ResponseGrid& grid = ResponseGrid::Get();
    const double* __restrict cos1 = grid.Cos1().data();
    const double* __restrict sin1 = grid.Sin1().data();
    const double* __restrict cos2 = grid.Cos2().data();
    const double* __restrict sin2 = grid.Sin2().data();
    double* __restrict ratio = out.data();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double reA = 1.0 + c.a1 * cos1[i] + c.a2 * cos2[i];
        const double imA = c.a1 * sin1[i] + c.a2 * sin2[i];
        const double reB = c.b0 + c.b1 * cos1[i] + c.b2 * cos2[i];
        const double imB = c.b1 * sin1[i] + c.b2 * sin2[i];
        ratio[i] = std::sqrt(reA * reA + imA * imA) / std::sqrt(reB * reB + imB * imB);  // |A| / |B|
    }
    // Turns |A|/|B| into dB of B over A: a ratio of 0.5 gives -20·log10(0.5) = +6.02 dB, and a
    // ratio of 2 gives -6.02 dB.
    for (double& r : out) r = -20.0 * std::log10(r);
}

// The fold is a template argument, so each of the four variants gets its own loop with no
// per-point test of the type.
template <Fold fold>
void EvaluatePhase(const Coefficients& c, double freq, Response& out)
{
    const ResponseGrid& grid = ResponseGrid::Get();
    const double* __restrict cos1 = grid.Cos1().data();
    const double* __restrict sin1 = grid.Sin1().data();
    const double* __restrict cos2 = grid.Cos2().data();
    const double* __restrict sin2 = grid.Sin2().data();
    double* __restrict quotient = out.data();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double reA = 1.0 + c.a1 * cos1[i] + c.a2 * cos2[i];
        const double imA = c.a1 * sin1[i] + c.a2 * sin2[i];
        const double reB = c.b0 + c.b1 * cos1[i] + c.b2 * cos2[i];
        const double imB = c.b1 * sin1[i] + c.b2 * sin2[i];
        // n/m is the tangent of the angle between B and A. The second pass reads it back from out,
        // which holds these quotients until then.
        const double n = imA * reB - reA * imB;
        const double m = reA * reB + imA * imB;
        quotient[i] = n / m;
    }
    const auto& pointFreq = grid.AngleFrequencies();
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The one-argument arctangent only yields -9..9, so each fold moves points by a half turn
        // where needed. Where m was 0 the quotient is ±infinity, and the point becomes 9 or -9.
        double r = -std::atan(out[i]) * RadiansToPhase;
        if constexpr (fold == Fold::RaiseNegative) {
            if (r < 0) r += sd::PhaseHalfTurn;
        } else if constexpr (fold == Fold::LowerPositive) {
            if (r > 0) r -= sd::PhaseHalfTurn;
        } else if constexpr (fold == Fold::AllPass2) {
            if (r > 0) r -= sd::PhaseHalfTurn;
            // Points above freq get a half turn back after the lowering above: a positive r ends
            // where it started, and a negative r ends a half turn higher.
            if (pointFreq[i] > freq) r += sd::PhaseHalfTurn;
        }
        out[i] = r;
    }
}

}  // namespace

// A new section counts as computed with default parameters and holds no response, so a first Set
// with those same parameters does no work.
FilterSection::FilterSection() : computed(true) {}

// The copy is deep: the response array is duplicated, so the copy never shares points with the
// original, and a section without an array stays without one.
FilterSection::FilterSection(const FilterSection& other)
    : params(other.params), computedWith(other.computedWith), coeffs(other.coeffs), computed(other.computed),
      flat(other.flat), revision(other.revision),
      resp(other.resp ? std::make_unique<Response>(*other.resp) : nullptr)
{
}

FilterSection& FilterSection::operator=(const FilterSection& other)
{
    if (this != &other) *this = FilterSection(other);
    return *this;
}

// A single value-initialised response shared by every section; it is built once, on the first
// call.
const FilterSection::Response& FilterSection::Zeros()
{
    static const Response zeros{};
    return zeros;
}

// Allocates the response array on first use. Flat sections drop it, so every write to the points
// goes through here.
FilterSection::Response& FilterSection::Points()
{
    if (!resp) resp = std::make_unique<Response>();
    return *resp;
}

// Changes only gain, frequency, Q and type; c1, c2 and the phase setting stay as they were.
void FilterSection::Set(double gain, double freq, double q, int type)
{
    Parameters next = params;
    next.gain = gain;
    next.freq = freq;
    next.q = q;
    next.type = type;
    Store(next);
}

// Replaces all six values and keeps only the current phase setting.
void FilterSection::SetEx(double gain, double freq, double q, int type, float c1, float c2)
{
    Store({gain, freq, q, type, c1, c2, params.phase});
}

// Stores the parameters without computing. Clearing computed makes the next Store recalculate even
// if it passes the same values.
void FilterSection::SetParametersOnly(double gain, double freq, double q, int type, float c1, float c2)
{
    params = {gain, freq, q, type, c1, c2, params.phase};
    computed = false;
}

void FilterSection::Store(const Parameters& next)
{
    params = next;
    // With the same parameters as the held response, nothing is recomputed and revision does not
    // change, so a repeated identical Set is invisible to whatever watches revision.
    if (computed && params == computedWith) return;
    Calculate();
}

// Takes over a computed twin's result instead of computing: its coefficients, its flat flag and a
// copy of its points. A twin that is not computed has no result to take, so its parameters are
// computed here.
void FilterSection::SetLike(const FilterSection& twin)
{
    if (!twin.computed) {
        Store(twin.params);
        return;
    }
    params = twin.params;
    // This section already holds the result for the twin's parameters, so nothing is copied and
    // revision is left unchanged.
    if (computed && computedWith == twin.computedWith) return;
    computedWith = twin.computedWith;
    coeffs = twin.coeffs;
    flat = twin.flat;
    // A twin without an array was flat, so this section drops its own array too.
    if (twin.resp)
        Points() = *twin.resp;
    else
        resp.reset();
    computed = true;
    ++revision;
}

// computedWith is recorded from params after evaluation, so Store's comparison sees exactly what
// this response was made from.
void FilterSection::Calculate()
{
    CalcCoefficients();
    Evaluate();
    computedWith = params;
    computed = true;
    ++revision;
}

bool FilterSection::CalcCoefficients()
{
    // K is the prewarped bilinear frequency; for freq 1000, K = tan(pi/96) ≈ 0.0327 and K2 ≈
    // 0.00107.
    const double K = std::tan(std::numbers::pi * params.freq / 96000.0);
    const double Q = params.q;
    const double gain = params.gain;
    // V is 10^(|gain|/20) for either sign, and the sign picks the branch instead. Gain 6 and gain
    // -6 both give V ≈ 1.995 and sqrtV ≈ 1.413.
    const double V = gain >= 0 ? std::pow(10.0, 0.05 * gain) : std::pow(10.0, -0.05 * gain);
    const double sqrtV = std::sqrt(V);
    const double K2 = K * K;
    const double c1 = params.c1;
    const double c2 = params.c2;
    Coefficients c;
    switch (params.type) {
    case Peak:
        // A boost puts V·K/Q in the numerator and a cut puts it in the denominator, which makes
        // the cut the exact inverse of the equal boost. At gain 0, V is 1, so b0 becomes 1 and b2
        // equals a2, which is the flat case that Evaluate tests for.
        if (gain >= 0) {
            const double D = 1 + K / Q + K2;
            c.b0 = (1 + V * K / Q + K2) / D;
            c.b1 = 2 * (K2 - 1) / D;
            c.b2 = (1 - V * K / Q + K2) / D;
            c.a1 = c.b1;
            c.a2 = (1 - K / Q + K2) / D;
        } else {
            const double D = 1 + V * K / Q + K2;
            c.b0 = (1 + K / Q + K2) / D;
            c.b1 = 2 * (K2 - 1) / D;
            c.b2 = (1 - K / Q + K2) / D;
            c.a1 = c.b1;
            c.a2 = (1 - V * K / Q + K2) / D;
        }
        break;
    // As with Peak, the cut branches of both shelves swap the numerator and denominator
    // polynomials of the boost, so a cut mirrors the boost about 0 dB.
    case LowShelf:
        if (gain >= 0) {
            const double D = 1 + K / Q + K2;
            c.b0 = (1 + sqrtV * K / Q + V * K2) / D;
            c.b1 = 2 * (V * K2 - 1) / D;
            c.b2 = (1 - sqrtV * K / Q + V * K2) / D;
            c.a1 = 2 * (K2 - 1) / D;
            c.a2 = (1 - K / Q + K2) / D;
        } else {
            const double D = 1 + sqrtV * K / Q + V * K2;
            c.b0 = (1 + K / Q + K2) / D;
            c.b1 = 2 * (K2 - 1) / D;
            c.b2 = (1 - K / Q + K2) / D;
            c.a1 = 2 * (V * K2 - 1) / D;
            c.a2 = (1 - sqrtV * K / Q + V * K2) / D;
        }
        break;
    case HighShelf:
        if (gain >= 0) {
            const double D = 1 + K / Q + K2;
            c.b0 = (V + sqrtV * K / Q + K2) / D;
            c.b1 = 2 * (K2 - V) / D;
            c.b2 = (V - sqrtV * K / Q + K2) / D;
            c.a1 = 2 * (K2 - 1) / D;
            c.a2 = (1 - K / Q + K2) / D;
        } else {
            // Numerator and denominator normalised separately.
            const double Dn = V + sqrtV * K / Q + K2;
            const double Dd = 1 + K / (sqrtV * Q) + K2 / V;
            c.b0 = (1 + K / Q + K2) / Dn;
            c.b1 = 2 * (K2 - 1) / Dn;
            c.b2 = (1 - K / Q + K2) / Dn;
            c.a1 = 2 * (K2 / V - 1) / Dd;
            c.a2 = (1 - K / (sqrtV * Q) + K2 / V) / Dd;
        }
        break;
    // HighPass2 and LowPass2 share the denominator of a Q-controlled second-order section. Only
    // the numerator differs: 1, -2, 1 for high-pass and K2, 2K2, K2 for low-pass.
    case HighPass2: {
        const double D = 1 + K / Q + K2;
        c.b0 = 1 / D;
        c.b1 = -2 / D;
        c.b2 = 1 / D;
        c.a1 = 2 * (K2 - 1) / D;
        c.a2 = (1 - K / Q + K2) / D;
        break;
    }
    case LowPass2: {
        const double D = 1 + K / Q + K2;
        c.b0 = K2 / D;
        c.b1 = 2 * K2 / D;
        c.b2 = K2 / D;
        c.a1 = 2 * (K2 - 1) / D;
        c.a2 = (1 - K / Q + K2) / D;
        break;
    }
    // First-order types set only b0, b1 and a1; b2 and a2 keep whatever a default-constructed
    // Coefficients holds.
    case AllPass1: {
        const double D = 1 + K;
        c.b0 = (K - 1) / D;
        c.b1 = 1;
        c.a1 = (K - 1) / D;
        break;
    }
    case LowPass1: {
        const double D = 1 + K;
        c.b0 = K / D;
        c.b1 = K / D;
        c.a1 = (K - 1) / D;
        break;
    }
    case HighPass1: {
        const double D = 1 + K;
        c.b0 = 1 / D;
        c.b1 = -1 / D;
        c.a1 = (K - 1) / D;
        break;
    }
    case Flat:
        break;
    // The Proto and Bessel types take their damping from c1 (and c2) instead of Q. LowPass1Proto
    // scales K by 1/c1, and the second-order ones put c1·K where the Q-based types have K/Q.
    case LowPass1Proto: {
        const double D = 1 + K / c1;
        c.b0 = (K / c1) / D;
        c.b1 = (K / c1) / D;
        c.a1 = (K / c1 - 1) / D;
        break;
    }
    case LowPass2Proto: {
        const double D = 1 + c1 * K + K2;
        c.b0 = K2 / D;
        c.b1 = 2 * K2 / D;
        c.b2 = K2 / D;
        c.a1 = 2 * (K2 - 1) / D;
        c.a2 = (1 - c1 * K + K2) / D;
        break;
    }
    case LowPass2Bessel: {
        const double D = 1 + (c1 / c2) * K + K2 / c2;
        c.b0 = (K2 / c2) / D;
        c.b1 = (2 * K2 / c2) / D;
        c.b2 = (K2 / c2) / D;
        c.a1 = 2 * (K2 / c2 - 1) / D;
        c.a2 = (1 - (c1 / c2) * K + K2 / c2) / D;
        break;
    }
    case HighPass1Proto: {
        const double D = 1 + c1 * K;
        c.b0 = 1 / D;
        c.b1 = -1 / D;
        c.a1 = (c1 * K - 1) / D;
        break;
    }
    case HighPass2Proto: {
        const double D = 1 + c1 * K + K2;
        c.b0 = 1 / D;
        c.b1 = -2 / D;
        c.b2 = 1 / D;
        c.a1 = 2 * (K2 - 1) / D;
        c.a2 = (1 - c1 * K + K2) / D;
        break;
    }
    case HighPass2Bessel: {
        const double D = 1 + c1 * K + c2 * K2;
        c.b0 = 1 / D;
        c.b1 = -2 / D;
        c.b2 = 1 / D;
        c.a1 = 2 * (c2 * K2 - 1) / D;
        c.a2 = (1 - c1 * K + c2 * K2) / D;
        break;
    }
    // The numerator is the denominator reversed (b0 equals a2, and b2 works out to D/D = 1), so
    // the magnitude stays at 0 dB and only the phase moves.
    case AllPass2: {
        const double D = 1 + K / Q + K2;
        c.b0 = (1 - K / Q + K2) / D;
        c.b1 = 2 * (K2 - 1) / D;
        c.b2 = (1 + K / Q + K2) / D;
        c.a1 = c.b1;
        c.a2 = (1 - K / Q + K2) / D;
        break;
    }
    // An unknown type stores default coefficients and returns false.
    default:
        coeffs = Coefficients{};
        return false;
    }
    coeffs = c;
    return true;
}

// Hands out the points for direct writing. The section stops counting as computed, so any later
// Store recalculates over them, and revision advances now.
FilterSection::Response& FilterSection::EditResponse()
{
    computed = false;
    flat = false;
    ++revision;
    return Points();
}

// Goes through EditResponse, so the assigned values mark the section as edited and advance its
// revision.
void FilterSection::AssignResponse(const Response& values) { EditResponse() = values; }

void FilterSection::Evaluate()
{
    // Numerator identical to the denominator (type 10, a shelf or peak of 0 dB): the section
    // arithmetic gives |A| / |B| = 1 and N = 0 at every point, so the response is exactly 0.
    const Coefficients& c = coeffs;
    if (c.b0 == 1 && c.b1 == c.a1 && c.b2 == c.a2) {
        resp.reset();
        flat = true;
        return;
    }
    // The point array is allocated here again if an earlier flat result had dropped it.
    flat = false;
    Response& points = Points();
    // A phase of 0 selects the dB curve; any other value selects the phase curve.
    if (params.phase == 0) {
        EvaluateMagnitude(c, points);
        return;
    }
    switch (FoldOf(params.type, params.gain)) {
    case Fold::None: EvaluatePhase<Fold::None>(c, params.freq, points); break;
    case Fold::RaiseNegative: EvaluatePhase<Fold::RaiseNegative>(c, params.freq, points); break;
    case Fold::LowerPositive: EvaluatePhase<Fold::LowerPositive>(c, params.freq, points); break;
    case Fold::AllPass2: EvaluatePhase<Fold::AllPass2>(c, params.freq, points); break;
    }
}

}  // namespace kt58
