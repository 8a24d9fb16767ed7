/*
 * Builds and opens the link of one kind from the held settings. Open first checks that the kind's
 * settings are filled in, then constructs the serial, USB or network link with the listener and
 * device id and opens it. It hands back the opened link, or null with error set. Default settings
 * take the shared default device address and the network link's default port.
 */
#include "session/LinkOpener.h"

#include "common/SharedDefinitions.h"
#include "link/HidBackend.h"
#include "link/LCommProc.h"
#include "link/LNetProc.h"
#include "link/LUsbProc.h"

#include <QHostAddress>

namespace kt58 {

namespace {

LinkSettings DefaultSettings()
{
    LinkSettings s;
    const auto address = SharedDefinitions::DefaultDeviceAddress;
    // Takes exactly size() bytes as Latin-1, so the text needs no terminating NUL.
    s.deviceAddress = QString::fromLatin1(address.data(), qsizetype(address.size()));
    s.tcpPort = LNetProc::DefaultPort;
    return s;
}

}  // namespace

LinkOpener::LinkOpener() : settings(DefaultSettings()) {}

LinkOpener::LinkOpener(LinkSettings settings_) : settings(std::move(settings_)) {}

bool LinkOpener::HasDeviceAddress() const
{
    const QHostAddress address(settings.deviceAddress);
    return !address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol &&
           address.toIPv4Address() != 0;
}

std::unique_ptr<LinkProc> LinkOpener::Open(LinkKind kind, LinkListener& listener, std::uint8_t deviceId,
                                           std::string& error)
{
    switch (kind) {
    case LinkKind::Serial: {
        if (settings.serialPortName.isEmpty()) {
            error = "no serial port chosen";
            return nullptr;
        }
        auto link = std::make_unique<LCommProc>(listener, deviceId);
        if (!link->Open(settings.serialPortName)) {
            // A link that fails to open is dropped here with its own error text; the caller gets
            // only null.
            error = link->LastError();
            return nullptr;
        }
        return link;
    }
    case LinkKind::Usb: {
        // The backend is dereferenced below, so a null one is refused here along with an empty
        // path.
        if (settings.hidBackend == nullptr || settings.hidDevicePath.empty()) {
            error = "no USB device attached";
            return nullptr;
        }
        auto link = std::make_unique<LUsbProc>(listener, deviceId, *settings.hidBackend, settings.hidDevicePath);
        if (!link->Open()) {
            error = link->LastError();
            return nullptr;
        }
        return link;
    }
    case LinkKind::Network: {
        if (!HasDeviceAddress()) {
            error = "no device address set";
            return nullptr;
        }
        auto link = std::make_unique<LNetProc>(listener, deviceId, settings.deviceAddress, settings.tcpPort);
        if (!link->Open()) {
            error = link->LastError();
            return nullptr;
        }
        return link;
    }
    }
    // Reached only for a value outside the enumerators, since every case returns.
    error = "unknown link kind";
    return nullptr;
}

}  // namespace kt58
