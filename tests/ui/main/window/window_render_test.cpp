// Renders the main window's pages, compares the pictures, and writes them to PNG files for
// looking at.
#include "MainWindowFixture.h"
#include "RefreshFixture.h"

#include "editors/LevelReplyFixture.h"
#include "model/LUnitControl.h"

#include "platform/BitmapButton.h"

#include <QDir>
#include <QImage>
#include <QScreen>

#include <map>
#include <vector>

using kt58::test::MainWindowTest;

namespace {

// Shows a page as the user does and writes the window's picture to the render folder for
// looking at; returns the picture of the page's own area (its boxes), without the bars around it
// that change with every page.
QImage RenderPage(kt58::TfmMain& window, int page, const QString& name)
{
    window.Frame().pageBar.rzbMenu[std::size_t(page)]->userClick();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    const QString path = QStringLiteral(KT58_WINDOW_RENDER_DIR "/%1-%2.png").arg(name, QString::fromLatin1(kt58::pages::PageName(page)));
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
    const kt58::pages::PageAreaControls& area = window.Frame().pages;
    QRect own;
    for (QWidget* box : {static_cast<QWidget*>(area.paramBoxes[std::size_t(page)]), static_cast<QWidget*>(area.fftBoxes[std::size_t(page)])})
        if (box != nullptr && box->isVisible()) own |= QRect(box->mapTo(&window, QPoint(0, 0)), box->size());
    EXPECT_FALSE(own.isEmpty()) << kt58::pages::PageName(page);
    return window.grab(own).toImage();
}

}  // namespace

// Every page recaptions itself in Chinese: its own area draws differently. The Matrix page's
// block labels and channel names read the same in both languages.
TEST_F(MainWindowTest, RendersEveryPageInBothLanguages)
{
    std::vector<QImage> english;
    for (int page = 0; page < kt58::TfmMain::PageCount; ++page) english.push_back(RenderPage(*window, page, QStringLiteral("en")));
    window->ChineseSimplifiedClick();
    for (int page = 0; page < kt58::TfmMain::PageCount; ++page) {
        const QImage chinese = RenderPage(*window, page, QStringLiteral("zh"));
        if (page != kt58::TfmMain::PageMatrix) {
            EXPECT_NE(chinese, english[std::size_t(page)]) << kt58::pages::PageName(page);
        }
    }
}

// Each page shows the refreshed non-factory model: its picture differs from the factory one.
TEST_F(MainWindowTest, RendersPagesAfterRefreshingANonFactoryModel)
{
    using kt58::TfmMain;
    const int pages[] = {0, 5, int(TfmMain::PageDelay), int(TfmMain::PageMatrix), int(TfmMain::PageComp), int(TfmMain::PageGate),
                         int(TfmMain::PageGeq), int(TfmMain::PageGain)};
    std::vector<QImage> factory;
    for (int page : pages) factory.push_back(RenderPage(*window, page, QStringLiteral("factory")));
    kt58::test::WriteNonFactoryState(window->Model().Image());
    kt58::TfmMain::RefreshScope scope = window->DefaultRefreshScope();
    scope.currentPreset = 7;
    window->RefreshFromModel(window->Model(), scope);
    for (std::size_t i = 0; i < std::size(pages); ++i)
        EXPECT_NE(RenderPage(*window, pages[i], QStringLiteral("refreshed")), factory[i]) << kt58::pages::PageName(pages[i]);
}

// What the screen shows of every page, in both languages, after refreshing a non-factory
// model: the window's own backing store, as the page switch leaves it (the views' page copies
// included), not a fresh rendering. Each page button puts a picture of its own in the page area;
// the page bar is left out of the comparison, as its highlighted button differs on every click.
// The window's pictures are written to the render folder: comparing them before and after a
// change of how the window draws shows what the user would see differ.
TEST_F(MainWindowTest, CapturesEveryPageAsShownOnScreen)
{
    kt58::test::WriteNonFactoryState(window->Model().Image());
    window->RefreshFromModel();
    QDir().mkpath(QStringLiteral(KT58_WINDOW_RENDER_DIR));
    const QWidget* area = P().rzgMain;
    const QRect pageArea(area->mapTo(window, QPoint(0, 0)), area->size());
    for (const char* language : {"en", "zh"}) {
        if (QString::fromLatin1(language) == QStringLiteral("zh")) window->ChineseSimplifiedClick();
        std::vector<QImage> shown;
        for (int page = 0; page < kt58::TfmMain::PageCount; ++page) {
            F().pageBar.rzbMenu[std::size_t(page)]->userClick();
            QTest::qWait(20);
            const QPixmap picture = window->screen()->grabWindow(window->winId());
            ASSERT_FALSE(picture.isNull());
            const QString path = QStringLiteral(KT58_WINDOW_RENDER_DIR "/screen-%1-%2.png")
                                     .arg(QString::fromLatin1(language), QString::fromLatin1(kt58::pages::PageName(page)));
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
            const qreal scale = picture.devicePixelRatio();
            shown.push_back(picture.toImage().copy(QRectF(QPointF(pageArea.topLeft()) * scale, QSizeF(pageArea.size()) * scale).toRect()));
            for (int other = 0; other < page; ++other)
                EXPECT_NE(shown[std::size_t(page)], shown[std::size_t(other)])
                    << language << ": " << kt58::pages::PageName(page) << " shows as " << kt58::pages::PageName(other);
        }
    }
}

// The Gate, Comp and Limit pages after edits through their own controls, with levels and
// activity from a level reply: each draws differently from before the edits.
TEST_F(MainWindowTest, RendersTheDynamicsPagesAfterEdits)
{
    auto type = [](kt58::ValueEdit* edit, const char* text) {
        edit->setText(QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    using kt58::TfmMain;
    std::map<int, QImage> before;
    for (int page : {int(TfmMain::PageGate), int(TfmMain::PageComp), int(TfmMain::PageLimit)})
        before[page] = RenderPage(*window, page, QStringLiteral("unedited"));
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
    window->PageEditors().levels.OnLevelReply(kt58::test::LevelReply({kt58::test::Db(-30), kt58::test::Db(-20), 0, kt58::test::Db(-40),
                                                 kt58::test::Db(-6), kt58::test::Db(-3), 0, 0, 0},
                                                0x0402));
    for (int page : {int(TfmMain::PageGate), int(TfmMain::PageComp), int(TfmMain::PageLimit)})
        EXPECT_NE(RenderPage(*window, page, QStringLiteral("edited")), before[page]) << kt58::pages::PageName(page);
    EXPECT_EQ(p.gate.lbName->text(), QStringLiteral("In C  Gate"));
    EXPECT_EQ(p.comp.lbName->text(), QStringLiteral("Out 2  RMS Compressor"));
    EXPECT_EQ(p.limit.lbName->text(), QStringLiteral("Out 3  Peak Limit"));
}
