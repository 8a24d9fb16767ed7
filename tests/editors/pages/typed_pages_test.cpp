// The typed page objects against the controls' names: each pointer a builder hands back is set
// and is the control of the name it stands for, so a rename in a builder or a pointer stored in
// the wrong member fails here; and together they reach every control of the page list.
#include "PageControlList.h"
#include "PageHost.h"

#include "controls/TMyPEQType8.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "curves/views/LProgressBar.h"
#include "editors/pages/ColumnHeading.h"
#include "editors/pages/DelayLineLabel.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Shape.h"
#include "platform/TrackBar.h"
#include "platform/TransferChart.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

#include <vector>

namespace kt58::test {
namespace {

using TypedPages = PageSuite;

// A typed pointer and the name of the control it must point at.
struct Typed {
    // The pointer a builder handed back. It may be null when the builder left it unset, and the
    // first test asserts it is not null before reading its name.
    const QObject* control;
    // The objectName the control must carry, built here from the same stems and suffixes the
    // builders use, so a typo on either side shows up as a mismatch.
    QString name;
};

// Collects the expected pairs in the order the page helpers add them, without removing duplicates.
// The first test checks each entry on its own, while the second folds the names into a set.
class TypedList {
public:
    // Appends the pair even when control is null, so an unset pointer still reaches the non-null
    // assertion and is reported under its name.
    void add(const QObject* control, const QString& name) { entries_.push_back({control, name}); }
    const std::vector<Typed>& entries() const { return entries_; }

private:
    std::vector<Typed> entries_;
};

// Keeps only the last character of the channel's suffix. It is used where a name carries a single
// mark per channel instead of the whole suffix, as in "vrbShow" + mark + s.
QString Mark(int channel) { return ChannelSuffix(channel).right(1); }
// Gives the band's one-based number with two digits and a leading zero: band 0 gives "01", band 8
// gives "09" and band 30 gives "31".
QString Nn(int band) { return QStringLiteral("%1").arg(band + 1, 2, 10, QLatin1Char('0')); }

// Adds the six controls of one cut filter, each named prefix + stem + kind + suffix. With stem
// "LowCut", the frequency label is "lbLowCutFreq" followed by the channel suffix.
void Crossover(TypedList& list, const pages::CrossoverControls& c, const QString& stem, const QString& s)
{
    list.add(c.lbFreq, "lb" + stem + "Freq" + s);
    list.add(c.isFreq, "is" + stem + "Freq" + s);
    list.add(c.lbSlop, "lb" + stem + "Slop" + s);
    list.add(c.rzcSlop, "rzc" + stem + "Slop" + s);
    list.add(c.rzbBypass, "rzb" + stem + "Bypass" + s);
    list.add(c.cvdFreq, "cvd" + stem + "Freq" + s);
}

// Adds the controls of one channel page. Channels 0 to 2 count as inputs and 3 to 8 as outputs,
// and that side decides which optional pointers must exist and which must stay null.
void ChannelPage(TypedList& list, const pages::ChannelPageControls& p, int channel)
{
    const QString s = ChannelSuffix(channel);
    const bool input = channel < 3;
    EXPECT_EQ(p.channel, channel);
    list.add(p.lbFftChannel, "lbFftChannel" + s);
    list.add(p.rbShowGain, "rbShowGain" + s);
    list.add(p.rbShowPhase, "rbShowPhase" + s);
    list.add(p.lbFftParam, "lbFftParam" + s);
    list.add(p.rzgFftShowCh, "rzgFftShowCh" + s);
    // Each page has one overlay button for every other channel on its own side. The page's own
    // channel and every channel on the other side must be null. For channel 1, slots 0 and 2 are
    // named, while slot 1 and slots 3 to 8 must be null.
    for (int other = 0; other <= 8; ++other) {
        const bool sameSide = (other < 3) == input;
        if (sameSide && other != channel) list.add(p.vrbShow[std::size_t(other)], "vrbShow" + Mark(other) + s);
        else EXPECT_EQ(p.vrbShow[std::size_t(other)], nullptr) << s.toStdString() << " overlay of " << other;
    }
    list.add(p.vrbEqBypass, "vrbEqBypass" + s);
    list.add(p.vrbEqReset, "vrbEqReset" + s);
    list.add(p.vrbEqShowAll, "vrbEqShowAll" + s);
    list.add(p.fftDraw, "fftDraw" + s);
    list.add(p.rzgGain, "rzgGain" + s);
    list.add(p.lbGainName, "lbGainName" + s);
    list.add(p.lbGain, "lbGain" + s);
    list.add(p.isGain, "isGain" + s);
    list.add(p.pbLevel, "pbLevel" + s);
    // Only output pages have a limit bar, so an input page must leave pbLimit null.
    if (input) EXPECT_EQ(p.pbLimit, nullptr) << s.toStdString();
    else list.add(p.pbLimit, "pbLimit" + s);
    list.add(p.cvdGain, "cvdGain" + s);
    list.add(p.rzbMute, "rzbMute" + s);
    list.add(p.rzbPhase, "rzbPhase" + s);
    list.add(p.lbEqParam, "lbEqParam" + s);
    list.add(p.lbEqFreq, "lbEqFreq" + s);
    list.add(p.lbEqBw, "lbEqBw" + s);
    list.add(p.lbEqGain, "lbEqGain" + s);
    list.add(p.isEqFreq, "isEqFreq" + s);
    list.add(p.isEqBw, "isEqBw" + s);
    list.add(p.isEqGain, "isEqGain" + s);
    list.add(p.cvdEqFreq, "cvdEqFreq" + s);
    list.add(p.cvdEqBw, "cvdEqBw" + s);
    list.add(p.cvdEqGain, "cvdEqGain" + s);
    list.add(p.lbEq, "lbEq" + s);
    list.add(p.peqPeq, "peqPeq" + s);
    // Inputs have eight band buttons and outputs nine, so slot 8 must be null on inputs. The names
    // are one-based, "rzbEq1" to "rzbEq9", unlike the zero-based slots.
    for (int band = 0; band < 9; ++band) {
        if (band < (input ? 8 : 9)) list.add(p.rzbEq[std::size_t(band)], QStringLiteral("rzbEq%1").arg(band + 1) + s);
        else EXPECT_EQ(p.rzbEq[std::size_t(band)], nullptr) << s.toStdString();
    }
    // Each channel page has both a low cut and a high cut group, built with the same six-control
    // pattern.
    Crossover(list, p.lowCut, QStringLiteral("LowCut"), s);
    Crossover(list, p.highCut, QStringLiteral("HighCut"), s);
}

// Adds the gain page: its page-wide controls and one strip for each of the nine channels. Every
// channel has an overlay button here, named with its mark followed by "Gain" instead of the
// channel suffix.
void GainPage(TypedList& list, const pages::GainPageControls& p)
{
    list.add(p.lbFftGainIn, QStringLiteral("lbFftGainIn"));
    list.add(p.lbFftGainOut, QStringLiteral("lbFftGainOut"));
    list.add(p.rzgFftShowChIn, QStringLiteral("rzgFftShowChIn"));
    list.add(p.rzgFftShowChOut, QStringLiteral("rzgFftShowChOut"));
    list.add(p.fftDrawGainIn, QStringLiteral("fftDrawGainIn"));
    list.add(p.fftDrawGainOut, QStringLiteral("fftDrawGainOut"));
    list.add(p.rzgGainInput, QStringLiteral("rzgGainInput"));
    list.add(p.rzgGainOutput, QStringLiteral("rzgGainOutput"));
    list.add(p.lbGainInput, QStringLiteral("lbGainInput"));
    list.add(p.lbGainOutput, QStringLiteral("lbGainOutput"));
    for (int channel = 0; channel <= 8; ++channel) {
        const QString s = ChannelSuffix(channel);
        const pages::GainStripControls& strip = p.strips[std::size_t(channel)];
        list.add(p.vrbShow[std::size_t(channel)], "vrbShow" + Mark(channel) + "Gain");
        list.add(strip.rzgGainBackup, "rzgGainBackup" + s);
        list.add(strip.isGainBackup, "isGainBackup" + s);
        list.add(strip.pbLevelBackup, "pbLevelBackup" + s);
        // As on the channel pages, a limit bar exists only on the output strips, channels 3 to 8.
        if (channel < 3) EXPECT_EQ(strip.pbLimitBackup, nullptr) << s.toStdString();
        else list.add(strip.pbLimitBackup, "pbLimitBackup" + s);
        list.add(strip.cvdGainBackup, "cvdGainBackup" + s);
        list.add(strip.rzbMuteBackup, "rzbMuteBackup" + s);
        list.add(strip.rzbPhaseBackup, "rzbPhaseBackup" + s);
    }
}

// Adds the delay page, with its page-wide controls and one row of six controls for each of the
// nine channels.
void DelayPage(TypedList& list, const pages::DelayPageControls& p)
{
    list.add(p.lbFftDelayIn, QStringLiteral("lbFftDelayIn"));
    list.add(p.lbFftDelayOut, QStringLiteral("lbFftDelayOut"));
    list.add(p.plFftDelayIn, QStringLiteral("plFftDelayIn"));
    list.add(p.plFftDelayOut, QStringLiteral("plFftDelayOut"));
    list.add(p.lbDelayInput, QStringLiteral("lbDelayInput"));
    list.add(p.lbDelayOutput, QStringLiteral("lbDelayOutput"));
    list.add(p.lbDelayUnit, QStringLiteral("lbDelayUnit"));
    list.add(p.rzgUint, QStringLiteral("rzgUint"));
    // The unit buttons use zero-based names, "rzbUnit0" to "rzbUnit2", unlike the one-based band
    // buttons.
    for (int unit = 0; unit <= 2; ++unit) list.add(p.rzbUnit[std::size_t(unit)], QStringLiteral("rzbUnit%1").arg(unit));
    for (int channel = 0; channel <= 8; ++channel) {
        const QString s = ChannelSuffix(channel);
        const pages::DelayRowControls& row = p.rows[std::size_t(channel)];
        list.add(row.lbDelayShow, "lbDelayShow" + s);
        list.add(row.lbDelayLine, "lbDelayLine" + s);
        list.add(row.imDelay, "imDelay" + s);
        list.add(row.lbFftDelayTime, "lbFftDelayTime" + s);
        list.add(row.isDelay, "isDelay" + s);
        list.add(row.cvdDelay, "cvdDelay" + s);
    }
}

// Adds one meter panel. The tail is either the block with its side ("GateIn", "CompOut") for the
// page meter or the block with the channel suffix for a channel meter. Output panels add the limit
// pair, and only the page meter has a heading.
void MeterPanel(TypedList& list, const pages::MeterPanelControls& panel, const QString& tail, bool output,
                bool pageMeter)
{
    list.add(panel.plLevel, "plLevel" + tail);
    list.add(panel.pbLevel, "pbLevel" + tail);
    if (pageMeter) list.add(panel.lbHead, "lbHead" + tail);
    else EXPECT_EQ(panel.lbHead, nullptr) << tail.toStdString();
    if (output) {
        list.add(panel.pbLimit, "pbLimit" + tail);
        list.add(panel.lbLimit, "lbLimit" + tail);
    } else {
        EXPECT_EQ(panel.pbLimit, nullptr) << tail.toStdString();
        EXPECT_EQ(panel.lbLimit, nullptr) << tail.toStdString();
    }
    // The stems are indexed by mark number, so their order must follow the mark numbering of
    // MeterPanelControls.
    const char* stems[] = {"lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN20", "lbN30", "lbN60"};
    for (int mark = 0; mark < pages::MeterPanelControls::MarkCount; ++mark) {
        // Output panels have no Minus20 mark, so a Comp or Limit panel has no "lbN20" control and
        // that slot must be null. Input panels have every mark.
        const bool exists = mark != pages::MeterPanelControls::Minus20 || !output;
        if (exists) list.add(panel.marks[std::size_t(mark)], QLatin1String(stems[mark]) + tail);
        else EXPECT_EQ(panel.marks[std::size_t(mark)], nullptr) << tail.toStdString();
    }
}

// Adds a bar-type parameter as label, bar and edit, named "lb", "is" and "cvd" + stem + suffix;
// for example "isGateThreshold" followed by the suffix.
void BarParameter(TypedList& list, const pages::DynamicsBarControls& c, const QString& stem, const QString& s)
{
    list.add(c.label, "lb" + stem + s);
    list.add(c.bar, "is" + stem + s);
    list.add(c.edit, "cvd" + stem + s);
}

// Adds a step-type parameter, which uses an up-down control named "ud" + stem + suffix in place of
// the bar.
void StepParameter(TypedList& list, const pages::DynamicsStepControls& c, const QString& stem, const QString& s)
{
    list.add(c.label, "lb" + stem + s);
    list.add(c.upDown, "ud" + stem + s);
    list.add(c.edit, "cvd" + stem + s);
}

// Gate, Comp or Limit: "Gate", "Comp", "Limit".
void DynamicsPage(TypedList& list, const pages::DynamicsPageControls& p, const QString& block)
{
    // The gate works on the input side. Comp and Limit work on the output side, which also decides
    // the page meter's tail and whether the panels carry limit controls.
    const bool gate = block == QLatin1String("Gate");
    const QString side = gate ? QStringLiteral("In") : QStringLiteral("Out");
    list.add(p.chart, "ip" + block);
    list.add(p.lbName, "lb" + block + "Name");
    // The page-level meter is the only one that has a heading label.
    MeterPanel(list, p.pageMeter, block + side, !gate, true);
    for (int channel = 0; channel <= 8; ++channel) {
        const pages::DynamicsChannelControls& c = p.channels[std::size_t(channel)];
        // Skips the channels on the other side. The gate page covers only channels 0 to 2, and
        // Comp and Limit cover only 3 to 8. For a skipped channel, its header and meter level
        // panel must be null.
        if ((channel < 3) != gate) {
            EXPECT_EQ(c.header, nullptr) << block.toStdString() << channel;
            EXPECT_EQ(p.meters[std::size_t(channel)].plLevel, nullptr) << block.toStdString() << channel;
            continue;
        }
        const QString s = ChannelSuffix(channel);
        MeterPanel(list, p.meters[std::size_t(channel)], block + s, !gate, false);
        list.add(c.header, "lb" + block + s);
        BarParameter(list, c.threshold, block + "Threshold", s);
        BarParameter(list, c.attack, block + "Attack", s);
        BarParameter(list, c.release, block + "Release", s);
        // Hold exists only on the gate, ratio only on Comp, and knee on Comp and Limit. For an
        // absent group, only its main control is checked for null.
        if (gate) BarParameter(list, c.hold, block + "Hold", s);
        else EXPECT_EQ(c.hold.bar, nullptr);
        if (block == QLatin1String("Comp")) StepParameter(list, c.ratio, block + "Ratio", s);
        else EXPECT_EQ(c.ratio.upDown, nullptr);
        if (!gate) StepParameter(list, c.knee, block + "Knee", s);
        else EXPECT_EQ(c.knee.upDown, nullptr);
    }
}

// Only the three input channels have a graphic EQ. Each has 31 bands, named "01" to "31" plus the
// suffix, for example "isGeqCh31" followed by the suffix.
void GeqPage(TypedList& list, const pages::GeqPageControls& p)
{
    for (int input = 0; input <= 2; ++input) {
        const QString s = ChannelSuffix(input);
        const pages::GeqInputControls& c = p.inputs[std::size_t(input)];
        list.add(c.rzgFftGeq, "rzgFftGeq" + s);
        list.add(c.lbFftChGeq, "lbFftChGeq" + s);
        list.add(c.vrbEqBypassGeq, "vrbEqBypassGeq" + s);
        list.add(c.vrbEqResetGeq, "vrbEqResetGeq" + s);
        list.add(c.fftDrawGeq, "fftDrawGeq" + s);
        list.add(c.rzgGeq, "rzgGeq" + s);
        list.add(c.lbGeqin, "lbGeqin" + s);
        list.add(c.rzbGeqSel, "rzbGeqSel" + s);
        for (int band = 0; band < 31; ++band) {
            list.add(c.lbGeqGainCh[std::size_t(band)], "lbGeqGainCh" + Nn(band) + s);
            list.add(c.isGeqCh[std::size_t(band)], "isGeqCh" + Nn(band) + s);
        }
    }
}

// Adds the matrix page. Every channel has a row, but the blocks in the row depend on the side, and
// only output channels have mixing controls.
void MatrixPage(TypedList& list, const pages::MatrixPageControls& p)
{
    list.add(p.pbMatrix, QStringLiteral("pbMatrix"));
    using Row = pages::MatrixRowControls;
    using Block = std::pair<pages::MatrixBlockControls Row::*, const char*>;
    // Peq, Gain and Delay appear on both sides. allBlocks is their union, so every block slot of
    // every row is either named or checked for null.
    const std::vector<Block> inputBlocks{{&Row::gain, "Gain"}, {&Row::gate, "Gate"}, {&Row::geq, "Geq"},
                                         {&Row::peq, "Peq"},   {&Row::hpLp, "HpLp"}, {&Row::delay, "Delay"}};
    const std::vector<Block> outputBlocks{{&Row::xover, "Xover"}, {&Row::peq, "Peq"},     {&Row::gain, "Gain"},
                                          {&Row::comp, "Comp"},   {&Row::phase, "Phase"}, {&Row::delay, "Delay"},
                                          {&Row::mute, "Mute"}};
    const std::vector<Block> allBlocks{{&Row::gain, "Gain"}, {&Row::gate, "Gate"},   {&Row::geq, "Geq"},
                                       {&Row::peq, "Peq"},   {&Row::hpLp, "HpLp"},   {&Row::delay, "Delay"},
                                       {&Row::xover, "Xover"}, {&Row::comp, "Comp"}, {&Row::phase, "Phase"},
                                       {&Row::mute, "Mute"}};
    for (int channel = 0; channel <= 8; ++channel) {
        const QString s = ChannelSuffix(channel);
        const Row& row = p.rows[std::size_t(channel)];
        list.add(row.plMatrix, "plMatrix" + s);
        list.add(row.spMatrixName, "spMatrixName" + s);
        list.add(row.lbMatrixName, "lbMatrixName" + s);
        list.add(row.lbMatrixChName, "lbMatrixChName" + s);
        const std::vector<Block>& blocks = channel < 3 ? inputBlocks : outputBlocks;
        for (const auto& [member, stem] : allBlocks) {
            const pages::MatrixBlockControls& block = row.*member;
            // Looks the pair up by value, member pointer and stem together, in the list for the
            // channel's side.
            const bool onSide = std::find(blocks.begin(), blocks.end(), Block{member, stem}) != blocks.end();
            if (!onSide) {
                EXPECT_EQ(block.label, nullptr) << stem << s.toStdString();
                continue;
            }
            // For example, the Gain block gives "lbMatrixGain" and "spMatrixGain", each followed
            // by the channel suffix.
            list.add(block.label, QLatin1String("lbMatrix") + QLatin1String(stem) + s);
            list.add(block.shape, QLatin1String("spMatrix") + QLatin1String(stem) + s);
        }
        const pages::MatrixOutputControls& out = p.outputs[std::size_t(channel)];
        // Input channels have no mixing controls, so only their group pointer is checked for null.
        if (channel < 3) {
            EXPECT_EQ(out.rzgMatrix, nullptr) << s.toStdString();
            continue;
        }
        list.add(out.rzgMatrix, "rzgMatrix" + s);
        list.add(out.rzsMatrix, "rzsMatrix" + s);
        list.add(out.lbMatrix, "lbMatrix" + s);
        for (int input = 0; input <= 2; ++input) {
            // Inputs 0, 1 and 2 become the letters A, B and C. Output row 5 therefore has
            // "rzbBMatrix" + s and "udMixGainB" + s for input 1.
            const QString x(QChar('A' + input));
            list.add(out.rzbMatrix[std::size_t(input)], "rzb" + x + "Matrix" + s);
            list.add(out.cvdMatrix[std::size_t(input)], "cvd" + x + "Matrix" + s);
            list.add(out.udMixGain[std::size_t(input)], "udMixGain" + x + s);
        }
    }
}

// Builds the full expected list: each page's two boxes, named after PageName, then every page in a
// fixed order. Both tests use it.
TypedList EveryTypedControl(const pages::PageAreaControls& area)
{
    TypedList list;
    for (int page = 0; page < pages::PageCount; ++page) {
        const QString name = QString::fromLatin1(pages::PageName(page));
        list.add(area.fftBoxes[std::size_t(page)], "rzgFft" + name);
        list.add(area.paramBoxes[std::size_t(page)], "rzgParam" + name);
    }
    for (int channel = 0; channel <= 8; ++channel) ChannelPage(list, area.channels[std::size_t(channel)], channel);
    GainPage(list, area.gain);
    DelayPage(list, area.delay);
    // The three dynamics pages share one builder and differ only by the block name passed in.
    DynamicsPage(list, area.gate, QStringLiteral("Gate"));
    DynamicsPage(list, area.comp, QStringLiteral("Comp"));
    DynamicsPage(list, area.limit, QStringLiteral("Limit"));
    GeqPage(list, area.geq);
    MatrixPage(list, area.matrix);
    return list;
}

TEST_F(TypedPages, EveryPointerIsSetAndIsTheControlOfItsName)
{
    // A spot check that the pages' root group carries its own name before the per-control checks.
    EXPECT_EQ(host_->pages().rzgMain->objectName(), QStringLiteral("rzgMain"));
    QHash<QString, QList<const QObject*>> byName;  // every control of the area by its name
    // Groups every descendant of the area by name. A name carried twice lists both objects, which
    // the per-entry check below then rejects.
    for (const QObject* object : host_->area().findChildren<QObject*>()) byName[object->objectName()] << object;
    const TypedList list = EveryTypedControl(host_->pages());
    for (const Typed& entry : list.entries()) {
        SCOPED_TRACE(entry.name.toStdString());
        // A null pointer ends the test at the first unset control, and the trace shows its name.
        ASSERT_NE(entry.control, nullptr);
        EXPECT_EQ(entry.control->objectName().toStdString(), entry.name.toStdString());
        // Exactly one control of the area carries the name, and it is this one.
        EXPECT_EQ(byName.value(entry.name), QList<const QObject*>{entry.control});
    }
}

// Every control of the page list is reachable typed, and nothing typed is off the list.
TEST_F(TypedPages, TheTypedPagesReachEveryControlOfTheList)
{
    // Works on names only. A name expected twice counts once here, and the first test checks each
    // pointer.
    const TypedList list = EveryTypedControl(host_->pages());
    QSet<QString> typed;
    for (const Typed& entry : list.entries()) typed.insert(entry.name);
    QSet<QString> listed;
    // The page boxes are inserted by name so that both sets hold them whether or not the expected
    // list carries them.
    for (const ExpectedControl& control : ExpectedControls()) listed.insert(control.name);
    for (int page = 0; page < pages::PageCount; ++page) {
        listed.insert(QStringLiteral("rzgFft") + QString::fromLatin1(pages::PageName(page)));
        listed.insert(QStringLiteral("rzgParam") + QString::fromLatin1(pages::PageName(page)));
    }
    // Checks both directions: every listed control needs a typed pointer, and every typed name
    // must be on the list.
    for (const QString& name : listed) EXPECT_TRUE(typed.contains(name)) << name.toStdString() << " has no typed pointer";
    for (const QString& name : typed) EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " is not on the list";
}

}  // namespace
}  // namespace kt58::test
