#pragma once

#include <string>
#include <vector>

namespace kt58 {

class HidBackend;

// The attached KT-58 HID devices from one look to the next. hidraw gives no hot-plug events, so
// the session looks again every second and learns which devices came and which went.
class HidWatch {
public:
    struct Changes {
        std::vector<std::string> present;  // in enumeration order
        std::vector<std::string> arrived;  // present now, not at the last look
        std::vector<std::string> gone;     // present at the last look, not now
    };

    Changes Look(HidBackend& backend);

    // The device the USB candidate uses after a look, given the one it used before: a device that
    // arrived takes over from an earlier one; when the one in use went away, the latest device
    // still attached, or none.
    static std::string Choose(const std::string& current, const Changes& changes);

private:
    std::vector<std::string> known;
};

}  // namespace kt58
