// Typed thresholds, knees, ratios and times on the gate, compressor and limiter pages: each
// case once through Enter and once through leaving the edit.
#include "LevelsFixture.h"

#include "link/CommandCodes.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <vector>

namespace kt58::test {
namespace {

// Each enumerator names one typed edit on the gate, compressor or limiter page; TargetOf turns it,
// with a channel, into that channel's controls and command code.
enum class Field {
    CompThreshold, LimitThreshold, GateThreshold, CompKnee, LimitKnee, CompRatio,
    CompAttack, CompRelease, LimitAttack, LimitRelease, GateAttack, GateRelease, GateHold
};

// An edit and the control beside it.
struct Target {
    ValueEdit* edit;
    // TargetOf sets exactly one of bar and upDown, and Position and Set choose between them by
    // whether bar is null.
    TrackBar* bar;
    UpDown* upDown;
    std::uint8_t code;  // what a change sends
    int Position() const { return bar ? bar->position() : upDown->position(); }
    void Set(int p) const { bar ? bar->setPosition(p) : upDown->setPosition(p); }
};

// One typed entry: Check sets start, types typed, commits it, then compares position and text; a
// case whose position equals start also expects nothing sent.
struct Case {
    Field field;
    int channel;
    int start;          // the sibling's position before
    const char* typed;
    int position;       // after
    const char* shown;  // the edit's text after
    bool restored;      // invalid or unchanged: text from the position and the caret sent to the end
};

// From the lists of cases the pages must get right.
const std::vector<Case>& Cases()
{
    using F = Field;
    // Built once and shared by both commit paths. Threshold cases step in half decibels and keep
    // the truncated value: "-12.7" doubles to -25.4 and lands on -25, shown "-12.5dB"; "25" clamps
    // to 40 and "-100" to -180. Times show the position plus one: attack "12.9" gives 11, shown
    // "12ms", and "1000" clamps to 998, shown "999ms".
    static const std::vector<Case> cases{
        {F::CompThreshold, 3, 10, "12", 24, "+12.0dB", false},
        {F::CompThreshold, 3, 10, "12dB", 24, "+12.0dB", false},
        {F::CompThreshold, 3, 10, "12Db", 24, "+12.0dB", false},
        {F::CompThreshold, 3, 10, "-12.3", -24, "-12.0dB", false},
        {F::CompThreshold, 3, 10, "-12.5", -25, "-12.5dB", false},
        {F::CompThreshold, 3, 10, "-12.7", -25, "-12.5dB", false},
        {F::CompThreshold, 3, 10, "12.49", 24, "+12.0dB", false},
        {F::CompThreshold, 3, 10, "25", 40, "+20.0dB", false},
        {F::CompThreshold, 3, 10, "-100", -180, "-90.0dB", false},
        {F::CompThreshold, 3, 10, "+", 0, "+0.0dB", false},
        {F::CompThreshold, 3, 10, ".7", 1, "+0.5dB", false},
        {F::CompThreshold, 3, 10, ".5", 1, "+0.5dB", false},
        {F::CompThreshold, 3, 10, "-3,7", -6, "-3.0dB", false},
        {F::CompThreshold, 3, 10, "", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "dB", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "-", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, ".", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "12.", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "1.2.3", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "--5", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "12x", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "12.,5", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, ".3", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "-.3", 10, "+5.0dB", true},
        {F::CompThreshold, 3, 10, "1dB2", 10, "+5.0dB", true},  // a suffix anywhere cuts the last two
        {F::CompThreshold, 3, 25, "+12.5dB", 25, "+12.5dB", true},  // the value shown
        {F::CompThreshold, 3, 25, "12.7", 25, "+12.5dB", false},   // another value, the same position
        {F::LimitThreshold, 8, 40, "-30", -60, "-30.0dB", false},
        {F::LimitThreshold, 8, 40, "-90.2", -180, "-90.0dB", false},
        {F::GateThreshold, 1, -20, "+6", 0, "+0.0dB", false},
        {F::GateThreshold, 1, -20, "-45.5", -91, "-45.5dB", false},
        {F::GateThreshold, 2, 0, "+6", 0, "+0.0dB", false},
        {F::CompKnee, 4, 5, "7.9", 7, "7dB", false},
        {F::CompKnee, 4, 5, "7.4", 7, "7dB", false},
        {F::CompKnee, 4, 5, "13", 12, "12dB", false},
        {F::CompKnee, 4, 5, "-3", 0, "0dB", false},
        {F::CompKnee, 4, 6, "3", 3, "3dB", false},
        {F::CompKnee, 4, 6, "6dB", 6, "6dB", true},
        {F::CompKnee, 4, 6, "x", 6, "6dB", true},
        {F::LimitKnee, 8, 0, "4", 4, "4dB", false},
        {F::LimitKnee, 3, 0, "9", 9, "9dB", false},
        {F::CompRatio, 5, 3, "4", 9, "1:4.0", false},
        {F::CompRatio, 5, 3, "4.2", 10, "1:5.0", false},
        {F::CompRatio, 5, 3, "1:2.5", 6, "1:2.5", false},
        {F::CompRatio, 5, 3, "1:20", 14, "1:20", false},
        {F::CompRatio, 5, 3, "1:4dB", 9, "1:4.0", false},
        {F::CompRatio, 5, 3, "20.05", 15, "Limit", false},
        {F::CompRatio, 5, 3, "30", 15, "Limit", false},
        {F::CompRatio, 5, 3, "0.5", 0, "1:1.0", false},
        {F::CompRatio, 5, 3, "11:5", 0, "1:1.0", false},  // the number is ":5"
        {F::CompRatio, 5, 3, "1.5", 3, "1:1.5", false},   // the same index again: no restore
        {F::CompRatio, 5, 3, "2:1", 3, "1:1.5", true},
        {F::CompRatio, 5, 3, "1:", 3, "1:1.5", true},
        {F::CompRatio, 5, 3, "4.", 3, "1:1.5", true},
        {F::CompRatio, 5, 3, "Limit", 3, "1:1.5", true},
        {F::CompRatio, 5, 3, "1:1:2", 3, "1:1.5", true},
        {F::CompRatio, 5, 3, ":", 3, "1:1.5", true},
        {F::CompAttack, 3, 10, "0", 0, "1ms", false},
        {F::CompAttack, 3, 10, "12.9", 11, "12ms", false},
        {F::CompAttack, 3, 10, "50 ms", 49, "50ms", false},
        {F::CompAttack, 3, 10, "1000", 998, "999ms", false},
        {F::CompAttack, 3, 10, "11", 10, "11ms", true},
        {F::CompAttack, 3, 10, "abc", 10, "11ms", true},
        {F::CompAttack, 3, 10, "", 10, "11ms", true},
        {F::CompAttack, 3, 10, "ms", 10, "11ms", true},
        {F::CompAttack, 3, 10, "-5", 10, "11ms", true},
        {F::CompRelease, 4, 499, "0", 9, "10ms", false},
        {F::CompRelease, 4, 499, "5000", 2999, "3000ms", false},
        {F::LimitAttack, 6, 49, "1,5", 0, "1ms", false},
        {F::LimitRelease, 7, 499, "250MS", 249, "250ms", false},
        {F::GateAttack, 2, 0, "7", 6, "7ms", false},
        {F::GateRelease, 0, 99, "100ms", 99, "100ms", true},
        {F::GateHold, 1, 99, "1000", 998, "999ms", false},
        {F::GateHold, 1, 99, "5", 9, "10ms", false},
    };
    // Knee cases keep the whole part and clamp to 0..12, so "7.9" gives 7 and "13" gives 12; ratio
    // cases pick an index, with "30" clamping to 15, shown "Limit".
    return cases;
}

class TypedEntryTest : public LevelsTest {
protected:
    // Picks the channel's compressor, limiter or gate controls for a field, with the command code
    // a change is expected to send; bar-type controls give a TrackBar target and step-type ones an
    // UpDown target.
    Target TargetOf(Field field, int ch) const
    {
        const auto& comp = P().comp.channels[std::size_t(ch)];
        const auto& limit = P().limit.channels[std::size_t(ch)];
        const auto& gate = P().gate.channels[std::size_t(ch)];
        auto bar = [](const pages::DynamicsBarControls& c, std::uint8_t code) { return Target{c.edit, c.bar, nullptr, code}; };
        auto step = [](const pages::DynamicsStepControls& c, std::uint8_t code) { return Target{c.edit, nullptr, c.upDown, code}; };
        switch (field) {
        case Field::CompThreshold: return bar(comp.threshold, Code::Compressor);
        case Field::LimitThreshold: return bar(limit.threshold, Code::Limiter);
        case Field::GateThreshold: return bar(gate.threshold, Code::Gate);
        case Field::CompKnee: return step(comp.knee, Code::Compressor);
        case Field::LimitKnee: return step(limit.knee, Code::Limiter);
        case Field::CompRatio: return step(comp.ratio, Code::Compressor);
        case Field::CompAttack: return bar(comp.attack, Code::Compressor);
        case Field::CompRelease: return bar(comp.release, Code::Compressor);
        case Field::LimitAttack: return bar(limit.attack, Code::Limiter);
        case Field::LimitRelease: return bar(limit.release, Code::Limiter);
        case Field::GateAttack: return bar(gate.attack, Code::Gate);
        case Field::GateRelease: return bar(gate.release, Code::Gate);
        // GateHold leaves the switch so the function ends in the return below, which keeps a
        // return on every path without a default label.
        case Field::GateHold: break;
        }
        return bar(gate.hold, Code::Gate);
    }

    // Focus changes only reach widgets of the active window, so the focus-loss path needs this.
    // Callers wrap it in ASSERT_NO_FATAL_FAILURE because the assertion below ends only this
    // helper.
    void ShowActive()
    {
        QWidget* window = pageHost.area().window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Somewhere to move the focus that runs no entry.
    QWidget* Elsewhere() const { return P().gate.channels[0].threshold.bar; }

    // Sets the start silently, types, and commits by Return or by moving focus. It then checks the
    // position, the text, the caret, the End keys the edit pressed and what was sent.
    void Check(const Case& c, bool byEnter)
    {
        SCOPED_TRACE(testing::Message() << (byEnter ? "Enter" : "focus loss") << ": \"" << c.typed << "\" into "
                                        << TargetOf(c.field, c.channel).edit->objectName().toStdString() << " at "
                                        << c.start);
        const Target t = TargetOf(c.field, c.channel);
        // The start is set with host.updating raised and host.sent cleared afterwards, so only the
        // committed entry is counted below.
        host.updating = true;
        t.Set(c.start);
        host.updating = false;
        host.sent.clear();
        // In the focus-loss path the edit takes focus before the text is set, so moving the focus
        // away afterwards is what commits it.
        if (!byEnter) t.edit->setFocus();
        t.edit->setText(QString::fromLatin1(c.typed));
        // The spy starts after setText, so it records only the keys the edit presses while
        // committing; a restore presses End once.
        QSignalSpy keys(t.edit, &ValueEdit::keyPressed);
        if (byEnter) {
            QTest::keyClick(t.edit, Qt::Key_Return);
        } else {
            // Focus arrives only in the active window ShowActive provides; without it the later
            // move would commit nothing.
            ASSERT_TRUE(t.edit->hasFocus());
            Elsewhere()->setFocus();
        }
        EXPECT_EQ(t.Position(), c.position);
        EXPECT_EQ(t.edit->text(), QString::fromLatin1(c.shown));
        // Whether restored or not, the caret ends after the last character.
        EXPECT_EQ(t.edit->cursorPosition(), t.edit->text().size());
        const auto endKeys = std::count_if(keys.begin(), keys.end(), [](const QList<QVariant>& k) { return k[0].toInt() == Qt::Key_End; });
        EXPECT_EQ(endKeys, c.restored ? 1 : 0);
        // Covers the restored cases and those landing on the start again, such as ratio "1.5" at
        // index 3 or threshold "12.7" at 25.
        if (c.position == c.start) {
            EXPECT_TRUE(host.sent.empty());
            return;
        }
        // A change sends exactly one frame, with the field's command code and the channel as the
        // payload's first byte.
        ASSERT_EQ(host.sent.size(), 1u);
        EXPECT_EQ(host.sent[0].code, t.code);
        EXPECT_EQ(host.sent[0].payload[0], c.channel);
    }
};

TEST_F(TypedEntryTest, ThroughEnter)
{
    // The Enter path needs no shown window, since the key click goes straight to the edit.
    for (const Case& c : Cases()) Check(c, true);
}

TEST_F(TypedEntryTest, ThroughLeavingTheEdit)
{
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    // Focus starts elsewhere so that the first case's setFocus on its edit is a real change.
    Elsewhere()->setFocus();
    for (const Case& c : Cases()) Check(c, false);
}

// Values reach the model through the control's own handler: the threshold stored + 180, a time
// as position, a ratio as its index; the limiter knee edit of each output sets that output.
TEST_F(TypedEntryTest, TheModelTakesTheTypedValues)
{
    auto type = [&](ValueEdit* edit, const char* text) {
        edit->setText(QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    type(P().comp.channels[4].threshold.edit, "-12.7");
    type(P().comp.channels[4].ratio.edit, "30");
    type(P().limit.channels[8].knee.edit, "6");
    type(P().limit.channels[3].knee.edit, "2");
    type(P().gate.channels[2].hold.edit, "251ms");
    // "-12.7" lands on position -25 and is stored as 180 - 25 = 155.
    EXPECT_EQ(host.model.GetCompressor(4).threshold, 180 - 25);
    // "30" lies above the last ratio and clamps to index 15, the "Limit" step.
    EXPECT_EQ(host.model.GetCompressor(4).ratio, 15);
    EXPECT_EQ(host.model.GetLimiter(8).knee, 6);
    EXPECT_EQ(host.model.GetLimiter(3).knee, 2);
    // "251ms" is position 250, since times show the position plus one.
    EXPECT_EQ(host.model.GetGate(2).hold, 250);
    // Each of the five entries changes its value, so each sends once.
    EXPECT_EQ(host.sent.size(), 5u);
}

// After an Enter, leaving the edit finds the value unchanged: restored, nothing sent. A ratio
// typed again sets its index again, which changes nothing, and rewrites the text. Keys other
// than Enter do nothing.
TEST_F(TypedEntryTest, LeavingAfterEnterAndOtherKeys)
{
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ValueEdit* release = P().limit.channels[5].release.edit;
    release->setFocus();
    release->setText(QStringLiteral("120"));
    QTest::keyClick(release, Qt::Key_Return);
    // Enter commits "120" as position 119, shown with its unit.
    EXPECT_EQ(release->text(), QStringLiteral("120ms"));
    // The spy starts after the Enter, so it sees only what leaving the edit does.
    QSignalSpy keys(release, &ValueEdit::keyPressed);
    Elsewhere()->setFocus();
    EXPECT_EQ(release->text(), QStringLiteral("120ms"));
    // Leaving restores the text by pressing End exactly once, and host.sent still holds only the
    // Enter's frame.
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys[0][0].toInt(), Qt::Key_End);
    EXPECT_EQ(host.sent.size(), 1u);

    ValueEdit* ratio = P().comp.channels[3].ratio.edit;
    ratio->setFocus();
    ratio->setText(QStringLiteral("8"));
    QTest::keyClick(ratio, Qt::Key_Enter);  // the keypad's Enter
    EXPECT_EQ(ratio->text(), QStringLiteral("1:8.0"));
    QSignalSpy ratioKeys(ratio, &ValueEdit::keyPressed);
    Elsewhere()->setFocus();
    EXPECT_EQ(ratio->text(), QStringLiteral("1:8.0"));
    EXPECT_EQ(ratioKeys.count(), 0);
    EXPECT_EQ(host.sent.size(), 2u);

    ValueEdit* knee = P().comp.channels[6].knee.edit;
    knee->setText(QStringLiteral("9"));
    // None of these keys commits the typed "9"; the checks below find the knee and the sent frames
    // untouched.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Escape, Qt::Key_F2, Qt::Key_Space}) QTest::keyClick(knee, key);
    EXPECT_EQ(P().comp.channels[6].knee.upDown->position(), 0);
    EXPECT_EQ(host.sent.size(), 2u);
}

}  // namespace
}  // namespace kt58::test
