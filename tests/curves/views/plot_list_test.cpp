/*
 * Tests TPlotList, a list of curves keyed by id. AddOrReplace puts a new id at the head and
 * returns false. For an existing id it returns true and swaps in the new points while keeping the
 * member's place, colour and style. Append goes through the same replace rule, Remove deletes only
 * the first match from the head, and ReversedCopy returns the members in reverse order.
 */
#include "curves/views/PlotList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kt58;

namespace {

std::vector<int> Ids(const TPlotList& list)
{
    std::vector<int> ids;
    for (const auto& m : list.Members()) ids.push_back(m.Id);
    return ids;
}

}  // namespace

TEST(TPlotList, NewCurvesGoToTheHeadAndReplacedOnesKeepPlaceColourAndStyle)
{
    // y2 has two points, so a replaced member's point count must follow the new data.
    const double x[3] = {0, 1, 2}, y[3] = {5, 6, 7}, y2[2] = {8, 9};
    TPlotList list;
    EXPECT_FALSE(list.AddOrReplace(x, y, 3, 1, Qt::red, 0));
    EXPECT_FALSE(list.AddOrReplace(x, y, 3, 2, Qt::green, 3));
    EXPECT_FALSE(list.AddOrReplace(x, y, 3, 3, Qt::blue, 0));
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(list.AddOrReplace(x, y2, 2, 2, Qt::yellow, 1));
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 2, 1}));
    const TPlotListMember* m = list.Find(2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Color, QColor(Qt::green));
    EXPECT_EQ(m->Style, 3);
    EXPECT_EQ(m->Y, (std::vector<double>{8, 9}));
    EXPECT_EQ(m->NumPoints(), 2);
    EXPECT_FALSE(list.AddOrReplace(x, y, -4, 9, Qt::red, 0)) << "a negative count is an empty curve";
    EXPECT_EQ(list.Find(9)->NumPoints(), 0);
}

TEST(TPlotList, RemoveTakesTheMemberNearestTheHead)
{
    const double v[1] = {0};
    TPlotList list;
    list.AddOrReplace(v, v, 1, 4, Qt::red, 0);
    list.AddOrReplace(v, v, 1, 5, Qt::red, 0);
    TPlotList twice = list;
    twice.Append(list);  // replaces, does not duplicate
    EXPECT_EQ(Ids(twice), (std::vector<int>{5, 4}));
    // The duplicate is inserted straight into Members(), because AddOrReplace would only replace
    // the existing 4.
    list.Members().insert(list.Members().begin(), list.Members().back());  // a second 4 at the head
    EXPECT_TRUE(list.Remove(4));
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 4}));
    EXPECT_FALSE(list.Remove(7));
    EXPECT_EQ(Ids(list.ReversedCopy()), (std::vector<int>{4, 5})) << "a copy runs in reverse";
}
