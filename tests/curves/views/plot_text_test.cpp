/*
 * Tests the PlotText formatting functions and AxisRange. It checks readout strings for frequency,
 * Q and gain, their vertical offsets around a marker, the mapping from section type to display
 * type, and which readout lines each display type gets. It also checks axis label texts, and how
 * AxisRange maps axis values to page pixels and back, including zero spans and zero extents.
 */
#include "curves/views/AxisRange.h"
#include "curves/views/PlotText.h"

#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kt58;
using namespace kt58::PlotText;

namespace {

std::vector<std::string> Texts(std::vector<AxisLabel> labels)
{
    // Top to bottom.
    std::stable_sort(labels.begin(), labels.end(), [](const AxisLabel& a, const AxisLabel& b) { return a.value > b.value; });
    std::vector<std::string> out;
    for (const auto& l : labels) out.push_back(l.text.toStdString());
    return out;
}

}  // namespace

TEST(PlotText, ReadoutTexts)
{
    const struct {
        QString text;
        const char* expected;
    } cases[] = {
        {FreqText(999.9), "999.9Hz"},   {FreqText(1000), "1.00KHz"},   {FreqText(20160), "20.16KHz"},
        {FreqText(5), " 5.0Hz"},        {FreqText(47874), "47.87KHz"}, {QText(0.707), "Q:0.71"},
        {QText(12), "Q:12.00"},         {GainText(-3), "-3.0dB"},      {GainText(6), " 6.0dB"},
        {GainText(12.04), "12.0dB"},    {GainText(0), " 0.0dB"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text.toStdString(), c.expected);
}

TEST(PlotText, ReadoutTextsIgnoreTheUsersLocale)
{
    test::ScopedLocale comma(test::CommaDecimalLocale);
    // The test is skipped when the comma-decimal locale is not installed on the machine.
    if (!comma.ok()) GTEST_SKIP() << "scripts/setup generates " << test::CommaDecimalLocale;
    EXPECT_EQ(FreqText(1000).toStdString(), "1.00KHz");
    EXPECT_EQ(QText(0.707).toStdString(), "Q:0.71");
    EXPECT_EQ(GainText(-3).toStdString(), "-3.0dB");
    EXPECT_EQ(FrequencyLabel(FrequencyLabelLogs[6], NumberFormat{}).toStdString(), "200Hz");
}

TEST(PlotText, ReadoutLinesStandAboveCutsAndBelowBoosts)
{
    // Cuts put their lines above the marker at -69, -56 and -43, and boosts put them below at 20,
    // 33 and 46, 13 pixels apart. A shorter set keeps the slot nearest the marker: a lone
    // frequency line sits at -43 above and at 20 below.
    const auto above = Readout(QLine | FreqLine | GainLine, -3, 1000, 0.707);
    ASSERT_EQ(above.size(), 3u);
    EXPECT_EQ(above[0].text.toStdString(), "Q:0.71");
    EXPECT_EQ(above[0].dy, -69);
    EXPECT_EQ(above[1].dy, -56);
    EXPECT_EQ(above[2].dy, -43);
    const auto zero = Readout(QLine | FreqLine | GainLine, 0, 1000, 1);
    EXPECT_EQ(zero[0].dy, -69) << "0 dB counts as a cut";
    const auto below = Readout(QLine | FreqLine | GainLine, 6, 1000, 1);
    EXPECT_EQ(below[0].dy, 20);
    EXPECT_EQ(below[1].dy, 33);
    EXPECT_EQ(below[2].dy, 46);
    const auto freqAbove = Readout(FreqLine, -1, 80, 1);
    ASSERT_EQ(freqAbove.size(), 1u);
    EXPECT_EQ(freqAbove[0].dy, -43);
    EXPECT_EQ(freqAbove[0].text.toStdString(), "80.0Hz");
    EXPECT_EQ(Readout(FreqLine, 1, 80, 1)[0].dy, 20);
    const auto qf = Readout(QLine | FreqLine, 2, 80, 1);
    ASSERT_EQ(qf.size(), 2u);
    EXPECT_EQ(qf[1].dy, 33);
    EXPECT_TRUE(Readout(0, 1, 80, 1).empty());
}

TEST(PlotText, DisplayTypesAndTheirLines)
{
    const int all = QLine | FreqLine | GainLine, qf = QLine | FreqLine, f = FreqLine;
    // section type -> display type -> lines of the response plot and of its phase twin
    const struct {
        double section;
        int display;
        int standard, phaseMarker, phaseSelected;
    } cases[] = {
        {1, 0, all, all, all},  {2, 1, all, all, all}, {3, 2, all, all, all}, {4, 6, qf, qf, qf},
        {5, 4, qf, qf, qf},     {7, 5, f, f, f},       {8, 7, f, 0, qf},      {9, 5, f, f, f},
        {17, 6, qf, qf, qf},    {10, 9, qf, 0, qf},    {12, 11, qf, f, f},    {11, 10, qf, f, f},
        {16, 15, qf, 0, qf},    {0, -1, all, all, all}, {1e300, 8, qf, 0, qf},
    };
    for (const auto& c : cases) {
        const int display = DisplayTypeOfSection(c.section);
        EXPECT_EQ(display, c.display) << c.section;
        EXPECT_EQ(StandardReadout(display), c.standard) << c.section;
        EXPECT_EQ(PhaseMarkerReadout(display), c.phaseMarker) << c.section;
        EXPECT_EQ(PhaseSelectedReadout(display), c.phaseSelected) << c.section;
    }
    // Display type 3 appears in no row of the table and is checked alone, since its two rules
    // differ.
    EXPECT_EQ(StandardReadout(3), f);
    EXPECT_EQ(PhaseMarkerReadout(3), qf);
}

TEST(PlotText, FrequencyLabels)
{
    const NumberFormat fmt;  // general, precision 4, digits 4
    const char* expected[10] = {"20Hz", "100Hz", "1KHz", "10KHz", "20KHz", "50Hz", "200Hz", "500Hz", "2KHz", "5KHz"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(FrequencyLabel(FrequencyLabelLogs[i], fmt).toStdString(), expected[i]);
}

TEST(PlotText, MagnitudeAndPhaseYLabels)
{
    const NumberFormat fmt{TStringFloatFormat::sffGeneral, 5, 4};
    // Grid 11 over -18..18 labels every 6 dB, and positive values get '+'. A scale of 10 turns
    // -18..18 into -180..180, and grid 7 labels every 90.
    EXPECT_EQ(Texts(LinearYLabels(-18, 18, 11, 1.0, QStringLiteral("dB"), fmt)),
              (std::vector<std::string>{"+18dB", "+12dB", "+6dB", "0dB", "-6dB", "-12dB", "-18dB"}));
    EXPECT_EQ(Texts(LinearYLabels(-18, 18, 7, 10.0, QString(), fmt)),
              (std::vector<std::string>{"+180", "+90", "0", "-90", "-180"}));
    // Every second grid line from the bottom: grid 10 labels lines 2, 4, 6, 8 and 10.
    const auto ten = LinearYLabels(0, 11, 10, 1.0, QString(), fmt);
    std::vector<double> middles;
    for (std::size_t i = 2; i < ten.size(); ++i) middles.push_back(ten[i].value);
    EXPECT_EQ(middles, (std::vector<double>{2, 4, 6, 8, 10}));
    EXPECT_EQ(LinearYLabels(-1, 1, 1, 1.0, QString(), fmt).size(), 2u) << "grid 1: top and bottom only";
    EXPECT_EQ(Texts(LinearYLabels(-10, 0, 1, 1.0, QString(), fmt)), (std::vector<std::string>{"0", "-10"}))
        << "no '+' on a top of 0";
    // Over the log range -0.5..3.2, only whole decades lie inside, so 10^0 to 10^3 are labelled.
    EXPECT_EQ(Texts(LogYLabels(-0.5, 3.2, 1.0, QStringLiteral("dB"), fmt)),
              (std::vector<std::string>{"1000dB", "100dB", "10dB", "1dB"}));
}

TEST(AxisRange, MapsAxisValuesToPagePixels)
{
    // The log axis covers 10..10000, and its last two fields are the decade exponents 1 and 4.
    const AxisRange index{TMyAxisFormat::Linear, 966, 3840, 0, 0};
    const AxisRange db{TMyAxisFormat::Linear, -18, 18, 0, 0};
    const AxisRange log{TMyAxisFormat::Log, 10, 10000, 1, 4};
    const int w = 1019, h = 231;
    const struct {
        const AxisRange& axis;
        double value;
        int extent;
        double page;
    } cases[] = {
        {index, 966, w, 0},       {index, 3840, w, w},      {index, 2403, w, w / 2.0},
        {index, 0, w, -342.5031},  {db, 18, h, h},          {db, -18, h, 0},
        {db, 0, h, 115.5},        {db, 36, h, 346.5},      {log, 100, 300, 100},
        {log, 10000, 300, 300},   {log, 0, 300, -100},     {log, -5, 300, -100},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.axis.ToPage(c.value, c.extent), c.page, 1e-3) << c.value;
    EXPECT_NEAR(index.FromPage(w / 2.0, w), 2403, 1e-9);
    EXPECT_NEAR(log.FromPage(200, 300), 1000, 1e-9);
    // A zero span or extent maps without dividing by zero.
    const AxisRange flat{TMyAxisFormat::Linear, 5, 5, 0, 0};
    EXPECT_EQ(flat.ToPage(7, 100), 0.0);
    EXPECT_EQ(index.FromPage(10, 0), 966);
    EXPECT_EQ(index.Delta(10, 0), 0.0);
}
