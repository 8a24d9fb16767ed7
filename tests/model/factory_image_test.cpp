/*
 * Compares a fresh LUnitControl with the hand-written golden image byte by byte and reads the
 * factory records back through the typed getters. It also checks that the default getters keep
 * returning factory values after the current state is edited.
 */
#include "model/LUnitControl.h"

#include "model/FakeHost.h"
#include "model/GoldenFactory.h"

#include <gtest/gtest.h>

#include <string>

using namespace kt58;


TEST(FactoryImage, AFreshModelEqualsTheFactoryStateByteForByte)
{
    test::FakeHost host;
    const LUnitControl model(host);
    const auto golden = test::GoldenFactoryImage();
    const auto& image = model.Image().Raw();
    // ASSERT stops at the first differing byte and names its index.
    for (std::size_t i = 0; i < golden.size(); ++i) ASSERT_EQ(image[i], golden[i]) << "image byte " << i;
    EXPECT_TRUE(host.sent.empty());
}

TEST(FactoryImage, GettersReadTheFactoryRecords)
{
    test::FakeHost host;
    const LUnitControl model(host);
    // "Default Preset" fills its 14 bytes: no terminating NUL inside the field.
    const auto name = model.GetProgramName();
    EXPECT_EQ(std::string(name.begin(), name.end()), "Default Preset");
    for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(model.GetGate(ch), (GateRecord{0, 99, 99, 0}));
    // Channels 0 to 2 are the inputs and 3 to 8 the outputs, so output ch uses golden record ch-3.
    // Its link bit is 1 << (ch-3).
    for (int ch = 3; ch < 9; ++ch) {
        EXPECT_EQ(model.GetCompressor(ch), (CompressorRecord{0, 49, 499, 0, 220}));
        EXPECT_EQ(model.GetLimiter(ch), (LimiterRecord{49, 499, 0, 220}));
        EXPECT_EQ(model.GetLinkGroup(ch), 1u << (ch - 3));
        EXPECT_EQ(model.GetMixLevel(ch, 2), 280);
    }
    // Input 0, band 4: frequency 170 is inBands[4] in the golden image.
    EXPECT_EQ(model.GetPeqBand(0, 4), (PeqBandRecord{120, 170, 35, 0}));
    EXPECT_EQ(model.GetDefaultPeqBand(8, 8), (PeqBandRecord{120, 285, 35, 0}));
    EXPECT_EQ(model.GetDefaultGeqBand(2, 30), 120);
    EXPECT_EQ(model.GetCrossover(5), (CrossoverRecord{0, 300, 0, 0}));
    EXPECT_EQ(model.GetMatrixMask(6), 1);  // Out4 from InA
}

TEST(FactoryImage, DefaultGettersIgnoreTheCurrentState)
{
    test::FakeHost host;
    LUnitControl model(host);
    model.SetPeqBand(0, 0, 200u | (99u << 16), 3, 0);
    model.SetGeqBand(0, 5, 10);
    EXPECT_EQ(model.GetDefaultPeqBand(0, 0), (PeqBandRecord{120, 41, 35, 0}));
    EXPECT_EQ(model.GetDefaultGeqBand(0, 5), 120);
}
