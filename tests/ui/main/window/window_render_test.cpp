// Renders every page of the main window in both languages to PNG files for looking at.
#include "MainWindowFixture.h"
#include "RefreshFixture.h"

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
