// The page editors over the typed pages, talking to a stand-in for the window.
#include "FakeEditorHost.h"
#include "editors/LevelReplyFixture.h"
#include "pages/PageHost.h"

#include "common/SharedDefinitions.h"
#include "curves/views/LProgressBar.h"
#include "editors/Editors.h"
#include "editors/pages/PageBarControls.h"
#include "platform/Label.h"
#include "platform/UpDown.h"

#include <gtest/gtest.h>

#include <array>

namespace kt58::test {
namespace {

class EditorsTest : public PageSuite {
protected:
    FakeEditorHost host;
    pages::PageBarControls pageBar;  // no page bar: the matrix editor's names are not used here
    Editors editors{host, host_->pages(), pageBar};
};

// The dynamics pages' own meters and lamps show the channel their charts show, not Out1 or InA
// for ever.
TEST_F(EditorsTest, TheDynamicsPagesMetersFollowTheChannelTheirChartsShow)
{
    const pages::PageAreaControls& p = host_->pages();
    p.comp.channels[5].ratio.upDown->setPosition(1);  // Out3's compressor can act
    editors.dynamics.DrawCompCurve(5);                // the Comp page shows Out3
    editors.dynamics.DrawLimitCurve(8);               // the Limit page shows Out6
    EXPECT_EQ(p.comp.pageMeter.lbHead->text(), QStringLiteral("Out 3"));

    // Out1 loud, Out3 at -20 dB and compressing, Out6 at -15 dB.
    const auto reply = LevelReply({Db(-20), 0, 0, 1.0f, 0, Db(-20), 0, 0, Db(-15)}, 0x0004);
    editors.levels.OnLevelReply(reply);
    EXPECT_EQ(p.comp.pageMeter.pbLevel->Position(), 5);
    EXPECT_EQ(p.comp.pageMeter.pbLimit->Position(), 1);
    EXPECT_EQ(p.limit.pageMeter.pbLevel->Position(), 6);
    EXPECT_EQ(p.gate.pageMeter.pbLevel->Position(), 5);  // the Gate page shows InA
    EXPECT_EQ(p.comp.meters[3].pbLevel->Position(), 8);  // each output's own meter stays its own
    EXPECT_EQ(p.channels[5].pbLimit->Position(), 1);

    editors.levels.ClearLevelMeters();
    for (const LProgressBar* meter : {p.comp.pageMeter.pbLevel, p.comp.pageMeter.pbLimit, p.channels[5].pbLimit,
                                      p.gain.strips[0].pbLevelBackup, p.gate.meters[2].pbLevel})
        EXPECT_EQ(meter->Position(), 0) << meter->objectName().toStdString();
}

// A filter change only marks the channel; its overlay on the other pages of its side is copied
// when such a page refreshes, once, and never onto the other side's pages.
TEST_F(EditorsTest, AnOverlayIsCopiedWhenMarkedOnceAndOnlyOnItsSide)
{
    Plot& out2 = host.curves.PlotAt(4);
    Plot& out1 = host.curves.PlotAt(3);
    const int out2OnOut1 = 36 + 4;  // where an output page keeps Out2's overlay
    const std::array<PeqBandValues, 1> boost{{{1000, 6, 1.26, 0, false}}};
    const std::array<PeqBandValues, 1> cut{{{1000, -6, 1.26, 0, false}}};

    host.curves.DrawPeqCurve(4, boost);
    editors.overlays.MarkCurveChanged(4);
    editors.overlays.RefreshChannelOverlays(3);
    EXPECT_EQ(out1.Section(out2OnOut1).Resp(), out2.Section(Plot::TotalSlot).Resp());
    const auto boosted = out2.Section(Plot::TotalSlot).Resp();

    // Changed but not marked: the page keeps its copy.
    host.curves.DrawPeqCurve(4, cut);
    editors.overlays.RefreshChannelOverlays(3);
    EXPECT_EQ(out1.Section(out2OnOut1).Resp(), boosted);

    editors.overlays.MarkCurveChanged(4);
    editors.overlays.RefreshChannelOverlays(3);
    EXPECT_EQ(out1.Section(out2OnOut1).Resp(), out2.Section(Plot::TotalSlot).Resp());
    EXPECT_NE(out1.Section(out2OnOut1).Resp(), boosted);
    // An input page has no overlay of an output.
    editors.overlays.RefreshChannelOverlays(0);
    const Plot& inA = host.curves.PlotAt(0);
    for (int slot = 39; slot <= 41; ++slot) EXPECT_NE(inA.Section(slot).Resp(), out2.Section(Plot::TotalSlot).Resp());
}

}  // namespace
}  // namespace kt58::test
