// The yardstick of the start-up benchmark: a minimal Qt Widgets program that shows one window
// of the editor's size and reports its first frame.
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("KT-58"));
    window.resize(1125, 727);
    window.show();
    kt58::bench::FirstFrame first(*window.windowHandle(), [] {
        kt58::bench::ReportShown();
        std::_Exit(0);
    });
    return app.exec();
}
