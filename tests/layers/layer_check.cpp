// Uses one piece of each layer below the widgets and fails when Qt Gui or Widgets was loaded.
#include "common/Ipv4.h"
#include "curves/ResponseGrid.h"
#include "link/LCmd.h"
#include "link/LinkRouter.h"
#include "model/DeviceStateImage.h"
#include "session/ConnectionScan.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    // A QCoreApplication only, so nothing here loads Qt Gui. The checks below run code from each
    // layer first, so those libraries are mapped when /proc/self/maps is read.
    QCoreApplication app(argc, argv);
    int failures = 0;
    auto expect = [&failures](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "layer check: %s\n", what);
            ++failures;
        }
    };

    expect(kt58::ParseIpv4("127.0.0.1") == 0x7F000001u, "common: ParseIpv4");
    expect(kt58::LCmd(1, 0x10).ToBytes(1).size() == 9, "link: a framed connect request");
    kt58::LinkRouter router;
    // A device id of 0 is refused and the id stays at 1.
    expect(!router.SetDeviceId(0) && router.GetDeviceId() == 1, "transport: LinkRouter");
    expect(kt58::DeviceStateImage().Raw().size() == kt58::ImageLayout::Size, "model: DeviceStateImage");
    kt58::ConnectionScan scan([] { return std::vector<std::string>{}; });
    expect(scan.GetStatus() == kt58::ConnectionScan::Status::Initial, "session: ConnectionScan");
    expect(kt58::ResponseGrid::NearestPoint(1.0) == 0, "curves: ResponseGrid");

    // On Linux this file lists every mapping of the process, shared libraries included.
    QFile maps(QStringLiteral("/proc/self/maps"));
    expect(maps.open(QIODevice::ReadOnly), "cannot read /proc/self/maps");
    const QByteArray mapped = maps.readAll();
    expect(!mapped.contains("libQt6Gui"), "Qt Gui is loaded");
    expect(!mapped.contains("libQt6Widgets"), "Qt Widgets is loaded");
    if (failures == 0) std::puts("layer check: common, link, model, session and curves run without Qt Gui or Widgets");
    // Exit status 1 when any expectation failed, 0 otherwise.
    return failures == 0 ? 0 : 1;
}
