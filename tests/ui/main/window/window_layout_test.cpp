#include "MainWindowFixture.h"

#include <QScrollArea>

using kt58::test::MainWindowTest;

namespace {

struct Expect {
    const char* name;
    QRect geometry;  // -1 for a side the case does not pin
};

void Check(kt58::TfmMain& window, const std::vector<Expect>& expected, const char* size)
{
    for (const Expect& e : expected) {
        auto* w = window.Find<QWidget>(QString::fromLatin1(e.name));
        ASSERT_NE(w, nullptr) << e.name;
        if (e.geometry.x() >= 0) {
            EXPECT_EQ(w->x(), e.geometry.x()) << e.name << " Left at " << size;
        }
        if (e.geometry.y() >= 0) {
            EXPECT_EQ(w->y(), e.geometry.y()) << e.name << " Top at " << size;
        }
        if (e.geometry.width() >= 0) {
            EXPECT_EQ(w->width(), e.geometry.width()) << e.name << " Width at " << size;
        }
        if (e.geometry.height() >= 0) {
            EXPECT_EQ(w->height(), e.geometry.height()) << e.name << " Height at " << size;
        }
    }
}

QRect Pin(int left, int top, int width, int height) { return {left, top, width, height}; }

}  // namespace

TEST_F(MainWindowTest, DesignSizeKeepsEveryRuleAtItsBaseValue)
{
    ResizeForm(1125, 727);
    EXPECT_EQ(window->findChild<QScrollArea*>(QStringLiteral("FormScroll"))->horizontalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOff);
    Check(*window,
          {{"fftDrawInA", Pin(-1, -1, 1070, 255)},
           {"rzgPreset", Pin(10, 626, -1, -1)},
           {"pbMatrix", Pin(465, 42, 97, 206)},
           {"rzgMain", Pin(-1, -1, 1112, 629)},
           {"rzbMenuLink", Pin(1040, -1, -1, -1)},
           {"rzgParamInA", Pin(20, 292, -1, -1)},
           {"ipGate", Pin(-1, -1, 855, 230)}},
          "1125 x 727");
    EXPECT_EQ(window->ExtraHeight(), 0);
}

TEST_F(MainWindowTest, LargerWindowsStretchByTheRules)
{
    ResizeForm(1125, 817);  // eh = 90
    Check(*window,
          {{"pbLevelGateIn", Pin(-1, 42, -1, 288)},
           {"lbN60GateIn", Pin(-1, 312, -1, -1)},
           {"imDelayInB", Pin(-1, 146, -1, -1)},
           {"imDelayOut1", Pin(-1, 20, -1, -1)},
           {"rzgPreset", Pin(-1, 716, -1, -1)},
           {"fftDrawOut4", Pin(-1, -1, 1070, 345)}},
          "1125 x 817");
    EXPECT_EQ(window->ExtraHeight(), 90);

    ResizeForm(1425, 727);  // ew = 300, t = 100
    Check(*window,
          {{"rzgParamInA", Pin(170, -1, -1, -1)},
           {"pbMatrix", Pin(565, -1, 197, -1)},
           {"plMatrixOut1", Pin(761, -1, -1, -1)},
           {"lbMatrixGeqInA", Pin(241, -1, 64, -1)},
           {"lbMatrixCompOut1", Pin(213, -1, -1, -1)},
           {"fftDrawInA", Pin(-1, -1, 1370, 255)},
           {"rzgPreset", Pin(160, 626, -1, -1)}},
          "1425 x 727");
}

TEST_F(MainWindowTest, SmallerWindowsScrollAndKeepTheLastLargerLayout)
{
    ResizeForm(1124, 800);  // only the vertical rules run
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("FormScroll"));
    EXPECT_EQ(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    Check(*window, {{"rzgPreset", Pin(10, 699, -1, -1)}, {"fftDrawInA", Pin(-1, -1, 1070, 328)}}, "1124 x 800");

    ResizeForm(1125, 900);
    ResizeForm(1000, 700);
    EXPECT_EQ(window->ExtraHeight(), 173);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    Check(*window, {{"fftDrawInA", Pin(-1, -1, 1070, 428)}, {"rzgPreset", Pin(-1, 799, -1, -1)}}, "1000 x 700");
}
