/*
 * Sets up the user-session fixture and gives a test the hand of a user at the main window. SetUp
 * prepares the simulator, chooses the serial ports, TCP port and USB backend that match the test's
 * transport, shortens the session's waits and builds the window. It then picks the language from
 * the menu, shows the window and waits until the start-up scan has read the device and the
 * simulator's image matches the model. The helpers drive widgets through QTest and mostly run
 * pending events afterwards, so a click's effect has landed before the test's next step.
 */
#include "UserSession.h"

#include "controls/TypedEntry.h"
#include "ui/dialogs/TfmLockPassWord.h"
#include "ui/dialogs/TfmRecallPreset.h"
#include "ui/dialogs/TfmStoreName.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

namespace kt58::test {

namespace {

const char* TransportName(Transport transport)
{
    // Each enumerator has its own case; a value outside the enumeration falls through to the empty
    // name.
    switch (transport) {
    case Transport::Network: return "Network";
    case Transport::Serial: return "Serial";
    case Transport::Usb: return "Usb";
    }
    return "";
}

}  // namespace

void PrintTo(Language language, std::ostream* os)
{
    *os << (language == Language::English ? "English" : "Chinese");
}

void PrintTo(const Setting& setting, std::ostream* os)
{
    *os << TransportName(setting.transport) << ", ";
    PrintTo(setting.language, os);
}

std::string SettingName(const ::testing::TestParamInfo<Setting>& info)
{
    // The two parts are joined with no separator, e.g. Serial and Chinese give "SerialChinese",
    // which gtest accepts as a parameter name.
    return std::string(TransportName(info.param.transport)) +
           (info.param.language == Language::English ? "English" : "Chinese");
}

std::vector<Setting> EverySetting()
{
    return {{Transport::Network, Language::English}, {Transport::Network, Language::Chinese},
            {Transport::Serial, Language::English},  {Transport::Serial, Language::Chinese},
            {Transport::Usb, Language::English},     {Transport::Usb, Language::Chinese}};
}

std::vector<Setting> EachTransportAndLanguage()
{
    // Only two settings, Network with English and Serial with Chinese, so each of those transports
    // and both languages appear once and Usb is left out.
    return {{Transport::Network, Language::English}, {Transport::Serial, Language::Chinese}};
}

void UserSession::SetUp()
{
    // PrepareDevice runs before the window exists, so the start-up scan already reads the prepared
    // device.
    ASSERT_TRUE(sim.Ok());
    PrepareDevice(sim.Device());
    MainOptions options = TestMainOptions();
    options.scanTimings.stepMs = 20;
    const bool serial = CurrentSetting().transport == Transport::Serial;
    // USB is offered the pseudo-terminal too, and TCP below, so its scan finds every candidate.
    if (serial || Usb()) {
        const std::string pty = sim.PtyPath().toStdString();
        options.serialPorts = [pty] { return std::vector<std::string>{pty}; };
    }
    if (!serial) options.tcpPort = sim.TcpPort();
    if (Usb()) {
        // The HID node must be plugged before the window is built, or the start-up scan would not
        // list it.
        ASSERT_TRUE(sim.PlugUsb());
        options.hidBackend = &usb;
    }
    // The waits that only make a user wait, shortened.
    options.sessionTimings.lockPasswordMs = 20;   // the password prompt after the lock status
    options.sessionTimings.passwordCheckMs = 50;  // 31 looks: 1.5 s for a loaded machine's verdict
    options.sessionTimings.uploadMs = 10;         // the last stored preset read, then the file
    options.sessionTimings.disconnectMs = 30;     // the goodbye sent, then the link closes
    options.sessionTimings.hidWatchMs = 50;       // a USB device plugged in or out is seen
    window = std::make_unique<TfmMain>(options);
    if (serial) window->SetDeviceIp(0);  // no network candidate
    if (Chinese()) F().menu.chineseSimplified->trigger();
    window->show();
    // Zero end-of-bulk requests before, so any 0x12 the simulator has received since it started
    // counts.
    ASSERT_TRUE(WaitForRead(0)) << "the scan at start-up connects and reads the device";
    ASSERT_TRUE(Synced());
}

QString UserSession::Pick(const char* english, const char* chinese) const
{
    return QString::fromUtf8(Chinese() ? chinese : english);
}

bool UserSession::Online(int endsOfBulkBefore)
{
    // A missing level-poll timer makes the result false, as does a timer that is stopped.
    auto* poll = window->Session().findChild<QTimer*>(QStringLiteral("tmInLevelDet"));
    return window->Session().IsConnected() && EndsOfBulk() > endsOfBulkBefore && !window->Dialogs().ProgressDialog().isVisible() &&
           !window->Dialogs().ConnectionDialog().isVisible() && !window->Dialogs().PanelPasswordDialog().isVisible() && poll && poll->isActive();
}

bool UserSession::WaitForRead(int endsOfBulkBefore, int ms)
{
    return WaitUntil([&] { return Online(endsOfBulkBefore); }, ms);
}

bool UserSession::Synced(int ms)
{
    return WaitUntil([&] { return DeviceHoldsTheModel(*window, sim); }, ms);
}

bool UserSession::ShowsOnline() const
{
    // Comparing with the translated text makes the check hold in either language.
    return F().pageBar.rzbMenuLink->caption() == window->Translate(QStringLiteral("SID_ONLINE"));
}

bool UserSession::ShowsOffline() const
{
    return F().pageBar.rzbMenuLink->caption() == window->Translate(QStringLiteral("SID_OFFLINE"));
}

QStringList UserSession::OpenWindows() const
{
    QStringList open;
    // Each entry is the window's class name, a space and its object name; hidden top-level widgets
    // are skipped.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != window.get() && top->isVisible())
            open << QString::fromLatin1(top->metaObject()->className()) + QLatin1Char(' ') + top->objectName();
    return open;
}

void UserSession::ShowPage(int page)
{
    Click(F().pageBar.rzbMenu[std::size_t(page)]);
    QCoreApplication::processEvents();
}

void UserSession::Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void UserSession::TypeAndEnter(QLineEdit* edit, const QString& text)
{
    Type(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void UserSession::Drag(QWidget* widget, QPoint from, QPoint to, int steps)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // Moves by integer steps towards the end point: with 4 steps from (0,0) to (40,0) the mouse
    // passes (10,0), (20,0), (30,0) and ends on (40,0).
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(widget, from + (to - from) * i / steps);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    QCoreApplication::processEvents();
}

QLineEdit& UserSession::Entry(QWidget& dialog, const char* name)
{
    auto* entry = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(entry, nullptr) << name;
    return *entry;
}

void UserSession::ClickPresetRow(PresetList& list, int row)
{
    auto* table = list.findChild<QTableWidget*>(QStringLiteral("vledPresetName"));
    ASSERT_NE(table, nullptr);
    // Column 1 of the row is clicked, at the centre of its cell.
    const QRect cell = table->visualItemRect(table->item(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

void UserSession::RaiseGain(int channel)
{
    ShowPage(channel);
    TrackBar* gain = P().channels[std::size_t(channel)].isGain;
    // Two presses of the up key, so the gain rises by two of the slider's steps.
    QTest::keyClick(gain, Qt::Key_Up);
    QTest::keyClick(gain, Qt::Key_Up);
}

void UserSession::RecallPreset(int preset)
{
    TfmRecallPreset& recall = window->Dialogs().RecallPresetDialog();
    // The handlers are set up before the click because the click runs the recall list modally and
    // returns only after it closes; the inner handler answers the name dialog with OK.
    WhenShown(recall, [&recall, preset] {
        ClickPresetRow(recall, preset);  // row 0 is F00
        WhenShown(recall.NameDialog(), [&recall] { recall.NameDialog().btnOKClick(); });
    });
    Click(F().presetBar.bRecall);
}

void UserSession::ClickLinkButton()
{
    // Offline the click runs the connection dialog modally and returns only when it closes.
    QTimer::singleShot(0, window.get(), [this] { Click(F().pageBar.rzbMenuLink); });
    QCoreApplication::processEvents();
}

}  // namespace kt58::test
