// Renders every page of the main window in both languages to PNG files for looking at.
#include "MainWindowFixture.h"
#include "RefreshFixture.h"

#include "editors/LevelReplyFixture.h"
#include "model/LUnitControl.h"

#include "platform/BitmapButton.h"

#include <QDir>
#include <QScreen>

using kt58::test::MainWindowTest;

TEST_F(MainWindowTest, RendersEveryPageInBothLanguages)
{
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    for (const char* language : {"en", "zh"}) {
        if (QString::fromLatin1(language) == QStringLiteral("zh")) window->ChineseSimplifiedClick();
        for (int page = 0; page < kt58::TfmMain::PageCount; ++page) {
            F().pageBar.rzbMenu[std::size_t(page)]->userClick();
            QCoreApplication::processEvents();
            const QString path = QStringLiteral(KT58_WINDOW_RENDER_DIR "/%1-%2.png")
                                     .arg(QString::fromLatin1(language), QString::fromLatin1(kt58::pages::PageName(page)));
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        }
    }
}

TEST_F(MainWindowTest, RendersPagesAfterRefreshingANonFactoryModel)
{
    kt58::test::WriteNonFactoryState(window->Model().Image());
    kt58::ModelRefresh::Context context = window->RefreshContext();
    context.currentPreset = 7;
    kt58::ModelRefresh(context, window->Model()).Run();
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    using kt58::TfmMain;
    for (int page : {0, 5, int(TfmMain::PageDelay), int(TfmMain::PageMatrix), int(TfmMain::PageComp), int(TfmMain::PageGate),
                     int(TfmMain::PageGeq), int(TfmMain::PageGain)}) {
        F().pageBar.rzbMenu[std::size_t(page)]->userClick();
        QCoreApplication::processEvents();
        const QString path =
            QStringLiteral(KT58_WINDOW_RENDER_DIR "/refreshed-%1.png").arg(QString::fromLatin1(kt58::pages::PageName(page)));
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }
}

// What the screen shows of every page, in both languages, after refreshing a non-factory
// model: the window's own backing store, as the page switch leaves it (the views' page copies
// included), not a fresh rendering. Comparing these before and after a change of how the
// window draws shows what the user would see differ.
TEST_F(MainWindowTest, CapturesEveryPageAsShownOnScreen)
{
    kt58::test::WriteNonFactoryState(window->Model().Image());
    kt58::ModelRefresh(window->RefreshContext(), window->Model()).Run();
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    for (const char* language : {"en", "zh"}) {
        if (QString::fromLatin1(language) == QStringLiteral("zh")) window->ChineseSimplifiedClick();
        for (int page = 0; page < kt58::TfmMain::PageCount; ++page) {
            F().pageBar.rzbMenu[std::size_t(page)]->userClick();
            QTest::qWait(20);
            const QPixmap shown = window->screen()->grabWindow(window->winId());
            ASSERT_FALSE(shown.isNull());
            const QString path = QStringLiteral(KT58_WINDOW_RENDER_DIR "/screen-%1-%2.png")
                                     .arg(QString::fromLatin1(language), QString::fromLatin1(kt58::pages::PageName(page)));
            EXPECT_TRUE(shown.save(path)) << path.toStdString();
        }
    }
}

// The Gate, Comp and Limit pages after edits through their own controls, with levels and
// activity from a level reply, for looking at.
TEST_F(MainWindowTest, RendersTheDynamicsPagesAfterEdits)
{
    auto type = [](kt58::ValueEdit* edit, const char* text) {
        edit->setText(QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    const kt58::pages::PageAreaControls& p = P();
    type(p.gate.channels[1].threshold.edit, "-40");
    type(p.gate.channels[1].hold.edit, "250");
    type(p.gate.channels[2].threshold.edit, "-62.5");
    type(p.comp.channels[4].threshold.edit, "-20");
    type(p.comp.channels[4].ratio.edit, "4");
    type(p.comp.channels[4].attack.edit, "12");
    type(p.comp.channels[6].ratio.edit, "30");
    for (int i = 0; i < 6; ++i) p.comp.channels[4].knee.upDown->click(kt58::UpDown::Button::Up);
    p.limit.channels[5].threshold.bar->setPosition(-24);
    type(p.limit.channels[5].knee.edit, "6");
    QTest::qWait(5);  // the deferred redraws
    // InB at -20 dB, Out2 at -6 dB compressing, Out3 at -3 dB limiting.
    window->OnLevelReply(kt58::test::LevelReply({kt58::test::Db(-30), kt58::test::Db(-20), 0, kt58::test::Db(-40),
                                                 kt58::test::Db(-6), kt58::test::Db(-3), 0, 0, 0},
                                                0x0402));
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    using kt58::TfmMain;
    for (int page : {int(TfmMain::PageGate), int(TfmMain::PageComp), int(TfmMain::PageLimit)}) {
        F().pageBar.rzbMenu[std::size_t(page)]->userClick();
        QCoreApplication::processEvents();
        const QString path =
            QStringLiteral(KT58_WINDOW_RENDER_DIR "/edited-%1.png").arg(QString::fromLatin1(kt58::pages::PageName(page)));
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }
    EXPECT_EQ(p.gate.lbName->text(), QStringLiteral("In C  Gate"));
    EXPECT_EQ(p.comp.lbName->text(), QStringLiteral("Out 2  RMS Compressor"));
    EXPECT_EQ(p.limit.lbName->text(), QStringLiteral("Out 3  Peak Limit"));
}
