#pragma once

namespace kt58 {

// Milliseconds of the connection scan's timers; tests shorten them.
struct ScanTimings {
    int stepMs = 100;  // from choosing a candidate to its connect step, and from a verdict to moving on
    int usbWatchdogMs = 6000;
    int netWatchdogMs = 2000;
    int comWatchdogMs = 10000;  // each serial port
};

}  // namespace kt58
