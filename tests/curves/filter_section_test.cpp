/*
 * Tests FilterSection, which turns gain, frequency, Q and type into a response at every grid
 * point: magnitude in phase mode 0 and phase in mode 1. SetPhase only chooses the mode for the
 * next Set or SetEx, and Resp reads the stored points. The tests check that flat settings give
 * exact zeros, a 6 dB peak, that prototypes match the plain sections, the phase ranges, that
 * Revision skips unchanged sets, that points are owned after a section goes flat, and which types
 * CalcCoefficients accepts.
 */
#include "curves/FilterSection.h"

#include "common/ValueScales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace kt58;

namespace {

using Response = FilterSection::Response;

// A fresh section per call, so no earlier result leaks in; the phase is set before SetEx because
// the mode only takes effect at the next set.
Response Compute(double gain, double freq, double q, int type, std::uint8_t phase, float c1 = 0, float c2 = 0)
{
    FilterSection section;
    section.SetPhase(phase);
    section.SetEx(gain, freq, q, type, c1, c2);
    return section.Resp();
}

// Grid index closest to 1 kHz, where a 1 kHz peak has its maximum.
int NearestTo1k() { return ResponseGrid::NearestPoint(1000.0); }

}  // namespace

TEST(FilterSection, FlatSettingsAreExactlyZeroInBothModes)
{
    struct Case {
        double gain, freq, q;
        int type;
    };
    // Zero gain, including negative zero, makes shelf and peak types flat, and type Flat ignores a
    // 6 dB gain; every point must then be exactly zero, not merely near it.
    const Case cases[] = {
        {0, 1000, 0.4, FilterSection::HighShelf},  // what a new curve model holds
        {0, 20, 128, FilterSection::HighShelf},
        {0, 150, 0.71, FilterSection::LowShelf},
        {0, 15000, 3.0, FilterSection::Peak},
        {-0.0, 8000, 1.0, FilterSection::Peak},
        {6, 1000, 1.4, FilterSection::Flat},
        {0, 20000, 0.05, FilterSection::Flat},
    };
    for (const Case& c : cases) {
        for (std::uint8_t phase : {0, 1}) {
            FilterSection section;
            section.SetPhase(phase);
            section.Set(c.gain, c.freq, c.q, c.type);
            SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.freq) + " phase " +
                         std::to_string(phase));
            // Both the flag and every point are checked, in both modes.
            EXPECT_TRUE(section.IsFlat());
            EXPECT_TRUE(std::all_of(section.Resp().begin(), section.Resp().end(), [](double v) { return v == 0; }));
        }
    }
}

TEST(FilterSection, SixDecibelPeakAtOneKilohertz)
{
    const Response boost = Compute(6, 1000, 1.4, FilterSection::Peak, 0);
    const Response cut = Compute(-6, 1000, 1.4, FilterSection::Peak, 0);
    const double atPeak = boost[std::size_t(NearestTo1k())];
    // The readout text rounds to one decimal, so the grid point must round to 6.0 and not 5.9.
    EXPECT_EQ(FormatFixed(atPeak, 1) + " dB", "6.0 dB");
    EXPECT_NEAR(atPeak, 6.0, 1e-5);
    // Both 20 Hz and point 0 lie far below a 1 kHz peak of Q 1.4, so they read almost 0 dB.
    EXPECT_NEAR(boost[std::size_t(ResponseGrid::NearestPoint(20))], 0, 0.01);
    EXPECT_NEAR(boost[0], 0, 1e-4);
    // A cut is the exact mirror of the equal boost at every point, to 1e-12.
    for (std::size_t i = 0; i < cut.size(); ++i) ASSERT_NEAR(cut[i], -boost[i], 1e-12) << "point " << i;
}

TEST(FilterSection, FirstOrderPrototypesWithUnitCoefficientEqualThePlainFirstOrderSections)
{
    for (std::uint8_t phase : {0, 1}) {
        for (double freq : {50.0, 1000.0, 18000.0}) {
            // With coefficient 1.0, each prototype must be equal bit for bit, not only within a
            // tolerance, at low, middle and high frequencies.
            EXPECT_EQ(Compute(0, freq, 0.05, FilterSection::LowPass1Proto, phase, 1.0f),
                      Compute(0, freq, 0.05, FilterSection::LowPass1, phase))
                << freq << " Hz, phase " << int(phase);
            EXPECT_EQ(Compute(0, freq, 0.05, FilterSection::HighPass1Proto, phase, 1.0f),
                      Compute(0, freq, 0.05, FilterSection::HighPass1, phase))
                << freq << " Hz, phase " << int(phase);
        }
    }
}

TEST(FilterSection, PhaseRangesOfPassAndAllPassSections)
{
    const std::size_t last = FilterSection::PointCount - 1;
    const Response lowPass = Compute(0, 1000, 0.707, FilterSection::LowPass2, 1);
    EXPECT_NEAR(lowPass[0], 0, 0.01);
    // Phase is in units of ten degrees, so the second-order low-pass runs from 0 down to -18, that
    // is -180 degrees.
    EXPECT_NEAR(lowPass[last], -18, 0.01);
    EXPECT_LE(*std::max_element(lowPass.begin(), lowPass.end()), 0.0);

    const Response highPass = Compute(0, 1000, 0.707, FilterSection::HighPass2, 1);
    EXPECT_NEAR(highPass[0], 18, 0.01);
    EXPECT_NEAR(highPass[last], 0, 0.01);
    EXPECT_GE(*std::min_element(highPass.begin(), highPass.end()), 0.0);
    // Neither pass curve may rise anywhere between two neighbouring points.
    for (std::size_t i = 1; i <= last; ++i) {
        ASSERT_LE(lowPass[i], lowPass[i - 1]) << "low-pass phase rises at point " << i;
        ASSERT_LE(highPass[i], highPass[i - 1]) << "high-pass phase rises at point " << i;
    }

    // Second-order all-pass: 0 to -18 below its frequency, +18 to 0 above it.
    const Response allPass = Compute(0, 1000, 0.707, FilterSection::AllPass2, 1);
    for (std::size_t i = 0; i <= last; ++i) {
        // From 1000 Hz up, the all-pass phase must be strictly positive.
        if (ResponseGrid::Frequency(int(i)) < 1000) {
            ASSERT_TRUE(allPass[i] <= 0 && allPass[i] >= -18) << "point " << i << ": " << allPass[i];
        } else {
            ASSERT_TRUE(allPass[i] > 0 && allPass[i] <= 18) << "point " << i << ": " << allPass[i];
        }
    }
}

TEST(FilterSection, RecomputesOnlyWhenParametersOrModeChanged)
{
    FilterSection section;
    section.Set(3, 500, 2.0, FilterSection::Peak);
    const Response magnitude = section.Resp();
    const auto computed = section.Revision();

    // Identical parameters keep the revision, so nothing was computed again.
    section.Set(3, 500, 2.0, FilterSection::Peak);
    EXPECT_EQ(section.Revision(), computed) << "unchanged parameters computed again";

    section.Set(3, 510, 2.0, FilterSection::Peak);
    EXPECT_NE(section.Revision(), computed);
    EXPECT_NE(section.Resp(), magnitude);

    // A mode change takes effect at the next Set, even with the same parameters.
    section.Set(3, 500, 2.0, FilterSection::Peak);
    // SetPhase alone leaves the stored magnitude, and the following Set with the same parameters
    // still recomputes, because the cached mode differs.
    section.SetPhase(1);
    EXPECT_EQ(section.Resp(), magnitude) << "the mode alone recomputed the response";
    section.Set(3, 500, 2.0, FilterSection::Peak);
    EXPECT_EQ(section.Resp(), Compute(3, 500, 2.0, FilterSection::Peak, 1));
    section.SetPhase(0);
    section.Set(3, 500, 2.0, FilterSection::Peak);
    EXPECT_EQ(section.Resp(), magnitude);

    // A response written from outside (an overlay copy) is replaced by the next Set.
    section.EditResponse().fill(7.0);
    section.Set(3, 500, 2.0, FilterSection::Peak);
    EXPECT_EQ(section.Resp(), magnitude);
    EXPECT_FALSE(section.IsFlat());
}

// Only a section with a curve keeps points: one made flat again reads zero at every point, and
// a copy or an overlay taken before owns the points it had.
TEST(FilterSection, FlatAgainReadsZerosWhileCopiesKeepTheirPoints)
{
    FilterSection section;
    section.Set(6, 1000, 1.4, FilterSection::Peak);
    const Response peak = section.Resp();
    const FilterSection copy = section;
    FilterSection overlay;
    // The overlay has only points and no parameters of its own.
    overlay.AssignResponse(section.Resp());

    // Gain 0 makes the section flat.
    section.Set(0, 1000, 1.4, FilterSection::Peak);
    EXPECT_TRUE(section.IsFlat());
    EXPECT_TRUE(std::all_of(section.Resp().begin(), section.Resp().end(), [](double v) { return v == 0.0; }));
    EXPECT_EQ(copy.Resp(), peak);
    EXPECT_EQ(overlay.Resp(), peak);

    section.Set(6, 1000, 1.4, FilterSection::Peak);
    EXPECT_EQ(section.Resp(), peak);
    // Taking the settings of a default section makes it flat, and Resp equals a value-initialised
    // array of zeros.
    section.SetLike(FilterSection());
    EXPECT_TRUE(section.IsFlat());
    EXPECT_EQ(section.Resp(), Response{});
}

TEST(FilterSection, CoefficientsOnlyForTypesOfTheTable)
{
    FilterSection section;
    // -1, 0, 6 and 18 fall outside the table. The section is reused, so an unknown type must drop
    // the curve the previous known type left.
    for (int type = -1; type <= 18; ++type) {
        section.SetEx(4, 1000, 1.0, type, 1.0f, 0.5f);
        const bool known = type >= 1 && type <= 17 && type != 6;
        EXPECT_EQ(section.CalcCoefficients(), known) << "type " << type;
        if (!known) {
            EXPECT_TRUE(section.IsFlat()) << "type " << type;
        }
    }
}
