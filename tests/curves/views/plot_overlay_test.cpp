/*
 * Tests what LMyFFTDrawHpLp6dB draws over its plot page. DrawBlock places numbered markers, which
 * GetBlockPos and IsBlockShown then report. With parameter display on, markers get readout texts.
 * DrawParam and DrawCurveFill record a selected band that is tinted when curve display is on.
 * DrawTextA and DrawLine add text and a line. The DrawXxx calls paint onto the page or record
 * state, and DrawPlotsAndLabels or UpdateCurvePage repaints the page from that state, dropping
 * one-off drawing. The phase twin LMyFFTDrawPhase is checked for its different readout rules.
 */
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "curves/views/LMyFFTDrawPhase.h"
#include "platform/PixelMath.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace kt58;
using namespace kt58::test;

namespace {

// These are PlotView::Colour values because DrawBlock and DrawParam take that type rather than
// QColor.
const PlotView::Colour Red{255, 0, 0};
const PlotView::Colour Yellow{255, 255, 0};

int CountColour(TPaintPage& page, QRect area, QColor colour)
{
    // The probe rectangle is clipped to the page, so probes near an edge never read outside it.
    area = area.intersected(QRect(0, 0, page.Width(), page.Height()));
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += At(page, x, y) == colour;
    return n;
}

// Ink of a readout colour, also under the translucent fill.
bool Near(QColor c, QColor ink)
{
    // A tolerance of 60 per channel still accepts readout ink blended with the grey fill.
    return std::abs(c.red() - ink.red()) < 60 && std::abs(c.green() - ink.green()) < 60 &&
           std::abs(c.blue() - ink.blue()) < 60;
}

// Rows (relative to the band) of the readout region below a boosted band at (sx, sy) with ink;
// the marker's number stands above it.
std::vector<int> InkRows(TPaintPage& page, double sx, double sy, QColor ink)
{
    std::vector<int> rows;
    // The scan of rows 15..64 starts below the marker ring and its number, and covers the three
    // readout lines at +20, +33 and +46. Each row with ink is recorded once, at its first inked
    // pixel between sx - 20 and sx + 40.
    for (int dy = 15; dy < 65; ++dy) {
        const int y = TruncPixel(sy) + dy;
        for (int x = TruncPixel(sx - 20); x < TruncPixel(sx + 40); ++x) {
            if (Near(At(page, x, y), ink)) {
                rows.push_back(dy);
                break;
            }
        }
    }
    return rows;
}

}  // namespace

TEST(PlotOverlay, MarkersStandAtGetBlockPos)
{
    auto v = ChannelView();
    // After the layout, a marker that was never placed maps to axis point (0, 0).
    EXPECT_EQ(v->GetBlockPos(5), QPoint(TruncPixel(v->ScreenX(0)), TruncPixel(v->ScreenY(0))))
        << "a marker never placed stands at axis point (0, 0) after the layout";
    const double x = v->FrequencyIndex(1000);
    // The first argument is the dB value and the second the frequency index, so pos comes from
    // ScreenY(6) and ScreenX(x).
    v->DrawBlock(6, x, Red, 2, false, 1);
    const QPoint pos = v->GetBlockPos(2);
    EXPECT_EQ(pos, QPoint(TruncPixel(v->ScreenX(x)), TruncPixel(v->ScreenY(6))));
    v->UpdateCurvePage();
    TPaintPage& page = v->PlotPage();
    EXPECT_EQ(At(page, pos.x() + 4, pos.y()), QColor(Qt::red)) << "the 5-pixel ring of a repainted marker";
    EXPECT_EQ(At(page, pos.x() - 4, pos.y()), QColor(Qt::red));
    EXPECT_EQ(At(page, pos.x(), pos.y() + 4), QColor(Qt::red));
    // Block 2 is labelled "3", its index plus one, in white above the ring.
    EXPECT_GT(CountColour(page, QRect(pos.x() - 3, pos.y() - 23, 12, 16), Qt::white), 5) << "its number, 3";
    const QPoint onScreen = v->PlotRect().topLeft() + pos + QPoint(4, 0);
    EXPECT_EQ(QColor(v->ScreenImage().pixel(onScreen)), QColor(Qt::red));

    // The stored position follows a new layout.
    v->resize(900, 300);
    // After a resize, Paint lays the page out again and maps each stored axis position to new
    // pixels.
    v->Paint();
    EXPECT_EQ(v->GetBlockPos(2), QPoint(TruncPixel(v->ScreenX(x)), TruncPixel(v->ScreenY(6))));
    EXPECT_EQ(v->GetBlockPos(50), QPoint(0, 0));
    // Ids 50, -1 and 77 are outside the marker table, so these calls must change nothing.
    v->DrawBlock(0, 0, Red, 50, false, 1);   // out of range: ignored
    v->DrawBlock(0, 0, Red, -1, false, 1);
    v->SetBlockParameter(77, 1, 2, 3, 4);
}

// Only a marker drawn and not hidden is shown: a never-placed one still reports a position.
TEST(PlotOverlay, AMarkerIsShownOnlyOnceDrawnAndNotHidden)
{
    auto v = ChannelView();
    EXPECT_FALSE(v->IsBlockShown(5));
    v->DrawBlock(6, v->FrequencyIndex(1000), Red, 2, false, 1);
    // The fifth argument hides the marker, so id 31 counts as shown only after it is drawn again
    // with false.
    v->DrawBlock(0, v->FrequencyIndex(200), Red, 31, true, 3);
    EXPECT_TRUE(v->IsBlockShown(2));
    EXPECT_FALSE(v->IsBlockShown(31));
    v->DrawBlock(0, v->FrequencyIndex(200), Red, 31, false, 3);
    EXPECT_TRUE(v->IsBlockShown(31));
    EXPECT_FALSE(v->IsBlockShown(-1));
    EXPECT_FALSE(v->IsBlockShown(50));
}

TEST(PlotOverlay, HiddenMarkersAreDrawnOnceAndGoneAtTheNextRepaint)
{
    auto v = ChannelView();
    v->DrawBlock(-6, v->FrequencyIndex(200), Red, 31, true, 3);
    const QPoint pos = v->GetBlockPos(31);
    TPaintPage& page = v->PlotPage();
    // A hidden marker is still painted once, straight onto the page, as a ring and "HPF" text.
    EXPECT_EQ(At(page, pos.x() - 3, pos.y()), QColor(Qt::red));
    EXPECT_GT(CountColour(page, QRect(pos.x() - 8, pos.y() - 20, 24, 12), Qt::white), 5) << "\"HPF\"";
    v->DrawPlotsAndLabels();
    // A repaint draws only markers that are shown, so the hidden one is gone.
    EXPECT_EQ(CountColour(page, QRect(pos.x() - 10, pos.y() - 22, 30, 30), Qt::red), 0);
}

TEST(PlotOverlay, NumberedCirclesShowReadoutsExceptTheSelectedBand)
{
    auto v = ChannelView();
    v->SetParameterDisplay(true);
    const double x0 = v->FrequencyIndex(100), x1 = v->FrequencyIndex(1000), x2 = v->FrequencyIndex(8000);
    v->DrawBlock(6, x0, Red, 0, false, 1);
    v->SetBlockParameter(0, 100, 6, 0.707, 1);
    v->DrawBlock(6, x1, Red, 1, false, 1);
    v->SetBlockParameter(1, 1000, 6, 1.4, 1);
    v->DrawBlock(6, x2, Red, 32, false, 2);  // "LPF": never a readout
    v->SetBlockParameter(32, 8000, 6, 1, 12);
    // DrawParam marks band 1 as selected, which suppresses its readout.
    v->DrawParam(0, 6, x1, 1000.0f, 1.4, Yellow);  // band 1 is the selected one
    v->DrawPlotsAndLabels();
    TPaintPage& page = v->PlotPage();
    const double sy = v->ScreenY(6);
    // Below a boost: Q, frequency and gain rows at +20, +33, +46.
    const auto rows = InkRows(page, v->ScreenX(x0), sy, Qt::white);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 20);
    EXPECT_LT(rows.back(), 46 + 11);
    EXPECT_GE(rows.back(), 46);
    EXPECT_TRUE(InkRows(page, v->ScreenX(x1), sy, Qt::white).empty()) << "the selected band has none";
    EXPECT_TRUE(InkRows(page, v->ScreenX(x2), sy, Qt::white).empty()) << "boxes have none";
    v->SetParameterDisplay(false);
    v->DrawPlotsAndLabels();
    EXPECT_TRUE(InkRows(page, v->ScreenX(x0), sy, Qt::white).empty());
}

TEST(PlotOverlay, TheSelectedBandIsTintedBetweenItsCurveAndTheZeroLine)
{
    struct Probe {
        double freq, db;
        bool tinted;
    };
    const struct {
        const char* what;
        int type;
        double gain;
        std::vector<double> curve;
        std::vector<Probe> probes;
    } cases[] = {
        // Probes off the 3 dB grid lines.
        {"peak boost", 0, 9, Bell(9, 2625), {{1000, 4.5, true}, {1000, 13.5, false}, {1000, -4.5, false}, {100, 4.5, false}}},
        {"peak cut", 0, -9, Bell(-9, 2625), {{1000, -4.5, true}, {1000, 4.5, false}, {1000, -13.5, false}}},
        {"low shelf boost", 1, 6, Flat(6), {{1000, 4.5, true}, {1000, 7.5, false}, {1000, -1.5, false}}},
        {"high-pass", 6, 0, Flat(-6), {{1000, -10.5, true}, {1000, -16.5, true}, {1000, -1.5, false}}},
    };
    for (const auto& c : cases) {
        auto v = ChannelView();
        auto plain = ChannelView();
        for (auto* view : {v.get(), plain.get()}) {
            view->DrawParam(c.type, c.gain, view->FrequencyIndex(1000), 1000.0f, 1.4, Yellow);
            view->DrawCurveFill(c.type, c.curve.data(), 4096);
        }
        v->SetCurveDisplay(true);
        v->DrawPlotsAndLabels();
        plain->DrawPlotsAndLabels();
        for (const Probe& p : c.probes) {
            const int x = TruncPixel(v->ScreenX(v->FrequencyIndex(p.freq))) + 3;  // beside the grid line
            const int y = TruncPixel(v->ScreenY(p.db));
            const QColor with = At(v->PlotPage(), x, y), without = At(plain->PlotPage(), x, y);
            if (p.tinted) {
                EXPECT_NE(with, without) << c.what << " at " << p.freq << " Hz, " << p.db << " dB";
                EXPECT_TRUE(IsGrey(with)) << c.what;
            } else {
                EXPECT_EQ(with, without) << c.what << " at " << p.freq << " Hz, " << p.db << " dB";
            }
        }
    }
}

TEST(PlotOverlay, HiddenSelectedBandLeavesThePageAlone)
{
    auto v = ChannelView();
    const QImage before = v->PlotPage().Bitmap().copy();
    const auto bell = Bell(9, 2625);
    v->DrawParam(0, 9, v->FrequencyIndex(1000), 1000.0f, 1.4, Yellow);
    v->DrawCurveFill(0, bell.data(), 4096);
    v->SetCurveDisplay(false);
    v->DrawPlotsAndLabels();
    // With curve display off, the repaint leaves the page bit-identical to the one before the band
    // was recorded.
    EXPECT_EQ(v->PlotPage().Bitmap(), before);
}

TEST(PlotOverlay, CurveFillKeepsAtMost4096Values)
{
    auto v = ChannelView();
    const std::vector<double> big(5000, 3.0), small(100, -2.0);
    // Only the first 4096 of 5000 values are kept, so back() is the last value stored from big.
    v->DrawCurveFill(0, big.data(), 5000);
    EXPECT_EQ(v->FillCurve().back(), 3.0);
    v->DrawCurveFill(0, small.data(), 100);
    EXPECT_EQ(v->FillCurve()[99], -2.0);
    EXPECT_EQ(v->FillCurve()[100], 3.0) << "entries from count on keep their values";
    // A negative count or a null pointer leaves the stored curve as it is.
    v->DrawCurveFill(0, small.data(), -5);
    v->DrawCurveFill(0, nullptr, 100);
    EXPECT_EQ(v->FillCurve()[0], -2.0);
}

TEST(PlotOverlay, BypassTextAndTheLineOverlay)
{
    auto v = ChannelView();
    const QColor btnFace(240, 240, 240);
    // The text is placed at (356, 63) with size 60 and is expected to fill a 302 x 90 box from
    // that corner.
    v->DrawTextA(1070 / 3, 255 / 4, 60, btnFace, QStringLiteral("Times New Roman"), QStringLiteral("BYPASS"));
    v->UpdateCurvePage();
    TPaintPage& page = v->PlotPage();
    const QRect textBox(1070 / 3, 255 / 4, 302, 90);
    EXPECT_GT(CountColour(page, textBox, btnFace), 500);
    EXPECT_EQ(CountColour(page, QRect(0, 0, 1070 / 3, 60), btnFace), 0) << "the text starts at its corner";
    // Empty text clears the stored text, so the repaint removes it.
    v->DrawTextA(1070 / 3, 255 / 4, 60, btnFace, QStringLiteral("Times New Roman"), QString());
    v->DrawPlotsAndLabels();
    EXPECT_EQ(CountColour(page, textBox, btnFace), 0);

    const double x = v->FrequencyIndex(300);
    // The line is drawn red whatever colour is passed. When first drawn it is dashed, 18 pixels
    // on, with a yellow handle at -3 dB just left of it.
    v->DrawLine(x, Qt::green, true);
    const int lx = TruncPixel(v->ScreenX(x));
    EXPECT_EQ(At(page, lx, 0), QColor(Qt::red)) << "always red, dashed: 18 on";
    EXPECT_EQ(At(page, lx, 17), QColor(Qt::red));
    const int hy = TruncPixel(v->ScreenY(-3));
    EXPECT_EQ(At(page, lx - 4, hy), QColor(Qt::yellow)) << "the handle";
    v->DrawPlotsAndLabels();  // repainted: dotted only
    int red = 0, gaps = 0;
    // After the repaint the line is dotted with period 6: rows where y % 6 < 3 are red and the
    // other rows stay clear.
    for (int y = 1; y < 100; ++y) {
        const bool on = At(page, lx, y) == QColor(Qt::red);
        if (y % 6 < 3) red += on;
        else gaps += on;
    }
    EXPECT_GT(red, 40);
    EXPECT_EQ(gaps, 0);
}

TEST(PlotOverlay, ThePhaseTwinDiffersOnlyInItsReadoutRules)
{
    auto hp = ChannelView();
    auto ph = ChannelView<LMyFFTDrawPhase>();
    for (LMyFFTDrawHpLp6dB* v : {hp.get(), static_cast<LMyFFTDrawHpLp6dB*>(ph.get())}) {
        // Display type 7 (first-order low-pass): the marker rule of the twin writes nothing,
        // its selected-band rule Q and frequency; the response plot writes the frequency.
        v->DrawParam(7, 6, v->FrequencyIndex(1000), 1000.0f, 0.707, Yellow);
        // Flat(6) gives a curve at +6 dB, so the readout falls below the band at rows +20 and +33.
        v->DrawCurveFill(7, Flat(6).data(), 4096);
    }
    const double sx = hp->ScreenX(hp->FrequencyIndex(1000)), sy = hp->ScreenY(6);
    const auto hpDrawn = InkRows(hp->PlotPage(), sx, sy, Qt::yellow);
    const auto phDrawn = InkRows(ph->PlotPage(), sx, sy, Qt::yellow);
    ASSERT_FALSE(hpDrawn.empty());
    // The response plot writes only the frequency line at +20, while the twin's marker rule writes
    // nothing.
    EXPECT_LT(hpDrawn.back(), 33) << "one line at +20";
    EXPECT_TRUE(phDrawn.empty());
    for (LMyFFTDrawHpLp6dB* v : {hp.get(), static_cast<LMyFFTDrawHpLp6dB*>(ph.get())}) {
        v->SetCurveDisplay(true);
        v->DrawPlotsAndLabels();
    }
    const auto hpSelected = InkRows(hp->PlotPage(), sx, sy, Qt::yellow);
    const auto phSelected = InkRows(ph->PlotPage(), sx, sy, Qt::yellow);
    ASSERT_FALSE(hpSelected.empty());
    ASSERT_FALSE(phSelected.empty());
    EXPECT_LT(hpSelected.back(), 33);
    // When the band is selected, the twin writes the Q line at +20 and the frequency line at +33.
    EXPECT_GE(phSelected.back(), 33) << "Q at +20 and frequency at +33";
}
