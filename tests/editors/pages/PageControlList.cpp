/*
 * Describes every control the test pages are expected to have. Each entry gives its object name,
 * widget kind, owning page, and the box it sits in (the FFT side or the parameter side).
 * ExpectedControls calls one builder per page in a fixed order, each appending to a shared List,
 * so the result's order follows those calls. Names are built from stems plus channel suffixes
 * (InA..InC, Out1..Out6) produced by Mark and ChannelSuffix. ClassName maps each kind to the
 * qualified class name string expected for it.
 */
#include "PageControlList.h"

#include <QStringList>

namespace kt58::test {

namespace {

// Collects entries in the order added. take moves the vector out, so it is called once, after all
// pages are built.
class List {
public:
    void add(const QString& name, Kind kind, const QString& page, Box box)
    {
        controls_.push_back({name, kind, page, box});
    }
    void addAll(const QStringList& names, Kind kind, const QString& page, Box box)
    {
        for (const QString& name : names) add(name, kind, page, box);
    }
    std::vector<ExpectedControl> take() { return std::move(controls_); }

private:
    std::vector<ExpectedControl> controls_;
};

// Channels 0 to 2 give the letters A to C; channels 3 to 8 give 1 to 6. For example, channel 4
// gives 4 - 2 = 2, so "2".
QString Mark(int channel)
{
    return channel < 3 ? QString(QChar('A' + channel)) : QString::number(channel - 2);
}

// Appends one tail to every stem. For example, {"lbGainName", "lbGain"} with "InB" gives
// lbGainNameInB and lbGainInB.
QStringList Stems(const QStringList& stems, const QString& tail)
{
    QStringList names;
    for (const QString& stem : stems) names << stem + tail;
    return names;
}

// A channel's own page is named by its suffix, such as "InA" or "Out3". Input and output pages
// differ in their overlay buttons, limit meter and number of EQ bands.
void ChannelPage(List& list, int channel)
{
    const QString s = ChannelSuffix(channel);
    const bool input = channel < 3;
    // Curves: response view, view switch, overlays, EQ buttons.
    list.add("fftDraw" + s, Kind::ResponseView, s, Box::Fft);
    list.addAll(Stems({"lbFftChannel", "lbFftParam"}, s), Kind::Label, s, Box::Fft);
    list.addAll(Stems({"rbShowGain", "rbShowPhase"}, s), Kind::RadioButton, s, Box::Fft);
    list.add("rzgFftShowCh" + s, Kind::GroupBox, s, Box::Fft);
    // One overlay button for each other channel on the same side, skipping this one. Inputs get
    // two and outputs five. For example, Out2 (channel 4) gets vrbShow1Out2 and vrbShow3Out2
    // through vrbShow6Out2.
    for (int other = input ? 0 : 3; other <= (input ? 2 : 8); ++other)
        if (other != channel) list.add("vrbShow" + Mark(other) + s, Kind::PowerButton, s, Box::Fft);
    list.addAll(Stems({"vrbEqBypass", "vrbEqReset"}, s), Kind::PushButton, s, Box::Fft);
    list.add("vrbEqShowAll" + s, Kind::PowerButton, s, Box::Fft);
    // Gain, mute, polarity, meter.
    list.add("rzgGain" + s, Kind::GroupBox, s, Box::Param);
    list.addAll(Stems({"lbGainName", "lbGain"}, s), Kind::Label, s, Box::Param);
    list.add("isGain" + s, Kind::TrackBar, s, Box::Param);
    list.add("cvdGain" + s, Kind::ValueEdit, s, Box::Param);
    list.addAll(Stems({"rzbMute", "rzbPhase"}, s), Kind::BitmapButton, s, Box::Param);
    list.add("pbLevel" + s, Kind::LevelMeter, s, Box::Param);
    // Only output channels have a limit meter beside the level meter.
    if (!input) list.add("pbLimit" + s, Kind::LevelMeter, s, Box::Param);
    // Parametric EQ.
    list.addAll(Stems({"lbEqParam", "lbEqFreq", "lbEqBw", "lbEqGain", "lbEq"}, s), Kind::Label, s,
                Box::Param);
    list.addAll(Stems({"isEqFreq", "isEqBw", "isEqGain"}, s), Kind::TrackBar, s, Box::Param);
    list.addAll(Stems({"cvdEqFreq", "cvdEqBw", "cvdEqGain"}, s), Kind::ValueEdit, s, Box::Param);
    list.add("peqPeq" + s, Kind::BandTable, s, Box::Param);
    // Band buttons are numbered from 1: eight on an input page (rzbEq1InA..rzbEq8InA) and nine on
    // an output page.
    for (int band = 1; band <= (input ? 8 : 9); ++band)
        list.add(QStringLiteral("rzbEq%1").arg(band) + s, Kind::BitmapButton, s, Box::Param);
    // Crossover.
    list.addAll(Stems({"lbLowCutFreq", "lbLowCutSlop", "lbHighCutFreq", "lbHighCutSlop"}, s),
                Kind::Label, s, Box::Param);
    list.addAll(Stems({"isLowCutFreq", "isHighCutFreq"}, s), Kind::TrackBar, s, Box::Param);
    list.addAll(Stems({"cvdLowCutFreq", "cvdHighCutFreq"}, s), Kind::ValueEdit, s, Box::Param);
    list.addAll(Stems({"rzcLowCutSlop", "rzcHighCutSlop"}, s), Kind::DropDownList, s, Box::Param);
    list.addAll(Stems({"rzbLowCutBypass", "rzbHighCutBypass"}, s), Kind::BitmapButton, s,
                Box::Param);
}

// The Gain page holds a copy of each channel's gain strip, named with the Backup stem. Its overlay
// switches cover all nine channels, with a "Gain" tail such as vrbShowAGain or vrbShow1Gain.
void GainPage(List& list)
{
    const QString page = QStringLiteral("Gain");
    list.addAll({"fftDrawGainIn", "fftDrawGainOut"}, Kind::ResponseView, page, Box::Fft);
    list.addAll({"rzgFftShowChIn", "rzgFftShowChOut"}, Kind::GroupBox, page, Box::Fft);
    list.addAll({"lbFftGainIn", "lbFftGainOut"}, Kind::Label, page, Box::Fft);
    for (int channel = 0; channel <= 8; ++channel)
        list.add("vrbShow" + Mark(channel) + "Gain", Kind::PowerButton, page, Box::Fft);
    list.addAll({"rzgGainInput", "rzgGainOutput"}, Kind::GroupBox, page, Box::Param);
    list.addAll({"lbGainInput", "lbGainOutput"}, Kind::Label, page, Box::Param);
    for (int channel = 0; channel <= 8; ++channel) {
        const QString s = ChannelSuffix(channel);
        list.add("rzgGainBackup" + s, Kind::GroupBox, page, Box::Param);
        list.add("isGainBackup" + s, Kind::TrackBar, page, Box::Param);
        list.add("cvdGainBackup" + s, Kind::ValueEdit, page, Box::Param);
        list.addAll(Stems({"rzbMuteBackup", "rzbPhaseBackup"}, s), Kind::BitmapButton, page,
                    Box::Param);
        list.add("pbLevelBackup" + s, Kind::LevelMeter, page, Box::Param);
        // As on the channel pages, only outputs (channel 3 and up) get the limit meter.
        if (channel >= 3) list.add("pbLimitBackup" + s, Kind::LevelMeter, page, Box::Param);
    }
}

void DelayPage(List& list)
{
    const QString page = QStringLiteral("Delay");
    list.addAll({"plFftDelayIn", "plFftDelayOut"}, Kind::Panel, page, Box::Fft);
    list.addAll({"lbFftDelayIn", "lbFftDelayOut"}, Kind::Label, page, Box::Fft);
    list.addAll({"lbDelayInput", "lbDelayOutput", "lbDelayUnit"}, Kind::Label, page, Box::Param);
    list.add("rzgUint", Kind::GroupBox, page, Box::Param);
    list.addAll({"rzbUnit0", "rzbUnit1", "rzbUnit2"}, Kind::BitmapButton, page, Box::Param);
    // For each channel, the line, time and show labels and the image sit on the FFT side, while
    // the slider and edit sit on the parameter side.
    for (int channel = 0; channel <= 8; ++channel) {
        const QString s = ChannelSuffix(channel);
        list.addAll(Stems({"lbDelayLine", "lbFftDelayTime", "lbDelayShow"}, s), Kind::Label, page,
                    Box::Fft);
        list.add("imDelay" + s, Kind::Image, page, Box::Fft);
        list.add("isDelay" + s, Kind::TrackBar, page, Box::Param);
        list.add("cvdDelay" + s, Kind::ValueEdit, page, Box::Param);
    }
}

// A meter panel of a dynamics page: its meter, for outputs its lamp and lamp label, and the
// scale labels; the page's own panel also has a header.
void MeterPanel(List& list, const QString& page, const QString& tail, bool output, bool pageMeter)
{
    list.add("plLevel" + tail, Kind::Panel, page, Box::Fft);
    list.add("pbLevel" + tail, Kind::LevelMeter, page, Box::Fft);
    if (output) {
        list.add("pbLimit" + tail, Kind::LevelMeter, page, Box::Fft);
        list.add("lbLimit" + tail, Kind::Label, page, Box::Fft);
    }
    if (pageMeter) list.add("lbHead" + tail, Kind::Label, page, Box::Fft);
    // Input meter panels get one extra scale label, lbN20, making nine scale labels against eight
    // for outputs.
    QStringList scale = {"lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN30", "lbN60"};
    if (!output) scale << "lbN20";
    list.addAll(Stems(scale, tail), Kind::Label, page, Box::Fft);
}

// The block string is both the page name and the name infix. Comp adds a Ratio up-down to the Knee
// one that Limit also has. Every parameter gets a label and an edit, bars also get a track bar,
// and up-downs an UpDown. For example, Comp on Out1 gives lbCompThresholdOut1,
// cvdCompThresholdOut1, isCompThresholdOut1 and udCompRatioOut1.
void OutputDynamicsPage(List& list, const QString& block)
{
    const bool comp = block == QLatin1String("Comp");
    list.add("ip" + block, Kind::TransferChart, block, Box::Fft);
    list.add("lb" + block + "Name", Kind::Label, block, Box::Fft);
    // The page's own meter panel uses the tail "CompOut" or "LimitOut" and carries the header
    // label. The per-channel panels below it have none.
    MeterPanel(list, block, block + "Out", true, true);
    QStringList bars = {"Threshold", "Attack", "Release"};
    QStringList upDowns = comp ? QStringList{"Ratio", "Knee"} : QStringList{"Knee"};
    for (int channel = 3; channel <= 8; ++channel) {
        const QString s = ChannelSuffix(channel);
        MeterPanel(list, block, block + s, true, false);
        list.add("lb" + block + s, Kind::Label, block, Box::Param);
        for (const QString& p : bars + upDowns) {
            list.add("lb" + block + p + s, Kind::Label, block, Box::Param);
            list.add("cvd" + block + p + s, Kind::ValueEdit, block, Box::Param);
        }
        for (const QString& p : bars) list.add("is" + block + p + s, Kind::TrackBar, block, Box::Param);
        for (const QString& p : upDowns)
            list.add("ud" + block + p + s, Kind::UpDown, block, Box::Param);
    }
}

// The gate page covers inputs only. Its page-level panel has tail "GateIn", and each channel adds
// a panel such as "GateInA" plus label, track bar and edit for its four parameters.
void GatePage(List& list)
{
    const QString page = QStringLiteral("Gate");
    list.add("ipGate", Kind::TransferChart, page, Box::Fft);
    list.add("lbGateName", Kind::Label, page, Box::Fft);
    MeterPanel(list, page, QStringLiteral("GateIn"), false, true);
    for (int channel = 0; channel <= 2; ++channel) {
        const QString s = ChannelSuffix(channel);
        MeterPanel(list, page, "Gate" + s, false, false);
        list.add("lbGate" + s, Kind::Label, page, Box::Param);
        for (const char* p : {"Threshold", "Attack", "Release", "Hold"}) {
            list.add(QStringLiteral("lbGate") + p + s, Kind::Label, page, Box::Param);
            list.add(QStringLiteral("isGate") + p + s, Kind::TrackBar, page, Box::Param);
            list.add(QStringLiteral("cvdGate") + p + s, Kind::ValueEdit, page, Box::Param);
        }
    }
}

void GeqPage(List& list)
{
    const QString page = QStringLiteral("Geq");
    for (int channel = 0; channel <= 2; ++channel) {
        const QString s = ChannelSuffix(channel);
        list.add("rzgFftGeq" + s, Kind::GroupBox, page, Box::Fft);
        list.add("fftDrawGeq" + s, Kind::ResponseView, page, Box::Fft);
        list.add("lbFftChGeq" + s, Kind::Label, page, Box::Fft);
        list.addAll(Stems({"vrbEqBypassGeq", "vrbEqResetGeq"}, s), Kind::PushButton, page, Box::Fft);
        list.add("rzgGeq" + s, Kind::GroupBox, page, Box::Param);
        list.add("lbGeqin" + s, Kind::Label, page, Box::Param);
        list.add("rzbGeqSel" + s, Kind::BitmapButton, page, Box::Param);
        for (int band = 1; band <= 31; ++band) {
            // Band numbers are zero-padded to two digits, so band 3 of channel 0 gives
            // isGeqCh03InA and lbGeqGainCh03InA.
            const QString nn = QStringLiteral("%1").arg(band, 2, 10, QLatin1Char('0'));
            list.add("isGeqCh" + nn + s, Kind::TrackBar, page, Box::Param);
            list.add("lbGeqGainCh" + nn + s, Kind::Label, page, Box::Param);
        }
    }
}

// The FFT side draws the signal chain of each channel as label-and-shape pairs: six blocks for
// inputs, seven for outputs. The parameter side has one group per output, each with a button, edit
// and up-down for inputs A, B and C.
void MatrixPage(List& list)
{
    const QString page = QStringLiteral("Matrix");
    list.add("pbMatrix", Kind::PaintBox, page, Box::Fft);
    for (int channel = 0; channel <= 8; ++channel) {
        const QString s = ChannelSuffix(channel);
        list.add("plMatrix" + s, Kind::Panel, page, Box::Fft);
        list.addAll(Stems({"lbMatrixName", "lbMatrixChName"}, s), Kind::Label, page, Box::Fft);
        list.add("spMatrixName" + s, Kind::Shape, page, Box::Fft);
        const QStringList blocks = channel < 3
            ? QStringList{"Gain", "Gate", "Geq", "Peq", "HpLp", "Delay"}
            : QStringList{"Xover", "Peq", "Gain", "Comp", "Phase", "Delay", "Mute"};
        for (const QString& block : blocks) {
            list.add("lbMatrix" + block + s, Kind::Label, page, Box::Fft);
            list.add("spMatrix" + block + s, Kind::Shape, page, Box::Fft);
        }
    }
    for (int n = 1; n <= 6; ++n) {
        // Outputs here are numbered 1 to 6 directly, which gives the same text as ChannelSuffix(n
        // + 2). For example, n = 1 gives Out1, as channel 3 does.
        const QString s = QStringLiteral("Out%1").arg(n);
        list.add("rzgMatrix" + s, Kind::GroupBox, page, Box::Param);
        list.add("rzsMatrix" + s, Kind::Image, page, Box::Param);
        list.add("lbMatrix" + s, Kind::Label, page, Box::Param);
        for (const char* x : {"A", "B", "C"}) {
            // The input letter comes before "Matrix" on buttons and edits but after "MixGain" on
            // up-downs, for example rzbAMatrixOut1, cvdAMatrixOut1 and udMixGainAOut1.
            list.add(QStringLiteral("rzb%1Matrix").arg(x) + s, Kind::BitmapButton, page, Box::Param);
            list.add(QStringLiteral("cvd%1Matrix").arg(x) + s, Kind::ValueEdit, page, Box::Param);
            list.add(QStringLiteral("udMixGain%1").arg(x) + s, Kind::UpDown, page, Box::Param);
        }
    }
}

}  // namespace

// Joins the side with Mark: channel 0 gives InA and channel 8 gives Out6.
QString ChannelSuffix(int channel)
{
    return (channel < 3 ? QStringLiteral("In") : QStringLiteral("Out")) + Mark(channel);
}

// The qualified class name each kind of expected control must report, one string per Kind
// enumerator.
const char* ClassName(Kind kind)
{
    switch (kind) {
    case Kind::BandTable: return "kt58::TMyPEQType8";
    case Kind::ResponseView: return "kt58::LMyFFTDrawHpLp6dB";
    case Kind::LevelMeter: return "kt58::LProgressBar";
    case Kind::TrackBar: return "kt58::TrackBar";
    case Kind::ValueEdit: return "kt58::ValueEdit";
    case Kind::DropDownList: return "kt58::DropDownList";
    case Kind::UpDown: return "kt58::UpDown";
    case Kind::BitmapButton: return "kt58::BitmapButton";
    case Kind::PowerButton: return "kt58::PowerButton";
    case Kind::PushButton: return "kt58::PushButton";
    case Kind::RadioButton: return "kt58::RadioButton";
    case Kind::Label: return "kt58::Label";
    case Kind::GroupBox: return "kt58::GroupBox";
    case Kind::Panel: return "kt58::Panel";
    case Kind::Shape: return "kt58::Shape";
    case Kind::Image: return "kt58::Image";
    case Kind::PaintBox: return "kt58::PaintBox";
    case Kind::TransferChart: return "kt58::TransferChart";
    }
    return "";
}

// Channel pages 0 to 8 come first, then Gain, Delay, Gate, Comp, Limit, Geq and Matrix. The
// returned order follows these calls.
std::vector<ExpectedControl> ExpectedControls()
{
    List list;
    for (int channel = 0; channel <= 8; ++channel) ChannelPage(list, channel);
    GainPage(list);
    DelayPage(list);
    GatePage(list);
    OutputDynamicsPage(list, QStringLiteral("Comp"));
    OutputDynamicsPage(list, QStringLiteral("Limit"));
    GeqPage(list);
    MatrixPage(list);
    return list.take();
}

}  // namespace kt58::test
