/*
 * Lists matching devices through hidapi's enumeration and opens them as hidraw nodes. hid_exit in
 * the destructor runs only when hid_init succeeded in the constructor.
 */
#include "link/HidapiBackend.h"

#include "link/HidrawNode.h"

#include <hidapi/hidapi.h>

namespace kt58 {

HidapiBackend::HidapiBackend()
{
    initialised = hid_init() == 0;
}

HidapiBackend::~HidapiBackend()
{
    if (initialised) hid_exit();
}

std::vector<HidDeviceInfo> HidapiBackend::Enumerate(std::uint16_t vendorId, std::uint16_t productId)
{
    std::scoped_lock lock(mutex);
    std::vector<HidDeviceInfo> found;
    // When hid_init failed, the list stays empty and hidapi is not called.
    if (!initialised) return found;
    hid_device_info* list = hid_enumerate(vendorId, productId);
    for (hid_device_info* d = list; d != nullptr; d = d->next) {
        // Entries without a path cannot be opened later, so they are skipped.
        if (d->path == nullptr) continue;
        found.push_back({d->path, d->vendor_id, d->product_id});
    }
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<HidDevice> HidapiBackend::Open(const std::string& path, HidOpenError& error)
{
    return HidrawNode::Open(path, error);
}

}  // namespace kt58
