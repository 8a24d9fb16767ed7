// A stand-in for the editor's entry in the two-process test: it takes the single-instance
// decision exactly as the editor does, without opening a window or looking for a device.
#include "ui/main/SingleInstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    kt58::SingleInstance instance(kt58::SingleInstance::KeyFor(QStringLiteral("Brackwater Pro KT-58 DSP Processor Editor")));
    if (instance.AnotherIsRunning()) return 0;
    instance.OnRaise([] {
        std::puts("raised");
        std::fflush(stdout);
    });
    std::puts("listening");
    std::fflush(stdout);
    return app.exec();
}
