// Codes outside their control's range, as a foreign preset file or a device state may hold
// them: each is clamped or skipped, and the refresh still runs to its end with the updating flag
// lowered.
#include "RefreshFixture.h"

#include "controls/TMyPEQType8.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/RadioButton.h"

#include <algorithm>
#include <functional>
#include <string>

namespace kt58::test {
namespace {

namespace I = ImageLayout;

std::size_t In(int input) { return I::BlockOf(input); }
std::size_t Out(int n) { return I::BlockOf(n + 2); }  // output 1..6
std::size_t InBand(int input, int band) { return In(input) + I::In::Peq + I::PeqBandSize * std::size_t(band); }
std::size_t OutBand(int n, int band) { return Out(n) + I::Out::Peq + I::PeqBandSize * std::size_t(band); }

struct Case {
    const char* what;
    std::function<void(DeviceStateImage&)> write;
    std::vector<Shown> shown;
    std::vector<std::string> linkCalls = {};  // expected SetColumn calls among the dialog's, if any
    std::function<void(const TfmMain&)> check = {};
};

int BandType(const TfmMain& window, const char* table, int row)
{
    return window.Find<TMyPEQType8>(QString::fromLatin1(table))->GetTypeValue(row);
}

std::vector<Case> Cases()
{
    return {
        {"delay unit 3 shows ms",
         [](DeviceStateImage& m) {
             m.SetWord(I::DelayUnit, 3);
             m.SetWord(In(0) + I::In::Delay, 9600);
         },
         {{"rzbUnit0", Prop::Down, true}, {"rzbUnit2", Prop::Down, false}, {"cvdDelayInA", Prop::Text, "100.000ms"},
          {"lbFftDelayTimeInA", Prop::Text, "100.000ms"}, {"cvdDelayOut6", Prop::Text, "0.000ms"}}},
        {"delay unit 0xFFFF shows ms",
         [](DeviceStateImage& m) { m.SetWord(I::DelayUnit, 0xFFFF); },
         {{"rzbUnit0", Prop::Down, true}, {"cvdDelayOut6", Prop::Text, "0.000ms"}}},
        {"delay beyond 680 ms",
         [](DeviceStateImage& m) { m.SetWord(In(0) + I::In::Delay, 0xFFFF); },
         {{"isDelayInA", Prop::Position, 65280}, {"cvdDelayInA", Prop::Text, "680.000ms"}}},
        {"high-pass slope 21 and low-pass slope 255",
         [](DeviceStateImage& m) {
             m.WriteCrossover(In(1) + I::In::Crossover, {0, 300, 21, 0});
             m.WriteCrossover(Out(4) + I::Out::Crossover, {0, 300, 0, 255});
         },
         {{"rzcLowCutSlopInB", Prop::Item, 19}, {"rzbLowCutBypassInB", Prop::Down, false},
          {"rzcHighCutSlopOut4", Prop::Item, 19}, {"rzbHighCutBypassOut4", Prop::Down, false}}},
        {"crossover frequency index 301 and 0xFFFF",
         [](DeviceStateImage& m) {
             m.WriteCrossover(In(2) + I::In::Crossover, {301, 0xFFFF, 1, 1});
         },
         {{"isLowCutFreqInC", Prop::Position, 300}, {"cvdLowCutFreqInC", Prop::Text, "20.16KHz"},
          {"cvdHighCutFreqInC", Prop::Text, "20.16KHz"}}},
        {"compressor ratio 16 and 0xFFFF",
         [](DeviceStateImage& m) {
             m.WriteCompressor(Out(2) + I::Out::Compressor, {16, 49, 499, 0, 220});
             m.WriteCompressor(Out(1) + I::Out::Compressor, {0xFFFF, 49, 499, 0, 220});
         },
         {{"udCompRatioOut2", Prop::Position, 15}, {"cvdCompRatioOut2", Prop::Text, "Limit"},
          {"cvdCompRatioOut1", Prop::Text, "Limit"}, {"lbCompName", Prop::Text, "Out 1  RMS Compressor"}}},
        {"dynamics beyond their bars and up-downs",
         [](DeviceStateImage& m) {
             m.WriteCompressor(Out(3) + I::Out::Compressor, {0, 999, 3000, 13, 221});
             m.WriteLimiter(Out(5) + I::Out::Limiter, {0xFFFF, 3000, 0xFFFF, 0xFFFF});
             m.WriteGate(In(1) + I::In::Gate, {999, 0, 0, 181});
         },
         {{"cvdCompAttackOut3", Prop::Text, "999ms"}, {"cvdCompReleaseOut3", Prop::Text, "3000ms"},
          {"cvdCompKneeOut3", Prop::Text, "12dB"}, {"cvdCompThresholdOut3", Prop::Text, "+20.0dB"},
          {"cvdLimitAttackOut5", Prop::Text, "999ms"}, {"cvdLimitReleaseOut5", Prop::Text, "3000ms"},
          {"udLimitKneeOut5", Prop::Position, 12}, {"cvdLimitThresholdOut5", Prop::Text, "+20.0dB"},
          {"cvdGateAttackInB", Prop::Text, "999ms"}, {"cvdGateReleaseInB", Prop::Text, "10ms"},
          {"cvdGateHoldInB", Prop::Text, "10ms"}, {"cvdGateThresholdInB", Prop::Text, "+0.0dB"}}},
        {"band Q index 101 and 255",
         [](DeviceStateImage& m) {
             m.WritePeqBand(InBand(0, 0), {120, 170, 101, 0});
             m.WritePeqBand(OutBand(3, 4), {120, 170, 255, 0});
         },
         {{"cvdEqBwInA", Prop::Text, "128.00"}, {"isEqBwInA", Prop::Position, 100}}},
        {"band type 9 and 255",
         [](DeviceStateImage& m) {
             m.WritePeqBand(InBand(1, 0), {120, 170, 35, 9});
             m.WritePeqBand(OutBand(6, 8), {120, 170, 35, 255});
         },
         {},
         {},
         [](const TfmMain& w) {
             EXPECT_EQ(BandType(w, "peqPeqInB", 0), 8);
             EXPECT_EQ(BandType(w, "peqPeqOut6", 8), 8);
         }},
        {"band gain code 241 and 0xFFFF, frequency 301 and 0xFFFF",
         [](DeviceStateImage& m) {
             m.WritePeqBand(InBand(2, 0), {241, 301, 35, 0});
             m.WritePeqBand(OutBand(1, 0), {0xFFFF, 0xFFFF, 35, 0});
         },
         {{"cvdEqGainInC", Prop::Text, "+12.0dB"}, {"cvdEqFreqInC", Prop::Text, "20.16KHz"},
          {"cvdEqGainOut1", Prop::Text, "+12.0dB"}, {"isEqFreqOut1", Prop::Position, 300}}},
        {"channel gain 401 and 0xFFFF",
         [](DeviceStateImage& m) {
             m.SetWord(In(2) + I::In::Gain, 401);
             m.SetWord(Out(3) + I::Out::Gain, 0xFFFF);
         },
         {{"isGainInC", Prop::Position, 120}, {"cvdGainInC", Prop::Text, "+12.0dB"},
          {"cvdGainBackupOut3", Prop::Text, "+12.0dB"}}},
        {"graphic-EQ code 241 and 0xFFFF",
         [](DeviceStateImage& m) {
             m.SetWord(In(1) + I::In::Geq + 2 * 4, 241);
             m.SetWord(In(2) + I::In::Geq + 2 * 30, 0xFFFF);
         },
         {{"isGeqCh05InB", Prop::Position, 240}, {"lbGeqGainCh05InB", Prop::Text, "+12.0"},
          {"lbGeqGainCh31InC", Prop::Text, "+12.0"}}},
        {"mix level 281 and 0xFFFF",
         [](DeviceStateImage& m) {
             m.SetWord(Out(1) + I::Out::Mix, 281);
             m.SetWord(Out(6) + I::Out::Mix + 4, 0xFFFF);
         },
         {{"udMixGainAOut1", Prop::Position, 0}, {"cvdAMatrixOut1", Prop::Text, "+0.0dB"},
          {"cvdCMatrixOut6", Prop::Text, "+0.0dB"}}},
        {"routing, mute and bypass masks with every bit set",
         [](DeviceStateImage& m) {
             m.SetWord(Out(2) + I::Out::Routing, 0xFFFF);
             m.SetWord(I::InputMuteMask, 0xFFFF);
             m.SetWord(I::InputPeqBypassMask, 0xFFFF);
             m.SetWord(I::OutputPeqBypassMask, 0xFFFF);
             m.SetWord(I::GeqBypassMask, 0xFFFF);
             m.SetWord(I::BandBypassMasks, 0xFFFF);
         },
         {{"rzbCMatrixOut2", Prop::Down, true}, {"rzbMuteInC", Prop::Down, true},
          {"fftDrawInC", Prop::Overlay, "BYPASS"}, {"fftDrawOut6", Prop::Overlay, "BYPASS"},
          {"fftDrawGeqInB", Prop::Overlay, "BYPASS"}}},
        {"polarity word 0xFFFF",
         [](DeviceStateImage& m) { m.SetWord(Out(2) + I::Out::Polarity, 0xFFFF); },
         {{"rzbPhaseOut2", Prop::Down, true}, {"rzbPhaseBackupOut2", Prop::Text, "Inverse"}}},
        {"link masks with bits beyond their side",
         [](DeviceStateImage& m) {
             m.SetWord(In(0) + I::In::LinkMask, 0xFFFF);
             m.SetWord(Out(1) + I::Out::LinkMask, 0xFFFF);
         },
         {},
         {"SetColumn 0 7", "SetColumn 3 63"}},
        {"test mode 4, sine index 31",
         [](DeviceStateImage& m) {
             m.SetWord(I::TestMode, 4);
             m.SetWord(I::SineFreqIndex, 31);
         },
         {}},
        {"test mode and sine index 0xFFFF",
         [](DeviceStateImage& m) {
             m.SetWord(I::TestMode, 0xFFFF);
             m.SetWord(I::SineFreqIndex, 0xFFFF);
         },
         {}},
    };
}

class RefreshRangeTest : public RefreshTest {};

TEST_F(RefreshRangeTest, ACodeOutOfRangeNeverLeavesTheRefreshHalfDone)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        Image() = FactoryTemplate();
        WriteName(Image(), Out(6) + I::Out::Name, "Last", I::ChannelNameSize);
        c.write(Image());
        RefreshWithDialogs();

        ExpectShown(*window, c.shown);
        // Ran to its end: every step after the channel blocks, the curves and band 1 selected
        // on the last page, with nothing sent and the flag lowered.
        EXPECT_FALSE(window->IsUpdating());
        EXPECT_TRUE(window->sent.empty());
        ASSERT_FALSE(links->calls.empty());
        EXPECT_EQ(links->calls.back(), "RefreshCaptions");
        ExpectShown(*window, {{"lbMatrixChNameOut6", Prop::Text, "Last"}, {"rzbEq1Out6", Prop::Down, true},
                              {"isEqGainOut6", Prop::Enabled, true}});
        ExpectCurvesFollowModel(*window);
        if (c.check) c.check(*window);
        for (const std::string& call : c.linkCalls)
            EXPECT_NE(std::find(links->calls.begin(), links->calls.end(), call), links->calls.end()) << call;
        // The dialog keeps a choice the model cannot name: analog input, first frequency.
        if (std::string(c.what).rfind("test mode", 0) == 0) {
            EXPECT_TRUE(testDialog->findChild<RadioButton*>(QStringLiteral("rbAnalogIn"))->isChecked());
            EXPECT_EQ(testDialog->findChild<DropDownList*>(QStringLiteral("cbSineFreq"))->currentIndex(), 0);
        }
    }
}

}  // namespace
}  // namespace kt58::test
