#pragma once

#include "ui/main/TfmMain.h"

// Every kind of control the typed pages hold, so tests can use them as widgets.
#include "controls/TMyPEQType8.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"
#include "curves/views/LProgressBar.h"
#include "editors/Editors.h"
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

#include "SharedWindow.h"
#include "TestMainOptions.h"
#include "WidgetTestApp.h"

#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace kt58::test {

// A window as the tests use it: the connection dialog that start-up schedules would wait for a
// user, so it is not started.
inline void StopStartConnect(TfmMain& window) { window.StartConnectTimer().stop(); }

// A test window (a TfmMain or a subclass made without arguments) shown offscreen, with start-up's
// connection timer stopped.
template <class Window>
std::unique_ptr<Window> MakeShownWindow()
{
    WidgetApp();
    std::unique_ptr<Window> window;
    if constexpr (std::is_same_v<Window, TfmMain>) window = std::make_unique<Window>(TestMainOptions());
    else window = std::make_unique<Window>();
    StopStartConnect(*window);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// One window for every case of a test suite, built once (about a second) and returned to its
// start state before each case. A case finds it showing exactly what it showed after its first
// reset, or fails with the difference, so no case sees another's traces. Cases that look at how
// the window comes up, or leave what a reset cannot undo, build their own (OwnWindowTest).
template <class Window>
class SharedWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        shared = MakeShownWindow<Window>();
        // The start state every case begins from: a fresh window after one reset (which hides
        // the pages stacked under the Gain page and draws the charts from the controls).
        ReturnToStart(*shared);
        atStart = WindowState(*shared);
    }
    static void TearDownTestSuite()
    {
        shared.reset();
        atStart.clear();
    }
    void SetUp() override
    {
        ASSERT_NE(shared, nullptr);
        ReturnToStart(*shared);
        const std::vector<std::string> now = WindowState(*shared);
        ASSERT_TRUE(now == atStart) << "the shared window did not return to its start state:"
                                    << StateDifferences(atStart, now);
        window = shared.get();
    }

    const FrameControls& F() const { return window->Frame(); }
    const pages::PageAreaControls& P() const { return window->Frame().pages; }

    Window* window = nullptr;

private:
    static inline std::unique_ptr<Window> shared;
    static inline std::vector<std::string> atStart;
};

// A main window at its design size, shown offscreen, shared by the suite's cases.
class MainWindowTest : public SharedWindowTest<TfmMain> {
protected:
    // Sets the window so that its outer size, frame and menu included, is width x height.
    void ResizeForm(int width, int height)
    {
        window->ResizeForm(width, height);
        QCoreApplication::processEvents();
    }
};

// A window of the case's own, for cases that look at how it comes up or change what a reset
// cannot undo.
template <class Window>
class OwnWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window = MakeShownWindow<Window>(); }

    const FrameControls& F() const { return window->Frame(); }
    const pages::PageAreaControls& P() const { return window->Frame().pages; }

    std::unique_ptr<Window> window;
};
using FreshWindowTest = OwnWindowTest<TfmMain>;

}  // namespace kt58::test
