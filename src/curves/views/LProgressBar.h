#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <vector>

namespace kt58 {

// The segmented level meter (and, with one segment and Max 1, the activity lamp): a stack of
// rectangles, "shape1" at the top to "shapeN" at the bottom, in up to three zones (first at
// the top). A position lights the segments from the bottom; each segment is dim or lit in its
// zone's colours, and a segment's zone is recognised by its current colour, so the six colours
// of a meter must differ. GUI thread only.
class LProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit LProgressBar(QWidget* parent = nullptr);

    int Position() const { return FPosition; }
    // Ignored when value equals the stored position; stored clamped to Min..Max; lights
    // trunc(Position / (Max / N)) segments, all of them from Max on. A meter without a positive
    // Max or without segments lights nothing.
    void SetPosition(int value);
    int Max() const { return FMax; }
    int Min() const { return FMin; }
    void SetMax(int value) { FMax = value; }  // takes effect at the next SetPosition
    void SetMin(int value) { FMin = value; }

    int FirstNum() const { return FFirstNum; }
    int SecondNum() const { return FSecondNum; }
    int ThirdNum() const { return FThirdNum; }
    // Rebuild the segments, all dim; a negative count counts as 0.
    void SetFirstNum(int n);
    void SetSecondNum(int n);
    void SetThirdNum(int n);

    QColor FirstColor() const { return FFirstColor; }
    QColor SecondColor() const { return FSecondColor; }
    QColor ThirdColor() const { return FThirdColor; }
    void SetFirstColor(QColor c);
    void SetSecondColor(QColor c);
    void SetThirdColor(QColor c);
    QColor LFirstColor() const { return FLFirstColor; }
    QColor LSecondColor() const { return FLSecondColor; }
    QColor LThirdColor() const { return FLThirdColor; }
    void SetLFirstColor(QColor c);
    void SetLSecondColor(QColor c);
    void SetLThirdColor(QColor c);

    // Segment k is "shape" k: 1 at the top .. SegmentCount() at the bottom.
    int SegmentCount() const { return static_cast<int>(shapes.size()); }
    QColor SegmentColor(int k) const;
    QRect SegmentRect(int k) const;  // in the meter's pixels; empty for a k out of range

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shape {
        QColor colour;
        QRect rect;
    };

    int Zone(int index) const;  // 1..3 of the 0-based segment index
    QColor DimColour(int zone) const;
    void Rebuild(int first, int second, int third);
    void LayOut();
    void Recolour(int zone, QColor from, QColor to, bool onlyFrom);

    std::vector<Shape> shapes;  // top to bottom
    QColor FFirstColor{128, 0, 0};
    QColor FSecondColor{128, 128, 0};
    QColor FThirdColor{0, 128, 0};
    int FFirstNum = 1;
    int FSecondNum = 1;
    int FThirdNum = 3;
    int FPosition = 0;
    QColor FLFirstColor{255, 0, 0};
    QColor FLSecondColor{255, 255, 0};
    QColor FLThirdColor{0, 255, 0};
    int FMax = 100;
    int FMin = 0;
    int FLastWidth = 0;
    int FLastHeight = 0;
};

}  // namespace kt58
