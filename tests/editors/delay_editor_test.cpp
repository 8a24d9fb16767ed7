// The Delay page: texts in each unit, typed entry, leaving a field, the unit buttons and the
// draggable delay line.
#include "LevelsFixture.h"

#include "common/ValueScales.h"
#include "link/CommandCodes.h"
#include "model/DeviceStateImage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <string>

namespace kt58::test {
namespace {

constexpr int Max = 65280;

QString Text(int samples, int unit) { return QString::fromStdString(DelayText(samples, unit)); }

class DelayEditorTest : public LevelsTest {
protected:
    const pages::DelayRowControls& Row(int ch) const { return P().delay.rows[std::size_t(ch)]; }

    // The delay unit as a preset or the device may leave it (any code), without sending.
    void SetModelUnit(std::uint16_t unit) { host.model.Image().SetWord(ImageLayout::DelayUnit, unit); }

    // The user moves a slider; what that sends is not what the test is about.
    void MoveSlider(int ch, int samples)
    {
        Row(ch).isDelay->setPosition(samples);
        host.sent.clear();
    }

    void TypeAndEnter(int ch, const QString& text)
    {
        Row(ch).cvdDelay->setText(text);
        QTest::keyClick(Row(ch).cvdDelay, Qt::Key_Return);
    }

    static void Mouse(QWidget* line, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), QPointF(line->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(line, &event);
    }
    static void Press(QWidget* line, QPoint at) { Mouse(line, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    static void Drag(QWidget* line, QPoint at) { Mouse(line, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    static void Hover(QWidget* line, QPoint at) { Mouse(line, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    static void Release(QWidget* line, QPoint at) { Mouse(line, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

    int SentCount(std::uint8_t code) const
    {
        return int(std::count_if(host.sent.begin(), host.sent.end(), [code](const auto& s) { return s.code == code; }));
    }
};

// The slider's delay in each unit, in the field and the time label; a unit code no button has
// (from a foreign preset or device) shows milliseconds.
TEST_F(DelayEditorTest, TextsOfADelayInEachUnit)
{
    struct Case {
        int samples;
        const char* ms;
        const char* m;
        const char* ft;
    };
    const Case cases[]{
        {9600, "100.000ms", "34.350m", "112.695ft"},
        {65280, "680.000ms", "233.580m", "766.329ft"},
        {1, "0.010ms", "0.004m", "0.012ft"},
        {967, "10.073ms", "3.460m", "11.352ft"},
        {0, "0.000ms", "0.000m", "0.000ft"},
    };
    for (const Case& c : cases) {
        for (std::uint16_t unit : {0, 1, 2, 3, 0xFFFF}) {
            SetModelUnit(unit);
            MoveSlider(4, c.samples == 0 ? 1 : 0);
            Row(4).isDelay->setPosition(c.samples);
            const char* expected = unit == 1 ? c.m : unit == 2 ? c.ft : c.ms;
            EXPECT_EQ(Row(4).cvdDelay->text(), QString::fromLatin1(expected)) << c.samples << " in unit " << unit;
            EXPECT_EQ(Row(4).lbFftDelayTime->text(), QString::fromLatin1(expected)) << c.samples << " in unit " << unit;
            EXPECT_EQ(host.model.GetDelay(4), c.samples);
            EXPECT_EQ(host.model.GetDelayUnit(), unit);  // the model keeps the code it was given
        }
    }
}

// A unit button rewrites every field and time label in its unit; a click stores and sends the
// unit, the refresh's press under the updating flag does not.
TEST_F(DelayEditorTest, AUnitButtonRewritesEveryField)
{
    for (int ch = 0; ch < 9; ++ch) MoveSlider(ch, 9600 * (ch % 2));
    P().delay.rzbUnit[1]->userClick();
    for (int ch = 0; ch < 9; ++ch) {
        const QString text = ch % 2 ? QStringLiteral("34.350m") : QStringLiteral("0.000m");
        EXPECT_EQ(Row(ch).cvdDelay->text(), text) << ch;
        EXPECT_EQ(Row(ch).lbFftDelayTime->text(), text) << ch;
    }
    EXPECT_EQ(host.model.GetDelayUnit(), 1);
    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].code, Code::DelayUnit);
    EXPECT_EQ(host.sent[0].payload, BSTM{1});

    host.updating = true;
    P().delay.rzbUnit[2]->setDown(true);
    P().delay.rzbUnit[2]->click();
    host.updating = false;
    EXPECT_EQ(Row(1).cvdDelay->text(), QStringLiteral("112.695ft"));
    EXPECT_EQ(host.model.GetDelayUnit(), 1);
    EXPECT_EQ(host.sent.size(), 1u);
}

// Enter in a field: the text without its unit suffix, read as a number, is the delay in the
// shown unit, clamped to 0..65280; anything else leaves the delay and shows it again. The caret
// ends at the end of the text.
TEST_F(DelayEditorTest, TypedDelays)
{
    const std::string manyNines(400, '9');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    struct Case {
        std::uint16_t unit;
        std::string typed;
        int samples;  // -1: the delay stays
        const char* shown;
    };
    const std::vector<Case> cases{
        {0, "12.5ms", 1200, "12.500ms"},
        {0, "12.5MS", 1200, "12.500ms"},
        {0, "12.5", 1200, "12.500ms"},
        {0, " 12", 1152, "12.000ms"},
        {0, "1,5", 96, "1.000ms"},     // reading stops at the comma
        {0, "1000", Max, "680.000ms"}, // clamped
        {0, manyNines, Max, "680.000ms"},
        {0, tiny + "ms", 0, "0.000ms"},
        {0, "abc", -1, "50.000ms"},
        {0, "", -1, "50.000ms"},
        {0, "-3ms", -1, "50.000ms"},
        {0, "5msx", -1, "50.000ms"},   // the suffix found inside cuts the text's end
        {1, "3.46m", 966, "3.456m"},
        {1, "1.603m", DelayToSamples(1.603, 1), nullptr},  // the typed double, not a float
        {1, "1.603M", DelayToSamples(1.603, 1), nullptr},
        {1, "12ms", -1, "17.175m"},     // "12m" is left: not a number
        {2, "10ft", 851, "9.990ft"},
        {2, "10 fT", 851, "9.990ft"},
        {2, "10m", -1, "56.348ft"},
        {3, "12.5", 1200, "12.500ms"},  // a unit no button has is ms
        {3, "12.5ms", 1200, "12.500ms"},
        {0xFFFF, "2,5ms", 192, "2.000ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed.substr(0, 20) << "\" in unit " << c.unit);
        SetModelUnit(c.unit);
        MoveSlider(2, 4800);
        TypeAndEnter(2, QString::fromStdString(c.typed));
        const int expected = c.samples < 0 ? 4800 : c.samples;
        EXPECT_EQ(Row(2).isDelay->position(), expected);
        EXPECT_EQ(host.model.GetDelay(2), expected);
        const QString shown = c.shown ? QString::fromLatin1(c.shown) : Text(expected, c.unit);
        EXPECT_EQ(Row(2).cvdDelay->text(), shown);
        EXPECT_EQ(Row(2).lbFftDelayTime->text(), shown);
        EXPECT_EQ(Row(2).cvdDelay->cursorPosition(), shown.size());
        EXPECT_EQ(SentCount(Code::Delay), c.samples < 0 || c.samples == 4800 ? 0 : 1);
    }
}

// Entering or leaving a field without typing never changes a delay, in any unit, though most
// shown texts are rounded (967 samples show as "3.460m", which reads back as 966).
TEST_F(DelayEditorTest, FocusInAndOutOfEveryFieldSendsNothing)
{
    ASSERT_EQ(DelayToSamples(LeadingNumber("3.460"), 1), 966);
    const int delays[]{967, 1, 9601, 65279, 333, 12345, 50001, 7, 4242};
    pageHost.show(QStringLiteral("Delay"));
    QWidget* window = pageHost.area().window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (int unit = 0; unit <= 2; ++unit) {
        P().delay.rzbUnit[std::size_t(unit)]->userClick();
        for (int ch = 0; ch < 9; ++ch) MoveSlider(ch, delays[ch]);
        EXPECT_EQ(Row(0).cvdDelay->text(), Text(967, unit));
        for (int round = 0; round < 3; ++round) {
            for (int ch = 0; ch < 9; ++ch) {
                Row(ch).cvdDelay->setFocus();
                ASSERT_TRUE(Row(ch).cvdDelay->hasFocus());
                P().delay.rzbUnit[0]->setFocus();  // away from every field
                ASSERT_FALSE(Row(ch).cvdDelay->hasFocus());
            }
            // From field to field, too.
            for (int ch = 0; ch < 9; ++ch) Row(ch).cvdDelay->setFocus();
            Row(0).cvdDelay->setFocus();
        }
        for (int ch = 0; ch < 9; ++ch) {
            EXPECT_EQ(Row(ch).isDelay->position(), delays[ch]) << "channel " << ch << " unit " << unit;
            EXPECT_EQ(Row(ch).cvdDelay->text(), Text(delays[ch], unit)) << "channel " << ch;
        }
        EXPECT_TRUE(host.sent.empty()) << "unit " << unit;
    }
}

// Typing the value already shown, in another form, keeps the delay; another value changes it.
TEST_F(DelayEditorTest, TypingTheShownValueAgainKeepsTheDelay)
{
    SetModelUnit(1);
    MoveSlider(0, 967);
    for (const char* same : {"3.460m", "3.46", "3.4600 M", "3.460"}) {
        TypeAndEnter(0, QString::fromLatin1(same));
        EXPECT_EQ(Row(0).isDelay->position(), 967) << same;
    }
    EXPECT_TRUE(host.sent.empty());
    TypeAndEnter(0, QStringLiteral("3.457"));
    EXPECT_EQ(Row(0).isDelay->position(), 966);
}

// The knob stands at delay x (W - 90) div 65280 + 40 with the dashes up to it.
TEST_F(DelayEditorTest, TheKnobAndItsDashesFollowTheSlider)
{
    const pages::DelayRowControls& inA = Row(0);
    ASSERT_EQ(inA.lbDelayLine->width(), 475);
    MoveSlider(0, Max);
    EXPECT_EQ(inA.imDelay->x(), 425);
    EXPECT_EQ(inA.lbDelayLine->text(), QString(64, QLatin1Char('-')));
    EXPECT_EQ(inA.lbFftDelayTime->pos(), QPoint(425 + 30, inA.imDelay->y() + 30 / 4));
    MoveSlider(0, 0);
    EXPECT_EQ(inA.imDelay->x(), 40);
    EXPECT_EQ(inA.lbDelayLine->text(), QString());
}

// A press within 15 pixels of the knob's centre (knob Left - 25, line height div 2) starts a
// drag; the drag's x, capped at W - 75, less 15, over the travel W - 90 gives the delay.
TEST_F(DelayEditorTest, DraggingTheKnob)
{
    Label* line = Row(0).lbDelayLine;  // W 475, H 49, knob at 40: the centre at (15, 24)
    struct Grab {
        QPoint at;
        bool grabs;
    };
    const Grab grabs[]{{{15, 24}, true},  {{29, 24}, true},  {{30, 24}, false}, {{1, 24}, true},
                       {{0, 24}, false},  {{15, 38}, true},  {{15, 39}, false}, {{15, 10}, true},
                       {{15, 9}, false},  {{35, 24}, false}};
    for (const Grab& g : grabs) {
        Press(line, g.at);
        EXPECT_EQ(editors.delay.IsDragging(), g.grabs) << g.at.x() << ',' << g.at.y();
        Release(line, g.at);
        EXPECT_FALSE(editors.delay.IsDragging());
    }

    struct Step {
        int x;
        int samples;
        int dashes;
    };
    const Step steps[]{
        {100, 14412, 14}, {20, 847, 0}, {21, 1017, 1}, {15, 0, 0}, {5, 0, 0},
        {400, Max, 64}, {500, Max, 64}, {399, 65110, 64}, {215, 33911, 33},
    };
    Press(line, {15, 24});
    for (const Step& s : steps) {
        Drag(line, {s.x, 24});
        EXPECT_EQ(Row(0).isDelay->position(), s.samples) << "x " << s.x;
        EXPECT_EQ(host.model.GetDelay(0), s.samples) << "x " << s.x;
        EXPECT_EQ(line->text(), QString(s.dashes, QLatin1Char('-'))) << "x " << s.x;
    }
    Release(line, {215, 24});
    host.sent.clear();
    Drag(line, {100, 24});  // a held button without a press on a knob moves nothing
    EXPECT_EQ(Row(0).isDelay->position(), 33911);
    EXPECT_TRUE(host.sent.empty());
}

// A press away from the knob starts no drag: moves only change the cursor.
TEST_F(DelayEditorTest, AwayFromTheKnobOnlyTheCursorChanges)
{
    Label* line = Row(3).lbDelayLine;  // Out1: W 470, H 29, centre at (15, 14)
    Press(line, {35, 14});
    Drag(line, {200, 14});
    EXPECT_EQ(line->cursor().shape(), Qt::ArrowCursor);
    Drag(line, {16, 14});
    EXPECT_EQ(line->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Row(3).isDelay->position(), 0);
    EXPECT_TRUE(host.sent.empty());
}

// A drag whose release went elsewhere ends at the next move without a button: hovering over
// the line afterwards sends nothing.
TEST_F(DelayEditorTest, ADragThatLostItsReleaseEndsAtTheNextPlainMove)
{
    Label* line = Row(1).lbDelayLine;
    Press(line, {15, 24});
    Drag(line, {100, 24});
    ASSERT_EQ(Row(1).isDelay->position(), 14412);
    host.sent.clear();
    Hover(line, {300, 24});
    Hover(line, {200, 24});
    EXPECT_FALSE(editors.delay.IsDragging());
    EXPECT_EQ(Row(1).isDelay->position(), 14412);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(line->cursor().shape(), Qt::ArrowCursor);
}

// Lines narrower than the knob's margin have no travel: a drag moves nothing and divides by
// nothing; on a wide line the dashes stop at the 132 of the run.
TEST_F(DelayEditorTest, NarrowAndWideLines)
{
    const pages::DelayRowControls& row = Row(6);
    MoveSlider(6, 30000);
    for (int width : {90, 60, 0}) {
        row.lbDelayLine->resize(width, row.lbDelayLine->height());
        editors.delay.PlaceKnob(6);  // as the window's layout does when the line changes width
        EXPECT_EQ(row.imDelay->x(), 40) << width;
        EXPECT_EQ(row.lbDelayLine->text(), QString()) << width;
        Press(row.lbDelayLine, {15, 14});
        Drag(row.lbDelayLine, {40, 14});
        Release(row.lbDelayLine, {40, 14});
        EXPECT_EQ(row.isDelay->position(), 30000) << width;
        EXPECT_TRUE(host.sent.empty()) << width;
    }
    row.lbDelayLine->resize(1000, row.lbDelayLine->height());
    MoveSlider(6, Max);
    host.sent.clear();
    EXPECT_EQ(row.imDelay->x(), 950);
    EXPECT_EQ(row.lbDelayLine->text(), QString(132, QLatin1Char('-')));
    Press(row.lbDelayLine, {925, 14});
    Drag(row.lbDelayLine, {990, 14});
    EXPECT_EQ(row.isDelay->position(), Max);
    EXPECT_EQ(row.lbDelayLine->text(), QString(132, QLatin1Char('-')));
}

}  // namespace
}  // namespace kt58::test
