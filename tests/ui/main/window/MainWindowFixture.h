#pragma once

#include "ui/main/TfmMain.h"

#include "WidgetTestApp.h"

#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kt58::test {

// A main window at its design size, shown offscreen.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetApp();
        window = std::make_unique<TfmMain>();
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
