// The window's chrome: the menu bar, its menus and the scroll bars of a window smaller than its
// design size in the window's dark look; F10 opens the menus from the keyboard.
#include "MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

namespace kt58::test {
namespace {

// The mean lightness (0..255) of a picture of a widget.
int Lightness(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).lightness();
    const qint64 pixels = qint64(image.width()) * image.height();
    return pixels > 0 ? int(sum / pixels) : -1;
}

constexpr int Dark = 60;

TEST_F(MainWindowTest, TheMenuBarItsMenusAndTheScrollBarsAreDark)
{
    ResizeForm(900, 600);
    QScrollArea& scroll = *F().formScroll;
    for (QScrollBar* bar : {scroll.horizontalScrollBar(), scroll.verticalScrollBar()}) {
        ASSERT_TRUE(bar->isVisible());
        EXPECT_LT(Lightness(*bar), Dark) << bar->orientation();
    }
    EXPECT_LT(Lightness(*window->menuBar()), Dark);
    for (QMenu* menu : {F().menu.file, F().menu.languageSel, F().menu.help}) {
        menu->popup(window->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        EXPECT_LT(Lightness(*menu), Dark) << menu->objectName().toStdString();
        menu->hide();
    }
}

// F10 opens the first menu, as on every desktop, and leaves the captions as they are; the arrow
// keys then walk the menu bar.
TEST_F(MainWindowTest, F10OpensTheMenus)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QMenu& file = *F().menu.file;
    QTest::keyClick(window, Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return file.isVisible(); }, 2000));
    EXPECT_EQ(window->menuBar()->activeAction(), file.menuAction());
    EXPECT_EQ(file.title(), QStringLiteral("File"));
    QTest::keyClick(&file, Qt::Key_Down);
    EXPECT_EQ(file.activeAction(), F().menu.open);
    QTest::keyClick(&file, Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !file.isVisible(); }, 2000));
}

}  // namespace
}  // namespace kt58::test
