/*
 * Tests the English and Chinese control-code document viewers, both through their common
 * CodeDocumentViewer base. The first half checks captions, sizes, the HTML and its ten pictures,
 * the 630-pixel layout width and the centring rule, the scroll steps of keys, bar actions and the
 * wheel, and the size a viewer reopens at after being closed maximised. The second half pulls each
 * document's example frames out of its HTML with a regular expression. It rebuilds each frame from
 * its own address, code and payload with the editor's LCmd serialiser and requires the same bytes.
 * It also requires that each frame the editor's parameter command classes produce for a fixed set
 * of arguments appears among the examples.
 */
#include "ui/dialogs/TfmRs232Code.h"
#include "ui/dialogs/TfmRs232CodeEnglish.h"

#include "DialogFixture.h"
#include "link/Commands.h"
#include "model/NameCodec.h"

#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kt58;

namespace {

class CodeDocumentTest : public kt58::test::DialogTest {
protected:
    // The viewers are created after the base SetUp so that parent exists to own them.
    void SetUp() override
    {
        DialogTest::SetUp();
        english = std::make_unique<TfmRs232CodeEnglish>(parent.get());
        chinese = std::make_unique<TfmRs232Code>(parent.get());
    }
    // Destroys both viewers here, while the rest of the fixture is still intact.
    void TearDown() override
    {
        english.reset();
        chinese.reset();
    }

    // Both viewers are returned as their common base, so each test runs the same checks over both
    // documents.
    std::vector<CodeDocumentViewer*> Viewers() { return {english.get(), chinese.get()}; }

    // Sends the wheel event straight to the scroll area's viewport at the point (100, 100), since
    // the viewport is the widget that scrolls. delta is the angle delta, where Qt counts 120 per
    // notch; the pixel delta is left empty. A failed ASSERT here returns only from this helper.
    static void Wheel(CodeDocumentViewer& viewer, QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        auto* viewport = viewer.findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
        ASSERT_NE(viewport, nullptr);
        const QPointF at(100, 100);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(viewport, &event);
    }

    std::unique_ptr<TfmRs232CodeEnglish> english;
    std::unique_ptr<TfmRs232Code> chinese;
};

TEST_F(CodeDocumentTest, EachViewerHasItsCaptionSizeAndDocument)
{
    EXPECT_EQ(english->windowTitle(), QStringLiteral("RS232 Protocal Code"));
    EXPECT_EQ(english->size(), QSize(754, 662));
    EXPECT_EQ(chinese->windowTitle(), QStringLiteral("232通讯协议控制代码"));
    EXPECT_EQ(chinese->size(), QSize(745, 671));
    EXPECT_TRUE(english->DocumentHtml().contains(QStringLiteral("KT-58 RS-232 Control Codes")));
    EXPECT_TRUE(chinese->DocumentHtml().contains(QStringLiteral("通讯协议控制代码")));
    for (CodeDocumentViewer* viewer : Viewers()) {
        // Document() is the widget holding the laid-out page, fixed at 630 pixels wide.
        EXPECT_EQ(viewer->Document().width(), 630);
        EXPECT_GT(viewer->Document().height(), 1400) << "the whole document is laid out";
    }
}

// The document is laid out late (at the first showing), so a window opened without anyone
// asking for its document first must still show all of it, with a scroll range to match.
TEST_F(CodeDocumentTest, AViewerOpenedStraightAwayShowsTheWholeDocument)
{
    for (CodeDocumentViewer* viewer : Viewers()) {
        viewer->show();
        // Lets the late layout triggered by the first showing run before the label and bars are
        // inspected.
        QCoreApplication::processEvents();
        const auto* label = viewer->findChild<QLabel*>(QStringLiteral("RTFLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_GT(label->height(), 1400);
        const QList<QScrollBar*> bars = viewer->findChildren<QScrollBar*>();
        // The document counts as scrollable when some vertical bar's maximum reaches the label
        // height less the window height. For example, a 1500-pixel label in a 662-pixel window
        // needs a maximum of at least 838.
        const bool scrolls = std::any_of(bars.begin(), bars.end(), [&](const QScrollBar* b) {
            return b->orientation() == Qt::Vertical && b->maximum() >= label->height() - viewer->height();
        });
        EXPECT_TRUE(scrolls) << "the vertical range covers the document";
        viewer->hide();
    }
}

// Ten pictures each, in the document's own language, drawn by the image plugin at the
// document's width.
TEST_F(CodeDocumentTest, TheTenPicturesOfEachDocumentLoad)
{
    // Each viewer is paired with the folder that all of its pictures must come from.
    const std::pair<CodeDocumentViewer*, QString> documents[] = {{english.get(), QStringLiteral("/en/")},
                                                                 {chinese.get(), QStringLiteral("/zh/")}};
    // Captures the src attribute of each img tag in the document HTML.
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    for (const auto& [viewer, folder] : documents) {
        // A set, so that a picture used twice counts once; each document must use exactly ten
        // distinct pictures.
        QSet<QString> pictures;
        for (const auto& match : image.globalMatch(viewer->DocumentHtml())) {
            const QString path = match.captured(1);
            EXPECT_TRUE(path.contains(folder)) << path.toStdString();
            QImageReader reader(path);
            const QImage picture = reader.read();
            // The reader's error string is printed with the path, so a failed load says why.
            EXPECT_FALSE(picture.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
            EXPECT_EQ(picture.width(), 630) << path.toStdString();
            pictures.insert(path);
        }
        EXPECT_EQ(pictures.size(), 10) << folder.toStdString();
    }
}

TEST_F(CodeDocumentTest, TheDocumentStaysCentredFromSevenHundredFiftyPixelsOn)
{
    // Each pair is a window width and the document's expected left edge. The pairs fit left =
    // max(50, (width - 650) / 2) with integer division: 760 gives 55, 1000 gives 175, 1401 gives
    // 375, and anything up to 750 gives 50.
    const std::pair<int, int> cases[] = {{600, 50}, {749, 50}, {750, 50}, {760, 55}, {1000, 175}, {1401, 375}};
    for (CodeDocumentViewer* viewer : Viewers()) {
        viewer->show();
        for (const auto& [width, left] : cases) {
            viewer->resize(width, 600);
            EXPECT_EQ(viewer->Document().x(), left) << width;
        }
        // Wide enough for the document: no horizontal scrolling.
        viewer->resize(1000, 600);
        // At 1000 pixels the 630-pixel page fits, so the horizontal range is empty.
        EXPECT_EQ(viewer->HorizontalBar().maximum(), 0);
    }
}

TEST_F(CodeDocumentTest, KeysScrollByTheirOwnSteps)
{
    struct Case {
        const char* what;
        Qt::Key key;
        int vertical;    // change of the vertical position
        int horizontal;  // change of the horizontal position
    };
    for (CodeDocumentViewer* viewer : Viewers()) {
        viewer->show();
        viewer->resize(600, 500);  // narrower than the document: both bars
        // For the keys, a page is the viewer's whole height, unlike the bar's own page step tested
        // below.
        const int page = viewer->height();
        // Arrows move 30 pixels. Home, End and Space must leave both bars where they were.
        const Case cases[] = {
            {"Down", Qt::Key_Down, 30, 0},        {"Up", Qt::Key_Up, -30, 0},
            {"Page Down", Qt::Key_PageDown, page, 0}, {"Page Up", Qt::Key_PageUp, -page, 0},
            {"Right", Qt::Key_Right, 0, 30},      {"Left", Qt::Key_Left, 0, -30},
            {"Home", Qt::Key_Home, 0, 0},         {"End", Qt::Key_End, 0, 0},
            {"Space", Qt::Key_Space, 0, 0},
        };
        // Guarantees that the horizontal bar really scrolls, so Left and Right have somewhere to
        // go.
        ASSERT_GT(viewer->HorizontalBar().maximum(), 30);
        for (const Case& c : cases) {
            // Each key starts from the same position, so its change is measured against a known
            // value.
            viewer->VerticalBar().setValue(900);
            viewer->HorizontalBar().setValue(40);
            QTest::keyClick(viewer, c.key);
            EXPECT_EQ(viewer->VerticalBar().value(), 900 + c.vertical) << c.what;
            EXPECT_EQ(viewer->HorizontalBar().value(), 40 + c.horizontal) << c.what;
        }
        // The window's scroll range limits every step.
        viewer->VerticalBar().setValue(10);
        // From 10, a page up would go below zero and is clamped to 0.
        QTest::keyClick(viewer, Qt::Key_PageUp);
        EXPECT_EQ(viewer->VerticalBar().value(), 0);
        // Five short of the end, a 30-pixel step down stops at the maximum.
        viewer->VerticalBar().setValue(viewer->VerticalBar().maximum() - 5);
        QTest::keyClick(viewer, Qt::Key_Down);
        EXPECT_EQ(viewer->VerticalBar().value(), viewer->VerticalBar().maximum());
    }
}

// The vertical bar's own arrows move a tenth of the visible height, a click beside its thumb the
// visible height less that tenth, at any window height.
TEST_F(CodeDocumentTest, TheVerticalBarScrollsByTenthsOfTheVisibleHeight)
{
    for (CodeDocumentViewer* viewer : Viewers()) {
        viewer->show();
        for (int height : {400, 662}) {
            viewer->resize(754, height);
            QCoreApplication::processEvents();
            auto* viewport = viewer->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
            ASSERT_NE(viewport, nullptr);
            const int visible = viewport->height();
            // With integer division, a 380-pixel viewport would give a 38-pixel line step and a
            // page step of 342.
            const int line = visible / 10;
            // The viewer exposes the same tenth it gives the bar as its single step.
            EXPECT_EQ(viewer->SmoothLineStep(), line) << height;
            const std::pair<QAbstractSlider::SliderAction, int> cases[] = {
                {QAbstractSlider::SliderSingleStepAdd, line},
                {QAbstractSlider::SliderSingleStepSub, -line},
                {QAbstractSlider::SliderPageStepAdd, visible - line},
                {QAbstractSlider::SliderPageStepSub, -(visible - line)},
            };
            for (const auto& [action, change] : cases) {
                viewer->VerticalBar().setValue(700);
                // triggerAction performs the bar's own arrow or trough step, just as a click on
                // the bar would.
                viewer->VerticalBar().triggerAction(action);
                EXPECT_EQ(viewer->VerticalBar().value(), 700 + change) << height << " action " << int(action);
            }
        }
    }
}

TEST_F(CodeDocumentTest, TheWheelScrollsThirtyPixelsWhateverItsDistanceAndModifiers)
{
    struct Case {
        const char* what;
        QPoint delta;
        Qt::KeyboardModifiers modifiers;
        int change;
    };
    // Every wheel event moves 30 pixels, in the direction of its sign only. Three notches down
    // give +30, not +90, and an 8-unit touchpad step also gives +30. Ctrl changes nothing. Shift
    // with a horizontal delta still scrolls vertically, and the horizontal bar stays at 0.
    const Case cases[] = {
        {"one notch up", {0, 120}, Qt::NoModifier, -30},
        {"three notches down", {0, -360}, Qt::NoModifier, 30},
        {"a touchpad's small step down", {0, -8}, Qt::NoModifier, 30},
        {"with Ctrl", {0, 120}, Qt::ControlModifier, -30},
        {"with Shift, turned horizontal", {120, 0}, Qt::ShiftModifier, -30},
    };
    for (CodeDocumentViewer* viewer : Viewers()) {
        viewer->show();
        viewer->resize(600, 500);
        for (const Case& c : cases) {
            viewer->VerticalBar().setValue(600);
            viewer->HorizontalBar().setValue(0);
            Wheel(*viewer, c.delta, c.modifiers);
            EXPECT_EQ(viewer->VerticalBar().value(), 600 + c.change) << c.what;
            EXPECT_EQ(viewer->HorizontalBar().value(), 0) << c.what;
        }
    }
}

TEST_F(CodeDocumentTest, AViewerClosedMaximisedOpensAgainAtItsNormalSize)
{
    for (CodeDocumentViewer* viewer : Viewers()) {
        viewer->show();
        viewer->setWindowState(Qt::WindowMaximized);
        viewer->resize(1300, 850);
        viewer->close();
        EXPECT_FALSE(viewer->isVisible());
        viewer->show();
        EXPECT_FALSE(viewer->isMaximized());
        // The reopened size is 755 by 666, not the 754 by 662 the viewer had when constructed, and
        // it is not the maximised size.
        EXPECT_EQ(viewer->size(), QSize(755, 666));
        // reject() must leave the size the same as close() did.
        viewer->reject();  // Esc closes the same way
        EXPECT_EQ(viewer->size(), QSize(755, 666));
    }
}

// ---- the example frames ----

// A command or reply as the documents write it, built by the editor's own serialiser.
class ExampleFrame : public LCmd {
public:
    // The payload is appended a byte at a time, so the serialiser works out the length and check
    // byte itself.
    ExampleFrame(std::uint8_t address, std::uint8_t code, const std::vector<std::uint8_t>& payload) : LCmd(address, code)
    {
        for (std::uint8_t b : payload) AppendByte(b);
    }
};

// Parses space-separated hex tokens and skips the empty tokens that doubled spaces produce. For
// example, "10 02 0A" gives 16, 2, 10. A token that does not parse becomes 0, because
// QString::toUInt returns 0 on failure.
std::vector<std::uint8_t> HexBytes(const QString& text)
{
    std::vector<std::uint8_t> bytes;
    for (const QString& token : text.split(u' '))
        if (!token.isEmpty()) bytes.push_back(std::uint8_t(token.toUInt(nullptr, 16)));
    return bytes;
}

// Writes each byte as two upper-case hex digits joined by single spaces, the form the documents
// use, so bytes 16 and 2 give "10 02".
QString Hex(const BSTM& frame)
{
    QStringList parts;
    for (std::uint8_t b : frame) parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(u' ');
}

// Collects the text of each <code class="frame"> element. Because of [^<]*, an element that
// contains markup does not match.
QStringList ExampleFrames(const QString& html)
{
    QStringList frames;
    const QRegularExpression frame(QStringLiteral("<code class=\"frame\">([^<]*)</code>"));
    for (const auto& match : frame.globalMatch(html)) frames << match.captured(1);
    return frames;
}

// Every example is a whole frame whose length and check byte the editor's serialiser agrees
// with: a command as the editor sends it, or a reply with the device's address at offset 2.
TEST_F(CodeDocumentTest, EveryExampleFrameIsWhatTheSerialiserMakes)
{
    for (CodeDocumentViewer* viewer : Viewers()) {
        const QStringList frames = ExampleFrames(viewer->DocumentHtml());
        EXPECT_FALSE(frames.isEmpty()) << viewer->objectName().toStdString();
        for (const QString& text : frames) {
            const std::vector<std::uint8_t> bytes = HexBytes(text);
            // Every frame needs at least the fixed overhead, so the length byte can be read
            // safely.
            ASSERT_GE(bytes.size(), LCmd::FrameOverhead) << text.toStdString();
            // The payload size is the length byte less one. For example, a length byte of 4 means
            // three payload bytes and a frame of 3 + FrameOverhead bytes, as the next check
            // requires.
            const std::size_t n = bytes[LCmd::LengthOffset] - 1u;
            ASSERT_EQ(bytes.size(), n + LCmd::FrameOverhead) << text.toStdString();
            // A nonzero byte at offset 2 marks a reply, which carries the device address there; a
            // command carries the address at offset 3.
            const bool reply = bytes[2] != 0;
            const std::uint8_t address = reply ? bytes[2] : bytes[3];
            const std::vector<std::uint8_t> payload(bytes.begin() + LCmd::PayloadOffset,
                                                    bytes.begin() + std::ptrdiff_t(LCmd::PayloadOffset + n));
            BSTM expected = ExampleFrame(address, bytes[LCmd::CodeOffset], payload).ToBytes(1);
            // A reply swaps offsets 2 and 3; the check byte, an exclusive-or, is the same.
            if (reply) std::swap(expected[2], expected[3]);
            // Compared as hex strings, so a mismatch prints both frames in the documents' own
            // notation.
            EXPECT_EQ(Hex(bytes).toStdString(), Hex(expected).toStdString()) << viewer->objectName().toStdString();
        }
    }
}

// The examples of the parameter commands are what the editor's own command classes send.
TEST_F(CodeDocumentTest, TheExamplesAreTheEditorsOwnCommands)
{
    // Each entry builds one command with fixed arguments; its serialised bytes must appear
    // verbatim among each document's examples.
    const std::vector<std::pair<const char*, std::function<BSTM()>>> commands{
        {"gain", [] { return CM_MCS_GAIN(1, 3, 220).ToBytes(1); }},
        {"mute", [] { return CM_MCS_MUTE(1, 4, 1).ToBytes(1); }},
        {"polarity", [] { return CM_MCS_POLARITY(1, 1, 1).ToBytes(1); }},
        {"delay", [] { return CM_MCS_DELAY(1, 3, 960).ToBytes(1); }},
        {"PEQ band", [] { return CM_MCS_PEQ(1, 4, 2, (170u << 16) | 130u, (1u << 8) | 10u, 0).ToBytes(1); }},
        {"high-pass", [] { return CM_MCS_HIGH_PASS(1, 3, 61, 8).ToBytes(1); }},
        {"low-pass", [] { return CM_MCS_LOW_PASS(1, 3, 278, 10).ToBytes(1); }},
        {"graphic EQ", [] { return CM_MCS_GEQ(1, 0, 17, 90).ToBytes(1); }},
        {"gate", [] { return CM_MCS_GATE(1, 1, GateRecord{0, 99, 49, 60}).ToBytes(1); }},
        {"compressor", [] { return CM_MCS_COMP(1, 4, CompressorRecord{9, 9, 199, 2, 160}).ToBytes(1); }},
        {"limiter", [] { return CM_MCS_LIMIT(1, 3, LimiterRecord{0, 99, 0, 192}).ToBytes(1); }},
        {"matrix", [] { return CM_MCS_MATRIX(1, 3, 3).ToBytes(1); }},
        {"mix", [] { return CM_MCS_MIX(1, 3, 1, 250).ToBytes(1); }},
        {"channel name", [] { return CM_MCS_CHANNEL_NAME(1, 5, ChannelNameBytes(u"Sub")).ToBytes(1); }},
        {"Chinese channel name", [] { return CM_MCS_CHANNEL_NAME(1, 5, ChannelNameBytes(u"低音")).ToBytes(1); }},
        {"test signal", [] { return CM_MCS_WORK_MODE(1, 3, 17).ToBytes(1); }},
        {"preset name", [] { return CM_MCS_PRESETNAME(1, PresetNameBytes(u"Live")).ToBytes(1); }},
        {"lock", [] { return CM_MCS_SET_LOCK(1, PasswordBytesOf(u"1234")).ToBytes(1); }},
        {"password", [] { return CM_MCS_PASS_SUBMIT(1, 0, PasswordBytesOf(u"1234")).ToBytes(1); }},
        {"delay unit", [] { return CM_MCS_DELAYUNIT(1, 1).ToBytes(1); }},
        {"read unit information", [] { return CM_MCS_READ_EEPROM(1, 0, 18).ToBytes(1); }},
        {"restart", [] { return CM_MCS_MCU_RESET(1).ToBytes(1); }},
    };
    for (CodeDocumentViewer* viewer : Viewers()) {
        const QStringList frames = ExampleFrames(viewer->DocumentHtml());
        // Each builder runs once per viewer, and its frame is matched against the exact text of an
        // example.
        for (const auto& [what, build] : commands)
            EXPECT_TRUE(frames.contains(Hex(build()))) << what << " in " << viewer->objectName().toStdString();
    }
}

}  // namespace
