#pragma once

#include "link/HidBackend.h"
#include "link/LinkMedium.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kt58 {

// The HID device under a USB link (worker thread). Each frame goes out as one output report
// (report ID 0, the frame, padding). A reader thread blocks on input reports and keeps the
// reply frame of each in a growable buffer that the worker drains, so reports that arrive
// while the worker is busy queue up instead of overwriting each other. Each report keeps the
// link's read mark of the moment it was read: a report read before a request was written is no
// answer to it, however late the worker drains it.
//
// hidapi has no unplug event: a failed read enumerates again, and the link ends when the
// device it opened (its path) is gone. A failed read of a device still present is reported as
// "READ ERROR: ..." and reading goes on; a few in a row end the link too.
class LUsb final : public QObject, public LinkMedium {
public:
    static constexpr int ReadTimeoutMs = 100;    // how soon the reader sees a stop request
    static constexpr int FailuresToGiveUp = 3;  // consecutive failed reads that end the link

    LUsb(HidBackend& backend, std::string path);
    ~LUsb() override;

    // Why the device could not be opened, for the user; a missing permission on the device
    // node says how to grant it.
    static std::string OpenErrorText(const std::string& path, const HidOpenError& error);

    bool Open(MediumSink& sink, std::string& error) override;
    void Write(const BSTM& frame) override;
    void Close() override;

private:
    void ReadLoop();
    void Drain();
    bool StillAttached();

    HidBackend& backend;
    std::string path;
    MediumSink* sink = nullptr;
    std::unique_ptr<HidDevice> device;
    std::size_t outputLength = 0;
    std::thread reader;
    std::atomic<bool> stopReading{false};

    // Reports read with the same mark, in the order read.
    struct Received {
        std::uint64_t mark = 0;
        std::vector<std::uint8_t> bytes;
    };
    std::mutex receivedMutex;
    std::vector<Received> received;  // guarded by receivedMutex
};

}  // namespace kt58
