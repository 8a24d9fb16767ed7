/*
 * Runs a HID device for the link's worker thread. Open gets the device and its output report
 * length, then starts a reader thread. Write sends each frame as one padded output report. The
 * reader groups reply bytes by read mark and queues Drain onto this object's thread, which hands
 * them to the sink. Close stops and joins the reader before releasing the device it reads from.
 */
#include "link/LUsb.h"

#include "link/HidReport.h"

#include <QMetaObject>

#include <algorithm>
#include <array>
#include <cerrno>

namespace kt58 {

LUsb::LUsb(HidBackend& backend_, std::string path_) : backend(backend_), path(std::move(path_)) {}

LUsb::~LUsb()
{
    Close();
}

std::string LUsb::OpenErrorText(const std::string& path, const HidOpenError& error)
{
    // Both permission errors get the udev advice; any other failure gives the path and the
    // system's text.
    if (error.number == EACCES || error.number == EPERM)
        return "No permission to open " + path +
               ". Allow access with the udev rule 70-kt58.rules (README, \"USB access\"), then plug the "
               "device in again.";
    return path + ": " + error.text;
}

bool LUsb::Open(MediumSink& sink_, std::string& error)
{
    HidOpenError failure;
    device = backend.Open(path, failure);
    if (!device) {
        error = OpenErrorText(path, failure);
        return false;
    }
    sink = &sink_;
    outputLength = device->OutputReportLength();
    // Zero means the descriptor declared no output report or could not be read.
    if (outputLength == 0) outputLength = HidReport::FallbackOutputLength;
    // The flag is cleared again so a reopen after Close runs the read loop.
    stopReading = false;
    reader = std::thread([this] { ReadLoop(); });
    return true;
}

void LUsb::Write(const BSTM& frame)
{
    if (!device || sink == nullptr) return;
    const std::optional<BSTM> report = HidReport::BuildOutputReport(frame, outputLength);
    if (!report) {
        sink->OnError("WRITE ERROR: the frame does not fit one report");
        return;
    }
    std::string failure;
    if (device->Write(*report, failure) < 0) sink->OnError("WRITE ERROR: " + failure);
}

void LUsb::Close()
{
    stopReading = true;
    // Joining can take up to ReadTimeoutMs, because the reader notices the stop flag only after
    // its current read returns.
    if (reader.joinable()) reader.join();
    device.reset();
}

void LUsb::ReadLoop()
{
    std::array<std::uint8_t, 256> buffer{};
    int failures = 0;
    while (!stopReading) {
        std::string text;
        const int n = device->Read(buffer, ReadTimeoutMs, text);
        // Zero means a time-out or an interrupted call; the loop goes round to check the stop
        // flag.
        if (n == 0) continue;
        if (n > 0) {
            failures = 0;
            const auto frame = HidReport::FrameInInputReport(std::span(buffer.data(), std::size_t(n)));
            // After the read, never before: a request written while the read waited may be what
            // this report answers.
            const std::uint64_t mark = sink->ReadMark();
            bool wake = false;
            {
                std::scoped_lock lock(receivedMutex);
                // Drain is queued only when the buffer was empty, because a Drain that is already
                // queued also takes bytes added after it was queued. Three reports before the
                // worker runs make one Drain.
                wake = received.empty();
                // A new run starts when the mark changes; a report with the same mark is appended
                // to the last run.
                if (wake || received.back().mark != mark) received.push_back({mark, {}});
                received.back().bytes.insert(received.back().bytes.end(), frame.begin(), frame.end());
            }
            if (wake) QMetaObject::invokeMethod(this, [this] { Drain(); }, Qt::QueuedConnection);
            continue;
        }
        // A failure ends the link at once when the device's path is no longer listed, and
        // otherwise on the third failure in a row.
        if (!StillAttached() || ++failures >= FailuresToGiveUp) {
            QMetaObject::invokeMethod(
                this, [this] { if (sink) sink->OnFailure(LinkEvent::WaitFailed); }, Qt::QueuedConnection);
            return;
        }
        // The error text is captured by value, because the loop's string ends before the queued
        // call runs.
        QMetaObject::invokeMethod(
            this, [this, text] { if (sink) sink->OnError("READ ERROR: " + text); }, Qt::QueuedConnection);
    }
}

bool LUsb::StillAttached()
{
    const auto devices = backend.Enumerate(HidReport::VendorId, HidReport::ProductId);
    return std::any_of(devices.begin(), devices.end(),
                       [&](const HidDeviceInfo& d) { return d.path == path; });
}

void LUsb::Drain()
{
    std::vector<Received> runs;
    {
        std::scoped_lock lock(receivedMutex);
        // The runs are swapped out under the lock and handed to the sink outside it, so the reader
        // is not held up while the sink works.
        runs.swap(received);
    }
    if (sink == nullptr) return;
    for (const Received& run : runs) {
        if (!run.bytes.empty()) sink->OnBytesRead(run.bytes.data(), run.bytes.size(), run.mark);
    }
}

}  // namespace kt58
