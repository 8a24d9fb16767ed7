#pragma once

#include "MainWindowFixture.h"

#include "SimHost.h"
#include "link/LinkTestSupport.h"
#include "model/LUnitControl.h"
#include "session/DeviceSession.h"
#include "session/WaitUntil.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmProcess.h"

#include <QCoreApplication>

#include <chrono>
#include <memory>

namespace kt58::test {

// The window has read the whole device: connected, the end-of-bulk request reached the
// device, no progress or connection dialog left.
inline bool ReadDone(TfmMain& window, sim::SimHost& sim)
{
    return window.Session().IsConnected() && sim.Device().CountReceived(0x12) > 0 &&
           !window.Dialogs().ProgressDialog().isVisible() && !window.Dialogs().ConnectionDialog().isVisible();
}

// The device's parameter image equals the model's (the program name's first two bytes aside,
// which the device keeps for itself).
inline bool DeviceHoldsTheModel(TfmMain& window, sim::SimHost& sim)
{
    const sim::SimImage device = sim.Device().Image();
    const auto& model = window.Model().Image().Raw();
    for (std::size_t i = 2; i < model.size(); ++i)
        if (model[i] != device.Bytes()[i]) return false;
    return true;
}

// A window connected to a simulator over TCP on 127.0.0.1, the device's state read and held by
// the model. A test suite may set the device up first (PrepareDevice) and the window before
// it connects (BeforeConnecting).
class OnlineWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Ok());
        PrepareDevice(sim.Device());
        MainOptions options = TestMainOptions();
        options.tcpPort = sim.TcpPort();
        window = std::make_unique<TfmMain>(options);
        BeforeConnecting();
        window->show();
        ASSERT_TRUE(WaitUntil([&] { return ReadDone(*window, sim); }, 20000));
        ASSERT_TRUE(WaitUntil([&] { return DeviceHoldsTheModel(*window, sim); }));
    }
    virtual void PrepareDevice(sim::SimDevice&) {}
    virtual void BeforeConnecting() {}

    const pages::PageAreaControls& P() const { return window->Frame().pages; }
    // The user clicks a page button.
    void ShowPage(int page)
    {
        window->Frame().pageBar.rzbMenu[std::size_t(page)]->userClick();
        QCoreApplication::processEvents();
    }

    // The simulator's thread needs the application object first.
    struct AppFirst {
        AppFirst() { WidgetApp(); }
    } appFirst;
    Watchdog watchdog{std::chrono::seconds(120)};
    sim::SimHost sim;
    std::unique_ptr<TfmMain> window;
};

}  // namespace kt58::test
