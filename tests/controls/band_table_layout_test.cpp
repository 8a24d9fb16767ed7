/*
 * Checks where a TMyPEQType8 band table places each row's number label, frequency/Q/gain edits,
 * type list and bypass button, and what it does with rows past the shown count. ExpectRows works
 * out every expected rectangle from three numbers per layout (column width, row height, first
 * label top), so each test only states those numbers, derived in a comment from the table size.
 * Part finds a control by name stem plus row index, so all checks rely on that naming. The tests
 * also cover construction defaults, a table that builds controls for its shown rows only, the
 * number colours, relayout on the next size change, and property limits.
 */
#include "BandTableFixture.h"

#include "platform/Tag.h"

#include <QLabel>

namespace {

using kt58::BandField;
using kt58::TMyPEQType8;
using kt58::test::BandTableTest;

// The per-layout inputs to ExpectRows: colW is (width - 68) / 5 and rowH is (height - top/bottom
// space - titles - 16) / rows, as the worked sums in the tests below show.
struct Columns {
    int colW, rowH, labelTop0;
};

// Looks a control up as stem plus row, for example "FreqEdit3"; when none is found it records a
// non-fatal failure and still returns null.
template <typename T>
const T* Part(const TMyPEQType8& table, const char* stem, int row)
{
    const auto* part = table.findChild<T*>(QString::fromLatin1(stem) + QString::number(row));
    EXPECT_NE(part, nullptr) << stem << row;
    return part;
}

// Geometry of every shown row for the column width and row height of one layout.
void ExpectRows(const TMyPEQType8& table, int shown, const Columns& c, bool spins)
{
    // With spin buttons shown, each edit gives 20 pixels of its column to the spin that sits
    // against its right edge, as the spin geometry check in
    // PropertyChangesWaitForTheNextSizeChange confirms.
    const int editW = spins ? c.colW - 20 : c.colW;
    for (int i = 0; i < shown; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // Rows are stacked rowH apart from labelTop0; edits, list and button sit one pixel above
        // their label's top.
        const int top = c.labelTop0 + c.rowH * i;
        const auto* label = Part<QLabel>(table, "NumberLabel", i);
        EXPECT_EQ(label->x(), 12);
        EXPECT_EQ(label->y(), top);
        EXPECT_EQ(label->width(), 20);
        EXPECT_TRUE(label->isVisibleTo(&table));
        const char* edits[]{"FreqEdit", "QEdit", "GainEdit"};
        // With colW 93 the three edits start at 40, 141 (32 + 93 + 16) and 242 (32 + 186 + 24).
        const int lefts[]{40, 32 + c.colW + 16, 32 + 2 * c.colW + 24};
        for (int f = 0; f < 3; ++f) {
            const auto* edit = Part<kt58::ValueEdit>(table, edits[f], i);
            EXPECT_EQ(edit->geometry(), QRect(lefts[f], top - 1, editW, TMyPEQType8::EditHeight)) << edits[f];
            EXPECT_TRUE(edit->isVisibleTo(&table));
        }
        const auto* list = Part<kt58::DropDownList>(table, "TypeList", i);
        const auto* bypass = Part<kt58::ColourButton>(table, "BypassButton", i);
        // With colW 93: list at 343, 101 wide and one row high; button at 450 (32 + 372 + 46), 79
        // wide.
        EXPECT_EQ(list->geometry(), QRect(32 + 3 * c.colW + 32, top - 1, c.colW + 8, c.rowH));
        EXPECT_EQ(bypass->geometry(), QRect(32 + 4 * c.colW + 46, top - 1, c.colW - 14, TMyPEQType8::EditHeight));
        EXPECT_TRUE(list->isVisibleTo(&table));
        EXPECT_TRUE(bypass->isVisibleTo(&table));
    }
    // Every row up to RowCount must exist in this table; rows past the shown count are hidden and
    // parked at y 10000.
    for (int i = shown; i < TMyPEQType8::RowCount; ++i) {
        SCOPED_TRACE("hidden row " + std::to_string(i));
        const QWidget* parts[]{Part<QLabel>(table, "NumberLabel", i), Part<kt58::ValueEdit>(table, "FreqEdit", i),
                               Part<kt58::ValueEdit>(table, "QEdit", i), Part<kt58::ValueEdit>(table, "GainEdit", i),
                               Part<kt58::DropDownList>(table, "TypeList", i),
                               Part<kt58::ColourButton>(table, "BypassButton", i)};
        for (const QWidget* w : parts) {
            EXPECT_FALSE(w->isVisibleTo(&table)) << w->objectName().toStdString();
            EXPECT_EQ(w->y(), 10000) << w->objectName().toStdString();
        }
    }
}

// The default table builds all 50 rows: 150 edits is three per row.
TEST(BandTableConstruction, FiftyRowsForTheBuiltInSize)
{
    kt58::test::WidgetApp();
    TMyPEQType8 table;
    EXPECT_EQ(table.size(), QSize(490, 420));
    EXPECT_EQ(table.GetChannelNumber(), 50);
    EXPECT_EQ(table.GetTopBottomSpace(), 15);
    EXPECT_FALSE(table.GetUpdownVisable());
    EXPECT_FALSE(table.GetTitleVisable());
    EXPECT_EQ(table.findChildren<kt58::ValueEdit*>().size(), 150);
    for (int i : {0, 1, 49}) {
        // colW (490 - 68) / 5 = 84, rowH (420 - 15 - 16) / 50 = 7.
        const auto* label = table.findChild<QLabel*>("NumberLabel" + QString::number(i));
        // With no titles and a top/bottom space of 15 the first label top is 23;
        // PropertyChangesWaitForTheNextSizeChange shows titles push it to 36.
        EXPECT_EQ(label->pos(), QPoint(12, 23 + 7 * i));
        EXPECT_EQ(label->text(), QString::number(i + 1));
        // Worked numbers for colW 84: Q edit at 32 + 84 + 16 = 132, list at 32 + 252 + 32 = 316
        // and 84 + 8 = 92 wide, button at 32 + 336 + 46 = 414 and 84 - 14 = 70 wide.
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("QEdit" + QString::number(i))->geometry(),
                  QRect(132, 22 + 7 * i, 84, TMyPEQType8::EditHeight));
        EXPECT_EQ(table.findChild<kt58::DropDownList*>("TypeList" + QString::number(i))->geometry(),
                  QRect(316, 22 + 7 * i, 92, 7));
        EXPECT_EQ(table.findChild<kt58::ColourButton*>("BypassButton" + QString::number(i))->geometry(),
                  QRect(414, 22 + 7 * i, 70, TMyPEQType8::EditHeight));
    }
    // Until a value is set the frequency field shows the row index; Q 1.26, 0.0 dB.
    EXPECT_EQ(table.findChild<kt58::ValueEdit*>("FreqEdit7")->text(), "7");
    EXPECT_EQ(table.findChild<kt58::ValueEdit*>("QEdit7")->text(), "1.26");
    EXPECT_EQ(table.findChild<kt58::ValueEdit*>("GainEdit7")->text(), "0.0dB");
    // The stored band frequency is 1000 Hz although its field still shows the row index.
    EXPECT_DOUBLE_EQ(table.GetFreqValue(7), 1000.0);
    EXPECT_EQ(table.GetTypeValue(7), 0);
    EXPECT_EQ(table.findChild<kt58::DropDownList*>("TypeList7")->count(), 9) << "never an empty type list";
    // Each row's controls carry their row index as a tag.
    EXPECT_EQ(kt58::Tag(table.findChild<kt58::ValueEdit*>("GainEdit7")), 7);
    EXPECT_EQ(kt58::Tag(table.findChild<kt58::ColourButton*>("BypassButton7")), 7);
}

// A channel page's table makes the controls of its shown rows only. A later row keeps its band
// values all the same, and gets its controls, parked out of sight, when it is first written;
// everything it shows is what a table that made all fifty rows shows.
TEST(BandTableConstruction, AChannelPageTableMakesTheControlsOfItsShownRowsOnly)
{
    kt58::test::WidgetApp();
    QWidget window;
    // The second argument limits control creation to 8 rows (24 edits, three per row); eager uses
    // the default and builds all fifty.
    auto* table = new TMyPEQType8(&window, 8);
    auto* eager = new TMyPEQType8(&window);
    for (TMyPEQType8* t : {table, eager}) {
        t->SetChannelNumber(8);
        t->resize(536, 270);
    }
    window.show();
    // Lets the show and resize finish laying out before any geometry is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(table->findChildren<kt58::ValueEdit*>().size(), 24);
    EXPECT_EQ(table->findChild<kt58::ValueEdit*>("FreqEdit8"), nullptr);
    // Row 30 has no controls yet still answers reads with the same values as the eager table.
    EXPECT_DOUBLE_EQ(table->GetFreqValue(30), eager->GetFreqValue(30));

    // Writing row 30 creates its controls in the lazy table; the loop below finds all three edits.
    for (TMyPEQType8* t : {table, eager}) t->SetEqParamValue(30, 500, 10, 6.0, 2, true);
    EXPECT_DOUBLE_EQ(table->GetFreqValue(30), eager->GetFreqValue(30));
    EXPECT_DOUBLE_EQ(table->GetGainValue(30), 6.0);
    EXPECT_EQ(table->GetTypeValue(30), 2);
    EXPECT_TRUE(table->GetBypassValue(30));
    for (const char* field : {"FreqEdit", "QEdit", "GainEdit"}) {
        const auto* edit = Part<kt58::ValueEdit>(*table, field, 30);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), Part<kt58::ValueEdit>(*eager, field, 30)->text()) << field;
    }
    EXPECT_EQ(Part<kt58::DropDownList>(*table, "TypeList", 30)->currentIndex(), 2);
    // Every created control of row 30 stays hidden and parked, as rows past the shown count are.
    for (const QWidget* w : table->findChildren<QWidget*>()) {
        if (!w->objectName().endsWith(QStringLiteral("30"))) continue;
        EXPECT_FALSE(w->isVisibleTo(table)) << w->objectName().toStdString();
        EXPECT_EQ(w->y(), 10000) << w->objectName().toStdString();
    }
    // The shown rows stand as they stand in the other table.
    for (const QWidget* w : eager->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(eager)) continue;
        // A control shown in the eager table must exist under the same name in the lazy one and
        // stand in the same place.
        const auto* twin = table->findChild<QWidget*>(w->objectName());
        ASSERT_NE(twin, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(twin->geometry(), w->geometry()) << w->objectName().toStdString();
        EXPECT_TRUE(twin->isVisibleTo(table)) << w->objectName().toStdString();
    }
}

// The fixture's table is already 8 rows at 536 x 270, so no resize is needed here.
TEST_F(BandTableTest, EightAndNineRowsAtTheChannelPageSize)
{
    // 8 rows: colW (536 - 68) / 5 = 93, rowH (270 - 15 - 16) / 8 = 29.
    ExpectRows(*table, 8, {93, 29, 23}, false);

    TMyPEQType8 outputs;
    outputs.SetChannelNumber(9);
    outputs.resize(536, 270);
    outputs.RePaint();
    // 9 rows: rowH (270 - 15 - 16) / 9 = 26, column width unchanged.
    ExpectRows(outputs, 9, {93, 26, 23}, false);
}

TEST_F(BandTableTest, RowNumbersCycleThroughFourteenColours)
{
    const QColor expected[]{{255, 0, 0}, {255, 255, 0}, {255, 0, 255}};
    // Rows 0, 14, 28 and 42 share the first colour, 1, 15 and 43 the second, 2 and 16 the third:
    // expected is indexed by i % 14.
    for (int i : {0, 14, 28, 42, 1, 15, 43, 2, 16}) {
        const auto* label = table->findChild<QLabel*>("NumberLabel" + QString::number(i));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected[i % 14]) << "row " << i;
    }
    const auto* skyBlue = table->findChild<QLabel*>("NumberLabel6");
    EXPECT_EQ(skyBlue->palette().color(QPalette::WindowText), QColor(166, 202, 240));
}

TEST_F(BandTableTest, PropertyChangesWaitForTheNextSizeChange)
{
    // RePaint alone does not apply the new row count: the table keeps 8 rows until its size
    // changes.
    table->SetChannelNumber(9);
    table->RePaint();
    ExpectRows(*table, 8, {93, 29, 23}, false);

    table->SetTitleVisable(true);
    table->SetUpdownVisable(true);
    // A one-pixel height change is enough to make the table lay out again with the new properties.
    table->resize(536, 271);
    table->RePaint();
    // Titles take 13 pixels: rowH (271 - 15 - 13 - 16) / 9 = 25.
    ExpectRows(*table, 9, {93, 25, 36}, true);
    const int titleLefts[]{12, 41, 142, 243, 344, 445};
    for (int i = 0; i < 6; ++i) {
        const auto* title = table->findChild<QLabel*>("TitleLabel" + QString::number(i));
        EXPECT_TRUE(title->isVisibleTo(table));
        EXPECT_EQ(title->geometry(), QRect(titleLefts[i], 15, i == 0 ? 20 : 78, 25)) << "title " << i;
    }
    const auto* spin = Child<kt58::UpDown>("QSpin", 2);
    const auto* edit = Edit(BandField::Q, 2);
    EXPECT_TRUE(spin->isVisibleTo(table));
    // The Q spin starts at the Q edit's right edge, one pixel lower and two pixels shorter than
    // the edit.
    EXPECT_EQ(spin->geometry(), QRect(edit->x() + edit->width(), edit->y() + 1, 20, TMyPEQType8::EditHeight - 2));
}

TEST_F(BandTableTest, RelayoutKeepsEveryBandAndAnnouncesNothing)
{
    // Arguments are row, frequency, Q index, gain in dB, type and bypass; gain row - 4 is stored
    // in 0.1 dB steps, hence the (row - 4) * 10 * 0.1 check below.
    for (int row = 0; row < 8; ++row) table->SetEqParamValue(row, 1000 + 500 * row, 10 + row, row - 4.0, row, row % 2);
    changes->clear();
    table->resize(560, 300);
    table->RePaint();
    EXPECT_EQ(changes->count(), 0);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(table->GetTypeValue(row), row) << "row " << row;
        EXPECT_EQ(TypeList(row)->currentIndex(), row) << "row " << row;
        EXPECT_EQ(table->GetPosition(row, BandField::Q), 10 + row);
        EXPECT_DOUBLE_EQ(table->GetGainValue(row), (row - 4) * 10 * 0.1);
        EXPECT_EQ(table->GetBypassValue(row), row % 2 == 1);
    }
}

TEST_F(BandTableTest, PropertyLimits)
{
    // The top/bottom space is clamped to 44 and the channel number to 1..50, with no band
    // notification.
    table->SetTopBottomSpace(300);
    EXPECT_EQ(table->GetTopBottomSpace(), 44);
    table->SetChannelNumber(60);
    EXPECT_EQ(table->GetChannelNumber(), 50);
    table->SetChannelNumber(0);
    EXPECT_EQ(table->GetChannelNumber(), 1);
    EXPECT_EQ(changes->count(), 0) << "a row count is no band change";
}

}  // namespace
