#pragma once

#include "ui/main/TfmMain.h"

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
inline void StopStartConnect(TfmMain& window) { window.Find<QTimer>(QStringLiteral("tmStartConnect"))->stop(); }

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

    // Sets the window so that its form size (the original outer size) is width x height.
    void ResizeForm(int width, int height)
    {
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("FormScroll"));
        const QSize extra = window->size() - scroll->size();
        window->resize(QSize(width - TfmMain::FrameExtraWidth, height - TfmMain::FrameExtraHeight) + extra);
        QCoreApplication::processEvents();
    }

    QWidget* W(const char* name) const { return window->Find<QWidget>(QString::fromLatin1(name)); }

    std::unique_ptr<TfmMain> window;
};

}  // namespace kt58::test
