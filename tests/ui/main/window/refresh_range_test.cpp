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

// Byte offsets of channel blocks in the image. Inputs use blocks 0 to 2, and output n (1 to 6)
// uses block n + 2. So Out(2) is block 4, the same 0 to 8 index the page controls use, as in
// p.comp.channels[4].
std::size_t In(int input) { return I::BlockOf(input); }
std::size_t Out(int n) { return I::BlockOf(n + 2); }  // output 1..6
// A PEQ band's offset is the channel's PEQ area plus PeqBandSize per band; band 8 of Out6 lies
// eight band sizes past Out6's PEQ start.
std::size_t InBand(int input, int band) { return In(input) + I::In::Peq + I::PeqBandSize * std::size_t(band); }
std::size_t OutBand(int n, int band) { return Out(n) + I::Out::Peq + I::PeqBandSize * std::size_t(band); }

// write changes the image before the refresh, and shown lists the control states expected after
// it. linkCalls are looked for anywhere among the dialog's calls, with order ignored. check runs
// further assertions. An empty shown list checks only that the refresh ran to its end.
struct Case {
    const char* what;
    std::function<void(DeviceStateImage&)> write;
    std::vector<Shown> shown;
    std::vector<std::string> linkCalls = {};  // expected SetColumn calls among the dialog's, if any
    std::function<void()> check = {};
};

// The window's controls named in the cases.
std::vector<Case> Cases(const FrameControls& f)
{
    // The band-type case's check captures p by reference, so it must run while the fixture's
    // controls still exist, as it does inside the test loop.
    const pages::PageAreaControls& p = f.pages;
    return {
        {"delay unit 3 shows ms",
         [](DeviceStateImage& m) {
             // Unit code 3 here and 0xFFFF in the next case both leave the ms button down.
             m.SetWord(I::DelayUnit, 3);
             // 9600 is shown as 100.000ms, which is 96 codes per millisecond.
             m.SetWord(In(0) + I::In::Delay, 9600);
         },
         {{p.delay.rzbUnit[0], Prop::Down, true},
          {p.delay.rzbUnit[2], Prop::Down, false},
          {p.delay.rows[0].cvdDelay, Prop::Text, "100.000ms"},
          {p.delay.rows[0].lbFftDelayTime, Prop::Text, "100.000ms"}, {p.delay.rows[8].cvdDelay, Prop::Text, "0.000ms"}}},
        {"delay unit 0xFFFF shows ms",
         [](DeviceStateImage& m) { m.SetWord(I::DelayUnit, 0xFFFF); },
         {{p.delay.rzbUnit[0], Prop::Down, true}, {p.delay.rows[8].cvdDelay, Prop::Text, "0.000ms"}}},
        {"delay beyond 680 ms",
         [](DeviceStateImage& m) { m.SetWord(In(0) + I::In::Delay, 0xFFFF); },
         {{p.delay.rows[0].isDelay, Prop::Position, 65280}, {p.delay.rows[0].cvdDelay, Prop::Text, "680.000ms"}}},
        {"high-pass slope 21 and low-pass slope 255",
         [](DeviceStateImage& m) {
             // Out-of-range slopes 21 and 255 both show as item 19 with the bypass button up, so
             // an unknown slope is not read as bypass.
             m.WriteCrossover(In(1) + I::In::Crossover, {0, 300, 21, 0});
             m.WriteCrossover(Out(4) + I::Out::Crossover, {0, 300, 0, 255});
         },
         {{p.channels[1].lowCut.rzcSlop, Prop::Item, 19}, {p.channels[1].lowCut.rzbBypass, Prop::Down, false},
          {p.channels[6].highCut.rzcSlop, Prop::Item, 19}, {p.channels[6].highCut.rzbBypass, Prop::Down, false}}},
        {"crossover frequency index 301 and 0xFFFF",
         [](DeviceStateImage& m) {
             // Frequency index 301 is clamped to bar position 300 (20.16KHz), and 0xFFFF on the
             // other side shows the same text.
             m.WriteCrossover(In(2) + I::In::Crossover, {301, 0xFFFF, 1, 1});
         },
         {{p.channels[2].lowCut.isFreq, Prop::Position, 300}, {p.channels[2].lowCut.cvdFreq, Prop::Text, "20.16KHz"},
          {p.channels[2].highCut.cvdFreq, Prop::Text, "20.16KHz"}}},
        {"compressor ratio 16 and 0xFFFF",
         [](DeviceStateImage& m) {
             // Ratio 16 is clamped to up-down position 15, shown as Limit, and 0xFFFF on Out1 also
             // shows Limit.
             m.WriteCompressor(Out(2) + I::Out::Compressor, {16, 49, 499, 0, 220});
             // The lbName check confirms that the compressor chart still names Out 1 after these
             // codes.
             m.WriteCompressor(Out(1) + I::Out::Compressor, {0xFFFF, 49, 499, 0, 220});
         },
         {{p.comp.channels[4].ratio.upDown, Prop::Position, 15}, {p.comp.channels[4].ratio.edit, Prop::Text, "Limit"},
          {p.comp.channels[3].ratio.edit, Prop::Text, "Limit"}, {p.comp.lbName, Prop::Text, "Out 1  RMS Compressor"}}},
        {"dynamics beyond their bars and up-downs",
         [](DeviceStateImage& m) {
             // Every expected text here is the top of its control, for example knee 13 shown as
             // 12dB and 3000 ms left as it is, rather than a wrapped or skipped value.
             m.WriteCompressor(Out(3) + I::Out::Compressor, {0, 999, 3000, 13, 221});
             m.WriteLimiter(Out(5) + I::Out::Limiter, {0xFFFF, 3000, 0xFFFF, 0xFFFF});
             // The gate's out-of-range code 181 comes out as +0.0dB.
             m.WriteGate(In(1) + I::In::Gate, {999, 0, 0, 181});
         },
         {{p.comp.channels[5].attack.edit, Prop::Text, "999ms"}, {p.comp.channels[5].release.edit, Prop::Text, "3000ms"},
          {p.comp.channels[5].knee.edit, Prop::Text, "12dB"}, {p.comp.channels[5].threshold.edit, Prop::Text, "+20.0dB"},
          {p.limit.channels[7].attack.edit, Prop::Text, "999ms"}, {p.limit.channels[7].release.edit, Prop::Text, "3000ms"},
          {p.limit.channels[7].knee.upDown, Prop::Position, 12}, {p.limit.channels[7].threshold.edit, Prop::Text, "+20.0dB"},
          {p.gate.channels[1].attack.edit, Prop::Text, "999ms"}, {p.gate.channels[1].release.edit, Prop::Text, "10ms"},
          {p.gate.channels[1].hold.edit, Prop::Text, "10ms"}, {p.gate.channels[1].threshold.edit, Prop::Text, "+0.0dB"}}},
        {"band Q index 101 and 255",
         [](DeviceStateImage& m) {
             // Q index 101 is clamped to bar position 100, shown as 128.00. Out3's band 4 with 255
             // is only written, because only each page's first band is shown after the refresh.
             m.WritePeqBand(InBand(0, 0), {120, 170, 101, 0});
             m.WritePeqBand(OutBand(3, 4), {120, 170, 255, 0});
         },
         {{p.channels[0].cvdEqBw, Prop::Text, "128.00"}, {p.channels[0].isEqBw, Prop::Position, 100}}},
        {"band type 9 and 255",
         [](DeviceStateImage& m) {
             // The type codes have no control listed in shown, so the band tables' GetTypeValue is
             // checked in check instead.
             m.WritePeqBand(InBand(1, 0), {120, 170, 35, 9});
             m.WritePeqBand(OutBand(6, 8), {120, 170, 35, 255});
         },
         {},
         {},
         [&p] {
             EXPECT_EQ(p.channels[1].peqPeq->GetTypeValue(0), 8);   // InB
             EXPECT_EQ(p.channels[8].peqPeq->GetTypeValue(8), 8);   // Out6
         }},
        {"band gain code 241 and 0xFFFF, frequency 301 and 0xFFFF",
         [](DeviceStateImage& m) {
             // Gain code 241 shows +12.0dB and frequency 301 is clamped to position 300; Out1 is
             // page channel 3.
             m.WritePeqBand(InBand(2, 0), {241, 301, 35, 0});
             m.WritePeqBand(OutBand(1, 0), {0xFFFF, 0xFFFF, 35, 0});
         },
         {{p.channels[2].cvdEqGain, Prop::Text, "+12.0dB"}, {p.channels[2].cvdEqFreq, Prop::Text, "20.16KHz"},
          {p.channels[3].cvdEqGain, Prop::Text, "+12.0dB"}, {p.channels[3].isEqFreq, Prop::Position, 300}}},
        {"channel gain 401 and 0xFFFF",
         [](DeviceStateImage& m) {
             // Gain 401 is clamped to bar position 120 (+12.0dB). Out3's 0xFFFF shows on gain
             // strip 5, which is Out3's 0 to 8 index.
             m.SetWord(In(2) + I::In::Gain, 401);
             m.SetWord(Out(3) + I::Out::Gain, 0xFFFF);
         },
         {{p.channels[2].isGain, Prop::Position, 120}, {p.channels[2].cvdGain, Prop::Text, "+12.0dB"},
          {p.gain.strips[5].cvdGainBackup, Prop::Text, "+12.0dB"}}},
        {"graphic-EQ code 241 and 0xFFFF",
         [](DeviceStateImage& m) {
             // Graphic-EQ words are 2 bytes apart, so these are bands 4 and 30. Code 241 is
             // clamped to position 240, shown as +12.0.
             m.SetWord(In(1) + I::In::Geq + 2 * 4, 241);
             m.SetWord(In(2) + I::In::Geq + 2 * 30, 0xFFFF);
         },
         {{p.geq.inputs[1].isGeqCh[4], Prop::Position, 240}, {p.geq.inputs[1].lbGeqGainCh[4], Prop::Text, "+12.0"},
          {p.geq.inputs[2].lbGeqGainCh[30], Prop::Text, "+12.0"}}},
        {"mix level 281 and 0xFFFF",
         [](DeviceStateImage& m) {
             // Unlike the other levels, an out-of-range mix code ends at up-down position 0, shown
             // as +0.0dB. The offset +4 is the third input's word, which is why cvdMatrix[2] is
             // checked.
             m.SetWord(Out(1) + I::Out::Mix, 281);
             m.SetWord(Out(6) + I::Out::Mix + 4, 0xFFFF);
         },
         {{p.matrix.outputs[3].udMixGain[0], Prop::Position, 0}, {p.matrix.outputs[3].cvdMatrix[0], Prop::Text, "+0.0dB"},
          {p.matrix.outputs[8].cvdMatrix[2], Prop::Text, "+0.0dB"}}},
        {"routing, mute and bypass masks with every bit set",
         [](DeviceStateImage& m) {
             // Every bit set on Out2's routing word routes InC to it, and the bits past the three
             // inputs leave the refresh running.
             m.SetWord(Out(2) + I::Out::Routing, 0xFFFF);
             m.SetWord(I::InputMuteMask, 0xFFFF);
             m.SetWord(I::InputPeqBypassMask, 0xFFFF);
             m.SetWord(I::OutputPeqBypassMask, 0xFFFF);
             m.SetWord(I::GeqBypassMask, 0xFFFF);
             m.SetWord(I::BandBypassMasks, 0xFFFF);
         },
         {{p.matrix.outputs[4].rzbMatrix[2], Prop::Down, true}, {p.channels[2].rzbMute, Prop::Down, true},
          {p.channels[2].fftDraw, Prop::Overlay, "BYPASS"}, {p.channels[8].fftDraw, Prop::Overlay, "BYPASS"},
          {p.geq.inputs[1].fftDrawGeq, Prop::Overlay, "BYPASS"}}},
        {"polarity word 0xFFFF",
         [](DeviceStateImage& m) { m.SetWord(Out(2) + I::Out::Polarity, 0xFFFF); },
         {{p.channels[4].rzbPhase, Prop::Down, true}, {p.gain.strips[4].rzbPhaseBackup, Prop::Text, "Inverse"}}},
        {"link masks with bits beyond their side",
         [](DeviceStateImage& m) {
             // The expected columns are 7 (three input bits) for InA and 63 (six output bits) for
             // Out1, so the bits beyond each side's channels are dropped.
             m.SetWord(In(0) + I::In::LinkMask, 0xFFFF);
             m.SetWord(Out(1) + I::Out::LinkMask, 0xFFFF);
         },
         {},
         {"SetColumn 0 7", "SetColumn 3 63"}},
        {"test mode 4, sine index 31",
         [](DeviceStateImage& m) {
             // Both test-mode cases list nothing in shown; the dialog checks at the end of the
             // test cover them.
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

// An empty subclass that gives these cases their own suite name on RefreshTest's fixture.
class RefreshRangeTest : public RefreshTest {};

TEST_F(RefreshRangeTest, ACodeOutOfRangeNeverLeavesTheRefreshHalfDone)
{
    for (const Case& c : Cases(F())) {
        SCOPED_TRACE(c.what);
        // Each case starts from the factory template, with Out6's name set to Last, so the check
        // below can tell that the refresh reached the last channel block.
        Image() = FactoryTemplate();
        WriteName(Image(), Out(6) + I::Out::Name, "Last", I::ChannelNameSize);
        c.write(Image());
        RefreshWithDialogs();

        ExpectShown(c.shown);
        // Ran to its end: every step after the channel blocks, the curves and band 1 selected
        // on the last page, with nothing sent and the flag lowered.
        EXPECT_FALSE(window->IsUpdating());
        EXPECT_TRUE(window->sent.empty());
        ASSERT_FALSE(links->calls.empty());
        // RefreshCaptions is the dialog's last call, so a refresh that stopped early would leave
        // another call at the end.
        EXPECT_EQ(links->calls.back(), "RefreshCaptions");
        ExpectShown({{P().matrix.rows[8].lbMatrixChName, Prop::Text, "Last"}, {P().channels[8].rzbEq[0], Prop::Down, true},
                     {P().channels[8].isEqGain, Prop::Enabled, true}});
        ExpectCurvesFollowModel(*window);
        if (c.check) c.check();
        // Only the presence of each expected call is checked, not its position or how many times
        // it appears.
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
