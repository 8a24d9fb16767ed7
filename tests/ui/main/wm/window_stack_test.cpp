// The editor's windows on a real X server under a real window manager (run_under_wm): what the
// window manager stacks on top and gives the focus to, a real mouse wheel, and the icon the
// windows carry. The window manager's own view is read from the root window (EWMH properties).
#include "ui/main/ApplicationSetup.h"
#include "ui/main/TfmMain.h"

#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/RadioButton.h"
#include "ui/dialogs/CommandHost.h"
#include "ui/dialogs/TfmInformation.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmNetworkSetup.h"
#include "ui/dialogs/TfmTest.h"

#include "../window/TestMainOptions.h"
#include "../window/WindowWaits.h"
#include "WidgetTestApp.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kt58::test {
namespace {

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000)) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The X window of a top-level widget as the window manager knows it; the platform may make a new
// one when the window is shown with other flags.
WId XWindow(const QWidget& widget) { return widget.windowHandle() != nullptr ? widget.windowHandle()->winId() : 0; }

// What the window manager shows: its client windows from bottom to top, and the active one.
struct WindowStack {
    std::vector<WId> bottomToTop;
    WId active = 0;

    static WindowStack Read()
    {
        WindowStack stack;
        const QString text = RunTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING"),
                                                          QStringLiteral("_NET_ACTIVE_WINDOW")});
        static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            std::vector<WId> ids;
            for (auto match = id.globalMatch(line); match.hasNext();) ids.push_back(match.next().captured().toULongLong(nullptr, 16));
            if (line.startsWith(QStringLiteral("_NET_CLIENT_LIST_STACKING"))) stack.bottomToTop = ids;
            if (line.startsWith(QStringLiteral("_NET_ACTIVE_WINDOW")) && !ids.empty()) stack.active = ids.front();
        }
        return stack;
    }

    int Place(WId window) const
    {
        const auto at = std::find(bottomToTop.begin(), bottomToTop.end(), window);
        return at == bottomToTop.end() ? -1 : int(at - bottomToTop.begin());
    }
    bool OnTopAndActive(WId window) const { return !bottomToTop.empty() && bottomToTop.back() == window && active == window; }
};

// Waits for the window manager to stack a window on top and give it the focus.
WindowStack WaitUntilOnTop(QWidget& window)
{
    QElapsedTimer clock;
    clock.start();
    WindowStack stack = WindowStack::Read();
    while (!stack.OnTopAndActive(XWindow(window)) && clock.elapsed() < 5000) {
        QTest::qWait(50);
        stack = WindowStack::Read();
    }
    return stack;
}

class WindowStackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetApp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under run_under_wm";
        SetUpApplication(*qApp);
    }
};

// The window manager's stack while a window was shown, with the X windows of the windows it
// was asked about (the platform may give a window a new one each time it is shown).
struct Seen {
    WindowStack stack;
    std::vector<WId> ids;

    int Place(std::size_t window) const { return stack.Place(ids[window]); }
    bool OnTopAndActive(std::size_t window) const { return stack.OnTopAndActive(ids[window]); }
};

// Waits for the window manager to put the first window on top with the focus, then notes where
// every window given stands.
Seen WaitUntilOnTop(const std::vector<QWidget*>& windows)
{
    Seen seen;
    seen.stack = WaitUntilOnTop(*windows.front());
    for (QWidget* window : windows) seen.ids.push_back(XWindow(*window));
    return seen;
}

// With no device found, "Set" of the connection dialog (which stays on top) opens the ID and
// address dialog above it with the focus; a message of that dialog opens above both.
TEST_F(WindowStackTest, DialogsOpenedOverTheConnectionDialogShowAboveItWithTheFocus)
{
    TfmMain window(TestMainOptions());
    window.StartConnectTimer().stop();
    window.SetDeviceIp(0);  // no network candidate: the scan ends at once with "No Device found."
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    TfmNetwork& connection = window.Dialogs().ConnectionDialog();
    TfmNetworkSetup& setup = window.Dialogs().NetworkSetupDialog();
    TfmInformation& information = window.Dialogs().InformationDialog();
    Seen overConnection, overSetup;  // windows: 0 the newest, 1 below it, 2 below that
    bool setClicked = false;
    WhenShown(information, [&] {
        overSetup = WaitUntilOnTop({&information, &setup, &connection});
        information.btnOKClick();
    });
    WhenShown(setup, [&] {
        overConnection = WaitUntilOnTop({&setup, &connection, &window});
        // An address that is not one: the dialog says so in the information window.
        setup.findChild<QLineEdit*>(QStringLiteral("edIp1"))->setText(QString());
        setup.findChild<BitmapButton*>(QStringLiteral("bnSet"))->userClick();
        setup.bnExitClick();
    });
    WhenShown(connection, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return connection.ButtonsEnabled(); }, 5000));
        WaitUntilOnTop(connection);
        QTest::mouseClick(connection.findChild<BitmapButton*>(QStringLiteral("btnId")), Qt::LeftButton);
        setClicked = true;
        connection.btnExitClick();
    });
    window.rzbMenuLinkClick();  // rescans and shows the connection dialog modally

    ASSERT_TRUE(setClicked);
    ASSERT_EQ(overConnection.ids.size(), 3u) << "the ID/IP dialog did not open";
    EXPECT_TRUE(overConnection.OnTopAndActive(0))
        << "the ID/IP dialog at " << overConnection.Place(0) << ", the connection dialog at " << overConnection.Place(1)
        << " of " << overConnection.stack.bottomToTop.size();
    EXPECT_GT(overConnection.Place(0), overConnection.Place(1));
    EXPECT_GT(overConnection.Place(1), overConnection.Place(2));
    ASSERT_EQ(overSetup.ids.size(), 3u) << "no message";
    EXPECT_TRUE(overSetup.OnTopAndActive(0));
    EXPECT_GT(overSetup.Place(0), overSetup.Place(1));
    EXPECT_GT(overSetup.Place(1), overSetup.Place(2));
}

// The same ID/IP dialog opened from the main window's menu is an ordinary dialog over it.
TEST_F(WindowStackTest, TheIdAndAddressDialogFromTheMenuShowsAboveTheMainWindow)
{
    TfmMain window(TestMainOptions());
    window.StartConnectTimer().stop();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    TfmNetworkSetup& setup = window.Dialogs().NetworkSetupDialog();
    Seen seen;
    WhenShown(setup, [&] {
        seen = WaitUntilOnTop({&setup, &window});
        setup.bnExitClick();
    });
    window.Frame().menu.networkSetup->trigger();
    ASSERT_EQ(seen.ids.size(), 2u);
    EXPECT_TRUE(seen.OnTopAndActive(0));
    EXPECT_GT(seen.Place(0), seen.Place(1));
}

// Every window shows the program's icon: the window manager gets it with the window.
TEST_F(WindowStackTest, WindowsCarryTheProgramIcon)
{
    TfmMain window(TestMainOptions());
    window.StartConnectTimer().stop();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TfmInformation& information = window.Dialogs().InformationDialog();
    const auto icon = [](QWidget& shown) {
        return RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(XWindow(shown)), QStringLiteral("_NET_WM_ICON")});
    };
    QString dialogIcon;
    WhenShown(information, [&] {
        QTest::qWait(100);
        dialogIcon = icon(information);
        information.btnOKClick();
    });
    information.ShowMessage(QStringLiteral("icon"));
    for (const QString& shown : {icon(window), dialogIcon})
        EXPECT_TRUE(shown.contains(QStringLiteral("Icon (48 x 48)"))) << shown.left(200).toStdString();
}

// The test tone dialog's sends, kept.
class ToneHost : public CommandHost {
public:
    bool IsUpdating() const override { return false; }
    int GetDeviceId() const override { return 1; }
    void SendCommand(const LCmd&, bool) override { ++sent; }
    bool ConfirmConnected() override { return true; }
    int sent = 0;
};

// A real wheel turned over the frequency list changes nothing while the list has no focus (the
// device would switch to a loud sine); with the focus it chooses the next frequency.
TEST_F(WindowStackTest, TheWheelChoosesAFrequencyOnlyWhenTheListHasTheFocus)
{
    ToneHost host;
    TfmTest dialog(host, [](const QString& key) { return key; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* list = dialog.findChild<DropDownList*>(QStringLiteral("cbSineFreq"));
    auto* exit = dialog.findChild<BitmapButton*>(QStringLiteral("bnExit"));
    exit->setFocus();
    QCursor::setPos(list->mapToGlobal(list->rect().center()));
    QTest::qWait(200);
    const auto wheelDown = [] { RunTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("5")}); };

    wheelDown();
    wheelDown();
    QTest::qWait(300);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(dialog.findChild<RadioButton*>(QStringLiteral("rbAnalogIn"))->isChecked());
    EXPECT_EQ(host.sent, 0);
    EXPECT_TRUE(exit->hasFocus());

    list->setFocus();
    wheelDown();
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->currentIndex() == 1; }, 2000));
    EXPECT_GT(host.sent, 0);
}

}  // namespace
}  // namespace kt58::test
