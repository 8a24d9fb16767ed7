#include "common/SharedDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sd = kt58::SharedDefinitions;

TEST(SharedDefinitions, PhaseScaleTurnsHalfATurnIntoEighteenUnits)
{
    EXPECT_DOUBLE_EQ(sd::PhaseScale * M_PI, 18.0);
    EXPECT_NEAR(sd::PhaseScale, 5.7295779, 1e-7);
}

TEST(SharedDefinitions, LimitRatioIsDrawnJustAboveTwenty)
{
    EXPECT_EQ(sd::RatioValues[14], 20.0);
    EXPECT_EQ(sd::RatioValues[15], 20.1);
    EXPECT_EQ(sd::RatioNames[15], "Limit");
}

TEST(SharedDefinitions, FrequencyStepIsOneThirtiethOctave)
{
    EXPECT_NEAR(std::pow(sd::FrequencyStepRatio, 30), 2.0, 1e-12);
}

TEST(SharedDefinitions, TablesKeyedByCodeHaveTheCodesMeaning)
{
    // Spot checks of the positions other code relies on.
    EXPECT_EQ(sd::QTable[16], 1.0f);
    EXPECT_EQ(sd::QTable[35], 3.0f);
    EXPECT_EQ(sd::QTable[10], 0.71f);
    EXPECT_EQ(sd::QTable[100], 128.0f);
    EXPECT_EQ(sd::SlopeNames[10], "LINK/R-24dB");
    EXPECT_EQ(sd::RowOfSlope[10], 18);
    EXPECT_EQ(sd::GeqCentres[17], 1000.0f);
    EXPECT_EQ(sd::BlockColours[14], sd::Colour::Red);  // the 14-colour cycle repeats
    EXPECT_EQ(sd::BlockColours[55], sd::Colour::Navy);
    EXPECT_EQ(sd::CurveColours[3], sd::Colour::Red);   // Out1
}

TEST(SharedDefinitions, TestBuildsUseLoopbackAsDefaultAddress)
{
    // scripts/test configures the build with 127.0.0.1; a product build would use its own.
    EXPECT_EQ(sd::DefaultDeviceAddress, "127.0.0.1");
}
