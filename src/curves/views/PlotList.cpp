/*
 * Keeps curves in a vector whose index 0 is the head. New curves are inserted at the front, and
 * ids are matched by a linear search from the head.
 */
#include "curves/views/PlotList.h"

#include <algorithm>

namespace kt58 {

bool TPlotList::AddOrReplace(const double* x, const double* y, int count, int id, QColor colour,
                             TMyPlotStyle style)
{
    // A null pointer or a count of 0 or less gives n 0, so both copies are empty.
    const std::size_t n = count > 0 && x && y ? static_cast<std::size_t>(count) : 0;
    if (TPlotListMember* m = Find(id)) {
        m->X.assign(x, x + n);
        m->Y.assign(y, y + n);
        return true;
    }
    TPlotListMember m;
    m.X.assign(x, x + n);
    m.Y.assign(y, y + n);
    m.Color = colour;
    m.Style = style;
    m.Id = id;
    members.insert(members.begin(), std::move(m));
    return false;
}

TPlotListMember* TPlotList::Find(int id)
{
    auto it = std::find_if(members.begin(), members.end(), [id](const TPlotListMember& m) { return m.Id == id; });
    return it == members.end() ? nullptr : &*it;
}

const TPlotListMember* TPlotList::Find(int id) const
{
    // The const lookup reuses the search of the non-const Find.
    return const_cast<TPlotList*>(this)->Find(id);
}

bool TPlotList::Remove(int id)
{
    auto it = std::find_if(members.begin(), members.end(), [id](const TPlotListMember& m) { return m.Id == id; });
    if (it == members.end()) return false;
    members.erase(it);
    return true;
}

void TPlotList::Append(const TPlotList& other)
{
    // The members are copied first, because AddOrReplace inserts into this list's members, which
    // could be the very vector being walked.
    const std::vector<TPlotListMember> source = other.members;  // other may be this list
    for (const TPlotListMember& m : source)
        AddOrReplace(m.X.data(), m.Y.data(), m.NumPoints(), m.Id, m.Color, m.Style);
}

TPlotList TPlotList::ReversedCopy() const
{
    TPlotList copy;
    copy.members.assign(members.rbegin(), members.rend());
    return copy;
}

}  // namespace kt58
