#include "ui/dialogs/TfmTest.h"

#include "DialogFixture.h"
#include "DialogHosts.h"
#include "FrameBytes.h"
#include "ListChoice.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/RadioButton.h"

#include <QApplication>
#include <QWheelEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>
#include <memory>

using namespace kt58;
using kt58::test::DeviceHost;
using kt58::test::Frame;

namespace {

class TestToneTest : public kt58::test::DialogTest {
public:  // the case table reaches the dialog through these
    RadioButton* Button(const char* name) { return dialog->findChild<RadioButton*>(QString::fromLatin1(name)); }
    DropDownList* List() { return dialog->findChild<DropDownList*>(QStringLiteral("cbSineFreq")); }
    // A frequency as the user picks it in the opened list.
    void Pick(int index) { kt58::test::ChooseInList(*List(), index); }

    std::vector<BSTM> Frames() const
    {
        std::vector<BSTM> frames;
        for (const auto& s : host.sent) {
            EXPECT_TRUE(s.append);
            frames.push_back(s.frame);
        }
        return frames;
    }

    void SetUp() override
    {
        DialogTest::SetUp();
        dialog = std::make_unique<TfmTest>(host, Translate(), parent.get());
    }

    sim::SimDevice device;
    DeviceHost host{&device};
    std::unique_ptr<TfmTest> dialog;
};

TEST_F(TestToneTest, OpeningOffersTheFrequenciesAndSendsNothing)
{
    dialog->show();
    EXPECT_TRUE(Button("rbAnalogIn")->isChecked());
    ASSERT_EQ(List()->count(), 31);
    EXPECT_EQ(List()->itemText(0), QStringLiteral("20Hz"));
    EXPECT_EQ(List()->itemText(17), QStringLiteral("1KHz"));
    EXPECT_EQ(List()->itemText(30), QStringLiteral("20KHz"));
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_TRUE(host.sent.empty());
}

// Each choice goes out at once as 0x39 [mode, sine index]. Picking a frequency while another
// source is selected checks the sine button, whose own handler sends the choice, and the list
// then sends it again: the device is told the same source twice, which it takes as one choice.
TEST_F(TestToneTest, EachChoiceSendsTheSourceAtOnce)
{
    struct Case {
        const char* what;
        std::function<void(TestToneTest&)> before;  // with nothing recorded
        std::function<void(TestToneTest&)> choose;
        std::vector<BSTM> frames;
        std::uint8_t deviceMode, deviceIndex;
    };
    const Case cases[] = {
        {"pink noise carries the selected sine index", [](TestToneTest& t) { t.Pick(5); },
         [](TestToneTest& t) { QTest::mouseClick(t.Button("rbPinkNoise"), Qt::LeftButton); },
         {Frame(1, 0x39, {1, 5})}, 1, 5},
        {"white noise", [](TestToneTest& t) { t.Pick(0); },
         [](TestToneTest& t) { QTest::mouseClick(t.Button("rbWhiteNoise"), Qt::LeftButton); },
         {Frame(1, 0x39, {2, 0})}, 2, 0},
        {"1KHz while analog input is selected: twice", [](TestToneTest& t) { t.Button("rbAnalogIn")->setChecked(true); },
         [](TestToneTest& t) { t.Pick(17); },
         {Frame(1, 0x39, {3, 17}), Frame(1, 0x39, {3, 17})}, 3, 17},
        {"another frequency while the sine is selected: once",
         [](TestToneTest& t) { t.Button("rbSineWave")->setChecked(true); }, [](TestToneTest& t) { t.Pick(30); },
         {Frame(1, 0x39, {3, 30})}, 3, 30},
        {"the frequency already shown while analog input is selected: the sine, twice",
         [](TestToneTest& t) {
             t.Pick(17);
             t.Button("rbAnalogIn")->setChecked(true);
         },
         [](TestToneTest& t) { t.Pick(17); }, {Frame(1, 0x39, {3, 17}), Frame(1, 0x39, {3, 17})}, 3, 17},
        {"the frequency already shown while the sine is selected: once",
         [](TestToneTest& t) { t.Pick(17); }, [](TestToneTest& t) { t.Pick(17); }, {Frame(1, 0x39, {3, 17})}, 3, 17},
        {"back to the analog input", [](TestToneTest& t) { t.Pick(12); },
         [](TestToneTest& t) { QTest::mouseClick(t.Button("rbAnalogIn"), Qt::LeftButton); },
         {Frame(1, 0x39, {0, 12})}, 0, 12},
    };
    for (const Case& c : cases) {
        dialog->show();
        c.before(*this);
        host.sent.clear();
        c.choose(*this);
        EXPECT_EQ(Frames(), c.frames) << c.what;
        const sim::SimImage image = device.Image();
        EXPECT_EQ(image.Bytes()[sim::Offset::TestMode], c.deviceMode) << c.what;
        EXPECT_EQ(image.Bytes()[sim::Offset::SineIndex], c.deviceIndex) << c.what;
        dialog->bnExitClick();
        EXPECT_FALSE(dialog->isVisible()) << c.what;
    }
}

// A wheel turned over the list while the focus is elsewhere (on the way to another control)
// changes nothing and sends nothing: with the analog input selected it would switch the device to
// a loud sine. With the focus, the wheel chooses the next frequency and sends it.
TEST_F(TestToneTest, TheWheelChoosesOnlyInTheFocusedList)
{
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    auto* exit = dialog->findChild<BitmapButton*>(QStringLiteral("bnExit"));
    exit->setFocus();
    const auto wheel = [&] {
        const QPointF at(10, 10);
        QWheelEvent event(at, List()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(List(), &event);
    };
    wheel();
    wheel();
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_TRUE(Button("rbAnalogIn")->isChecked());
    EXPECT_TRUE(host.sent.empty());

    List()->setFocus();
    wheel();
    EXPECT_EQ(List()->currentIndex(), 1);
    EXPECT_EQ(Frames(), (std::vector<BSTM>{Frame(1, 0x39, {3, 1}), Frame(1, 0x39, {3, 1})}));
}

// Offline the device cannot take a source: each choice tells the user to connect first.
TEST_F(TestToneTest, OfflineAChoiceSaysConnectFirstAndSendsNothing)
{
    dialog->show();
    host.connected = false;
    QTest::mouseClick(Button("rbPinkNoise"), Qt::LeftButton);
    EXPECT_EQ(host.toldToConnect, 1);
    Pick(17);
    EXPECT_EQ(host.toldToConnect, 2);
    EXPECT_TRUE(host.sent.empty());
}

// The refresh from the model sets the buttons and the list with the updating flag raised.
TEST_F(TestToneTest, TheRefreshFromTheModelSendsNothing)
{
    dialog->show();
    host.updating = true;
    Button("rbSineWave")->setChecked(true);
    List()->setCurrentIndex(17);
    Button("rbPinkNoise")->setChecked(true);
    Pick(3);
    host.updating = false;
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(Button("rbPinkNoise")->isChecked());
}

}  // namespace

namespace {

// The middle of a radio button's round indicator as the button draws itself.
QColor IndicatorCentre(RadioButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect indicator = button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    return button.grab().toImage().pixelColor(indicator.center());
}

}  // namespace

// The checked source is marked as plainly as the channel pages' Mag radio marks itself: the same
// dot, where an unchecked button shows an empty circle.
TEST_F(TestToneTest, TheCheckedSourceShowsItsDotAsThePagesRadiosDo)
{
    dialog->show();
    QCoreApplication::processEvents();
    RadioButton& analog = *Button("rbAnalogIn");
    ASSERT_TRUE(analog.isChecked());

    QWidget page;
    RadioButton magnitude(QStringLiteral("Mag"), &page);
    magnitude.setGeometry(0, 0, 54, 20);
    magnitude.setCaptionColor(Qt::yellow);
    magnitude.setChecked(true);
    page.show();
    QCoreApplication::processEvents();

    const QString dot = IndicatorCentre(analog).name();
    EXPECT_EQ(dot, IndicatorCentre(magnitude).name());
    EXPECT_NE(dot, IndicatorCentre(*Button("rbPinkNoise")).name());
}
