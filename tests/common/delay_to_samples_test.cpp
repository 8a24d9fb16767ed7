#include "common/ValueScales.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using namespace kt58;

namespace {

__extension__ using Wide = unsigned __int128;

constexpr int Metres = 1;
constexpr int Feet = 2;

// The samples of a distance, by integer arithmetic on the double's exact value: value is
// mantissa / 2^shift, and samples = floor(value x 96 x 1000 / 343.5 [x 0.30480370641307]).
// For every three-decimal distance of the delay range this agrees with the extended-precision
// product truncated once (checked with exact rationals when the sweep was written).
int ExactSamples(double value, int unit)
{
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto mantissa = Wide(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    Wide numerator = 96 * 1000 * 2;  // 343.5 = 687 / 2
    Wide denominator = 687;
    if (unit == Feet) {
        numerator *= 30480370641307u;
        denominator *= 100000000000000u;
    }
    return int(mantissa * numerator / (denominator << shift));
}

// "123.456" for 123456 thousandths, read the way typed text is: locale-free, correctly rounded.
double ThreeDecimals(int thousandths)
{
    const std::string text = std::to_string(thousandths / 1000) + '.' + std::to_string(1000 + thousandths % 1000).substr(1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

TEST(DelayToSamples, PinnedDistances)
{
    struct Case {
        double value;
        int unit;
        int samples;
        const char* why;
    };
    const Case cases[] = {
        {1.603, Metres, 447, "447.999999999999994 samples; rounded to a double on the way, 448"},
        {10.0, Metres, 2794, "at 343.0 m/s this would be 2798"},
        {10.0, Feet, 851, "at 343.0 m/s this would be 853"},
        {233.58, Metres, 65280, "the top of the delay range"},
        {0.0, Metres, 0, "no distance"},
    };
    for (const auto& c : cases) EXPECT_EQ(DelayToSamples(c.value, c.unit), c.samples) << c.value << " in unit " << c.unit << ": " << c.why;
}

TEST(DelayToSamples, EveryThreeDecimalDistanceOfTheRange)
{
    // 65280 samples (680 ms) are 233.580 m and 766.329 ft.
    for (const auto& [unit, top] : {std::pair{Metres, 233580}, std::pair{Feet, 766329}}) {
        std::vector<std::string> wrong;
        for (int t = 0; t <= top; ++t) {
            const double value = ThreeDecimals(t);
            const int expected = ExactSamples(value, unit);
            const int got = DelayToSamples(value, unit);
            if (got != expected && wrong.size() < 10) {
                std::ostringstream line;
                line << value << (unit == Metres ? " m" : " ft") << ": " << got << ", not " << expected;
                wrong.push_back(line.str());
            }
        }
        std::ostringstream all;
        for (const auto& w : wrong) all << w << '\n';
        EXPECT_TRUE(wrong.empty()) << all.str();
    }
}
