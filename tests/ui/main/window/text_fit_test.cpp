// Every text of the window and its dialogs fits the control that shows it, in English and in
// Chinese, at the longest values the device can hold: measured in the control's own font
// against the width the control gives its text.
#include "RefreshFixture.h"
#include "TextFit.h"

#include "editors/pages/PageIndex.h"
#include "model/LUnitControl.h"
#include "model/NameCodec.h"
#include "ui/dialogs/TfmChannelName.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmStoreName.h"
#include "ui/dialogs/TfmStorePreset.h"

#include <QDialog>

#include <functional>
#include <sstream>
#include <string>

namespace kt58::test {
namespace {

namespace I = ImageLayout;

std::size_t PeqOf(int channel) { return I::BlockOf(channel) + (channel < 3 ? I::In::Peq : I::Out::Peq); }

// Every field of every channel that has it; nothing else changes from the factory state.
struct Codes {
    std::uint16_t frequency;  // FrequencyIndex of every band and both crossover filters
    std::uint16_t bandGain;   // BandGainCode of every band; also every graphic-EQ band
    std::uint8_t q;           // QIndex of every band
    std::uint16_t gain;       // channel gain code
    std::uint16_t mix;        // every mix level
    std::uint16_t threshold;  // gate, compressor and limiter thresholds
    std::uint16_t delayUnit;
};

void WriteCodes(DeviceStateImage& m, const Codes& c)
{
    for (int channel = 0; channel < 9; ++channel) {
        const bool input = channel < 3;
        const std::size_t b = I::BlockOf(channel);
        for (int band = 0; band < (input ? 8 : 9); ++band)
            m.WritePeqBand(PeqOf(channel) + I::PeqBandSize * std::size_t(band), {c.bandGain, c.frequency, c.q, 0});
        m.WriteCrossover(b + (input ? I::In::Crossover : I::Out::Crossover), {c.frequency, c.frequency, 1, 1});
        m.SetWord(b + (input ? I::In::Gain : I::Out::Gain), c.gain);
        // The longest delay: 680 ms, in the unit of the state.
        m.SetWord(b + (input ? I::In::Delay : I::Out::Delay), 65280);
        if (input) {
            // Gate thresholds run to 0 dB only.
            m.WriteGate(b + I::In::Gate, {998, 2999, 998, std::uint16_t(std::min<int>(c.threshold, 180))});
            for (int k = 0; k < 31; ++k) m.SetWord(b + I::In::Geq + 2 * std::size_t(k), c.bandGain);
        } else {
            m.SetWord(b + I::Out::Routing, 7);
            for (int k = 0; k < 3; ++k) m.SetWord(b + I::Out::Mix + 2 * std::size_t(k), c.mix);
            m.WriteCompressor(b + I::Out::Compressor, {13, 998, 2999, 12, c.threshold});
            m.WriteLimiter(b + I::Out::Limiter, {998, 2999, 12, c.threshold});
        }
    }
    m.SetWord(I::DelayUnit, c.delayUnit);
}

// Names filling their fields with one character: a channel's 8 bytes, a preset's 14.
void WriteNames(TfmMain& window, char c)
{
    const std::string channel(I::ChannelNameSize, c), preset(I::ProgramNameSize, c);
    DeviceStateImage& m = window.Model().Image();
    WriteName(m, I::ProgramName, preset.c_str(), I::ProgramNameSize);
    for (int ch = 0; ch < 9; ++ch) WriteName(m, I::BlockOf(ch) + I::In::Name, channel.c_str(), I::ChannelNameSize);
    const NameBytes14 bytes = NameCodec::Device().Encode<14>(QString::fromStdString(preset), 0);
    for (int row = 0; row < window.Dialogs().StorePresetDialog().RowCount(); ++row) window.Dialogs().StorePresetDialog().SetPresetName(row, bytes);
    for (int row = 0; row < window.Dialogs().RecallPresetDialog().RowCount(); ++row) window.Dialogs().RecallPresetDialog().SetPresetName(row, bytes);
    window.Dialogs().StorePresetDialog().NameDialog().SetName(QString::fromStdString(preset));
    window.Dialogs().RecallPresetDialog().NameDialog().SetName(QString::fromStdString(preset));
    window.Dialogs().ChannelNameDialog().SetName(QString::fromStdString(channel));
    // The editor's own settings shown beside them at their longest: the highest device ID and an
    // address of four three-digit parts (on the loopback network; nothing connects here).
    window.SetDeviceId(250);
    window.SetDeviceIp(0x7FFFFFFF);
}

const Codes Top{300, 240, 100, 400, 280, 220, 0};
const Codes Bottom{0, 0, 0, 0, 0, 0, 0};
// The highest frequency shown in Hz: one digit more than the lowest.
const Codes BelowOneKilohertz{169, 119, 50, 79, 79, 100, 0};

// A state of the device and the texts it gives (some of the controls that show them).
struct Longest {
    const char* what;
    Codes codes;
    char nameCharacter;  // 0: the factory names
    std::function<std::vector<Shown>(const FrameControls&)> shows;
};

std::vector<Longest> Table()
{
    using F = const FrameControls&;
    return {
        {"top of every range", Top, 0,
         [](F f) {
             const pages::PageAreaControls& p = f.pages;
             return std::vector<Shown>{
                 {p.channels[0].cvdEqFreq, Prop::Text, "20.16KHz"}, {p.channels[8].cvdEqGain, Prop::Text, "+12.0dB"},
                 {p.channels[3].cvdEqBw, Prop::Text, "128.00"},     {p.channels[1].lowCut.cvdFreq, Prop::Text, "20.16KHz"},
                 {p.channels[4].cvdGain, Prop::Text, "+12.0dB"},    {p.gain.strips[5].cvdGainBackup, Prop::Text, "+12.0dB"},
                 {p.matrix.outputs[3].cvdMatrix[0], Prop::Text, "+0.0dB"},
                 {p.comp.channels[4].threshold.edit, Prop::Text, "+20.0dB"},
                 {p.limit.channels[8].threshold.edit, Prop::Text, "+20.0dB"},
                 {p.comp.channels[4].release.edit, Prop::Text, "3000ms"}, {p.gate.channels[0].attack.edit, Prop::Text, "999ms"},
                 {p.gate.channels[2].threshold.edit, Prop::Text, "+0.0dB"},
                 {p.geq.inputs[0].lbGeqGainCh[0], Prop::Text, "+12.0"}, {p.delay.rows[2].cvdDelay, Prop::Text, "680.000ms"}};
         }},
        {"bottom of every range", Bottom, 0,
         [](F f) {
             const pages::PageAreaControls& p = f.pages;
             return std::vector<Shown>{
                 {p.channels[0].cvdEqFreq, Prop::Text, " 19.7Hz"},  {p.channels[8].cvdEqGain, Prop::Text, "-12.0dB"},
                 {p.channels[3].cvdEqBw, Prop::Text, "0.40"},       {p.channels[2].highCut.cvdFreq, Prop::Text, "19.7Hz"},
                 {p.channels[4].cvdGain, Prop::Text, "-60.0dB"},    {p.gain.strips[0].cvdGainBackup, Prop::Text, "-60.0dB"},
                 {p.matrix.outputs[8].cvdMatrix[2], Prop::Text, "-60.0dB"},
                 {p.comp.channels[6].threshold.edit, Prop::Text, "-90.0dB"},
                 {p.limit.channels[3].threshold.edit, Prop::Text, "-90.0dB"},
                 {p.gate.channels[1].threshold.edit, Prop::Text, "-90.0dB"}, {p.geq.inputs[2].lbGeqGainCh[30], Prop::Text, "-12.0"}};
         }},
        {"highest frequency below 1 kHz, delays in metres, 8- and 14-byte names of '@'", BelowOneKilohertz, '@',
         [](F f) {
             const pages::PageAreaControls& p = f.pages;
             return std::vector<Shown>{{p.channels[5].cvdEqFreq, Prop::Text, " 977.2Hz"},
                                       {p.channels[0].highCut.cvdFreq, Prop::Text, "977.2Hz"},
                                       {p.matrix.outputs[5].cvdMatrix[1], Prop::Text, "-20.5dB"},
                                       {p.delay.rows[4].cvdDelay, Prop::Text, "680.000ms"},
                                       {p.matrix.rows[0].lbMatrixChName, Prop::Text, "@@@@@@@@"},
                                       {f.presetBar.lbPstName, Prop::Text, "@@@@@@@@@@@@@@"},
                                       {f.presetBar.lbShowIdNumber, Prop::Text, "ID : 250"},
                                       {f.presetBar.lbShowIp, Prop::Text, "IP : 127.255.255.255"}};
         }},
        {"delays in metres, names of 'W'", {169, 119, 50, 79, 79, 100, 1}, 'W',
         [](F f) {
             return std::vector<Shown>{{f.pages.delay.rows[0].cvdDelay, Prop::Text, "233.580m"},
                                       {f.pages.matrix.rows[8].lbMatrixChName, Prop::Text, "WWWWWWWW"},
                                       {f.presetBar.lbPstName, Prop::Text, "WWWWWWWWWWWWWW"}};
         }},
        {"delays in feet", {300, 240, 100, 400, 280, 220, 2}, 0,
         [](F f) { return std::vector<Shown>{{f.pages.delay.rows[8].cvdDelay, Prop::Text, "766.329ft"}}; }},
    };
}

class TextFitTest : public RefreshTest {
protected:
    // Every text that does not fit among the controls of root that are shown.
    static void Collect(QWidget& root, const std::string& where, std::vector<std::string>& clipped)
    {
        for (const QWidget* control : root.findChildren<QWidget*>()) {
            // A dialog's controls are measured with the dialog shown.
            if (!control->isVisibleTo(&root) || control->window() != root.window()) continue;
            for (const Clipped& c : ClippedTexts(*control)) {
                std::ostringstream line;
                line << where << ": " << c.control.toStdString() << " \"" << c.text.toStdString() << "\" needs "
                     << c.advance << " of " << c.width << " px";
                clipped.push_back(line.str());
            }
        }
    }

    // Every page as shown, with the band picked on each channel page (its key help shown),
    // then every dialog.
    void CollectEverything(const std::string& where, std::vector<std::string>& clipped)
    {
        for (int page = 0; page < TfmMain::PageCount; ++page) {
            F().pageBar.rzbMenu[std::size_t(page)]->userClick();
            if (page < 9) P().channels[std::size_t(page)].rzbEq[0]->userClick();
            QCoreApplication::processEvents();  // painted: labels fit their captions when they paint
            Collect(*window, where + " page " + pages::PageName(page), clipped);
        }
        for (QDialog* dialog : window->findChildren<QDialog*>()) {
            dialog->show();
            QCoreApplication::processEvents();
            Collect(*dialog, where + " " + dialog->objectName().toStdString(), clipped);
            dialog->hide();
        }
    }
};

TEST_F(TextFitTest, EveryTextFitsItsControlAtTheLongestValuesInBothLanguages)
{
    for (const Longest& row : Table()) {
        SCOPED_TRACE(row.what);
        Image() = FactoryTemplate();
        WriteCodes(Image(), row.codes);
        if (row.nameCharacter != 0) WriteNames(*window, row.nameCharacter);
        window->RefreshFromModel();
        ExpectShown(row.shows(F()));
        for (const bool chinese : {false, true}) {
            if (chinese) window->ChineseSimplifiedClick();
            std::vector<std::string> clipped;
            CollectEverything(chinese ? "zh" : "en", clipped);
            std::string all;
            for (const std::string& line : clipped) all += "\n  " + line;
            EXPECT_TRUE(clipped.empty()) << row.what << ":" << all;
            if (chinese) window->EnglishClick();
        }
    }
    window->SetDeviceId(1);
    window->SetDeviceIp(0x7F000001);
}

}  // namespace
}  // namespace kt58::test
