/*
 * Checks where the band tables place their named child widgets and what those widgets show, both
 * at construction and after a resize followed by RePaint. Every lookup goes through findChild by
 * object name ("NumberLabel<i>", "FreqEdit<i>", "TypeList<i>" and so on), so the names themselves
 * are part of what is pinned down. The two fifty-row tables are compared with each other widget by
 * widget. The fifteen-row table and the smallest table are checked against geometry worked out
 * from their column width and row height. Each test calls kt58::test::WidgetApp() before it builds
 * any widget.
 */
#include "BandVariants.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using kt58::BandField;
using kt58::test::Variant;

QColor Rgb(int r, int g, int b) { return {r, g, b}; }

// Every named child's geometry and visibility, by name.
std::map<QString, std::pair<QRect, bool>> Placement(const QWidget& table)
{
    // Keys each direct child by object name, so unnamed children are left out and two tables
    // compare equal only when the same names carry the same rectangle and visibility;
    // isVisibleTo(&table) judges visibility relative to the table, so it holds although the table
    // is never shown on screen.
    std::map<QString, std::pair<QRect, bool>> placed;
    for (const QWidget* w : table.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty()) placed[w->objectName()] = {w->geometry(), w->isVisibleTo(&table)};
    return placed;
}

// TMyPEQType8 and TMyPEQGain must lay out identically at their 490 x 420 construction size, and
// again after the same row count, title, spin and size changes.
TEST(BandVariantsLayout, TheFiftyRowTablesLayOutAlike)
{
    kt58::test::WidgetApp();
    kt58::TMyPEQType8 type8;
    kt58::TMyPEQGain gain;
    EXPECT_EQ(gain.size(), QSize(490, 420));
    EXPECT_EQ(Placement(gain), Placement(type8)) << "at construction";
    // Both tables receive the same calls in the same order, so any difference left in Placement
    // comes from their layout code; RePaint after resize is what places the children again.
    for (kt58::BandTablePanel* t : std::initializer_list<kt58::BandTablePanel*>{&type8, &gain}) {
        t->SetChannelNumber(9);
        t->SetTitleVisable(true);
        t->SetUpdownVisable(true);
        t->resize(536, 270);
        t->RePaint();
    }
    // With nine rows at 536 x 270, row 8's number label sits at 36 + 25 * 8 = 236; checking it
    // first shows that a new layout really happened, since stale placements on both tables would
    // also compare equal.
    EXPECT_EQ(type8.findChild<QLabel*>("NumberLabel8")->y(), 36 + 25 * 8) << "laid out again";
    EXPECT_EQ(Placement(gain), Placement(type8)) << "9 rows, titles and spins at 536 x 270";

    // Until a frequency is set the frequency field shows its row index; the gain is "0dB".
    EXPECT_EQ(gain.findChild<kt58::ValueEdit*>("FreqEdit7")->text(), "7");
    EXPECT_EQ(gain.findChild<kt58::ValueEdit*>("GainEdit7")->text(), "0dB");
    const auto* row42 = gain.findChild<QLabel*>("NumberLabel42");
    EXPECT_EQ(row42->palette().color(QPalette::WindowText), Rgb(255, 0, 0)) << "row 42 starts the cycle again";
}

TEST(BandVariantsLayout, FifteenRowTableAtItsConstructionSize)
{
    kt58::test::WidgetApp();
    kt58::TMyPEQHpLp table;
    EXPECT_EQ(table.size(), QSize(490, 420));
    EXPECT_EQ(table.GetChannelNumber(), 15);
    // Three ValueEdits per row (frequency, Q and gain) give 15 x 3 = 45; with no option given,
    // findChildren searches all descendants.
    EXPECT_EQ(table.findChildren<kt58::ValueEdit*>().size(), 45);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // colW (490 - 68) / 5 = 84, rowH (420 - 15 - 16) / 15 = 25.
        const QString n = QString::number(i);
        // For row 2 the label is at y 23 + 50 = 73, and the edits, list and button are one pixel
        // higher at 72.
        EXPECT_EQ(table.findChild<QLabel*>("NumberLabel" + n)->pos(), QPoint(12, 23 + 25 * i));
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("QEdit" + n)->geometry(),
                  QRect(132, 22 + 25 * i, 84, kt58::BandTablePanel::EditHeight));
        EXPECT_EQ(table.findChild<kt58::DropDownList*>("TypeList" + n)->geometry(), QRect(316, 22 + 25 * i, 92, 25));
        EXPECT_EQ(table.findChild<kt58::ColourButton*>("BypassButton" + n)->pos(), QPoint(414, 22 + 25 * i));
        // Unlike the fifty-row tables, which show the row index until a frequency is set, every
        // row here opens at 1.00 kHz and 0 dB.
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("FreqEdit" + n)->text(), "1.00KHz");
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("GainEdit" + n)->text(), "0dB");
    }
    const auto colour = [&](int row) {
        return table.findChild<QLabel*>("NumberLabel" + QString::number(row))->palette().color(QPalette::WindowText);
    };
    EXPECT_EQ(colour(0), Rgb(255, 0, 0));
    EXPECT_EQ(colour(12), Rgb(128, 128, 128));
    EXPECT_EQ(colour(13), Rgb(192, 192, 192));
    EXPECT_EQ(colour(14), Rgb(0, 0, 0));
    // The spin range matches the -24 to 24 gain positions that the values tests round-trip in 0.5
    // dB steps, which is -12 to +12 dB.
    EXPECT_EQ(table.findChild<kt58::UpDown*>("GainSpin3")->minimum(), -24);
    EXPECT_EQ(table.findChild<kt58::UpDown*>("GainSpin3")->maximum(), 24);
}

TEST(BandVariantsLayout, SmallestTableAtItsConstructionSize)
{
    kt58::test::WidgetApp();
    kt58::TMyPEQ table;
    EXPECT_EQ(table.size(), QSize(490, 220));
    // colW (490 - 84) / 5 = 81, rowH (220 - 15 - 30) / 16 = 10.
    const int titleLefts[]{8, 45, 138, 231, 324};
    for (int i = 0; i < 5; ++i) {
        const auto* title = table.findChild<QLabel*>("TitleLabel" + QString::number(i));
        EXPECT_EQ(title->pos(), QPoint(titleLefts[i], 15));
        EXPECT_TRUE(title->isVisibleTo(&table));
    }
    // There are five titles for six columns, because the bypass column has no TitleLabel5.
    EXPECT_EQ(table.findChild<QLabel*>("TitleLabel5"), nullptr) << "no bypass title";
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const QString n = QString::number(i);
        // Each row takes rowH 10 plus 2, so row i starts at 27 + 12 * i; the number label and
        // frequency field sit on that line and the other fields one pixel above it.
        const int top = 27 + 12 * i;
        EXPECT_EQ(table.findChild<QLabel*>("NumberLabel" + n)->geometry(), QRect(8, top, 20, 8));
        const auto* freq = table.findChild<kt58::ValueEdit*>("FreqEdit" + n);
        EXPECT_EQ(freq->geometry(), QRect(40, top, 81, 10));
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("QEdit" + n)->geometry(), QRect(133, top - 1, 81, 10));
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("GainEdit" + n)->geometry(), QRect(226, top - 1, 81, 10));
        EXPECT_EQ(table.findChild<kt58::DropDownList*>("TypeList" + n)->geometry(), QRect(319, top - 1, 81, 10));
        EXPECT_EQ(table.findChild<QCheckBox*>("BypassCheck" + n)->geometry(), QRect(412, top - 1, 61, 10));
        // Spin buttons inside the right end of their field, always shown.
        const auto* spin = table.findChild<kt58::UpDown*>("FreqSpin" + n);
        // In every row the frequency spin is 20 x 9 at x 40 + 81 - 22 = 99, two pixels inside the
        // field's right edge and two below its top.
        EXPECT_EQ(spin->geometry(), QRect(40 + 81 - 22, top + 2, 20, 9));
        EXPECT_TRUE(spin->isVisibleTo(&table));
        EXPECT_EQ(freq->text(), "1.00KHz");
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("QEdit" + n)->text(), "1.26");
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("GainEdit" + n)->text(), "0dB");
    }
}

TEST(BandVariantsLayout, SmallestTablesNumbersCycleThroughTenBackgrounds)
{
    // Ten colours for fifteen rows: rows 10 to 14 take the first five again.
    kt58::test::WidgetApp();
    kt58::TMyPEQ table;
    const QColor expected[]{Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(255, 0, 255), Rgb(0, 255, 255), Rgb(0, 255, 0)};
    // i % 10 % 5 maps rows 10 to 14 onto 0 to 4 (row 12 gives 2, so (255, 0, 255)) and leaves rows
    // 0 and 4 as they are; row 9 is checked apart because 9 % 10 % 5 = 4 would pick the fifth
    // colour instead of its own.
    for (int i : {0, 4, 9, 10, 11, 12, 13, 14}) {
        const auto* label = table.findChild<QLabel*>("NumberLabel" + QString::number(i));
        // autoFillBackground has to be on for the palette's Window colour to paint the label's
        // background.
        EXPECT_TRUE(label->autoFillBackground());
        if (i == 9)
            EXPECT_EQ(label->palette().color(QPalette::Window), Rgb(128, 0, 0)) << "row 9 is maroon";
        else
            EXPECT_EQ(label->palette().color(QPalette::Window), expected[i % 10 % 5]) << "row " << i;
    }
}

TEST(BandVariantsLayout, SmallestTableWithFewRows)
{
    kt58::test::WidgetApp();
    kt58::TMyPEQ table;
    table.SetChannelNumber(3);
    EXPECT_TRUE(table.findChild<QLabel*>("NumberLabel5")->isVisibleTo(&table)) << "shown until the next layout";
    // Only the resize and RePaint lay the table out for three rows; SetChannelNumber alone left
    // row 5 visible.
    table.resize(490, 300);
    table.RePaint();
    // rowH (300 - 3 - 30) / 4 = 66; labels and spins of four rows or fewer are 18 high.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i);
        // Rows step by rowH 66 plus 2, so the label tops are 83, 151 and 219 for rows 0 to 2;
        // edits fill the whole row height of 66, while labels and spins stay 18 high.
        EXPECT_EQ(table.findChild<QLabel*>("NumberLabel" + n)->geometry(), QRect(8, 66 * (i + 1) + 2 * i + 17, 20, 18));
        EXPECT_EQ(table.findChild<kt58::UpDown*>("GainSpin" + n)->height(), 18);
        EXPECT_EQ(table.findChild<kt58::ValueEdit*>("GainEdit" + n)->height(), 66);
    }
    for (int i = 3; i < 15; ++i) {
        const QString n = QString::number(i);
        for (const QWidget* w : {static_cast<QWidget*>(table.findChild<QLabel*>("NumberLabel" + n)),
                                 static_cast<QWidget*>(table.findChild<kt58::ValueEdit*>("QEdit" + n)),
                                 static_cast<QWidget*>(table.findChild<kt58::UpDown*>("QSpin" + n)),
                                 static_cast<QWidget*>(table.findChild<QCheckBox*>("BypassCheck" + n))}) {
            // Rows beyond the count are hidden and also moved to y 10000, out of the table's area.
            EXPECT_FALSE(w->isVisibleTo(&table)) << w->objectName().toStdString();
            EXPECT_EQ(w->y(), 10000) << w->objectName().toStdString();
        }
    }
}

}  // namespace
