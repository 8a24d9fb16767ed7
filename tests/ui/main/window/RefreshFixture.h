#pragma once

#include "link/LCmd.h"
#include "model/DeviceStateImage.h"
#include "editors/LinkSelectionPanel.h"
#include "ui/main/TfmMain.h"

#include "MainWindowFixture.h"

#include "WidgetTestApp.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace kt58::test {

// What reached the window's one way out to the device.
struct SentCommand {
    std::uint8_t code;
    BSTM payload;
    bool append;
};

// A main window that counts what reaches its one way out to the device, from its start-up on.
class CountingWindow : public TfmMain {
public:
    using Sent = SentCommand;
    CountingWindow() : CountingWindow(std::make_shared<std::vector<Sent>>()) {}

private:
    explicit CountingWindow(std::shared_ptr<std::vector<Sent>> log_) : TfmMain(Watching(log_)), log(std::move(log_))
    {
        StopStartConnect(*this);
    }
    static MainOptions Watching(const std::shared_ptr<std::vector<Sent>>& log)
    {
        MainOptions options = TestMainOptions();
        options.sendWatch = [log](const LCmd& command, bool append) {
            log->push_back({command.GetCode(), command.GetPayload(), append});
        };
        return options;
    }
    std::shared_ptr<std::vector<Sent>> log;

public:
    std::vector<Sent>& sent = *log;
};

// The link selection dialog as the refresh sees it: records each call and whether the window's
// updating flag was raised at that moment.
class FakeLinkPanel : public LinkSelectionPanel {
public:
    explicit FakeLinkPanel(const TfmMain& window) : window(window) {}
    void SetColumn(int channel, int mask) override
    {
        calls.push_back("SetColumn " + std::to_string(channel) + " " + std::to_string(mask));
        raised.push_back(window.IsUpdating());
    }
    void RefreshOverlays() override
    {
        calls.push_back("RefreshOverlays");
        raised.push_back(window.IsUpdating());
    }
    void RefreshCaptions() override
    {
        calls.push_back("RefreshCaptions");
        raised.push_back(window.IsUpdating());
    }
    std::vector<std::string> calls;
    std::vector<bool> raised;

private:
    const TfmMain& window;
};

// The test-signal dialog's controls as the refresh reaches them by name; a radio button sends
// the work mode (appended) unless the window is updating, as the dialog's click handler does.
std::unique_ptr<QWidget> MakeTestSignalDialog(TfmMain& window);

// Writes a state into the image that differs from the factory state in every block: names,
// graphic and parametric EQ, gates, crossovers, gains, polarity, delays, links, routing, mix
// levels, compressors, limiters, mutes, band and EQ bypass masks, test signal and delay unit.
void WriteNonFactoryState(DeviceStateImage& image);

// One row of a table of controls: what the control shows.
enum class Prop { Text, Position, Down, Hint, Item, Enabled, Overlay };
struct Shown {
    QObject* control;
    Prop prop;
    QVariant value;
};
void ExpectShown(const std::vector<Shown>& table);
// What every control of the window shows for the image WriteNonFactoryState writes, with
// preset 7 current.
std::vector<Shown> NonFactoryTable(const FrameControls& frame);

// Every curve total of the window equals that of a curve engine of its own drawing the model.
void ExpectCurvesFollowModel(TfmMain& window);

// Raw image helpers for tests that place single codes.
void WriteName(DeviceStateImage& image, std::size_t offset, const char* text, std::size_t size);

// A counting window shared by the suite's cases (see SharedWindowTest); nothing counted yet.
class RefreshTest : public SharedWindowTest<CountingWindow> {
protected:
    void SetUp() override
    {
        SharedWindowTest::SetUp();
        if (window != nullptr) window->sent.clear();
    }

    // The window's model image, to write states into.
    DeviceStateImage& Image();
    // The window's refresh with both dialogs present and the device reporting preset as
    // current; sent commands are counted from here.
    void RefreshWithDialogs(int preset = 0);

    std::unique_ptr<FakeLinkPanel> links;
    std::unique_ptr<QWidget> testDialog;
};

}  // namespace kt58::test
