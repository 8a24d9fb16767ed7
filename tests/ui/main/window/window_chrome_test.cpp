// The window's chrome: the menu bar, its menus and the scroll bars of a window smaller than its
// design size in the window's dark look; F10 opens the menus from the keyboard.
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWindow>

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

// The window takes the keys: active, with the platform's focus on it (not on a menu closed before).
bool TakesTheKeys(QWidget& window)
{
    window.activateWindow();
    window.windowHandle()->requestActivate();
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle() && window.isActiveWindow(); }, 2000);
}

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

// Escape leaves the menus opened by F10 and gives the focus back.
TEST_F(MainWindowTest, EscapeLeavesTheMenusOpenedByF10)
{
    ASSERT_TRUE(TakesTheKeys(*window));
    QWidget* before = F().presetBar.bRecall;
    before->setFocus();
    QMenu& file = *F().menu.file;
    QTest::keyClick(before, Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return file.isVisible(); }, 2000));
    QTest::keyClick(&file, Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !file.isVisible() && window->focusWidget() == before; }, 2000));
}

// F10 opens the first menu, as on every desktop, and leaves the captions as they are; the arrow
// keys then walk the menu bar and its menus, Return chooses, and the focus goes back where it was.
TEST_F(MainWindowTest, F10OpensTheMenusAndTheKeysWalkThem)
{
    ASSERT_TRUE(TakesTheKeys(*window));
    QWidget* before = F().presetBar.bStore;
    before->setFocus();
    QMenuBar& bar = *window->menuBar();
    QMenu& file = *F().menu.file;
    QTest::keyClick(before, Qt::Key_F10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return file.isVisible(); }, 2000));
    EXPECT_EQ(file.title(), QStringLiteral("File"));
    QTest::keyClick(&file, Qt::Key_Down);
    EXPECT_EQ(file.activeAction(), F().menu.open);

    // Right along the bar to the language menu, whose first item is Chinese.
    QMenu& language = *F().menu.languageSel;
    QTest::keyClick(&file, Qt::Key_Right);
    for (int i = 0; i < 10 && bar.activeAction() != language.menuAction(); ++i) {
        QWidget* keys = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : static_cast<QWidget*>(&bar);
        QTest::keyClick(keys, Qt::Key_Right);
    }
    ASSERT_EQ(bar.activeAction(), language.menuAction());
    if (!language.isVisible()) QTest::keyClick(&bar, Qt::Key_Down);
    ASSERT_TRUE(QTest::qWaitFor([&] { return language.isVisible(); }, 2000));
    if (language.activeAction() == nullptr) QTest::keyClick(&language, Qt::Key_Down);
    EXPECT_EQ(language.activeAction(), F().menu.chineseSimplified);
    QTest::keyClick(&language, Qt::Key_Return);
    EXPECT_TRUE(F().menu.chineseSimplified->isChecked());
    // The window's focus widget: the offscreen platform may leave the window inactive after a menu.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->focusWidget() == before; }, 2000));
    EXPECT_EQ(bar.activeAction(), nullptr);
    window->EnglishClick();
}

}  // namespace
}  // namespace kt58::test
