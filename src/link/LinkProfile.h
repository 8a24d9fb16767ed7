#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

namespace kt58 {

// What differs between the serial, USB and network links in the shared queue and worker.
struct LinkProfile {
    std::string_view writePrefix;  // frame-trace prefix of a written frame
    std::string_view readPrefix;   // and of a received one
    // USB and network trace every write, resends included; serial traces each frame once,
    // when it is handed to the link.
    bool traceEveryWrite;
    std::size_t assemblerMinimum;        // see FrameAssembler
    int furtherTimeouts;                 // time-outs let pass after the resends (USB: 4)
    std::chrono::milliseconds pollTimeout;  // reply time-out the idle poll sets

    static const LinkProfile Serial;
    static const LinkProfile Usb;
    static const LinkProfile Network;
};

inline constexpr LinkProfile LinkProfile::Serial{"COM W ", "COM R ", false, 5, 0,
                                                 std::chrono::milliseconds(2000)};
inline constexpr LinkProfile LinkProfile::Usb{"USB W 00  ", "USB R 00  ", true, 9, 4,
                                              std::chrono::milliseconds(5000)};
inline constexpr LinkProfile LinkProfile::Network{"NET W ", "NET R ", true, 9, 0,
                                                  std::chrono::milliseconds(5000)};

}  // namespace kt58
