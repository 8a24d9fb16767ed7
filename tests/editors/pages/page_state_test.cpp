/*
 * Checks the pages built by PageHost control by control: the Tag that shared handlers read,
 * track-bar and up-down ranges, button groups and start states, power and radio buttons,
 * value-field texts, meter segments, view axes, band tables, caption colours and slope lists. Each
 * test forms the control names from a stem plus ChannelSuffix, using channels 0 to 2 for inputs
 * and 3 to 8 for outputs. It looks each control up through the fixture's host_ and names the
 * control in SCOPED_TRACE. It asserts that the control exists before reading it, so one missing
 * control ends that test without dereferencing null.
 */
#include "PageControlList.h"
#include "PageHost.h"

#include "WidgetTestApp.h"

#include "controls/TMyPEQType8.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "curves/views/LProgressBar.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/PowerButton.h"
#include "platform/RadioButton.h"
#include "platform/Tag.h"
#include "platform/TrackBar.h"
#include "platform/UpDown.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {

using kt58::test::ChannelSuffix;

using PageState = kt58::test::PageSuite;

// One control name and the Tag it must carry.
struct Tagged {
    QString name;
    int tag;
};

// Shared handlers read the channel (or band, input, unit, curve model) from the Tag.
std::vector<Tagged> ExpectedTags()
{
    // The list is built per channel. Input and output channels carry different sets of controls.
    std::vector<Tagged> tags;
    for (int c = 0; c <= 8; ++c) {
        const QString s = ChannelSuffix(c);
        const bool input = c < 3;
        for (const char* stem :
             {"fftDraw", "rbShowGain", "rbShowPhase", "vrbEqBypass", "vrbEqReset", "vrbEqShowAll",
              "isGain", "cvdGain", "rzbMute", "rzbPhase", "isEqFreq", "isEqBw", "isEqGain",
              "peqPeq", "isLowCutFreq", "isHighCutFreq", "cvdLowCutFreq", "cvdHighCutFreq",
              "rzcLowCutSlop", "rzcHighCutSlop", "rzbLowCutBypass", "rzbHighCutBypass",
              "isGainBackup", "cvdGainBackup", "rzbMuteBackup", "rzbPhaseBackup", "isDelay",
              "cvdDelay", "lbMatrixChName"})
            tags.push_back({QLatin1String(stem) + s, c});
        // Inputs have 8 PEQ band buttons and outputs have 9. The Tag is the band index counted
        // from 0, so rzbEq1 carries 0.
        for (int band = 1; band <= (input ? 8 : 9); ++band)
            tags.push_back({QStringLiteral("rzbEq%1").arg(band) + s, band - 1});
        // One overlay button for each other channel on the same side, named by that channel's last
        // suffix character, as in vrbShowBInA. An input gets 2 and an output gets 5. The Tag is
        // the overlaid channel, not the owner.
        for (int other = input ? 0 : 3; other <= (input ? 2 : 8); ++other) {
            if (other == c) continue;
            const QString mark = ChannelSuffix(other).right(1);
            tags.push_back({"vrbShow" + mark + s, other});
        }
        // The Gain page's show button is named by the channel's own mark and carries the channel
        // number.
        tags.push_back({"vrbShow" + s.right(1) + "Gain", c});
        if (input) {
            for (const char* stem : {"isGateThreshold", "isGateAttack", "isGateRelease",
                                     "isGateHold", "cvdGateThreshold", "cvdGateAttack",
                                     "cvdGateRelease", "cvdGateHold", "lbGate", "lbMatrixGain",
                                     "lbMatrixGate", "lbMatrixGeq", "lbMatrixPeq", "lbMatrixHpLp",
                                     "lbMatrixDelay"})
                tags.push_back({QLatin1String(stem) + s, c});
            // The graphic EQ views carry 11 plus the channel, that is 11, 12 and 13.
            tags.push_back({"fftDrawGeq" + s, 11 + c});
            for (const char* stem : {"rzbGeqSel", "vrbEqBypassGeq", "vrbEqResetGeq"})
                tags.push_back({QLatin1String(stem) + s, c});
            // The bands are zero-padded to two digits (isGeqCh01 to isGeqCh31) and carry the band
            // index from 0.
            for (int band = 1; band <= 31; ++band)
                tags.push_back({QStringLiteral("isGeqCh%1").arg(band, 2, 10, QLatin1Char('0')) + s,
                                band - 1});
        } else {
            for (const char* stem :
                 {"isCompThreshold", "isCompAttack", "isCompRelease", "udCompRatio", "udCompKnee",
                  "cvdCompThreshold", "cvdCompAttack", "cvdCompRelease", "cvdCompRatio",
                  "cvdCompKnee", "lbComp", "isLimitThreshold", "isLimitAttack", "isLimitRelease",
                  "udLimitKnee", "cvdLimitThreshold", "cvdLimitAttack", "cvdLimitRelease",
                  "cvdLimitKnee", "lbLimit", "lbMatrixXover", "lbMatrixPeq", "lbMatrixGain",
                  "lbMatrixComp", "lbMatrixPhase", "lbMatrixDelay", "lbMatrixMute"})
                tags.push_back({QLatin1String(stem) + s, c});
            // The activity lamps carry Tag 3.
            for (const char* stem : {"pbLimit", "pbLimitBackup", "pbLimitComp", "pbLimitLimit"})
                tags.push_back({QLatin1String(stem) + s, 3});
            // Each output has one matrix button, field and mix gain per input A, B and C. The Tag
            // is the input index 0, 1 or 2.
            for (int x = 0; x < 3; ++x) {
                const QString letter(QChar('A' + x));
                for (const QString& name : {"rzb" + letter + "Matrix" + s, "cvd" + letter + "Matrix" + s,
                                            "udMixGain" + letter + s})
                    tags.push_back({name, x});
            }
        }
    }
    // The shared gain views carry 0 and the shared lamps, whose names start with "pb", carry 3.
    for (const char* name : {"fftDrawGainIn", "fftDrawGainOut", "pbLimitCompOut", "pbLimitLimitOut"})
        tags.push_back({QLatin1String(name), QLatin1String(name).startsWith(QLatin1String("pb")) ? 3 : 0});
    // The unit buttons carry their own number, 0 to 2.
    for (int unit = 0; unit <= 2; ++unit) tags.push_back({QStringLiteral("rzbUnit%1").arg(unit), unit});
    return tags;
}

TEST_F(PageState, EveryControlCarriesTheTagItsHandlersRead)
{
    for (const Tagged& expected : ExpectedTags()) {
        SCOPED_TRACE(expected.name.toStdString());
        QWidget* widget = host_->find(expected.name);
        ASSERT_NE(widget, nullptr);
        // The Tag must match the value listed for the control.
        EXPECT_EQ(kt58::Tag(widget), expected.tag);
    }
}

// One row of expected values, applied to every channel from firstChannel to lastChannel. position
// is the starting value.
struct Range {
    QString stem;  // completed by every channel suffix of its side
    int firstChannel, lastChannel;
    int min, max, pageSize, position;
};

// Track bars: Min..Max, page size and the position they start at.
TEST_F(PageState, TrackBarsHaveTheirRangesAndStartPositions)
{
    // Comp and limit bars exist only on outputs (channels 3 to 8) and gate bars only on inputs (0
    // to 2). Every other row covers all nine channels.
    const std::vector<Range> ranges = {
        {"isGain", 0, 8, -280, 120, 6, 0},          {"isGainBackup", 0, 8, -280, 120, 6, 0},
        {"isEqFreq", 0, 8, 0, 300, 15, 0},          {"isEqBw", 0, 8, 0, 100, 5, 0},
        {"isEqGain", 0, 8, 0, 240, 3, 120},         {"isLowCutFreq", 0, 8, 0, 300, 15, 0},
        {"isHighCutFreq", 0, 8, 0, 300, 15, 300},   {"isDelay", 0, 8, 0, 65280, 6, 0},
        {"isCompThreshold", 3, 8, -180, 40, 10, 40}, {"isCompAttack", 3, 8, 0, 998, 10, 49},
        {"isCompRelease", 3, 8, 9, 2999, 10, 499},  {"isLimitThreshold", 3, 8, -180, 40, 10, 40},
        {"isLimitAttack", 3, 8, 0, 998, 10, 49},    {"isLimitRelease", 3, 8, 9, 2999, 10, 499},
        {"isGateThreshold", 0, 2, -180, 0, 10, -180}, {"isGateAttack", 0, 2, 0, 998, 10, 0},
        {"isGateRelease", 0, 2, 9, 2999, 10, 99},   {"isGateHold", 0, 2, 9, 998, 10, 99},
    };
    std::vector<std::pair<QString, Range>> bars;
    for (const Range& r : ranges)
        for (int c = r.firstChannel; c <= r.lastChannel; ++c) bars.push_back({r.stem + ChannelSuffix(c), r});
    // The graphic EQ bars get their full names here, so the row's stem and channel fields are left
    // empty and go unused. All 93 bars share the range 0..240, page 6 and start 120.
    for (int i = 0; i <= 2; ++i)
        for (int band = 1; band <= 31; ++band)
            bars.push_back({QStringLiteral("isGeqCh%1").arg(band, 2, 10, QLatin1Char('0')) + ChannelSuffix(i),
                            {QString(), 0, 0, 0, 240, 6, 120}});
    for (const auto& [name, r] : bars) {
        SCOPED_TRACE(name.toStdString());
        auto* bar = host_->get<kt58::TrackBar>(name);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->minimum(), r.min);
        EXPECT_EQ(bar->maximum(), r.max);
        EXPECT_EQ(bar->pageStep(), r.pageSize);
        EXPECT_EQ(bar->position(), r.position);
        // Every track bar is checked as vertical, not just those in the table.
        EXPECT_EQ(bar->orientation(), Qt::Vertical);
    }
}

TEST_F(PageState, UpDownsHaveTheirRanges)
{
    // The pageSize field is not checked for up-downs and is left at 0. Every up-down must step by
    // 1.
    const std::vector<Range> ranges = {{"udCompRatio", 3, 8, 0, 15, 0, 0},
                                       {"udCompKnee", 3, 8, 0, 12, 0, 0},
                                       {"udLimitKnee", 3, 8, 0, 12, 0, 0},
                                       {"udMixGainA", 3, 8, -280, 0, 0, 0},
                                       {"udMixGainB", 3, 8, -280, 0, 0, 0},
                                       {"udMixGainC", 3, 8, -280, 0, 0, 0}};
    for (const Range& r : ranges) {
        for (int c = r.firstChannel; c <= r.lastChannel; ++c) {
            const QString name = r.stem + ChannelSuffix(c);
            SCOPED_TRACE(name.toStdString());
            auto* upDown = host_->get<kt58::UpDown>(name);
            ASSERT_NE(upDown, nullptr);
            EXPECT_EQ(upDown->minimum(), r.min);
            EXPECT_EQ(upDown->maximum(), r.max);
            EXPECT_EQ(upDown->position(), r.position);
            EXPECT_EQ(upDown->increment(), 1);
        }
    }
}

// The group a button belongs to, whether the whole group may be released, and whether the button
// starts pressed.
struct ButtonRule {
    QString name;
    int groupIndex;
    bool allowAllUp;
    bool down;
};

// Groups decide which buttons release each other; the refresh and the handlers rely on them.
TEST_F(PageState, BitmapButtonsHaveTheirGroupsAndStartStates)
{
    std::vector<ButtonRule> rules;
    for (int c = 0; c <= 8; ++c) {
        const QString s = ChannelSuffix(c);
        rules.push_back({"rzbMute" + s, 2, true, false});
        rules.push_back({"rzbPhase" + s, 1, true, false});
        rules.push_back({"rzbMuteBackup" + s, 2, true, false});
        rules.push_back({"rzbPhaseBackup" + s, 3, true, false});
        rules.push_back({"rzbLowCutBypass" + s, 1, true, false});
        rules.push_back({"rzbHighCutBypass" + s, 1, true, false});
        // Each channel's PEQ band buttons form their own group, number c + 1, that can't all be
        // up. All of them still start released.
        for (int band = 1; band <= (c < 3 ? 8 : 9); ++band)
            rules.push_back({QStringLiteral("rzbEq%1").arg(band) + s, c + 1, false, false});
        // Only the graphic EQ select button of InA (c == 0) starts pressed.
        if (c < 3) rules.push_back({"rzbGeqSel" + s, 1, false, c == 0});
        // The matrix buttons of input A, B and C use groups 1, 2 and 3 and may all be up.
        if (c >= 3)
            for (int x = 0; x < 3; ++x)
                rules.push_back({"rzb" + QString(QChar('A' + x)) + "Matrix" + s, x + 1, true, false});
    }
    // The three unit buttons share group 1. Unit 0 starts pressed, and one must always stay
    // pressed.
    for (int unit = 0; unit <= 2; ++unit)
        rules.push_back({QStringLiteral("rzbUnit%1").arg(unit), 1, false, unit == 0});
    for (const ButtonRule& rule : rules) {
        SCOPED_TRACE(rule.name.toStdString());
        auto* button = host_->get<kt58::BitmapButton>(rule.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->groupIndex(), rule.groupIndex);
        EXPECT_EQ(button->allowAllUp(), rule.allowAllUp);
        EXPECT_EQ(button->isDown(), rule.down);
    }
}

// Only InA and Out1 are drawn on the Gain page's views at start; no overlay or show-all is on.
TEST_F(PageState, PowerButtonsStartAsTheWindowExpects)
{
    for (int c = 0; c <= 8; ++c) {
        const QString s = ChannelSuffix(c);
        auto* gain = host_->get<kt58::PowerButton>("vrbShow" + s.right(1) + "Gain");
        ASSERT_NE(gain, nullptr);
        // Channel 0 and channel 3 are the InA and Out1 of the comment above.
        EXPECT_EQ(gain->isActive(), c == 0 || c == 3) << s.toStdString();
        // The Gain page button's caption is the channel suffix itself.
        EXPECT_EQ(gain->text(), s);
        auto* showAll = host_->get<kt58::PowerButton>("vrbEqShowAll" + s);
        ASSERT_NE(showAll, nullptr);
        EXPECT_FALSE(showAll->isActive());
        // The same side-and-skip-self loop as in ExpectedTags. Each overlay is captioned with the
        // overlaid channel's suffix.
        for (int other = c < 3 ? 0 : 3; other <= (c < 3 ? 2 : 8); ++other) {
            if (other == c) continue;
            auto* overlay = host_->get<kt58::PowerButton>("vrbShow" + ChannelSuffix(other).right(1) + s);
            ASSERT_NE(overlay, nullptr);
            EXPECT_FALSE(overlay->isActive());
            EXPECT_EQ(overlay->text(), ChannelSuffix(other));
        }
        auto* magnitude = host_->get<kt58::RadioButton>("rbShowGain" + s);
        auto* phase = host_->get<kt58::RadioButton>("rbShowPhase" + s);
        // Both radio buttons are checked in one assert, so neither is dereferenced if either one
        // is missing.
        ASSERT_TRUE(magnitude && phase);
        EXPECT_TRUE(magnitude->isChecked());
        EXPECT_FALSE(phase->isChecked());
    }
}

struct EditRule {
    QString stem;
    int firstChannel, lastChannel;
    QString text;
    bool readOnly;
};

// The value fields' first texts and whether the user may type into them.
TEST_F(PageState, ValueFieldsStartWithTheirTexts)
{
    // The EQ, cut and gain readouts are read-only. The delay, matrix, comp, limit and gate fields
    // can be typed into.
    const std::vector<EditRule> rules = {
        {"cvdEqFreq", 0, 8, "19.7Hz", true},      {"cvdEqBw", 0, 8, "0.4", true},
        {"cvdEqGain", 0, 8, "+0.0dB", true},      {"cvdLowCutFreq", 0, 8, "19.7Hz", true},
        {"cvdHighCutFreq", 0, 8, "20.16KHz", true}, {"cvdGain", 0, 8, "+0.0dB", true},
        {"cvdGainBackup", 0, 8, "+0.0dB", true},  {"cvdDelay", 0, 8, "0.00ms", false},
        {"cvdAMatrix", 3, 8, "+0.0dB", false},    {"cvdBMatrix", 3, 8, "+0.0dB", false},
        {"cvdCMatrix", 3, 8, "+0.0dB", false},    {"cvdCompThreshold", 3, 8, "+20.0dB", false},
        {"cvdCompRatio", 3, 8, "1:1.0", false},   {"cvdLimitKnee", 3, 8, "0dB", false},
        {"cvdGateThreshold", 0, 2, "-90.0dB", false}, {"cvdGateAttack", 0, 2, "1ms", false},
    };
    for (const EditRule& rule : rules) {
        for (int c = rule.firstChannel; c <= rule.lastChannel; ++c) {
            const QString name = rule.stem + ChannelSuffix(c);
            SCOPED_TRACE(name.toStdString());
            auto* edit = host_->get<QLineEdit>(name);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), rule.text);
            EXPECT_EQ(edit->isReadOnly(), rule.readOnly);
            // Only the horizontal-centre bit is tested, so other alignment flags may be set as
            // well.
            EXPECT_TRUE(edit->alignment() & Qt::AlignHCenter);
        }
    }
}

// The three segment numbers, Max, and whether the meter is a one-segment lamp.
struct MeterRule {
    QString name;
    int first, second, third, max;
    bool lamp;
};

// The level display lights n of Max segments: Max must equal the segment count, and a lamp
// is one segment toggling between its two amber colours.
TEST_F(PageState, MetersAndLampsHaveTheirSegments)
{
    std::vector<MeterRule> rules;
    for (int c = 0; c <= 8; ++c) {
        const QString s = ChannelSuffix(c);
        if (c < 3) {
            // Input meters have Max 9 and output meters Max 8, each with its own set of three
            // numbers.
            for (const char* stem : {"pbLevel", "pbLevelBackup", "pbLevelGate"})
                rules.push_back({QLatin1String(stem) + s, 1, 2, 6, 9, false});
        } else {
            for (const char* stem : {"pbLevel", "pbLevelBackup", "pbLevelComp", "pbLevelLimit"})
                rules.push_back({QLatin1String(stem) + s, 1, 3, 4, 8, false});
            // Lamps have Max 1. Only lamps have their two colours checked.
            for (const char* stem : {"pbLimit", "pbLimitBackup", "pbLimitComp", "pbLimitLimit"})
                rules.push_back({QLatin1String(stem) + s, 0, 1, 0, 1, true});
        }
    }
    // The shared meters and lamps use the same values as the per-channel ones of their kind.
    rules.push_back({"pbLevelGateIn", 1, 2, 6, 9, false});
    rules.push_back({"pbLevelCompOut", 1, 3, 4, 8, false});
    rules.push_back({"pbLevelLimitOut", 1, 3, 4, 8, false});
    rules.push_back({"pbLimitCompOut", 0, 1, 0, 1, true});
    rules.push_back({"pbLimitLimitOut", 0, 1, 0, 1, true});
    for (const MeterRule& rule : rules) {
        SCOPED_TRACE(rule.name.toStdString());
        auto* meter = host_->get<kt58::LProgressBar>(rule.name);
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->FirstNum(), rule.first);
        EXPECT_EQ(meter->SecondNum(), rule.second);
        EXPECT_EQ(meter->ThirdNum(), rule.third);
        EXPECT_EQ(meter->Max(), rule.max);
        EXPECT_EQ(meter->Min(), 0);
        // If SegmentCount differed from Max, n of Max would no longer map onto whole segments.
        EXPECT_EQ(meter->SegmentCount(), rule.max);
        if (rule.lamp) {
            EXPECT_EQ(meter->SecondColor(), QColor(155, 78, 0));
            EXPECT_EQ(meter->LSecondColor(), QColor(255, 163, 70));
        }
    }
}

// Every view's axes: the frequency-index axis from about 12.7 Hz to 24.5 kHz, -18..+18 dB,
// never rescaled by the curves; the curves are for 96 kHz.
TEST_F(PageState, ResponseViewsHaveFixedAxes)
{
    // Two shared Gain page views, nine channel views and three graphic EQ views: 14 in all.
    QStringList names = {"fftDrawGainIn", "fftDrawGainOut"};
    for (int c = 0; c <= 8; ++c) names << "fftDraw" + ChannelSuffix(c);
    for (int i = 0; i <= 2; ++i) names << "fftDrawGeq" + ChannelSuffix(i);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        auto* view = host_->get<kt58::LMyFFTDrawHpLp6dB>(name);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->XAutoScale());
        EXPECT_FALSE(view->YAutoScale());
        // The X limits are in frequency-index units rather than Hz.
        EXPECT_DOUBLE_EQ(view->XMin(), 966.0);
        EXPECT_DOUBLE_EQ(view->XMax(), 3840.0);
        EXPECT_DOUBLE_EQ(view->YMin(), -18.0);
        EXPECT_DOUBLE_EQ(view->YMax(), 18.0);
        EXPECT_EQ(view->SampleRate(), kt58::TSampleRate::n96000);
    }
}

TEST_F(PageState, BandTablesShowTheChannelsBandsWithoutSpinButtons)
{
    for (int c = 0; c <= 8; ++c) {
        SCOPED_TRACE(ChannelSuffix(c).toStdString());
        auto* table = host_->get<kt58::TMyPEQType8>("peqPeq" + ChannelSuffix(c));
        ASSERT_NE(table, nullptr);
        // The band count matches the PEQ band buttons in ExpectedTags: 8 for inputs, 9 for
        // outputs.
        EXPECT_EQ(table->GetChannelNumber(), c < 3 ? 8 : 9);
        EXPECT_FALSE(table->GetUpdownVisable());
        EXPECT_EQ(table->GetEditBackColor(), QColor(Qt::white));
        EXPECT_EQ(table->GetBypassBackColor(), QColor(0xc0, 0xc0, 0xc0));
    }
}

// A caption colour of the program wins over the window's look, and clearing it brings the
// look's colour back: the magnitude/phase switch colours its captions so.
TEST_F(PageState, ACaptionColourOfTheProgramOverridesTheLook)
{
    auto* phase = host_->get<kt58::RadioButton>(QStringLiteral("rbShowPhaseInA"));
    ASSERT_NE(phase, nullptr);
    // The control is polished first so the look's palette is in place before the colours are read.
    phase->ensurePolished();
    EXPECT_EQ(phase->palette().color(QPalette::WindowText), QColor(Qt::lightGray));
    // An invalid QColor clears the program colour, and the look's own colour must then show
    // instead of light gray.
    phase->setCaptionColor(QColor());
    const QColor look = phase->palette().color(QPalette::WindowText);
    EXPECT_NE(look, QColor(Qt::lightGray));
    phase->setCaptionColor(Qt::yellow);
    EXPECT_EQ(phase->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    EXPECT_EQ(phase->palette().color(QPalette::Text), QColor(Qt::yellow)) << "the check mark takes it too";
    // Clearing again must bring back exactly the look colour read earlier.
    phase->setCaptionColor(QColor());
    EXPECT_EQ(phase->palette().color(QPalette::WindowText), look);
    // Puts back the light gray that the control started with.
    phase->setCaptionColor(Qt::lightGray);
}

// The slope code is the list's item + 1: the twenty slopes in code order, "LK -48" chosen.
TEST_F(PageState, SlopeListsHoldTheTwentySlopes)
{
    for (int c = 0; c <= 8; ++c) {
        for (const char* stem : {"rzcLowCutSlop", "rzcHighCutSlop"}) {
            const QString name = QLatin1String(stem) + ChannelSuffix(c);
            SCOPED_TRACE(name.toStdString());
            auto* list = host_->get<kt58::DropDownList>(name);
            ASSERT_NE(list, nullptr);
            // ASSERT on the count, so the item reads below never index past a short list.
            ASSERT_EQ(list->count(), 20);
            EXPECT_EQ(list->itemText(0), QStringLiteral("BW -6"));
            EXPECT_EQ(list->itemText(4), QStringLiteral("LK -12"));
            EXPECT_EQ(list->itemText(13), QStringLiteral("BL -36"));
            // Index 19 is the last item, which is slope code 20.
            EXPECT_EQ(list->currentIndex(), 19);
            EXPECT_EQ(list->currentText(), QStringLiteral("LK -48"));
        }
    }
}

}  // namespace
