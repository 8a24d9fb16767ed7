/*
 * Draws a segmented meter. Rebuild makes the segment list from the three zone counts, with every
 * segment dim, and LayOut stacks the rectangles down the widget. SetPosition switches segments
 * from the bottom between the dim and lit colours of their zone, and paintEvent paints them. The
 * zone of a segment comes from its index, but whether it is lit is read only from its colour, so
 * the colour setters recolour just the segments that show the old colour. A change of size is laid
 * out again at the next paint.
 */
#include "curves/views/LProgressBar.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kt58 {

LProgressBar::LProgressBar(QWidget* parent) : QWidget(parent)
{
    resize(14, 132);
    Rebuild(FFirstNum, FSecondNum, FThirdNum);
    // The starting size is recorded, so the first paint re-lays the segments only if the size has
    // changed.
    FLastWidth = width();
    FLastHeight = height();
}

int LProgressBar::Zone(int index) const
{
    // With the default counts 1, 1 and 3: index 0 is zone 1, index 1 is zone 2, and indexes 2 to 4
    // are zone 3.
    if (index < FFirstNum) return 1;
    if (index < FFirstNum + FSecondNum) return 2;
    return 3;
}

QColor LProgressBar::DimColour(int zone) const
{
    return zone == 1 ? FFirstColor : zone == 2 ? FSecondColor : FThirdColor;
}

void LProgressBar::SetPosition(int value)
{
    if (value == FPosition) return;
    int position = value;
    if (position > FMax) position = FMax;
    if (position < FMin) position = FMin;
    FPosition = position;

    const int n = SegmentCount();
    if (n == 0) return;
    int lit = 0;
    // Example: Max 100 with 5 segments gives a step of 20. Position 50 gives a ratio of 2.5, so 2
    // segments are lit. A position at or below 0 lights none.
    const float step = static_cast<float>(FMax) / static_cast<float>(n);
    if (step > 0.0f) {
        const float ratio = static_cast<float>(FPosition) / step;
        lit = ratio <= 0.0f ? 0 : ratio >= static_cast<float>(n) ? n : static_cast<int>(ratio);
        if (value >= FMax && lit < n) ++lit;  // full scale lights every segment despite rounding
    }

    // The lit segments are the last lit entries, the bottom of the stack. Only dim colours are
    // swapped, so segments that are already lit keep their colour.
    for (int i = n - 1; i >= n - lit; --i) {
        QColor& c = shapes[std::size_t(i)].colour;
        if (c == FFirstColor) c = FLFirstColor;
        else if (c == FSecondColor) c = FLSecondColor;
        else if (c == FThirdColor) c = FLThirdColor;
    }
    // All segments above the lit ones go back to their zone's dim colour.
    for (int i = 0; i < n - lit; ++i) {
        QColor& c = shapes[std::size_t(i)].colour;
        if (c == FLFirstColor) c = FFirstColor;
        else if (c == FLSecondColor) c = FSecondColor;
        else if (c == FLThirdColor) c = FThirdColor;
    }
    update();
}

void LProgressBar::SetFirstNum(int n)
{
    n = std::max(n, 0);
    if (n != FFirstNum) Rebuild(n, FSecondNum, FThirdNum);
}

void LProgressBar::SetSecondNum(int n)
{
    n = std::max(n, 0);
    if (n != FSecondNum) Rebuild(FFirstNum, n, FThirdNum);
}

void LProgressBar::SetThirdNum(int n)
{
    n = std::max(n, 0);
    if (n != FThirdNum) Rebuild(FFirstNum, FSecondNum, n);
}

void LProgressBar::Rebuild(int first, int second, int third)
{
    FFirstNum = first;
    FSecondNum = second;
    FThirdNum = third;
    // assign replaces every shape, so all segments start dim whatever the stored position is.
    shapes.assign(std::size_t(first + second + third), Shape{});
    for (int i = 0; i < SegmentCount(); ++i) shapes[std::size_t(i)].colour = DimColour(Zone(i));
    LayOut();
    update();
}

// Segments overlap by one to two pixels: each is Height div N + 2 high from
// trunc(Height / N * k) - 1.
void LProgressBar::LayOut()
{
    const int n = SegmentCount();
    if (n == 0) return;
    const int w = width();
    const int h = height();
    for (int k = 0; k < n; ++k) {
        // Example: height 132 with 5 segments gives tops -1, 25, 51, 78 and 104, each 28 high (132
        // div 5 is 26, plus 2).
        const int top = static_cast<int>(static_cast<double>(h) / n * k) - 1;
        shapes[std::size_t(k)].rect = QRect(0, top, w, h / n + 2);
    }
}

void LProgressBar::Recolour(int zone, QColor from, QColor to, bool onlyFrom)
{
    for (int i = 0; i < SegmentCount(); ++i) {
        if (Zone(i) != zone) continue;
        QColor& c = shapes[std::size_t(i)].colour;
        // With onlyFrom false the whole zone takes the new colour; with true only the segments now
        // showing from change.
        if (!onlyFrom || c == from) c = to;
    }
    update();
}

void LProgressBar::SetFirstColor(QColor c)
{
    if (c == FFirstColor) return;
    FFirstColor = c;
    // Every segment of the zone turns to the new dim colour, lit ones included.
    Recolour(1, c, c, false);
}

void LProgressBar::SetSecondColor(QColor c)
{
    if (c == FSecondColor) return;
    FSecondColor = c;
    Recolour(2, c, c, false);
}

void LProgressBar::SetThirdColor(QColor c)
{
    if (c == FThirdColor) return;
    FThirdColor = c;
    Recolour(3, c, c, false);
}

void LProgressBar::SetLFirstColor(QColor c)
{
    if (c == FLFirstColor) return;
    // Recolour runs before the new colour is stored, because it must match segments still showing
    // the old lit colour.
    Recolour(1, FLFirstColor, c, true);
    FLFirstColor = c;
}

void LProgressBar::SetLSecondColor(QColor c)
{
    if (c == FLSecondColor) return;
    Recolour(2, FLSecondColor, c, true);
    FLSecondColor = c;
}

void LProgressBar::SetLThirdColor(QColor c)
{
    if (c == FLThirdColor) return;
    Recolour(3, FLThirdColor, c, true);
    FLThirdColor = c;
}

QColor LProgressBar::SegmentColor(int k) const
{
    // k counts from 1; out of range gives an invalid QColor.
    if (k < 1 || k > SegmentCount()) return QColor();
    return shapes[std::size_t(k - 1)].colour;
}

QRect LProgressBar::SegmentRect(int k) const
{
    if (k < 1 || k > SegmentCount()) return QRect();
    return shapes[std::size_t(k - 1)].rect;
}

void LProgressBar::paintEvent(QPaintEvent*)
{
    // A meter resized by its form's layout re-lays its segments at the next paint.
    if (width() != FLastWidth || height() != FLastHeight) {
        FLastWidth = width();
        FLastHeight = height();
        LayOut();
    }
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    for (const Shape& s : shapes) {
        // A rectangle shape: one-pixel black outline, inside in the segment's colour.
        p.fillRect(s.rect, Qt::black);
        // Each segment is filled black and then filled again one pixel in from each side, which
        // leaves a one-pixel outline.
        p.fillRect(s.rect.adjusted(1, 1, -1, -1), s.colour);
    }
}

}  // namespace kt58
