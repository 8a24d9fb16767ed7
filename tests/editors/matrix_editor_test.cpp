// The Matrix page's editing: routing buttons (0x3A), mix up-downs (0x41), typed mix levels and
// the routing diagram's line geometry.
#include "LevelsFixture.h"

#include "common/Channels.h"
#include "link/CommandCodes.h"

#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace kt58::test {
namespace {

using Line = MatrixEditor::RoutingLine;
using Masks = std::array<std::uint16_t, 6>;

class MatrixEditorTest : public LevelsTest {
protected:
    const pages::MatrixOutputControls& Out(int channel) const { return P().matrix.outputs[std::size_t(channel)]; }

    // The up-down of an input and output, placed without sending; nothing recorded yet.
    UpDown& Level(int output, int input, int start)
    {
        UpDown& upDown = *Out(output).udMixGain[std::size_t(input)];
        host.updating = true;
        upDown.setPosition(start);
        host.updating = false;
        host.sent.clear();
        return upDown;
    }

    void ExpectSent(std::uint8_t code, const BSTM& payload)
    {
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].code, code);
        EXPECT_EQ(host.sent[0].payload, payload);
        EXPECT_FALSE(host.sent[0].append);
        host.sent.clear();
    }
};

// The centres of the rows beside the diagram at the design size, in the diagram's coordinates.
const MatrixEditor::RowCentres DesignCentres{{25, 100, 175}, {2, 42, 82, 122, 162, 202}};

// Every input routed to every output: at the design size the lines end at the heights 31, 103,
// 175 and 0, 41, 83, 124, 166, 206; wherever the rows go, each end keeps its distance from its
// row's centre. A later input's lines come after (over) an earlier one's.
TEST(MatrixRouting, LineEndsKeepTheirPlaceOnTheirRows)
{
    struct Case {
        const char* what;
        MatrixEditor::RowCentres rows;
        std::array<int, 3> inputs;
        std::array<int, 6> outputs;
    };
    const Case cases[] = {
        {"design size", DesignCentres, {31, 103, 175}, {0, 41, 83, 124, 166, 206}},
        {"rows spread apart", {{40, 175, 310}, {10, 75, 140, 205, 270, 335}}, {46, 178, 310}, {8, 74, 141, 207, 274, 339}},
    };
    Masks all;
    all.fill(0b111);
    for (const Case& c : cases) {
        std::vector<Line> expected;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 6; ++j)
                expected.push_back({i, QLine(0, c.inputs[std::size_t(i)], 97, c.outputs[std::size_t(j)])});
        EXPECT_EQ(MatrixEditor::RoutingLines(all, 97, c.rows), expected) << c.what;
    }
}

TEST(MatrixRouting, OnlyRoutedInputsDrawALine)
{
    // InB to Out3 alone: (0, 103) to (W, 83).
    const Masks inBToOut3{0, 0, 0b010, 0, 0, 0};
    EXPECT_EQ(MatrixEditor::RoutingLines(inBToOut3, 97, DesignCentres), (std::vector<Line>{{1, QLine(0, 103, 97, 83)}}));
    EXPECT_TRUE(MatrixEditor::RoutingLines({}, 97, DesignCentres).empty());
    // Bits beyond the three inputs name no input.
    EXPECT_TRUE(MatrixEditor::RoutingLines({0xFFF8, 0, 0, 0, 0, 0x8000}, 97, DesignCentres).empty());
}

// The rows as the page builds them at the design size: the lines keep the heights they have
// always had there.
TEST_F(MatrixEditorTest, RowCentresOfThePageAtTheDesignSize)
{
    const MatrixEditor::RowCentres rows = editors.matrix.CurrentRowCentres();
    EXPECT_EQ(rows.inputs, DesignCentres.inputs);
    EXPECT_EQ(rows.outputs, DesignCentres.outputs);
}

// A click toggles the button and sends the output's new mask; the other buttons of the output
// and the output's link group keep theirs.
TEST_F(MatrixEditorTest, RoutingButtonsSendTheirOutputsMask)
{
    SetLinkMasks({0b001, 0b010, 0b100, 0b000101, 0, 0, 0, 0, 0});  // Out1 heads Out3
    // The factory routing: Out1 from InA, Out3 from InC, the buttons showing it.
    ASSERT_EQ(host.model.GetMatrixMask(3), 0b001);
    ASSERT_EQ(host.model.GetMatrixMask(5), 0b100);
    for (int output : {3, 5})
        for (int input = 0; input < 3; ++input)
            Out(output).rzbMatrix[std::size_t(input)]->setDown(host.model.GetMatrixMask(output) & (1u << input));

    BitmapButton& inBOut3 = *Out(5).rzbMatrix[1];
    inBOut3.userClick();
    EXPECT_TRUE(inBOut3.isDown());
    ExpectSent(Code::Matrix, {5, 0b110});
    EXPECT_EQ(host.model.GetMatrixMask(5), 0b110);

    BitmapButton& inAOut1 = *Out(3).rzbMatrix[0];
    inAOut1.userClick();
    EXPECT_FALSE(inAOut1.isDown());
    ExpectSent(Code::Matrix, {3, 0});
    EXPECT_EQ(host.model.GetMatrixMask(3), 0);
    EXPECT_EQ(host.model.GetMatrixMask(5), 0b110) << "Out3 follows Out1 but keeps its routing";

    inBOut3.userClick();
    EXPECT_FALSE(inBOut3.isDown());
    EXPECT_TRUE(Out(5).rzbMatrix[2]->isDown());
    ExpectSent(Code::Matrix, {5, 0b100});

    // Whatever the flag says, the click stores; the model sends only when the window is not
    // filling its controls.
    host.updating = true;
    Out(8).rzbMatrix[2]->userClick();
    host.updating = false;
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(bool(host.model.GetMatrixMask(8) & 0b100), Out(8).rzbMatrix[2]->isDown());
}

TEST_F(MatrixEditorTest, UpDownStepsAndEnds)
{
    struct Case {
        int output, input, start;
        UpDown::Button button;
        const char* shown;  // the edit's text afterwards
        int level;          // sent and stored; -1 for nothing
    };
    const Case cases[] = {
        {3, 0, -200, UpDown::Button::Down, "-20.5dB", 79},
        {4, 1, -1, UpDown::Button::Up, "+0.0dB", 280},
        {8, 2, -201, UpDown::Button::Up, "-20.0dB", 80},
        {6, 2, -279, UpDown::Button::Down, "-60.0dB", 0},
        // At either end a click changes nothing and sends nothing.
        {5, 1, 0, UpDown::Button::Up, "+0.0dB", -1},
        {7, 0, -280, UpDown::Button::Down, "-60.0dB", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "output " << c.output << " input " << c.input << " from " << c.start);
        UpDown& upDown = Level(c.output, c.input, c.start);
        const std::uint16_t stored = host.model.GetMixLevel(c.output, c.input);
        upDown.click(c.button);
        EXPECT_EQ(Out(c.output).cvdMatrix[std::size_t(c.input)]->text(), QString::fromLatin1(c.shown));
        if (c.level < 0) {
            EXPECT_TRUE(host.sent.empty());
            EXPECT_EQ(host.model.GetMixLevel(c.output, c.input), stored);
            continue;
        }
        ExpectSent(Code::Mix, {std::uint8_t(c.output), std::uint8_t(c.input), std::uint8_t(c.level & 0xFF),
                               std::uint8_t(c.level >> 8)});
        EXPECT_EQ(host.model.GetMixLevel(c.output, c.input), c.level);
    }
}

// While the window fills its controls, an up-down's new position writes its text and nothing
// else.
TEST_F(MatrixEditorTest, WhileUpdatingTheTextFollowsAlone)
{
    UpDown& upDown = Level(6, 1, 0);
    host.updating = true;
    upDown.setPosition(-255);
    host.updating = false;
    EXPECT_EQ(Out(6).cvdMatrix[1]->text(), QStringLiteral("-47.5dB"));
    EXPECT_EQ(host.model.GetMixLevel(6, 1), 280);
    EXPECT_TRUE(host.sent.empty());
}

struct Typed {
    const char* typed;
    int position;       // the up-down's afterwards (it starts at -60, -6 dB)
    const char* shown;
    bool restored;      // invalid or unchanged: the text from the position, the caret to the end
};

// The typed levels the page must get right.
const Typed TypedLevels[] = {
    {"-0.3", -3, "-0.3dB", false},      {"-12.34", -123, "-12.3dB", false}, {"-25.7dB", -211, "-25.5dB", false},
    {"-25.3", -210, "-25.0dB", false},  {"-20.1", -200, "-20.0dB", false},  {"-20.7", -201, "-20.5dB", false},
    {"-70", -280, "-60.0dB", false},    {"3", 0, "+0.0dB", false},          {"+0.5", 0, "+0.0dB", false},
    {"-.5", -5, "-0.5dB", false},       {"-20", -200, "-20.0dB", false},    {"-59.9", -279, "-59.5dB", false},
    {"-12.3DB", -123, "-12.3dB", false}, {"-5.,", -50, "-5.0dB", false},
    {"", -60, "-6.0dB", true},          {"dB", -60, "-6.0dB", true},        {"-", -60, "-6.0dB", true},
    {".", -60, "-6.0dB", true},         {"abc", -60, "-6.0dB", true},       {"-5.", -60, "-6.0dB", true},
    {"1.2.3", -60, "-6.0dB", true},     {"--5", -60, "-6.0dB", true},       {"-21.+", -60, "-6.0dB", true},
    {"-21,5.3", -60, "-6.0dB", true},   {"-6.0dB", -60, "-6.0dB", true},    {"-6", -60, "-6.0dB", true},
};

class MixLevelEntryTest : public MatrixEditorTest, public testing::WithParamInterface<bool> {
protected:
    // Somewhere to move the focus that runs no entry.
    QWidget* Elsewhere() const { return P().matrix.outputs[3].rzbMatrix[0]; }
};

// Each typed level once through Enter and once through leaving the edit: the up-down takes the
// position, the edit shows it, and a changed level is stored and sent as position + 280.
TEST_P(MixLevelEntryTest, TypedLevels)
{
    const bool byEnter = GetParam();
    if (!byEnter) {
        QWidget* window = pageHost.area().window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    for (const Typed& c : TypedLevels) {
        SCOPED_TRACE(testing::Message() << "\"" << c.typed << "\"");
        UpDown& upDown = Level(7, 2, -60);
        ValueEdit& edit = *Out(7).cvdMatrix[2];
        if (!byEnter) edit.setFocus();
        edit.setText(QString::fromLatin1(c.typed));
        QSignalSpy keys(&edit, &ValueEdit::keyPressed);
        if (byEnter) QTest::keyClick(&edit, Qt::Key_Return);
        else Elsewhere()->setFocus();
        EXPECT_EQ(upDown.position(), c.position);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown));
        const auto endKeys = std::count_if(keys.begin(), keys.end(), [](const QList<QVariant>& k) { return k[0].toInt() == Qt::Key_End; });
        EXPECT_EQ(endKeys, c.restored ? 1 : 0);
        if (c.position == -60) {
            EXPECT_TRUE(host.sent.empty());
            continue;
        }
        const int level = c.position + 280;
        ExpectSent(Code::Mix, {7, 2, std::uint8_t(level & 0xFF), std::uint8_t(level >> 8)});
    }
}

INSTANTIATE_TEST_SUITE_P(EnterAndFocusLoss, MixLevelEntryTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Enter" : "FocusLoss"; });

// Each output's edits set that output's up-downs, each input its own; after an Enter, leaving
// the edit finds the level unchanged and sends nothing more.
TEST_F(MatrixEditorTest, EachEditSetsItsOwnLevel)
{
    // Input i of output c gets -(k) dB with k = 1 + 3 (c - 3) + i: -1 .. -18 dB.
    auto k = [](int output, int input) { return 1 + 3 * (output - 3) + input; };
    for (int output = 3; output < 9; ++output)
        for (int input = 0; input < 3; ++input) {
            Level(output, input, 0);
            ValueEdit& edit = *Out(output).cvdMatrix[std::size_t(input)];
            edit.setText(QString::number(-k(output, input)));
            QTest::keyClick(&edit, Qt::Key_Return);
            const int level = 280 - 10 * k(output, input);
            ExpectSent(Code::Mix, {std::uint8_t(output), std::uint8_t(input), std::uint8_t(level & 0xFF), std::uint8_t(level >> 8)});
        }
    for (int output = 3; output < 9; ++output)
        for (int input = 0; input < 3; ++input)
            EXPECT_EQ(host.model.GetMixLevel(output, input), 280 - 10 * k(output, input));
    ValueEdit& last = *Out(8).cvdMatrix[2];
    editors.matrix.cvdAMatrixOut1Exit(&last, 8);
    EXPECT_EQ(last.text(), QStringLiteral("-18.0dB"));
    EXPECT_TRUE(host.sent.empty());
    // Keys other than Enter run nothing.
    last.setText(QStringLiteral("-9"));
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_F2}) QTest::keyClick(&last, key);
    EXPECT_EQ(Out(8).udMixGain[2]->position(), -180);
    EXPECT_TRUE(host.sent.empty());
}

}  // namespace
}  // namespace kt58::test
