#pragma once

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kt58::test {

// The one QApplication of a widget test process: made on first use, kept until exit. Like the
// editor, it takes its locale from the environment (LC_ALL).
inline QApplication* WidgetApp()
{
    if (auto* existing = QCoreApplication::instance()) {
        auto* app = qobject_cast<QApplication*>(existing);
        if (!app) ADD_FAILURE() << "a non-widget application object already exists";
        return app;
    }
    static int argc = 1;
    static char name[] = "kt58_widget_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

// A fixture member made before the others: the application exists before anything that needs it
// (a simulator's thread runs an event loop).
struct WidgetAppReady {
    WidgetAppReady() { WidgetApp(); }
};

}  // namespace kt58::test
