// Pictures of every page of the main window in English and in Chinese, connected over 127.0.0.1
// to a simulator whose state differs from the factory state in every block and whose current
// preset is U07. Usage: kt58_capture_pages <folder>; writes <folder>/<language>/<nn>-<page>.png.
#include "RefreshFixture.h"

#include "SimHost.h"
#include "link/Commands.h"
#include "link/FakeHid.h"
#include "model/LUnitControl.h"
#include "session/DeviceSession.h"
#include "session/WaitUntil.h"
#include "ui/dialogs/TfmNetwork.h"
#include "ui/dialogs/TfmProcess.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

namespace {

using namespace kt58;

bool Read(TfmMain& window, sim::SimHost& sim, int endsBefore)
{
    auto* poll = window.Session().findChild<QTimer*>(QStringLiteral("tmInLevelDet"));
    return window.Session().IsConnected() && sim.Device().CountReceived(0x12) > endsBefore &&
           !window.Dialogs().ProgressDialog().isVisible() && !window.Dialogs().ConnectionDialog().isVisible() && poll && poll->isActive();
}

// Shows each page by its button and saves the window's picture.
bool CapturePages(TfmMain& window, const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    for (int page = 0; page < pages::PageCount; ++page) {
        window.Frame().pageBar.rzbMenu[std::size_t(page)]->userClick();
        // Let the level poll and the deferred curve redraws run before the picture.
        test::WaitUntil([] { return false; }, 400);
        const QString path = QStringLiteral("%1/%2-%3.png").arg(folder).arg(page, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(pages::PageName(page)));
        if (!window.grab().save(path)) return false;
        std::printf("%s\n", qPrintable(path));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    sim::SimHost sim;
    if (!sim.Ok()) return 1;
    test::FakeHidBackend noUsb;
    MainOptions options;
    options.serialPorts = [] { return std::vector<std::string>{}; };
    options.hidBackend = &noUsb;
    options.tcpPort = sim.TcpPort();
    TfmMain window(options);

    // The device's state: every block away from the factory state, stored as U07 and recalled.
    DeviceStateImage image = window.Model().Image();
    test::WriteNonFactoryState(image);
    sim::SimImage state;
    state.Bytes() = image.Raw();
    sim.Device().SetImage(state);
    sim.Device().SetStoredSlot(6, state);
    sim.Device().Receive(CM_MCS_CMD(1, Code::RecallPreset, 7).ToBytes(1));

    window.show();
    if (!test::WaitUntil([&] { return Read(window, sim, 0); }, 20000)) {
        std::fprintf(stderr, "the window did not connect to the simulator\n");
        return 1;
    }
    if (!CapturePages(window, folder + QStringLiteral("/english"))) return 1;
    window.Frame().menu.chineseSimplified->trigger();
    if (!CapturePages(window, folder + QStringLiteral("/chinese"))) return 1;
    return 0;
}
