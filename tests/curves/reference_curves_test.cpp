// Every reference case of tests/data/curves (made with SciPy by reference/make_reference.py
// from the textbook filters) against the engine, at all 4096 points, magnitude and phase.
#include "curves/CurveModels.h"

#include "model/FakeHost.h"
#include "model/LUnitControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace kt58;

namespace {

constexpr double Tolerance = 1e-4;  // dB in magnitude, units of 10 degrees in phase

struct Case {
    std::string kind, name;
    std::vector<double> args;
};

std::string DataDir() { return std::string(KT58_TEST_DATA_DIR) + "/curves/"; }

std::vector<Case> ReadCases()
{
    std::ifstream in(DataDir() + "cases.txt");
    std::vector<Case> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Case c;
        fields >> c.kind >> c.name;
        for (double v; fields >> v;) c.args.push_back(v);
        cases.push_back(c);
    }
    return cases;
}

// Columns of a case's curve file, by name.
struct Curves {
    std::vector<std::string> names;
    std::vector<std::vector<double>> columns;

    const std::vector<double>& operator[](const std::string& name) const
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return columns[i];
        throw std::runtime_error("no column " + name);
    }
};

Curves ReadCurves(const std::string& name)
{
    std::ifstream in(DataDir() + name + ".csv");
    Curves curves;
    std::string line;
    std::getline(in, line);
    std::istringstream header(line);
    for (std::string column; std::getline(header, column, ',');) curves.names.push_back(column);
    curves.columns.resize(curves.names.size());
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string value;
        for (auto& column : curves.columns) {
            std::getline(row, value, ',');
            column.push_back(std::stod(value));
        }
    }
    return curves;
}

// Every point within tolerance; reports the worst point.
void ExpectMatches(const FilterSection::Response& got, const std::vector<double>& expected, const std::string& what)
{
    ASSERT_EQ(expected.size(), got.size()) << what;
    std::size_t worst = 0;
    double worstError = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const double error = std::abs(got[i] - expected[i]);
        if (!(error <= worstError)) {  // NaN counts as worst
            worstError = error;
            worst = i;
        }
    }
    EXPECT_LE(worstError, Tolerance) << what << ": worst at point " << worst << ", engine " << got[worst]
                                     << ", reference " << expected[worst];
}

int Arg(const Case& c, std::size_t i) { return int(c.args.at(i)); }

// Computes a case in one mode and compares it with its reference columns. The curve models
// are shared by all cases, as the editor's are by all edits: no result may depend on what
// was computed before.
void Check(const Case& c, const Curves& reference, std::uint8_t mode, CurveModels& models)
{
    const std::string suffix = mode == 0 ? "mag" : "phase";
    const std::string what = c.name + " " + suffix;
    if (c.kind == "section") {
        Plot& plot = models.PlotAt(0);
        plot.SetPhaseMode(mode);
        plot.Section(0).Set(c.args[0], c.args[1], c.args[2], Arg(c, 3));
        ExpectMatches(plot.Section(0).Resp(), reference[suffix], what);
    } else if (c.kind == "crossover") {
        models.PlotAt(0).SetPhaseMode(mode);
        const auto slope = std::uint8_t(Arg(c, 0));
        const CrossoverRecord crossover{std::uint16_t(Arg(c, 1)), std::uint16_t(Arg(c, 2)), slope, slope};
        models.DrawHighPassCurve(0, crossover);
        models.DrawLowPassCurve(0, crossover);
        ExpectMatches(models.PlotAt(0).Section(Plot::HighPassSlot).Resp(), reference["hp_" + suffix], "hp " + what);
        ExpectMatches(models.PlotAt(0).Section(Plot::LowPassSlot).Resp(), reference["lp_" + suffix], "lp " + what);
    } else if (c.kind == "geq") {
        Plot& plot = models.PlotAt(CurveModels::FirstGeqPlot);
        plot.SetPhaseMode(mode);
        std::vector<std::uint16_t> codes;
        for (double v : c.args) codes.push_back(std::uint16_t(v));
        models.DrawGeqCurve(CurveModels::FirstGeqPlot, codes);
        ExpectMatches(plot.Section(Plot::TotalSlot).Resp(), reference[suffix], what);
    } else if (c.kind == "channel") {
        test::FakeHost host;
        host.updating = true;
        LUnitControl model(host);
        constexpr int channel = 3;  // Out1: 9 bands
        model.SetHighPass(channel, {std::uint16_t(Arg(c, 0)), 0, std::uint8_t(Arg(c, 1)), 0});
        model.SetLowPass(channel, {0, std::uint16_t(Arg(c, 2)), 0, std::uint8_t(Arg(c, 3))});
        for (int b = 0; b < 9; ++b) {
            const std::size_t at = 4 + std::size_t(b) * 5;
            const auto freq = std::uint32_t(Arg(c, at)), gain = std::uint32_t(Arg(c, at + 1));
            const auto q = std::uint16_t(Arg(c, at + 2)), type = std::uint16_t(Arg(c, at + 3));
            model.SetPeqBand(channel, b, gain | freq << 16, std::uint16_t(q | type << 8), std::uint8_t(Arg(c, at + 4)));
        }
        models.PlotAt(channel).SetPhaseMode(mode);
        models.DrawPeqCurve(channel, model);
        models.DrawHighPassCurve(channel, model);
        models.DrawLowPassCurve(channel, model);
        ExpectMatches(models.PlotAt(channel).Section(Plot::TotalSlot).Resp(), reference[suffix], what);
    } else {
        ADD_FAILURE() << "unknown case kind " << c.kind;
    }
}

}  // namespace

// The Bessel order-8 crossovers (slope 19) follow the editor's factor table, whose first
// quadratic factor has b = 0.3126 where the textbook Bessel filter has 0.3162; the reference
// script derives the textbook factors and replaces that one value.
TEST(ReferenceCurves, EveryCaseMatchesTheSciPyReferenceAtEveryPoint)
{
    const std::vector<Case> cases = ReadCases();
    ASSERT_FALSE(cases.empty()) << "no cases in " << DataDir();
    CurveModels models;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.name);
        const Curves reference = ReadCurves(c.name);
        Check(c, reference, 0, models);
        Check(c, reference, 1, models);
    }
}
