#pragma once

#include "OnlineWindowFixture.h"
#include "WindowWaits.h"

#include "link/SimUsbBackend.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class QLineEdit;

namespace kt58 {
class PresetList;
}

namespace kt58::test {

enum class Transport { Network, Serial, Usb };
enum class Language { English, Chinese };

// How the user reaches the device and which language the window speaks.
struct Setting {
    Transport transport;
    Language language;
};
void PrintTo(Language language, std::ostream* os);
void PrintTo(const Setting& setting, std::ostream* os);
std::string SettingName(const ::testing::TestParamInfo<Setting>& info);

// A user at the real main window, connected to a simulator through the scan that start-up runs:
// over loopback TCP (the device address 127.0.0.1, no serial port offered), over the simulator's
// pseudo-terminal (no network candidate), or over USB, the simulator's HID node, with the device
// address and the pseudo-terminal offered as well, so that the scan must take USB first. The
// language is chosen from the menu before the window connects. Only the USB setting attaches a
// USB device.
class UserSession : public ::testing::Test {
public:
    void SetUp() override;
    // The test's transport and language.
    virtual Setting CurrentSetting() const = 0;
    // The device as it is before the window first connects.
    virtual void PrepareDevice(sim::SimDevice&) {}

    bool Chinese() const { return CurrentSetting().language == Language::Chinese; }
    bool Usb() const { return CurrentSetting().transport == Transport::Usb; }
    // The text the user types, in the window's language.
    QString Pick(const char* english, const char* chinese) const;

    // Connected, the whole device read since endsOfBulkBefore end-of-bulk requests, every window
    // of the read closed and the level poll running.
    bool Online(int endsOfBulkBefore);
    bool WaitForRead(int endsOfBulkBefore, int ms = 20000);
    // The device's image equals the model's.
    bool Synced(int ms = 5000);
    int EndsOfBulk() { return sim.Device().CountReceived(0x12); }
    // The link button as the user sees it: "OnLine" or "OffLine" in the window's language.
    bool ShowsOnline() const;
    bool ShowsOffline() const;
    // Every window but the main window that is open: dialogs, progress, message boxes.
    QStringList OpenWindows() const;

    // The user's hand.
    void ShowPage(int page);
    static void Click(QWidget* widget);
    // Replaces a field's text key by key and presses Return.
    static void TypeAndEnter(QLineEdit* edit, const QString& text);
    static void Drag(QWidget* widget, QPoint from, QPoint to, int steps);
    // A dialog's text field by name.
    static QLineEdit& Entry(QWidget& dialog, const char* name = "edName");
    // Clicks a row of a preset list.
    static void ClickPresetRow(PresetList& list, int row);
    // A gain edit on a channel page: the up key pressed twice on the slider.
    void RaiseGain(int channel);
    // Recalls a stored preset (1..20) through the preset bar's Recall button and list; returns
    // once the list has closed.
    void RecallPreset(int preset);
    // Clicks the link button from the event loop and returns at once: offline, the click opens
    // the connection dialog, which scans in its own modal loop while the test waits.
    void ClickLinkButton();

    const FrameControls& F() const { return window->Frame(); }
    const pages::PageAreaControls& P() const { return window->Frame().pages; }

    // The simulator's thread needs the application object first.
    struct AppFirst {
        AppFirst() { WidgetApp(); }
    } appFirst;
    Watchdog watchdog{std::chrono::seconds(120)};
    sim::SimHost sim;
    SimUsbBackend usb{sim};
    std::unique_ptr<TfmMain> window;
};

// Each transport in both languages, and a pair in which TCP, serial and each language appear once.
std::vector<Setting> EverySetting();
std::vector<Setting> EachTransportAndLanguage();

}  // namespace kt58::test
