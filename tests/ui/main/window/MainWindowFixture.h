#pragma once

#include "ui/main/TfmMain.h"

// Every kind of control the typed pages hold, so tests can use them as widgets.
#include "controls/TMyPEQType8.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "curves/views/LProgressBar.h"
#include "editors/pages/ColumnHeading.h"
#include "editors/pages/DelayLineLabel.h"
#include "platform/BitmapButton.h"
#include "platform/DropDownList.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/PowerButton.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Shape.h"
#include "platform/TrackBar.h"
#include "platform/TransferChart.h"
#include "platform/UpDown.h"
#include "platform/ValueEdit.h"

#include "WidgetTestApp.h"

#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace kt58::test {

// No serial port of this machine is ever offered to a test.
inline MainOptions TestMainOptions()
{
    MainOptions options;
    options.serialPorts = [] { return std::vector<std::string>{}; };
    return options;
}

// A window as the tests use it: the connection dialog that start-up schedules would wait for a
// user, so it is not started.
inline void StopStartConnect(TfmMain& window) { window.StartConnectTimer().stop(); }

// A main window at its design size, shown offscreen.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetApp();
        window = std::make_unique<TfmMain>(TestMainOptions());
        StopStartConnect(*window);
        window->show();
        QCoreApplication::processEvents();
    }

    // Sets the window so that its outer size, frame and menu included, is width x height.
    void ResizeForm(int width, int height)
    {
        window->ResizeForm(width, height);
        QCoreApplication::processEvents();
    }

    // The window's controls, typed.
    const FrameControls& F() const { return window->Frame(); }
    const pages::PageAreaControls& P() const { return window->Frame().pages; }

    std::unique_ptr<TfmMain> window;
};

}  // namespace kt58::test
