// Linked channels whose dynamics records differ (a device linked without the link dialog's
// copy): one edit on a member stores and sends the edited channel's whole record for its group,
// and afterwards every member's controls show what the model holds for it, which is what the
// device holds.
#include "OnlineWindowFixture.h"

#include "common/Channels.h"
#include "editors/ControlTexts.h"
#include "link/CommandCodes.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <functional>
#include <string>
#include <vector>

namespace kt58::test {
namespace {

namespace I = ImageLayout;

constexpr int InA = 0, InB = 1, InC = 2, Out1 = 3, Out2 = 4, Out3 = 5;

class LinkedRecordsOnline : public OnlineWindowTest {
public:
    // InA heads InB and InC, Out1 heads Out2 and Out3; every member's gate, compressor and
    // limiter record differs from the others'.
    void PrepareDevice(sim::SimDevice& device) override
    {
        sim::SimImage image = device.Image();
        // A head's mask holds its group, a member's is 0.
        image.SetWord(I::BlockOf(InA) + I::In::LinkMask, 0b111);
        for (int in : {InB, InC}) image.SetWord(I::BlockOf(in) + I::In::LinkMask, 0);
        image.SetWord(I::BlockOf(Out1) + I::Out::LinkMask, 0b000111);
        for (int out : {Out2, Out3}) image.SetWord(I::BlockOf(out) + I::Out::LinkMask, 0);
        for (int in : {InA, InB, InC}) {
            const auto n = std::uint16_t(in);
            Words(image, I::BlockOf(in) + I::In::Gate, {std::uint16_t(10 + n), std::uint16_t(200 + 50 * n),
                                                       std::uint16_t(20 + 7 * n), std::uint16_t(100 + 20 * n)});
        }
        for (int out : {Out1, Out2, Out3}) {
            const auto n = std::uint16_t(out - Out1);
            // ratio, attack, release, knee, threshold
            Words(image, I::BlockOf(out) + I::Out::Compressor,
                  {std::uint16_t(2 + 4 * n), std::uint16_t(5 + 30 * n), std::uint16_t(100 + 90 * n),
                   std::uint16_t(1 + 4 * n), std::uint16_t(150 + 15 * n)});
            // attack, release, knee, threshold
            Words(image, I::BlockOf(out) + I::Out::Limiter,
                  {std::uint16_t(3 + 20 * n), std::uint16_t(50 + 120 * n), std::uint16_t(2 + 3 * n),
                   std::uint16_t(170 + 12 * n)});
        }
        device.SetImage(image);
    }

    static void Words(sim::SimImage& image, std::size_t offset, std::initializer_list<std::uint16_t> words)
    {
        for (std::uint16_t w : words) {
            image.SetWord(offset, w);
            offset += 2;
        }
    }

    // What a member's dynamics controls show against what the model holds for it.
    void ExpectGateShowsModel(int input)
    {
        SCOPED_TRACE("gate of channel " + std::to_string(input));
        const pages::DynamicsChannelControls& c = P().gate.channels[std::size_t(input)];
        const GateRecord r = window->Model().GetGate(input);
        ExpectBar(c.threshold, r.threshold + c.threshold.bar->minimum(), texts::Threshold(r.threshold - 180));
        ExpectBar(c.attack, r.attack, texts::GateTime(r.attack));
        ExpectBar(c.release, r.release, texts::GateTime(r.release));
        ExpectBar(c.hold, r.hold, texts::GateTime(r.hold));
    }

    void ExpectCompShowsModel(int output)
    {
        SCOPED_TRACE("compressor of channel " + std::to_string(output));
        const pages::DynamicsChannelControls& c = P().comp.channels[std::size_t(output)];
        const CompressorRecord r = window->Model().GetCompressor(output);
        ExpectBar(c.threshold, r.threshold + c.threshold.bar->minimum(), texts::Threshold(r.threshold - 180));
        ExpectStep(c.ratio, r.ratio, texts::Ratio(r.ratio));
        ExpectBar(c.attack, r.attack, texts::DynamicsTime(r.attack));
        ExpectBar(c.release, r.release, texts::DynamicsTime(r.release));
        ExpectStep(c.knee, r.knee, texts::Knee(r.knee));
    }

    void ExpectLimitShowsModel(int output)
    {
        SCOPED_TRACE("limiter of channel " + std::to_string(output));
        const pages::DynamicsChannelControls& c = P().limit.channels[std::size_t(output)];
        const LimiterRecord r = window->Model().GetLimiter(output);
        ExpectBar(c.threshold, r.threshold + c.threshold.bar->minimum(), texts::Threshold(r.threshold - 180));
        ExpectBar(c.attack, r.attack, texts::DynamicsTime(r.attack));
        ExpectBar(c.release, r.release, texts::DynamicsTime(r.release));
        ExpectStep(c.knee, r.knee, texts::Knee(r.knee));
    }

    static void ExpectBar(const pages::DynamicsBarControls& c, int position, const QString& text)
    {
        EXPECT_EQ(c.bar->position(), position) << c.bar->objectName().toStdString();
        EXPECT_EQ(c.edit->text().toStdString(), text.toStdString()) << c.edit->objectName().toStdString();
    }

    static void ExpectStep(const pages::DynamicsStepControls& c, int position, const QString& text)
    {
        EXPECT_EQ(c.upDown->position(), position) << c.upDown->objectName().toStdString();
        EXPECT_EQ(c.edit->text().toStdString(), text.toStdString()) << c.edit->objectName().toStdString();
    }
};

// One edit per mirrored dynamics block, each on a member of its group and through a track bar or
// an up-down; afterwards the device holds the edited channel's record for the whole group and
// every member shows it.
TEST_F(LinkedRecordsOnline, EveryLinkedChannelShowsItsRecordAfterAMirroredEdit)
{
    struct Case {
        const char* what;
        std::uint8_t code;               // the one frame the edit sends
        std::function<void()> edit;      // as the user's drag or click does it
        std::vector<int> members;
        void (LinkedRecordsOnline::*expect)(int);
    };
    const Case cases[] = {
        {"compressor threshold of Out2", Code::Compressor, [&] { P().comp.channels[Out2].threshold.bar->setPosition(-12); },
         {Out1, Out2, Out3}, &LinkedRecordsOnline::ExpectCompShowsModel},
        {"gate attack of InB", Code::Gate, [&] { P().gate.channels[InB].attack.bar->setPosition(33); },
         {InA, InB, InC}, &LinkedRecordsOnline::ExpectGateShowsModel},
        {"limiter knee of Out3", Code::Limiter, [&] { P().limit.channels[Out3].knee.upDown->setPosition(9); },
         {Out1, Out2, Out3}, &LinkedRecordsOnline::ExpectLimitShowsModel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int frames = sim.Device().CountReceived(c.code);
        c.edit();
        ASSERT_TRUE(WaitUntil([&] { return sim.Device().CountReceived(c.code) == frames + 1 && DeviceHoldsTheModel(*window, sim); }));
        for (int member : c.members) (this->*c.expect)(member);
    }
    // The group shares one record now: the head's, as the device holds it.
    EXPECT_EQ(window->Model().GetCompressor(Out1), window->Model().GetCompressor(Out3));
    EXPECT_EQ(window->Model().GetGate(InA), window->Model().GetGate(InC));
}

}  // namespace
}  // namespace kt58::test
