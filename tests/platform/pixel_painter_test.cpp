/*
 * Checks PixelPainter's pixel-exact drawing onto a QImage, and TruncPixel, which turns doubles
 * into saturated pixel coordinates. Each test paints on a black RGB32 image, calls End, and then
 * reads pixels back. CountNot counts the painted pixels, PaintedBounds gives their bounding box
 * and Colours lists the distinct colours. Several tests keep drawing with the same painter after
 * End and call End again.
 */
#include "platform/PixelMath.h"
#include "platform/PixelPainter.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace kt58;

namespace {

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "pixel_painter_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Red = 0xffff0000u;

// Format_RGB32 pixels are fully opaque, so they compare directly with the 0xffRRGGBB constants
// above.
QImage Blank(int w = 40, int h = 30)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

int CountNot(const QImage& img, QRgb background)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != background;
    return n;
}

// Unites a 1×1 rectangle for each pixel that differs from the background. Uniting with a null
// rectangle yields the other rectangle, so an untouched image returns a null QRect.
QRect PaintedBounds(const QImage& img, QRgb background = Black)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background) r |= QRect(x, y, 1, 1);
    return r;
}

std::set<QRgb> Colours(const QImage& img)
{
    std::set<QRgb> s;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) s.insert(img.pixel(x, y));
    return s;
}

}  // namespace

TEST(TruncPixel, TruncatesTowardZeroAndSaturates)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in;
        int out;
    } cases[] = {
        {0.0, 0},           {1.9, 1},           {-1.9, -1},          {-0.5, 0},
        {1e300, PixelLimit}, {-1e300, -PixelLimit}, {inf, PixelLimit}, {-inf, -PixelLimit},
        {nan, -PixelLimit}, {2147483648.0, PixelLimit}, {536870911.5, PixelLimit - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncPixel(c.in), c.out) << c.in;
}

TEST(PixelPainter, LineLeavesOutItsLastPixel)
{
    EnsureApp();
    const struct {
        QPoint from, to;
    } cases[] = {
        {{2, 5}, {12, 5}},   // right
        {{12, 7}, {2, 7}},   // left
        {{4, 2}, {4, 20}},   // down
        {{6, 20}, {6, 2}},   // up
        {{2, 2}, {14, 8}},   // shallow
        {{20, 25}, {10, 5}},  // steep, backwards
        {{3, 3}, {9, 9}},    // diagonal
    };
    for (const auto& c : cases) {
        QImage img = Blank();
        PixelPainter p(&img);
        p.SetPenColor(Qt::white);
        p.MoveTo(c.from.x(), c.from.y());
        p.LineTo(c.to.x(), c.to.y());
        p.End();
        EXPECT_EQ(img.pixel(c.from), White) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(img.pixel(c.to), Black) << c.to.x() << "," << c.to.y();
        // The lit pixel count equals the larger of the two spans. For (2,2) to (14,8) that is 12:
        // the start pixel and each step except the end point.
        const int len = std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
        EXPECT_EQ(CountNot(img, Black), len);
        EXPECT_EQ(p.PenPos(), c.to);
    }
    QImage img = Blank();
    PixelPainter p(&img);
    p.SetPenColor(Qt::white);
    p.MoveTo(5, 5);
    // A line of length 0 draws nothing.
    p.LineTo(5, 5);
    p.End();
    EXPECT_EQ(CountNot(img, Black), 0) << "a line of length 0 draws nothing";
}

TEST(PixelPainter, LinesFarOffTheImageDrawTheirVisiblePart)
{
    EnsureApp();
    QImage img = Blank();
    PixelPainter p(&img);
    p.SetPenColor(Qt::white);
    // Endpoints at ±PixelLimit must be clipped before they are rasterised; the result is the full
    // 40-pixel row.
    p.MoveTo(-PixelLimit, 5);
    p.LineTo(PixelLimit, 5);
    p.SetPenWidth(2);
    // TruncPixel gives -PixelLimit for both -1e300 and NaN, so this width-2 line lies wholly to
    // the left of the image.
    p.MoveTo(TruncPixel(-1e300), 20);
    p.LineTo(TruncPixel(std::numeric_limits<double>::quiet_NaN()), 20);  // both far left: nothing
    p.MoveTo(-PixelLimit, 15);
    p.LineTo(PixelLimit, 15);
    p.End();
    for (int x = 0; x < img.width(); ++x) {
        EXPECT_EQ(img.pixel(x, 5), White) << x;
        EXPECT_EQ(img.pixel(x, 15), White) << x;
        EXPECT_EQ(img.pixel(x, 20), Black) << x;
    }
}

TEST(PixelPainter, DashedAndDottedLinesFollowTheirPatterns)
{
    EnsureApp();
    for (auto style : {PixelPainter::PenStyle::Dash, PixelPainter::PenStyle::Dot}) {
        const int on = style == PixelPainter::PenStyle::Dash ? PixelPainter::DashOn : PixelPainter::DotOn;
        const int off = style == PixelPainter::PenStyle::Dash ? PixelPainter::DashOff : PixelPainter::DotOff;
        QImage img = Blank(60, 4);
        PixelPainter p(&img);
        p.SetPenColor(Qt::white);
        p.SetPenStyle(style);
        p.MoveTo(0, 1);
        p.LineTo(60, 1);
        p.End();
        // Pixel x is lit when x modulo (on + off) falls within the first "on" places: the pattern
        // starts in its on phase at the line's start.
        for (int x = 0; x < 60; ++x) EXPECT_EQ(img.pixel(x, 1) == White, x % (on + off) < on) << x;
    }
}

TEST(PixelPainter, InvertingPenRestoresTheImageWhenDrawnTwice)
{
    EnsureApp();
    QImage img = Blank();
    img.setPixel(5, 5, Red);
    const QImage before = img.copy();
    PixelPainter p(&img);
    // Not mode inverts each pixel it touches, so the same dotted outline drawn twice gives back
    // the original. The clear brush leaves the red pixel at (5,5), inside the rectangle,
    // untouched.
    p.SetPenMode(PixelPainter::PenMode::Not);
    p.SetPenStyle(PixelPainter::PenStyle::Dot);
    p.SetBrushStyle(PixelPainter::BrushStyle::Clear);
    p.Rectangle(3, 3, 20, 15);
    p.End();
    EXPECT_EQ(img.pixel(3, 3), White) << "black inverted";
    EXPECT_EQ(img.pixel(5, 3), White);
    EXPECT_NE(img, before);
    p.Rectangle(3, 3, 20, 15);
    p.End();
    EXPECT_EQ(img, before);
}

TEST(PixelPainter, RectangleAndEllipseCoverLeftToRightMinusOne)
{
    EnsureApp();
    QImage img = Blank();
    PixelPainter p(&img);
    p.SetPenColor(Qt::white);
    p.SetBrushColor(Qt::red);
    // Rectangle(2,3,8,7) covers x 2..7 and y 3..6. The right and bottom edges are excluded, the
    // pen draws the border and the brush fills the inside.
    p.Rectangle(2, 3, 8, 7);
    p.End();
    EXPECT_EQ(PaintedBounds(img), QRect(QPoint(2, 3), QPoint(7, 6)));
    for (QPoint corner : {QPoint(2, 3), QPoint(7, 3), QPoint(2, 6), QPoint(7, 6)}) EXPECT_EQ(img.pixel(corner), White);
    EXPECT_EQ(img.pixel(3, 4), Red);
    EXPECT_EQ(img.pixel(6, 5), Red);

    QImage e = Blank();
    PixelPainter q(&e);
    q.SetPenColor(Qt::white);
    q.SetBrushColor(Qt::red);
    // Follows the same rule as Rectangle: 22 and 19 are excluded, so the bounds reach 21 and 18.
    q.Ellipse(2, 3, 22, 19);
    q.End();
    EXPECT_EQ(PaintedBounds(e), QRect(QPoint(2, 3), QPoint(21, 18)));
    EXPECT_EQ(e.pixel(2, 3), Black) << "an ellipse leaves the box's corners";
    EXPECT_EQ(e.pixel(12, 11), Red);

    QImage f = Blank();
    PixelPainter r(&f);
    r.SetBrushColor(Qt::white);
    r.FillRect(QRect(QPoint(4, 4), QPoint(9, 9)));  // Qt corners: 4..9
    r.End();
    EXPECT_EQ(PaintedBounds(f), QRect(QPoint(4, 4), QPoint(9, 9)));
}

TEST(PixelPainter, WidePensHaveRoundCaps)
{
    EnsureApp();
    QImage img = Blank(50, 30);
    PixelPainter p(&img);
    p.SetPenColor(Qt::white);
    // A width-6 pen centred on y=12 lights y 9 and 14 but not 16 along the line. Its round caps
    // reach 2 pixels past each end on the centre row but leave the square corners black.
    p.SetPenWidth(6);
    p.MoveTo(10, 12);
    p.LineTo(30, 12);
    p.End();
    EXPECT_EQ(img.pixel(32, 12), White) << "the cap reaches past the end point";
    EXPECT_EQ(img.pixel(8, 12), White) << "and before the start";
    EXPECT_EQ(img.pixel(32, 15), Black) << "a round cap leaves the square's corner";
    EXPECT_EQ(img.pixel(7, 9), Black);
    EXPECT_EQ(img.pixel(20, 9), White);
    EXPECT_EQ(img.pixel(20, 14), White);
    EXPECT_EQ(img.pixel(20, 16), Black);
}

TEST(PixelPainter, NothingIsAntiAliasedButTheTranslucentFigure)
{
    EnsureApp();
    QImage img = Blank(60, 40);
    PixelPainter p(&img);
    p.SetPenColor(Qt::white);
    p.SetPenWidth(5);
    p.MoveTo(3, 3);
    p.LineTo(50, 31);
    p.SetBrushColor(Qt::white);
    p.Ellipse(10, 20, 30, 38);
    p.SetFontColor(Qt::white);
    p.SetBrushStyle(PixelPainter::BrushStyle::Clear);
    p.TextOut(30, 2, QStringLiteral("Aq1"));
    p.End();
    // Pen, brush and text are all white, so any colour other than black or white would be a blend
    // at an edge; exactly two colours means no anti-aliasing.
    EXPECT_EQ(Colours(img), (std::set<QRgb>{Black, White}));

    QImage fill = Blank(60, 40);
    PixelPainter f(&fill);
    f.FillFigure(QPolygonF({QPointF(5, 5), QPointF(50, 8), QPointF(30, 35)}), QColor(128, 128, 128, 30));
    f.End();
    const QRgb tint = fill.pixel(30, 15);
    // 128 × 30 / 255 is 15.06, which gives 15 over black.
    EXPECT_EQ(qRed(tint), 15) << "alpha 30 of grey 128 over black";
    EXPECT_EQ(qGreen(tint), 15);
    // Only black and the single tint appear, so the translucent fill has no partly covered edge
    // pixels.
    EXPECT_EQ(Colours(fill), (std::set<QRgb>{Black, tint})) << "blended, but with hard edges";
}

TEST(PixelPainter, TextStandsOnItsTopLeftCorner)
{
    EnsureApp();
    QImage img = Blank(80, 40);
    PixelPainter p(&img);
    p.SetFontColor(Qt::white);
    p.SetBrushStyle(PixelPainter::BrushStyle::Clear);
    p.TextOut(10, 20, QStringLiteral("Hg"));
    const int th = p.TextHeight(QStringLiteral("Hg"));
    const int tw = p.TextWidth(QStringLiteral("Hg"));
    p.End();
    const QRect ink = PaintedBounds(img);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.top(), 20);
    // The ink starts within the top third of the text height below y, and the descender of "g"
    // stays within the cell.
    EXPECT_LE(ink.top(), 20 + th / 3) << "the cap height starts near the top";
    EXPECT_LE(ink.bottom(), 20 + th - 1) << "descenders stay in the cell";
    EXPECT_GT(ink.bottom(), 20 + th / 2);
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.right(), 10 + tw);

    // With a solid brush the text cell is filled first, as the canvas's opaque background.
    QImage opaque = Blank(80, 40);
    PixelPainter q(&opaque);
    q.SetFontColor(Qt::white);
    q.SetBrushColor(Qt::red);
    q.TextOut(10, 20, QStringLiteral("Hg"));
    q.End();
    // A solid brush fills exactly the TextWidth by TextHeight cell whose top-left corner is
    // (10,20).
    EXPECT_EQ(PaintedBounds(opaque), QRect(10, 20, tw, th));
    QImage clear = Blank(80, 40);
    PixelPainter r(&clear);
    r.SetBrushColor(Qt::red);
    // SetTransparentText stops the red brush from filling the cell, so the cell's corner stays
    // black.
    r.SetTransparentText();
    r.TextOut(10, 20, QStringLiteral("Hg"));
    r.End();
    EXPECT_EQ(clear.pixel(10, 20), Black);
}

TEST(PixelPainter, TranslucentFiguresFillEvenOddAndOutlineEachPixelOnce)
{
    EnsureApp();
    const QColor grey(128, 128, 128, 30);
    // Two overlapping squares in one figure: the overlap is outside by the even-odd rule.
    QImage img = Blank(60, 40);
    PixelPainter p(&img);
    // The figure closes each square back on its start. Points inside both squares count as
    // outside, and pixels whose centres lie on an edge count as inside.
    p.FillFigure(QPolygonF({QPointF(5, 5), QPointF(35, 5), QPointF(35, 30), QPointF(5, 30), QPointF(5, 5),
                            QPointF(20, 10), QPointF(50, 10), QPointF(50, 35), QPointF(20, 35), QPointF(20, 10)}),
                 grey);
    p.End();
    EXPECT_EQ(qRed(img.pixel(10, 20)), 15);
    EXPECT_EQ(qRed(img.pixel(45, 20)), 15);
    EXPECT_EQ(img.pixel(27, 20), Black) << "inside both: even";
    EXPECT_EQ(img.pixel(5, 5), img.pixel(10, 20)) << "pixel centres on the edge count";

    // An outline that runs back over itself tints its pixels once.
    QImage line = Blank(60, 10);
    PixelPainter q(&line);
    // The path runs from 5 to 40 and back to 10, so x 10..40 is covered twice, yet each pixel is
    // tinted only once, to 15.
    q.StrokeFigure(QPolygonF({QPointF(5, 5), QPointF(40, 5), QPointF(10, 5)}), grey);
    q.End();
    for (int x = 5; x <= 40; ++x) EXPECT_EQ(qRed(line.pixel(x, 5)), 15) << x;
    EXPECT_EQ(line.pixel(41, 5), Black);
    EXPECT_EQ(line.pixel(20, 4), Black);
}

TEST(PixelPainter, ImagesAreCopiedPixelForPixel)
{
    EnsureApp();
    QImage src(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) src.setPixel(x, y, qRgb(x * 40, y * 60, 7));
    QImage img = Blank(10, 10);
    PixelPainter p(&img);
    // The offset (7,-1) puts source (0,1) at (7,0). Source row 0 falls above the image, and source
    // columns 3 and 4 fall past x=9.
    p.DrawImage(7, -1, src);  // clipped at the right and the top
    p.End();
    EXPECT_EQ(img.pixel(7, 0), src.pixel(0, 1));
    EXPECT_EQ(img.pixel(9, 2), src.pixel(2, 3));
    EXPECT_EQ(img.pixel(6, 0), Black);
    // The source's four rows land on image rows -1..2, so row 3 stays black.
    EXPECT_EQ(img.pixel(9, 3), Black);
}
