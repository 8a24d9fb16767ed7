#pragma once

#include "curves/views/PlotTypes.h"

#include <QColor>

#include <vector>

namespace kt58 {

// One curve of the plot control: its own copy of the points, colour, style and id.
struct TPlotListMember {
    std::vector<double> X;
    std::vector<double> Y;
    QColor Color;
    TMyPlotStyle Style = 0;
    int Id = 0;

    int NumPoints() const { return static_cast<int>(Y.size()); }
};

// The curves of a plot control, from the most recently added (the head, drawn first and so
// lying beneath the others) to the oldest.
class TPlotList {
public:
    // Replaces the points of the first curve with this id (its colour, style and place stay)
    // and returns true; otherwise puts a new curve at the head and returns false.
    // A negative count counts as 0; x and y must hold count values.
    bool AddOrReplace(const double* x, const double* y, int count, int id, QColor colour, TMyPlotStyle style);
    TPlotListMember* Find(int id);
    const TPlotListMember* Find(int id) const;
    bool Remove(int id);  // the first curve with this id, from the head
    void Clear() { members.clear(); }
    // AddOrReplace of every curve of other, from its head on.
    void Append(const TPlotList& other);
    // A copy pushes every member at the head in turn, so it runs in reverse order.
    TPlotList ReversedCopy() const;

    bool Empty() const { return members.empty(); }
    // Head first.
    const std::vector<TPlotListMember>& Members() const { return members; }
    std::vector<TPlotListMember>& Members() { return members; }

private:
    std::vector<TPlotListMember> members;  // index 0 is the head
};

}  // namespace kt58
