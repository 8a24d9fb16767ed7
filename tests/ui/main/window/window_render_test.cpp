// Renders every page of the main window in both languages to PNG files for looking at.
#include "MainWindowFixture.h"
#include "RefreshFixture.h"

#include "model/LUnitControl.h"

#include "platform/BitmapButton.h"

#include <QDir>
#include <QStringList>

using kt58::test::MainWindowTest;

TEST_F(MainWindowTest, RendersEveryPageInBothLanguages)
{
    const QStringList pages{"InA", "InB", "InC", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6",
                            "Comp", "Delay", "Gain", "Matrix", "Gate", "Limit", "Geq"};
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    for (const char* language : {"en", "zh"}) {
        if (QString::fromLatin1(language) == QStringLiteral("zh")) window->ChineseSimplifiedClick();
        for (const QString& page : pages) {
            window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenu") + page)->userClick();
            QCoreApplication::processEvents();
            const QString path = QStringLiteral(KT58_WINDOW_RENDER_DIR "/%1-%2.png").arg(language, page);
            EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
        }
    }
}

TEST_F(MainWindowTest, RendersPagesAfterRefreshingANonFactoryModel)
{
    kt58::test::WriteNonFactoryState(window->Model().Image());
    window->SetCurrentPreset(7);
    window->RefreshFromModel();
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    for (const char* page : {"InA", "Out3", "Delay", "Matrix", "Comp", "Gate", "Geq", "Gain"}) {
        window->Find<kt58::BitmapButton>(QStringLiteral("rzbMenu") + QString::fromLatin1(page))->userClick();
        QCoreApplication::processEvents();
        const QString path = QStringLiteral(KT58_WINDOW_RENDER_DIR "/refreshed-%1.png").arg(QString::fromLatin1(page));
        EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    }
}
