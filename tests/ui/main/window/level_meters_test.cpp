/*
 * Feeds one level reply into the level editor and checks every meter that mirrors InA or Out1. A
 * local helper writes Out1's compressor ratio and limiter threshold into the model while setting
 * the ratio and threshold controls to other values. Level bars follow the reply alone, but the
 * limit lamps light only for some model values. Clearing the meters must then leave every bar at
 * zero.
 */
#include "MainWindowFixture.h"

#include "editors/Editors.h"
#include "editors/LevelReplyFixture.h"
#include "model/LUnitControl.h"

using kt58::test::Db;
using kt58::test::LevelReply;
using kt58::test::MainWindowTest;

// The lamps read the model's settings, never the controls: here the controls say the opposite.
TEST_F(MainWindowTest, LampsFollowActivityOnlyWhereTheSettingLetsTheBlockAct)
{
    auto meter = [](const kt58::LProgressBar* bar) { return bar->Position(); };
    kt58::UpDown* ratio = P().comp.channels[3].ratio.upDown;
    kt58::TrackBar* threshold = P().limit.channels[3].threshold.bar;
    const auto reply = LevelReply({Db(-20), 0, 0, Db(-15), 0, 0, 0, 0, 0}, 0x0101);  // Out1's compressor and limiter
    // Stored without sending, the controls set against the model.
    auto settle = [&](int ratioIndex, int thresholdCode, int ratioShown, int thresholdShown) {
        window->SetUpdating(true);
        kt58::CompressorRecord comp = window->Model().GetCompressor(3);
        comp.ratio = std::uint16_t(ratioIndex);
        window->Model().SetCompressor(3, comp);
        kt58::LimiterRecord limit = window->Model().GetLimiter(3);
        limit.threshold = std::uint16_t(thresholdCode);
        window->Model().SetLimiter(3, limit);
        ratio->setPosition(ratioShown);
        threshold->setPosition(thresholdShown);
        window->SetUpdating(false);
    };

    // The model gets ratio index 0 and threshold code 220, the controls the other pair, so every
    // limit lamp stays at 0 despite the reply's activity bits.
    settle(0, 220, 1, 39);
    window->PageEditors().levels.OnLevelReply(reply);
    // InA's -20 dB reading gives position 5 and Out1's -15 dB gives position 6 on each meter that
    // mirrors them.
    EXPECT_EQ(meter(P().channels[0].pbLevel), 5);
    EXPECT_EQ(meter(P().gain.strips[0].pbLevelBackup), 5);
    EXPECT_EQ(meter(P().gate.pageMeter.pbLevel), 5);  // the Gate page shows InA
    EXPECT_EQ(meter(P().channels[3].pbLevel), 6);
    EXPECT_EQ(meter(P().comp.pageMeter.pbLevel), 6);  // the Comp page shows Out1
    EXPECT_EQ(meter(P().comp.meters[3].pbLimit), 0);
    EXPECT_EQ(meter(P().limit.meters[3].pbLimit), 0);
    EXPECT_EQ(meter(P().channels[3].pbLimit), 0);

    // With ratio 1 and threshold 219 in the model, all five Out1 limit lamps show 1, whatever the
    // controls hold.
    settle(1, 219, 0, 40);
    window->PageEditors().levels.OnLevelReply(reply);
    EXPECT_EQ(meter(P().comp.meters[3].pbLimit), 1);
    EXPECT_EQ(meter(P().limit.meters[3].pbLimit), 1);
    EXPECT_EQ(meter(P().channels[3].pbLimit), 1);
    EXPECT_EQ(meter(P().gain.strips[3].pbLimitBackup), 1);
    EXPECT_EQ(meter(P().comp.pageMeter.pbLimit), 1);

    // A settle after the clear sends no new reply, so the bars must stay at 0.
    window->PageEditors().levels.ClearLevelMeters();
    settle(0, 220, 0, 40);
    for (const kt58::LProgressBar* bar : {P().channels[0].pbLevel, P().channels[3].pbLevel, P().channels[3].pbLimit,
                                          P().comp.pageMeter.pbLevel, P().gate.pageMeter.pbLevel})
        EXPECT_EQ(meter(bar), 0) << bar->objectName().toStdString();
}
