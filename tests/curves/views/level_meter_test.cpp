/*
 * Tests the segmented level meter LProgressBar. Each test builds a meter from three zone sizes and
 * a maximum, sets positions, and reads the segment colours back, either one at a time or as a
 * letter string from Picture. Segment 1 is the top of the stack, and positions light segments from
 * the bottom up. The tests check how the stored position is clamped, how zone colours and zone
 * sizes are changed, and how the segments are laid out on the widget.
 */
#include "curves/views/LProgressBar.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kt58;
using namespace kt58::test;

namespace {

// Maroon, Olive and Green are the dim colours of zones 1, 2 and 3, and Red, Yellow and Lime are
// the lit ones, as ZoneColoursDimAndLit asserts. The two lamp colours replace zone 2's colours on
// a one-segment meter.
const QColor Maroon(128, 0, 0), Olive(128, 128, 0), Green(0, 128, 0);
const QColor Red(255, 0, 0), Yellow(255, 255, 0), Lime(0, 255, 0);
const QColor LampDim(155, 78, 0), LampLit(255, 163, 70);

std::unique_ptr<LProgressBar> Meter(int first, int second, int third, int max, int height = 199)
{
    // The application object has to exist before any widget is created.
    EnsureApp();
    auto m = std::make_unique<LProgressBar>();
    m->resize(14, height);
    // The zone sizes are set before SetMax, so every case starts from its full stack at position
    // 0.
    m->SetFirstNum(first);
    m->SetSecondNum(second);
    m->SetThirdNum(third);
    m->SetMax(max);
    return m;
}

// The segments from the top as letters: the zone (1..3), capitalised when lit ('a' dim zone 1).
std::string Picture(const LProgressBar& m)
{
    std::string s;
    for (int k = 1; k <= m.SegmentCount(); ++k) {
        const QColor c = m.SegmentColor(k);
        // Dim colours are tested before lit ones, so a colour shared by both would read as dim. A
        // colour matching no zone reads as '?'.
        if (c == m.FirstColor()) s += 'a';
        else if (c == m.SecondColor()) s += 'b';
        else if (c == m.ThirdColor()) s += 'c';
        else if (c == m.LFirstColor()) s += 'A';
        else if (c == m.LSecondColor()) s += 'B';
        else if (c == m.LThirdColor()) s += 'C';
        else s += '?';
    }
    return s;
}

}  // namespace

TEST(LevelMeter, PositionsLightSegmentsFromTheBottom)
{
    // Worked case "input meter half": zones 1, 2 and 6 give 9 segments, and position 5 of 9 lights
    // the bottom five, giving "abbcCCCCC". Positions above Max are stored as Max, and positions
    // below 0 are stored as 0. With 5 segments and Max 100, position 50 lights 2 and 99 lights 4,
    // while 7 of 7 lights all 5. A Max of 0 or less stores 0. A meter with no segments still
    // stores the position.
    const struct {
        const char* what;
        int first, second, third, max;
        std::vector<int> positions;
        int stored;
        std::string picture;
    } cases[] = {
        {"input meter full", 1, 2, 6, 9, {9}, 9, "ABBCCCCCC"},
        {"input meter over", 1, 2, 6, 9, {10}, 9, "ABBCCCCCC"},
        {"input meter below", 1, 2, 6, 9, {5, -3}, 0, "abbcccccc"},
        {"input meter half", 1, 2, 6, 9, {5}, 5, "abbcCCCCC"},
        {"output meter", 1, 3, 4, 8, {3}, 3, "abbbcCCC"},
        {"output meter down again", 1, 3, 4, 8, {8, 2}, 2, "abbbccCC"},
        {"constructed 1,1,3 of 100", 1, 1, 3, 100, {50}, 50, "abcCC"},
        {"rounding below full scale", 1, 1, 3, 100, {99}, 99, "aBCCC"},
        {"full scale despite rounding", 1, 1, 3, 7, {7}, 7, "ABCCC"},
        {"lamp on", 0, 1, 0, 1, {1}, 1, "B"},
        {"lamp off", 0, 1, 0, 1, {1, 0}, 0, "b"},
        {"Max 0 lights nothing", 1, 2, 6, 0, {5}, 0, "abbcccccc"},
        {"negative Max lights nothing", 1, 2, 6, -4, {2}, 0, "abbcccccc"},
        {"no segments", 0, 0, 0, 9, {5}, 5, ""},
    };
    for (const auto& c : cases) {
        auto m = Meter(c.first, c.second, c.third, c.max);
        for (int p : c.positions) m->SetPosition(p);
        EXPECT_EQ(m->Position(), c.stored) << c.what;
        EXPECT_EQ(Picture(*m), c.picture) << c.what;
    }
    // Once SetMin lowers the minimum, a negative position is stored as given, but it still lights
    // no segment.
    auto negative = Meter(1, 2, 6, 9);
    negative->SetMin(-10);
    negative->SetPosition(-5);
    EXPECT_EQ(negative->Position(), -5);
    EXPECT_EQ(Picture(*negative), "abbcccccc") << "a position below 0 lights nothing";
}

TEST(LevelMeter, ZoneColoursDimAndLit)
{
    auto m = Meter(1, 3, 4, 8);
    m->SetPosition(8);
    // Zone 1 is one segment at the top, zone 2 the next three, and zone 3 the bottom four.
    const std::vector<QColor> lit{Red, Yellow, Yellow, Yellow, Lime, Lime, Lime, Lime};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(m->SegmentColor(k), lit[std::size_t(k - 1)]) << k;
    m->SetPosition(0);
    const std::vector<QColor> dim{Maroon, Olive, Olive, Olive, Green, Green, Green, Green};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(m->SegmentColor(k), dim[std::size_t(k - 1)]) << k;

    // A meter with one zone-2 segment and Max 1 works as an on/off lamp.
    auto lamp = Meter(0, 1, 0, 1, 22);
    lamp->SetSecondColor(LampDim);
    lamp->SetLSecondColor(LampLit);
    EXPECT_EQ(lamp->SegmentColor(1), LampDim);
    lamp->SetPosition(1);
    EXPECT_EQ(lamp->SegmentColor(1), LampLit);
    lamp->SetPosition(0);
    EXPECT_EQ(lamp->SegmentColor(1), LampDim);
}

TEST(LevelMeter, ColourChangesFollowTheZones)
{
    auto m = Meter(1, 3, 4, 8);
    m->SetPosition(5);
    EXPECT_EQ(Picture(*m), "abbBCCCC");
    m->SetSecondColor(Qt::darkBlue);  // lit or not, zone 2 takes the new dim colour
    EXPECT_EQ(Picture(*m), "abbbCCCC");
    // Segment 4 keeps its new dim colour even though it lies below position 5. An equal position
    // does not recolour, and only the move to 6 at the next step lights zone 2 again.
    m->SetPosition(5);  // the same position again changes nothing
    EXPECT_EQ(Picture(*m), "abbbCCCC");
    m->SetPosition(6);
    EXPECT_EQ(Picture(*m), "abBBCCCC");
    m->SetLSecondColor(Qt::cyan);  // lit segments of zone 2 take the new lit colour
    EXPECT_EQ(m->SegmentColor(3), QColor(Qt::cyan));
    EXPECT_EQ(m->SegmentColor(2), QColor(Qt::darkBlue));
}

TEST(LevelMeter, ChangingZoneSizesRebuildsTheStack)
{
    auto m = Meter(1, 1, 3, 100, 132);
    // Emptying zone 1 leaves 4 segments, with zone 2 now on top.
    m->SetFirstNum(0);
    EXPECT_EQ(m->SegmentCount(), 4);
    EXPECT_EQ(Picture(*m), "bccc") << "zone 2 on top";
    auto lamp = Meter(0, 1, 3, 100);
    lamp->SetThirdNum(0);
    EXPECT_EQ(Picture(*lamp), "b");
    // A negative zone size is stored as 0.
    m->SetSecondNum(-2);
    EXPECT_EQ(m->SecondNum(), 0);
    EXPECT_EQ(Picture(*m), "ccc");
    m->SetPosition(100);
    EXPECT_EQ(Picture(*m), "CCC");
    m->SetFirstNum(2);
    EXPECT_EQ(Picture(*m), "aaccc") << "a rebuilt stack is dim";
}

TEST(LevelMeter, SegmentsOverlapAndFollowTheSize)
{
    EnsureApp();
    // The expected tops follow floor(k * 132 / 5) - 1 for k = 0..4. For example, k = 2 gives 52.8,
    // which becomes 52 and then 51. Each segment is 132 / 5 + 2 = 28 tall, so neighbouring
    // outlines overlap.
    LProgressBar m;  // 14 x 132, five segments
    const int tops[5] = {-1, 25, 51, 78, 104};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(m.SegmentRect(k), QRect(0, tops[k - 1], 14, 28)) << k;
    m.resize(20, 199);
    m.grab();  // the next paint lays the segments out again
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(m.SegmentRect(k).width(), 20);
        EXPECT_EQ(m.SegmentRect(k).height(), 199 / 5 + 2);
    }
    // At 199 pixels the formula gives floor(4 * 39.8) - 1 = 158.
    EXPECT_EQ(m.SegmentRect(5).top(), 158);
    const QImage shot = m.grab().toImage();
    // Pixel (10, 190) lies inside the bottom zone-3 segment, and column 0 is its black outline.
    EXPECT_EQ(QColor(shot.pixel(10, 190)), Green) << "dim bottom segment";
    EXPECT_EQ(QColor(shot.pixel(0, 190)), QColor(Qt::black)) << "outlined";
}
