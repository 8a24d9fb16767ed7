/*
 * Checks PixelFont's conversion between point sizes and negative pixel heights. It checks which
 * installed family stands in for a named face, and it pins the text widths PixelPainter measures
 * with these fonts. EnsureApp creates a QApplication once, before any test that resolves a font.
 */
#include "platform/PixelFont.h"
#include "platform/PixelPainter.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

using namespace kt58;

namespace {

// argc and argv are static because QApplication requires them to stay valid for as long as it
// exists; a second call finds the instance and creates nothing.
void EnsureApp()
{
    static int argc = 1;
    static char name[] = "pixel_font_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

}  // namespace

TEST(PixelFont, PointsAndPixelHeightsConvertAt96Dpi)
{
    const struct {
        int points;
        int height;
    } cases[] = {{8, -11}, {11, -15}, {60, -80}, {9, -12}, {0, 0}};
    for (const auto& c : cases) {
        PixelFont f;
        f.SetSize(c.points);
        EXPECT_EQ(f.height, c.height) << c.points;
        EXPECT_EQ(f.Size(), c.points) << c.points;
    }
}

TEST(PixelFont, NamedFacesUseThePinnedStandIns)
{
    EnsureApp();
    ASSERT_TRUE(PixelFont::LoadStandIns()) << "scripts/setup installs fonts-wine and fonts-liberation2";
    const struct {
        const char* face;
        const char* family;
    } cases[] = {{"Tahoma", "Tahoma"},
                 {"Times New Roman", "Liberation Serif"},
                 {"times new roman", "Liberation Serif"},
                 {"Arial", "Liberation Sans"},
                 {"", "Tahoma"},
                 {"Some Unknown Face", "Tahoma"}};
    for (const auto& c : cases) {
        PixelFont f;
        f.name = QString::fromLatin1(c.face);
        EXPECT_EQ(QFontInfo(f.ToQFont()).family(), QString::fromLatin1(c.family)) << c.face;
        // A default PixelFont has height -11, which resolves to a pixel size of 11.
        EXPECT_EQ(QFontInfo(f.ToQFont()).pixelSize(), 11) << c.face;
    }
}

// The metrics the plot layout depends on, pinned: a change of font files shows up here first.
TEST(PixelFont, TextMetricsAreFixedByThePinnedFiles)
{
    EnsureApp();
    PixelPainter p;
    PixelFont tahoma;  // "Tahoma", height -11: the plot labels
    p.SetFont(tahoma);
    EXPECT_EQ(p.TextHeight(QStringLiteral("20Hz")), 11);
    EXPECT_EQ(p.TextWidth(QStringLiteral("20Hz")), 24);
    EXPECT_EQ(p.TextWidth(QStringLiteral("3.1416E-0100")), 67);
    EXPECT_EQ(p.TextWidth(QStringLiteral("+18dB")), 33);
    PixelFont times;
    times.name = QStringLiteral("Times New Roman");
    times.SetSize(60);
    p.SetFont(times);
    EXPECT_EQ(p.TextWidth(QStringLiteral("BYPASS")), 302);
}
