#include "MainWindowFixture.h"

#include "curves/CurveModels.h"
#include "platform/BitmapButton.h"
#include "platform/Label.h"
#include "ui/dialogs/TfmExit.h"

#include <QMenu>
#include <QTimer>

using kt58::test::MainWindowTest;

TEST_F(MainWindowTest, StartsOnTheGainPageInEnglishWithTheConnectionTimerArmed)
{
    EXPECT_EQ(window->FormWidth(), kt58::TfmMain::DesignWidth);
    EXPECT_EQ(window->FormHeight(), kt58::TfmMain::DesignHeight);
    EXPECT_EQ(window->CurrentPage(), kt58::TfmMain::PageGain);
    EXPECT_TRUE(W("rzgParamGain")->isVisible());
    EXPECT_TRUE(W("rzgFftGain")->isVisible());
    for (const char* hidden : {"rzgParamInA", "rzgParamComp", "rzgFftMatrix", "rzgParamOut6"})
        EXPECT_FALSE(W(hidden)->isVisible()) << hidden;
    auto* gain = window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenuGain"));
    ASSERT_NE(gain, nullptr);
    EXPECT_TRUE(gain->isDown());
    EXPECT_EQ(gain->captionColor(), QColor(Qt::green));
    EXPECT_EQ(window->Find<QMenu>(QStringLiteral("File"))->title(), QStringLiteral("File"));
    EXPECT_EQ(window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenuLink"))->caption(), QStringLiteral("OffLine"));
    EXPECT_EQ(window->Find<kt58::Label>(QStringLiteral("lbShowIdNumber"))->text(), QStringLiteral("ID : 1"));
    kt58::TfmMain fresh(kt58::test::TestMainOptions());
    auto* connectTimer = fresh.Find<QTimer>(QStringLiteral("tmStartConnect"));
    ASSERT_NE(connectTimer, nullptr);
    EXPECT_TRUE(connectTimer->isActive());
    kt58::test::StopStartConnect(fresh);
    EXPECT_EQ(connectTimer->interval(), 300);
    EXPECT_TRUE(connectTimer->isSingleShot());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brackwater Pro KT-58 DSP Processor Editor V1.04"));
}

TEST_F(MainWindowTest, FrameControlsExistByNameIgnoringCase)
{
    const char* names[] = {"rzgFunction", "rzbMenuLink", "rzgMain", "rzgPreset", "bStore", "bRecall", "lbPstNum",
                           "lbPstName", "lbConInterface", "lbShowIp", "imLeftUpBase", "imRightDownBase", "MainMenu",
                           "tmEqCurve", "tmHpLpCurve", "tmMouseEqCurve", "tmGeqCurve", "tmCompDisp", "tmLimitDisp"};
    for (const char* name : names) {
        EXPECT_NE(window->FindComponent(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_NE(window->FindComponent(QString::fromLatin1(name).toUpper()), nullptr) << name;
    }
    const char* pages[] = {"InA", "InB", "InC", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6",
                           "Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq"};
    for (const char* page : pages) {
        for (const char* stem : {"rzbMenu", "rzgFft", "rzgParam"})
            EXPECT_NE(window->FindComponent(QString::fromLatin1(stem) + QString::fromLatin1(page)), nullptr) << stem << page;
    }
    for (int i = 0; i < kt58::CurveModels::PlotCount; ++i)
        EXPECT_NE(window->Curves().PlotAt(i).View(), nullptr) << "curve model " << i << " has no view";
}

TEST_F(MainWindowTest, MenuItemsAsTheWindowOffersThem)
{
    struct Item {
        const char* name;
        bool visible;
    };
    const Item items[] = {{"Open", true},          {"Save", true},       {"Upload", true},       {"Download", true},
                          {"FactoryDefault", false}, {"Exit", true},     {"Link", true},         {"Copy", true},
                          {"Lock", true},          {"SettingID", false}, {"NetworkSetup", true}, {"TestTone", true},
                          {"ChNameList", true},    {"English", true},    {"ChineseSimplified", true},
                          {"ChineseTraditional", false}, {"Rs232Code", true}, {"MemoShow", false}, {"HidData", false},
                          {"LockSetup", false},    {"BlockDiagram", false}, {"Connected", true}, {"ConnectHelp", false},
                          {"About", true}};
    for (const Item& item : items) {
        auto* action = window->Find<QAction>(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->isVisible(), item.visible) << item.name;
    }
    EXPECT_TRUE(window->Find<QAction>(QStringLiteral("English"))->isChecked());
    EXPECT_FALSE(window->Find<QAction>(QStringLiteral("ChineseSimplified"))->isChecked());
}

TEST_F(MainWindowTest, CloseIsRefusedUntilTheExitDialogConfirms)
{
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->ExitDialog().isVisible());
    window->ExitDialog().btnExitClick();  // Cancel
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    window->ExitDialog().btnOKClick();
    EXPECT_TRUE(window->ExitConfirmed());
    EXPECT_FALSE(window->isVisible());
}
