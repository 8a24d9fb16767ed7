#include "MainWindowFixture.h"

#include "editors/LevelReplyFixture.h"

using kt58::test::Db;
using kt58::test::LevelReply;
using kt58::test::MainWindowTest;

TEST_F(MainWindowTest, LampsFollowActivityOnlyWhereTheSettingLetsTheBlockAct)
{
    auto meter = [](const kt58::LProgressBar* bar) { return bar->Position(); };
    kt58::UpDown* ratio = P().comp.channels[3].ratio.upDown;
    kt58::TrackBar* threshold = P().limit.channels[3].threshold.bar;
    const auto reply = LevelReply({Db(-20), 0, 0, Db(-15), 0, 0, 0, 0, 0}, 0x0101);  // Out1's compressor and limiter

    window->SetUpdating(true);
    ratio->setPosition(0);
    threshold->setPosition(40);
    window->SetUpdating(false);
    window->OnLevelReply(reply);
    EXPECT_EQ(meter(P().channels[0].pbLevel), 5);
    EXPECT_EQ(meter(P().gain.strips[0].pbLevelBackup), 5);
    EXPECT_EQ(meter(P().gate.pageMeter.pbLevel), 5);  // the Gate page shows InA
    EXPECT_EQ(meter(P().channels[3].pbLevel), 6);
    EXPECT_EQ(meter(P().comp.pageMeter.pbLevel), 6);  // the Comp page shows Out1
    EXPECT_EQ(meter(P().comp.meters[3].pbLimit), 0);
    EXPECT_EQ(meter(P().limit.meters[3].pbLimit), 0);
    EXPECT_EQ(meter(P().channels[3].pbLimit), 0);

    window->SetUpdating(true);
    ratio->setPosition(1);
    threshold->setPosition(39);
    window->SetUpdating(false);
    window->OnLevelReply(reply);
    EXPECT_EQ(meter(P().comp.meters[3].pbLimit), 1);
    EXPECT_EQ(meter(P().limit.meters[3].pbLimit), 1);
    EXPECT_EQ(meter(P().channels[3].pbLimit), 1);
    EXPECT_EQ(meter(P().gain.strips[3].pbLimitBackup), 1);
    EXPECT_EQ(meter(P().comp.pageMeter.pbLimit), 1);

    window->ClearLevelMeters();
    for (const kt58::LProgressBar* bar : {P().channels[0].pbLevel, P().channels[3].pbLevel, P().channels[3].pbLimit,
                                          P().comp.pageMeter.pbLevel, P().gate.pageMeter.pbLevel})
        EXPECT_EQ(meter(bar), 0) << bar->objectName().toStdString();
}
