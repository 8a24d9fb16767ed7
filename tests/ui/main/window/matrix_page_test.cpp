// The Matrix page's routing diagram as the user sees it: its lines on the rows they join at any
// height of the window, and a routing click shown in the diagram at once.
#include "MainWindowFixture.h"

#include "editors/Editors.h"
#include "model/LUnitControl.h"

#include <QScreen>

using kt58::test::MainWindowTest;

namespace {

// What the screen shows of a control: the window's own backing store, not a fresh rendering.
QImage Shown(kt58::TfmMain& window, const QWidget& control)
{
    const QPixmap screen = window.screen()->grabWindow(window.winId());
    const QRect area(control.mapTo(&window, QPoint(0, 0)), control.size());
    return screen.copy(area).toImage();
}

}  // namespace

// A click on a routing button draws the new line in the diagram, without waiting for anything
// else to repaint the page; a second click takes it away.
TEST_F(MainWindowTest, ARoutingClickRedrawsTheDiagram)
{
    const kt58::pages::MatrixPageControls& matrix = P().matrix;
    F().pageBar.rzbMenu[std::size_t(kt58::TfmMain::PageMatrix)]->userClick();
    QTest::qWait(20);
    const QImage before = Shown(*window, *matrix.pbMatrix);
    ASSERT_FALSE(before.isNull());

    kt58::BitmapButton& inBToOut4 = *matrix.outputs[6].rzbMatrix[1];
    ASSERT_FALSE(inBToOut4.isDown()) << "not routed in the factory state";
    QTest::mouseClick(&inBToOut4, Qt::LeftButton);
    ASSERT_TRUE(inBToOut4.isDown());
    QTest::qWait(20);
    const QImage routed = Shown(*window, *matrix.pbMatrix);
    EXPECT_TRUE(routed != before) << "the new line drawn";
    // InB's olive at the diagram's left end, on InB's row (the line starts at height 103).
    EXPECT_EQ(routed.pixelColor(1, 103), QColor(128, 128, 0));

    QTest::mouseClick(&inBToOut4, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_TRUE(Shown(*window, *matrix.pbMatrix) == before) << "the line taken away";
}

// Every input routed to every output: at any height of the window each routing line ends on
// the rows it joins, as far from each row's centre as at the design size, where the lines keep
// the heights they always had.
TEST_F(MainWindowTest, RoutingLinesMeetTheirRowsAtEveryHeight)
{
    kt58::LUnitControl& model = window->Model();
    window->SetUpdating(true);
    for (int output = 3; output < 9; ++output)
        for (int input = 0; input < 3; ++input) model.SetMatrix(output, input, 1);
    window->SetUpdating(false);
    const kt58::pages::MatrixPageControls& matrix = P().matrix;
    const kt58::MatrixEditor& editor = window->PageEditors().matrix;
    // A row's centre and half its height, in the diagram's coordinates.
    const auto rowOf = [&matrix](int channel) {
        const QWidget& row = *matrix.rows[std::size_t(channel)].plMatrix;
        return std::pair{matrix.pbMatrix->mapFrom(row.parentWidget(), row.geometry().center()).y(), row.height() / 2};
    };
    std::array<int, 9> designOffset{};
    for (const int extraHeight : {0, 20, 210}) {
        SCOPED_TRACE("extra height " + std::to_string(extraHeight));
        ResizeForm(1125, 727 + extraHeight);
        ASSERT_EQ(window->ExtraHeight(), extraHeight);
        const std::vector<kt58::MatrixEditor::RoutingLine> lines = editor.CurrentRoutingLines();
        ASSERT_EQ(lines.size(), 18u);
        for (const kt58::MatrixEditor::RoutingLine& line : lines) {
            const int output = 3 + int(&line - lines.data()) % 6;
            for (const auto& [channel, y] : {std::pair{line.input, line.line.y1()}, std::pair{output, line.line.y2()}}) {
                const auto [centre, half] = rowOf(channel);
                EXPECT_LT(std::abs(y - centre), half) << "channel " << channel << " at " << y << ", row centre " << centre;
                if (extraHeight == 0) designOffset[std::size_t(channel)] = y - centre;
                EXPECT_EQ(y - centre, designOffset[std::size_t(channel)]) << "channel " << channel;
            }
            EXPECT_EQ(line.line.x2(), matrix.pbMatrix->width());
        }
        if (extraHeight == 0) {
            // The heights the lines have always had at the design size.
            EXPECT_EQ(lines[7].line, QLine(0, 103, 97, 41));  // InB to Out2
            EXPECT_EQ(lines[0].line.y1(), 31);
            EXPECT_EQ(lines[17].line, QLine(0, 175, 97, 206));
            EXPECT_EQ(lines[3].line.y2(), 124);
        }
    }
    ResizeForm(1125, 727);
}
