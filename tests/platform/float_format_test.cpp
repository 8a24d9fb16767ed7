/*
 * Checks FloatToStrF against a table of expected texts for each TStringFloatFormat, and checks
 * that the output does not follow the process locale. The locale test is skipped when the
 * comma-decimal locale is not installed.
 */
#include "platform/FloatFormat.h"

#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace kt58;

TEST(FloatToStrF, MatchesTheClassLibraryTexts)
{
    using F = TStringFloatFormat;
    const double pi = std::numbers::pi;
    // Each row passes precision, then digits. Take {314159.265, sffGeneral, 5, 4}: six integer
    // digits exceed precision 5, so the value is written as 3.1416, and its exponent 5 is padded
    // to four digits as E0005.
    const struct {
        double value;
        F format;
        int precision, digits;
        const char* text;
    } cases[] = {
        // General: significant digits, trailing zeros dropped.
        {20.0000000155, F::sffGeneral, 4, 4, "20"},
        {49.9999999613, F::sffGeneral, 4, 4, "50"},
        {4.9999999961, F::sffGeneral, 4, 4, "5"},
        {1000.0, F::sffGeneral, 4, 4, "1000"},
        {0.5, F::sffGeneral, 4, 4, "0.5"},
        {-18.0, F::sffGeneral, 5, 4, "-18"},
        {180.0, F::sffGeneral, 5, 4, "180"},
        {0.0, F::sffGeneral, 5, 4, "0"},
        {2625.1234, F::sffGeneral, 4, 4, "2625"},
        {3.14159265, F::sffGeneral, 5, 4, "3.1416"},
        {31415.9265, F::sffGeneral, 5, 4, "31416"},
        {0.00001, F::sffGeneral, 5, 4, "0.00001"},
        // Beyond precision digits, or below 0.00001: scientific, exponent of at least digits.
        {314159.265, F::sffGeneral, 5, 4, "3.1416E0005"},
        {pi * 1e-100, F::sffGeneral, 5, 4, "3.1416E-0100"},
        {pi * 1e100, F::sffGeneral, 5, 4, "3.1416E0100"},
        {1e-7, F::sffGeneral, 4, 2, "1E-07"},
        {-2e20, F::sffGeneral, 15, 0, "-2E20"},
        // Other formats.
        {1234.5678, F::sffFixed, 15, 2, "1234.57"},
        {-0.001, F::sffFixed, 15, 2, "0.00"},
        {1234567.891, F::sffNumber, 15, 2, "1,234,567.89"},
        {12.5, F::sffCurrency, 15, 2, "$12.50"},
        {-12.5, F::sffCurrency, 15, 2, "-$12.50"},
        {1234.5678, F::sffExponent, 4, 2, "1.235E+03"},
        {-0.0012345, F::sffExponent, 3, 0, "-1.23E-3"},
        {std::numeric_limits<double>::quiet_NaN(), F::sffGeneral, 4, 4, "NAN"},
        {-std::numeric_limits<double>::infinity(), F::sffGeneral, 4, 4, "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits).toStdString(), c.text) << c.value;
}

TEST(FloatToStrF, IgnoresTheUsersLocale)
{
    // ok() is false when the locale could not be set; the test is then skipped rather than failed.
    test::ScopedLocale comma(test::CommaDecimalLocale);
    if (!comma.ok()) GTEST_SKIP() << "scripts/setup generates " << test::CommaDecimalLocale;
    // Confirms the locale really uses a comma. The dot and the thousands comma expected below then
    // show that FloatToStrF ignores the locale.
    ASSERT_EQ(test::CurrentDecimalPoint(), ",");
    EXPECT_EQ(FloatToStrF(3.14159265, TStringFloatFormat::sffGeneral, 5, 4).toStdString(), "3.1416");
    EXPECT_EQ(FloatToStrF(1234567.891, TStringFloatFormat::sffNumber, 15, 2).toStdString(), "1,234,567.89");
}
