#pragma once

#include "link/HidBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt58 {

// A hidraw node, opened by its path and read and written with plain system calls. Finding the
// nodes is the backend's; this only opens one it was given.
class HidrawNode {
public:
    // The opened node, or none and why in error. Needs read and write access (see packaging/udev).
    static std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError& error);

    // The report descriptor the kernel publishes for a hidraw node, or nothing.
    static std::vector<std::uint8_t> ReadReportDescriptor(const std::string& hidrawPath);
};

}  // namespace kt58
