/*
 * Tests Plot, a table of FilterSection slots that holds the sections, their sum, crossover parts
 * and overlays. DrawSum adds slots 0 to 32 into TotalSlot and wraps the total in phase mode. The
 * Draw calls send curves, markers, readouts and removals to the PlotView it was built with, which
 * test::RecordingView records. Built with no view, a Plot still computes its totals. SetPhaseMode
 * marks every section, but each response changes only when that section is set again.
 */
#include "curves/Plot.h"

#include "RecordingView.h"
#include "common/SharedDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace kt58;
namespace sd = SharedDefinitions;

namespace {

// A response with every point at one value, so sums can be checked by plain addition.
FilterSection::Response Filled(double value)
{
    FilterSection::Response r;
    r.fill(value);
    return r;
}

}  // namespace

TEST(Plot, NewPlotDrawsAFlatTotal)
{
    test::RecordingView view;
    Plot plot(&view);
    // Every slot starts as a HighShelf with gain 0, which the section tests show is flat.
    for (int k = 0; k < Plot::SectionCount; ++k) {
        const FilterSection& s = plot.Section(k);
        EXPECT_EQ(s.Type(), FilterSection::HighShelf) << k;
        EXPECT_EQ(s.Gain(), 0) << k;
        EXPECT_EQ(s.Freq(), 1000) << k;
        EXPECT_EQ(s.Q(), 0.4) << k;
    }
    plot.DrawSum(4);
    // Only the total is sent: lime, style 0, and 4096 zero points.
    ASSERT_EQ(view.curves.size(), 1u);
    EXPECT_EQ(view.curves[0].id, Plot::TotalSlot);
    EXPECT_EQ(view.curves[0].colour, sd::Colour::Lime);
    EXPECT_EQ(view.curves[0].style, 0);
    EXPECT_EQ(view.curves[0].points, std::vector<double>(4096, 0.0));
}

TEST(Plot, TotalAddsSlotsZeroToThirtyTwo)
{
    Plot plot;
    plot.Section(0).AssignResponse(Filled(1.5));
    plot.Section(32).AssignResponse(Filled(2.25));
    plot.Section(33).AssignResponse(Filled(100));  // the old total
    plot.Section(39).AssignResponse(Filled(50));   // an overlay copy
    plot.DrawSum(0);
    // 1.5 + 2.25 = 3.75; the values in slot 33 and slot 39 are left out of the sum.
    EXPECT_EQ(plot.Section(Plot::TotalSlot).Resp(), Filled(3.75));
}

TEST(Plot, PhaseTotalsWrapTwiceAtMost)
{
    struct Case {
        double sum, shown;
    };
    // 18 and -18 stay; beyond +-90 units two corrections are not enough, and that stays so.
    const Case cases[] = {{19, -17}, {60, -12}, {100, 28}, {-19, 17}, {-60, 12}, {-100, -28},
                          {18, 18},  {-18, -18}, {54, 18}, {0, 0},     {-7.5, -7.5}};
    Plot plot;
    // In phase mode a total outside -18..18 is shifted by 36 at most twice. For example, 60
    // becomes 24 and then -12, and 100 stops at 28 after two shifts. 54 becomes exactly 18, which
    // is kept.
    plot.SetPhaseMode(1);
    for (const Case& c : cases) {
        plot.Section(5).AssignResponse(Filled(c.sum));
        plot.DrawSum(0);
        // All points are equal, so point 100 stands for the whole total.
        EXPECT_EQ(plot.Section(Plot::TotalSlot).Resp()[100], c.shown) << "sum " << c.sum;
    }
    plot.SetPhaseMode(0);
    plot.Section(5).AssignResponse(Filled(100));
    plot.DrawSum(0);
    EXPECT_EQ(plot.Section(Plot::TotalSlot).Resp()[100], 100) << "magnitude totals are not wrapped";
}

TEST(Plot, PhaseModeTakesEffectOnlyWhenSectionsAreSetAgain)
{
    Plot plot;
    plot.Section(2).Set(6, 1000, 1.4, FilterSection::Peak);
    const FilterSection::Response magnitude = plot.Section(2).Resp();
    plot.SetPhaseMode(1);
    EXPECT_EQ(plot.GetPhaseMode(), 1);
    for (int k = 0; k < Plot::SectionCount; ++k) EXPECT_EQ(plot.Section(k).Phase(), 1) << k;
    EXPECT_EQ(plot.Section(2).Resp(), magnitude);
    plot.Section(2).Set(6, 1000, 1.4, FilterSection::Peak);
    EXPECT_NE(plot.Section(2).Resp(), magnitude);
    // Point 2625 is the grid point of 1 kHz, as the marker test derives.
    EXPECT_LT(std::abs(plot.Section(2).Resp()[2625]), 0.01) << "a peak has no phase shift at its centre";
}

TEST(Plot, MarkerSitsAtTheSectionFrequency)
{
    test::RecordingView view;
    Plot plot(&view);
    plot.Section(12).Set(-4.5, 1000, 2.0, FilterSection::LowShelf);
    plot.DrawBlock(12, -4.5f, Plot::NumberedCircle);
    ASSERT_EQ(view.blocks.size(), 1u);
    const auto& block = view.blocks[0];
    // x = 4096 * log10(freq) / log10(48000); for 1000 Hz this is 12288 / 4.681, about 2625. y is
    // the gain argument.
    EXPECT_DOUBLE_EQ(block.x, 4096 * 3 / std::log10(48000.0));
    EXPECT_NEAR(block.x, 2625, 0.5);
    EXPECT_EQ(block.y, -4.5);
    EXPECT_EQ(block.colour, sd::BlockColours[12]);
    EXPECT_EQ(block.index, 12);
    EXPECT_FALSE(block.hidden);
    EXPECT_EQ(block.kind, Plot::NumberedCircle);
    ASSERT_EQ(view.blockParameters.size(), 1u);
    const auto& p = view.blockParameters[0];
    EXPECT_EQ(p.index, 12);
    EXPECT_EQ(p.freq, 1000);
    EXPECT_EQ(p.gain, -4.5);
    EXPECT_EQ(p.q, 2.0);
    EXPECT_EQ(p.type, FilterSection::LowShelf);
}

TEST(Plot, ReadoutOfTheSelectedBand)
{
    test::RecordingView view;
    Plot plot(&view);
    plot.Section(0).Set(3, 2000, 0.71, FilterSection::Peak);
    // The arguments are type, band, gain, Q and show. Band -1 reads section 0, and the readout
    // takes its frequency of 2000 Hz from that section, at x of about 2888. The fill takes the
    // section's response, and the show flag is recorded.
    plot.DrawParameter(0, -1, 2.5f, 0.7f, true);  // a negative band is band 0
    ASSERT_EQ(view.params.size(), 1u);
    EXPECT_EQ(view.params[0].type, 0);
    EXPECT_EQ(view.params[0].gain, 2.5) << "the readout shows the arguments, not the section";
    EXPECT_EQ(view.params[0].q, double(0.7f));
    EXPECT_EQ(view.params[0].freq, 2000.0f);
    EXPECT_DOUBLE_EQ(view.params[0].x, 4096 * std::log10(2000.0) / std::log10(48000.0));
    EXPECT_EQ(view.params[0].colour, sd::Colour::Yellow);
    EXPECT_EQ(view.fill, std::vector<double>(plot.Section(0).Resp().begin(), plot.Section(0).Resp().end()));
    EXPECT_EQ(view.curveDisplay, std::vector<bool>{true});

    // With show false, only the display flag false is recorded.
    plot.DrawParameter(0, 3, 1, 1, false);
    EXPECT_EQ(view.params.size(), 1u) << "hiding draws no readout";
    EXPECT_EQ(view.curveDisplay, (std::vector<bool>{true, false}));
}

TEST(Plot, SectionsAndCurvesOfTheView)
{
    test::RecordingView view;
    Plot plot(&view);
    // Slot 40 is above the total, so a response is assigned directly as an overlay.
    plot.Section(40).AssignResponse(Filled(-2));
    plot.DrawSection(40, sd::Colour::Teal);
    plot.RemoveSection(41);
    ASSERT_EQ(view.curves.size(), 1u);
    EXPECT_EQ(view.curves[0].id, 40);
    EXPECT_EQ(view.curves[0].colour, sd::Colour::Teal);
    EXPECT_EQ(view.curves[0].points, std::vector<double>(4096, -2.0));
    EXPECT_EQ(view.removed, std::vector<int>{41});
    // Out-of-range sections are ignored rather than read past the table.
    plot.DrawSection(48, sd::Colour::Red);
    plot.DrawBlock(-2, 0, 0);
    EXPECT_EQ(view.curves.size(), 1u);
    EXPECT_TRUE(view.blocks.empty());
}

TEST(Plot, CrossoverPartsOfBothKindsAreKept)
{
    constexpr int Flat = FilterSection::Flat, HighPass2 = FilterSection::HighPass2Proto;
    Plot plot;
    // The arguments are a high-pass flag, slope code 18 and 80 Hz. Part 0 is Flat and the
    // remaining parts are second-order high-pass prototypes.
    plot.ComputeCrossover(true, 18, 80.0);  // BUTTER-48 high-pass: four second-order parts
    const FilterSection::Response highPass = plot.Section(Plot::HighPassSlot).Resp();
    std::array<std::uint64_t, Plot::PartCount> highPartRevisions{};
    for (int j = 0; j < Plot::PartCount; ++j) {
        highPartRevisions[std::size_t(j)] = plot.Section(Plot::FirstPartSlot + j).Revision();
        EXPECT_EQ(plot.Section(Plot::FirstPartSlot + j).Type(), j == 0 ? Flat : HighPass2);
    }

    // The low-pass reuses the same part slots, so they now show the Bessel parts.
    plot.ComputeCrossover(false, 9, 8000.0);  // BESSEL-24 low-pass: slots 34-38 show its parts
    EXPECT_EQ(plot.Section(Plot::FirstPartSlot + 1).Type(), FilterSection::LowPass2Bessel);
    EXPECT_EQ(plot.Section(Plot::FirstPartSlot + 3).Type(), FilterSection::Flat);

    // Returning to the same high-pass must restore the earlier parts with unchanged revisions, so
    // the high-pass parts are kept beside the low-pass ones.
    plot.ComputeCrossover(true, 18, 80.0);  // unchanged: nothing is computed again
    for (int j = 0; j < Plot::PartCount; ++j) {
        EXPECT_EQ(plot.Section(Plot::FirstPartSlot + j).Revision(), highPartRevisions[std::size_t(j)]) << j;
        EXPECT_EQ(plot.Section(Plot::FirstPartSlot + j).Type(), j == 0 ? Flat : HighPass2);
    }
    EXPECT_EQ(plot.Section(Plot::HighPassSlot).Resp(), highPass);

    // A result written from outside is summed again.
    plot.Section(Plot::HighPassSlot).EditResponse().fill(0);
    plot.ComputeCrossover(true, 18, 80.0);
    EXPECT_EQ(plot.Section(Plot::HighPassSlot).Resp(), highPass);
}
