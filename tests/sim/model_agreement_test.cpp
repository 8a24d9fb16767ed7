// The simulator and the editor's model were written apart from the same layouts. Where they
// disagree one of them is wrong: edits made through the model must leave the simulated device
// with the model's image, and the device's state dump must decode to it.
#include "SimDevice.h"

#include "SimTestSupport.h"
#include "model/FakeHost.h"
#include "model/LUnitControl.h"

#include <gtest/gtest.h>

using namespace kt58;

namespace {

TEST(ModelAgreement, FactoryImagesAreTheSame)
{
    const auto& model = FactoryTemplate().Raw();
    const auto sim = sim::SimImage::Factory().Bytes();
    for (std::size_t i = 0; i < model.size(); ++i) EXPECT_EQ(sim[i], model[i]) << "byte " << i;
}

TEST(ModelAgreement, EditsThroughTheModelLeaveTheDeviceWithTheModelsImage)
{
    test::FakeHost host;
    LUnitControl model(host);
    sim::SimDevice device;

    model.SetLinkMask(0, 0b011);  // InB follows InA
    model.SetLinkMask(1, 0);
    model.SetLinkMask(3, 0b110011);  // Out1, Out2, Out5, Out6
    for (int out : {4, 7, 8}) model.SetLinkMask(out, 0);
    model.SetGain(1, 300);
    model.SetGain(4, 200);
    model.SetPeqBand(7, 2, 130u | (170u << 16), std::uint16_t(10 | (1 << 8)), 1);
    model.SetGeqBand(0, 5, 130);
    model.SetCompressor(3, {3, 10, 200, 2, 180});
    model.SetLimiter(8, {10, 300, 1, 200});
    model.SetGate(2, {5, 50, 60, 100});
    model.SetHighPass(5, {90, 250, 4, 9});
    model.SetLowPass(6, {90, 250, 4, 9});
    model.SetDelay(6, 960);
    model.SetMute(7, 1);
    model.SetPolarity(0, 1);
    model.SetMatrix(4, 2, 1);
    model.SetMixLevel(4, 2, 250);
    model.SetDelayUnit(2);
    model.SetChannelName(3, {'S', 'u', 'b', 0, 0, 0, 0, 0});

    for (const auto& sent : host.sent) {
        const auto replies = device.Receive(sent.frame);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0][5], 0x01) << "parameter commands are acknowledged";
    }
    const auto& expected = model.Image().Raw();
    const auto actual = device.Image().Bytes();
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "byte " << i;
}

TEST(ModelAgreement, TheDevicesStateDumpDecodesToItsImage)
{
    sim::SimDevice device;
    device.Receive(sim::test::RequestFrame(0x34, {5, 0x10, 0x01}));
    device.Receive(sim::test::RequestFrame(0x3D, {2, 'D', 'r', 'u', 'm', 's', 0, 0, 0}));
    device.Receive(sim::test::RequestFrame(0x26, sim::test::Text("Live Room 2   ")));

    test::FakeHost host;
    LUnitControl model(host);
    for (std::uint8_t n = 0; n < 22; ++n) {
        const auto chunk = sim::test::Ask(device, 0x27, {n});
        ASSERT_EQ(chunk.code, 0x24);
        EXPECT_TRUE(model.OnStateChunk(chunk.payload));
    }
    const auto& decoded = model.Image().Raw();
    const auto image = device.Image().Bytes();
    EXPECT_TRUE(std::equal(image.begin() + 2, image.end(), decoded.begin() + 2));
}

}  // namespace
