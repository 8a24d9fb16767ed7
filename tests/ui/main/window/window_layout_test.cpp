/*
 * Checks how the main window's controls follow its size. At the 1125 x 727 design size every
 * control keeps its base geometry. Larger windows stretch by the extra width and height, and
 * smaller windows scroll while keeping the layout of the last larger size. ResizeForm sets the
 * size before each Check, which compares only the pinned sides of each widget's geometry.
 */
#include "MainWindowFixture.h"

#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "curves/views/LProgressBar.h"
#include "platform/BitmapButton.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/TransferChart.h"

#include <QScrollArea>

using kt58::test::MainWindowTest;

namespace {

// Pairs a widget with its expected geometry; a side given as -1 is not compared.
struct Expect {
    QWidget* widget;
    QRect geometry;  // -1 for a side the case does not pin
};

// size names the window size in each failure message.
void Check(const std::vector<Expect>& expected, const char* size)
{
    for (const Expect& e : expected) {
        QWidget* w = e.widget;
        ASSERT_NE(w, nullptr);
        const std::string name = w->objectName().toStdString();
        // A side is compared only when it is zero or more, so a control whose expected position is
        // negative cannot be pinned.
        if (e.geometry.x() >= 0) {
            EXPECT_EQ(w->x(), e.geometry.x()) << name << " Left at " << size;
        }
        if (e.geometry.y() >= 0) {
            EXPECT_EQ(w->y(), e.geometry.y()) << name << " Top at " << size;
        }
        if (e.geometry.width() >= 0) {
            EXPECT_EQ(w->width(), e.geometry.width()) << name << " Width at " << size;
        }
        if (e.geometry.height() >= 0) {
            EXPECT_EQ(w->height(), e.geometry.height()) << name << " Height at " << size;
        }
    }
}

// The arguments follow QRect's order, left, top, width, height. A width or height of -1 reads back
// as -1, so it stays unpinned.
QRect Pin(int left, int top, int width, int height) { return {left, top, width, height}; }

}  // namespace

TEST_F(MainWindowTest, DesignSizeKeepsEveryRuleAtItsBaseValue)
{
    // At the design size nothing stretches, and the horizontal scroll bar is forced off.
    ResizeForm(1125, 727);
    EXPECT_EQ(F().formScroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    Check({{P().channels[0].fftDraw, Pin(-1, -1, 1070, 255)},
           {F().presetBar.rzgPreset, Pin(10, 626, -1, -1)},
           {P().matrix.pbMatrix, Pin(465, 42, 97, 206)},
           {P().rzgMain, Pin(-1, -1, 1112, 629)},
           {F().pageBar.rzbMenuLink, Pin(1040, -1, -1, -1)},
           {P().paramBoxes[0], Pin(20, 292, -1, -1)},
           {P().gate.chart, Pin(-1, -1, 855, 230)}},
           "1125 x 727");
    // Extra height is the height above 727, so it is 0 here.
    EXPECT_EQ(window->ExtraHeight(), 0);
}

TEST_F(MainWindowTest, LargerWindowsStretchByTheRules)
{
    // With eh = 817 - 727 = 90, the FFT view grows from 255 to 345 and the preset group moves down
    // from 626 to 716.
    ResizeForm(1125, 817);  // eh = 90
    Check({{P().gate.pageMeter.pbLevel, Pin(-1, 42, -1, 288)},
           {P().gate.pageMeter.marks[kt58::pages::MeterPanelControls::Minus60], Pin(-1, 312, -1, -1)},
           {P().delay.rows[1].imDelay, Pin(-1, 146, -1, -1)},
           {P().delay.rows[3].imDelay, Pin(-1, 20, -1, -1)},
           {F().presetBar.rzgPreset, Pin(-1, 716, -1, -1)},
           {P().channels[6].fftDraw, Pin(-1, -1, 1070, 345)}},
           "1125 x 817");
    EXPECT_EQ(window->ExtraHeight(), 90);

    // With ew = 1425 - 1125 = 300, the FFT view widens from 1070 to 1370. The matrix box moves
    // from 465 to 565 and widens from 97 to 197, both by t = 100. The first parameter box and the
    // preset group each move right by 150, from 20 to 170 and from 10 to 160.
    ResizeForm(1425, 727);  // ew = 300, t = 100
    Check({{P().paramBoxes[0], Pin(170, -1, -1, -1)},
           {P().matrix.pbMatrix, Pin(565, -1, 197, -1)},
           {P().matrix.rows[3].plMatrix, Pin(761, -1, -1, -1)},
           {P().matrix.rows[0].geq.label, Pin(241, -1, 64, -1)},
           {P().matrix.rows[3].comp.label, Pin(213, -1, -1, -1)},
           {P().channels[0].fftDraw, Pin(-1, -1, 1370, 255)},
           {F().presetBar.rzgPreset, Pin(160, 626, -1, -1)}},
           "1425 x 727");
}

TEST_F(MainWindowTest, SmallerWindowsScrollAndKeepTheLastLargerLayout)
{
    // Below the design width the widths stay at their base (FFT view 1070) and the horizontal bar
    // appears as needed. The 73 px of extra height still apply: preset top 626 + 73 = 699 and FFT
    // height 255 + 73 = 328.
    ResizeForm(1124, 800);  // only the vertical rules run
    QScrollArea* scroll = F().formScroll;
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    Check({{F().presetBar.rzgPreset, Pin(10, 699, -1, -1)},
           {P().channels[0].fftDraw, Pin(-1, -1, 1070, 328)}}, "1124 x 800");

    // Growing to a height of 900 sets the extra height to 173. Shrinking afterwards to 1000 x 700
    // keeps it, so the FFT view stays 255 + 173 = 428 tall and the preset top stays at 626 + 173 =
    // 799, with both bars as needed.
    ResizeForm(1125, 900);
    ResizeForm(1000, 700);
    EXPECT_EQ(window->ExtraHeight(), 173);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    Check({{P().channels[0].fftDraw, Pin(-1, -1, 1070, 428)},
           {F().presetBar.rzgPreset, Pin(-1, 799, -1, -1)}}, "1000 x 700");
}
