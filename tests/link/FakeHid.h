/*
 * Simulates attached HID devices for link tests. FakeHidDevice records each output report and,
 * when given a SimDevice, hands it the frame inside the report, then queues each reply as a
 * 64-byte input report for Read; Push queues reports directly. Unplug and the FailNext calls make
 * Read and Write return -1 with an error text, and one mutex with one condition variable guards
 * the queues and switches and wakes a waiting Read or WaitTaken. FakeHidBackend keeps devices by
 * path and enumerates those matching a vendor and product unless hidden. Its Open returns a Handle
 * forwarding to the shared FakeHidDevice, so a test steers the same device the code under test
 * uses.
 */
#pragma once

#include "link/HidBackend.h"

#include "SimDevice.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace kt58::test {

// An attached HID device for tests. Each output report it receives is answered by a simulated
// device: its reply frames come back as 64-byte input reports.
class FakeHidDevice {
public:
    explicit FakeHidDevice(sim::SimDevice* device_ = nullptr, std::size_t outputLength_ = 65)
        : device(device_), outputLength(outputLength_)
    {
    }

    // Under the lock, an unplugged device fails before any pending write failure is used up;
    // otherwise the whole report is recorded before the simulated device sees it.
    int Write(std::span<const std::uint8_t> report, std::string& error)
    {
        std::vector<sim::Bytes> replies;
        {
            std::scoped_lock lock(mutex);
            if (unplugged) {
                error = "No such device";
                return -1;
            }
            if (failWrites > 0) {
                --failWrites;
                error = writeFailure;
                return -1;
            }
            written.emplace_back(report.begin(), report.end());
        }
        if (device != nullptr && report.size() > 1) {
            // The frame's own length, as the device reads it.
            const std::size_t length = report.size() > 5 ? std::min<std::size_t>(report[5] + 8u, report.size() - 1) : 0;
            // The simulated device runs with the lock released; its replies go through Push, which
            // takes the lock again.
            replies = device->Receive(sim::Bytes(report.begin() + 1, report.begin() + 1 + long(length)));
        }
        for (auto& r : replies) {
            // resize pads each reply with zeros, or cuts it, to the 64 bytes of an input report.
            r.resize(64, 0);
            Push(r);
        }
        return int(report.size());
    }

    // Waits up to timeoutMs. Unplugging wins over a pending read failure, which wins over queued
    // data, and a timeout with nothing queued returns 0.
    int Read(std::span<std::uint8_t> buffer, int timeoutMs, std::string& error)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                         [&] { return unplugged || failReads > 0 || !input.empty(); });
        if (unplugged) {
            error = "No such device";
            return -1;
        }
        if (failReads > 0) {
            --failReads;
            error = readFailure;
            return -1;
        }
        if (input.empty()) return 0;
        const auto report = std::move(input.front());
        input.pop_front();
        ++reportsTaken;
        // A report longer than the buffer is cut, and the rest of it is dropped.
        const std::size_t n = std::min(report.size(), buffer.size());
        std::copy_n(report.begin(), n, buffer.begin());
        // Wakes WaitTaken, which waits on the same condition for reportsTaken.
        changed.notify_all();
        return int(n);
    }

    void Push(const std::vector<std::uint8_t>& report)
    {
        {
            std::scoped_lock lock(mutex);
            input.push_back(report);
        }
        changed.notify_all();
    }
    void Unplug()
    {
        {
            std::scoped_lock lock(mutex);
            unplugged = true;
        }
        changed.notify_all();
    }
    // Notifies so that a Read already waiting fails at once instead of running out its timeout.
    void FailNextReads(int count, std::string reason = "Input/output error")
    {
        {
            std::scoped_lock lock(mutex);
            failReads = count;
            readFailure = std::move(reason);
        }
        changed.notify_all();
    }
    // No notify is needed, since Write never waits.
    void FailNextWrites(int count, std::string reason)
    {
        std::scoped_lock lock(mutex);
        failWrites = count;
        writeFailure = std::move(reason);
    }
    bool Unplugged()
    {
        std::scoped_lock lock(mutex);
        return unplugged;
    }
    // Returns a copy taken under the lock.
    std::vector<std::vector<std::uint8_t>> Written()
    {
        std::scoped_lock lock(mutex);
        return written;
    }
    // Waits until the reader has taken this many reports.
    bool WaitTaken(int count, int timeoutMs = 5000)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return reportsTaken >= count; });
    }

    sim::SimDevice* device;
    // A Handle's OutputReportLength returns this; it is 65 unless given.
    const std::size_t outputLength;

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<std::uint8_t>> input;        // guarded by mutex
    std::vector<std::vector<std::uint8_t>> written;     // guarded by mutex
    bool unplugged = false;                             // guarded by mutex
    int failReads = 0;                                  // guarded by mutex
    std::string readFailure;                            // guarded by mutex
    int failWrites = 0;                                 // guarded by mutex
    std::string writeFailure;                           // guarded by mutex
    int reportsTaken = 0;                               // guarded by mutex
};

class FakeHidBackend : public HidBackend {
public:
    // Attaching again at a path replaces the earlier entry; Handles opened on that path afterwards
    // use the returned object.
    std::shared_ptr<FakeHidDevice> Attach(const std::string& path, sim::SimDevice* device = nullptr,
                                          std::uint16_t vendor = 0x0168, std::uint16_t product = 0x0821)
    {
        auto d = std::make_shared<FakeHidDevice>(device);
        std::scoped_lock lock(mutex);
        devices[path] = {d, vendor, product};
        return d;
    }
    // The device disappears from the enumeration and its reads fail.
    void Unplug(const std::string& path)
    {
        std::shared_ptr<FakeHidDevice> d;
        {
            std::scoped_lock lock(mutex);
            auto it = devices.find(path);
            if (it == devices.end()) return;
            d = it->second.device;
            devices.erase(it);
        }
        // Marked outside the backend's lock. Handles already open keep their shared pointer, so
        // their reads and writes now fail.
        d->Unplug();
    }
    // The device leaves the enumeration but goes on answering, as when its reads report nothing.
    void HideFromEnumeration(const std::string& path)
    {
        std::scoped_lock lock(mutex);
        auto it = devices.find(path);
        // Only Enumerate reads hidden, so Open still succeeds on the path.
        if (it != devices.end()) it->second.hidden = true;
    }
    // Opening the device fails for want of permission on its node.
    void DenyAccess(const std::string& path)
    {
        std::scoped_lock lock(mutex);
        auto it = devices.find(path);
        if (it != devices.end()) it->second.accessDenied = true;
    }

    std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override
    {
        std::scoped_lock lock(mutex);
        std::vector<HidDeviceInfo> found;
        for (const auto& [path, e] : devices)
            if (!e.hidden && e.vendor == vendorId && e.product == productId) found.push_back({path, e.vendor, e.product});
        return found;
    }

    // An unknown or unplugged path fails with ENOENT and a denied one with EACCES; a hidden device
    // still opens.
    std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError& error) override
    {
        std::scoped_lock lock(mutex);
        auto it = devices.find(path);
        if (it == devices.end()) {
            error = {ENOENT, "No such file or directory"};
            return nullptr;
        }
        if (it->second.accessDenied) {
            error = {EACCES, "Permission denied"};
            return nullptr;
        }
        return std::make_unique<Handle>(it->second.device);
    }

private:
    // Shares ownership of the device, so it outlives an Unplug that erases the backend's entry.
    class Handle : public HidDevice {
    public:
        explicit Handle(std::shared_ptr<FakeHidDevice> d_) : d(std::move(d_)) {}
        int Write(std::span<const std::uint8_t> report, std::string& error) override { return d->Write(report, error); }
        int Read(std::span<std::uint8_t> buffer, int timeoutMs, std::string& error) override
        {
            return d->Read(buffer, timeoutMs, error);
        }
        std::size_t OutputReportLength() const override { return d->outputLength; }

    private:
        std::shared_ptr<FakeHidDevice> d;
    };

    struct Entry {
        std::shared_ptr<FakeHidDevice> device;
        std::uint16_t vendor;
        std::uint16_t product;
        bool hidden = false;
        bool accessDenied = false;
    };
    std::mutex mutex;
    std::map<std::string, Entry> devices;  // guarded by mutex
};

}  // namespace kt58::test
