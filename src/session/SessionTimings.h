#pragma once

#include <cstdint>

namespace kt58 {

// Milliseconds of the device session's timers and connect waits; tests shorten them.
struct SessionTimings {
    int disconnectMs = 300;       // tmDisconnect: a goodbye sent, then the link closes
    int linkBrokenMs = 300;       // tmLinkBroken: the USB device went away, then the link closes
    int lockPasswordMs = 1000;    // tmLockPassWord: a locked panel's status, then the password prompt
    int progressShowMs = 100;     // tmProcessShow: an operation started, then its progress window
    int uploadMs = 300;           // tmUpload: the unit upload's stored presets read, then its file
    int levelPollMs = 300;        // tmInLevelDet, repeating while online
    int passwordCheckMs = 100;    // tmCheck: the password verdict is looked at this often
    int passwordAcceptedMs = 100; // tmCmd: an accepted password, then the connect read goes on
    int hidWatchMs = 1000;        // tmHidWatch, repeating: the attached HID devices looked at again
    // The connect request's reply wait per try (three resends).
    std::uint32_t connectTimeoutSerialUsbMs = 100;
    std::uint32_t connectTimeoutNetworkMs = 4000;
    // The reply wait of a stored preset's chunk reads (the unit upload).
    std::uint32_t storedPresetReadMs = 5000;
};

}  // namespace kt58
