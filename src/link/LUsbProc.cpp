/*
 * Runs a KT-58 link over USB HID using the shared link machinery. Open gives the worker a factory
 * for the HID medium, and FindDevices lists the HID paths of matching devices.
 */
#include "link/LUsbProc.h"

#include "link/HidReport.h"
#include "link/LUsb.h"

namespace kt58 {

LUsbProc::LUsbProc(LinkListener& listener, std::uint8_t deviceId, HidBackend& backend_,
                   std::string devicePath_, QObject* parent)
    : LinkProc(LinkKind::Usb, LinkProfile::Usb, listener, deviceId, parent),
      backend(backend_),
      devicePath(std::move(devicePath_))
{
}

bool LUsbProc::Open()
{
    // The factory runs later on the worker thread. It captures the backend by reference, so the
    // backend must still exist then, and it captures its own copy of the path.
    return StartWorker([&hid = backend, path = devicePath] { return std::make_unique<LUsb>(hid, path); });
}

std::vector<std::string> LUsbProc::FindDevices(HidBackend& backend)
{
    std::vector<std::string> paths;
    for (const HidDeviceInfo& d : backend.Enumerate(HidReport::VendorId, HidReport::ProductId)) {
        // Only entries whose vendor and product IDs both match are kept, whatever Enumerate
        // returns.
        if (d.vendorId == HidReport::VendorId && d.productId == HidReport::ProductId) paths.push_back(d.path);
    }
    return paths;
}

}  // namespace kt58
