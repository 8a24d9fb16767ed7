#pragma once

#include "link/FrameAssembler.h"
#include "link/LCmd.h"
#include "link/LinkListener.h"
#include "link/LinkPort.h"
#include "link/LinkProfile.h"
#include "link/ReplyWatch.h"
#include "link/SendQueue.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace kt58 {

// The request/reply logic of one link, free of threads and media: the send queue, the
// transmit buffer with its resends, the reply time-out, the idle poll and the reply hand-over.
//
// Two threads use it. The owner thread (the GUI) submits, polls, changes the settings and
// closes; the worker writes, feeds received bytes and runs the time-outs. Shared state is
// guarded by one short lock that is never held across the port's calls, so a reply handler on
// the owner thread can submit while the worker waits in HandOver.
class LinkCore {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds DefaultReplyTimeout{800};
    static constexpr int DefaultRetryLimit = 2;
    // Longer than any pause within a frame on the line, even at 1200 baud: a frame half assembled
    // that long after its last byte is not going to be completed.
    static constexpr std::chrono::milliseconds LineSilence{50};

    LinkCore(const LinkProfile& profile, LinkPort& port, std::uint8_t deviceId);

    // Owner thread.
    void Open();  // the medium is open: submissions are accepted from now on
    // Returns false when the frame was dropped (the link is not open).
    bool Submit(BSTM frame, bool append);
    // Sends the idle poll unless a frame is in flight or queued or the poll is paused; it sets
    // the reply time-out to the profile's poll time-out first. True when the poll was sent.
    bool OnPollTimer();
    // Discards the queue and drops every later submission; no further reply is handed over.
    void Close();
    bool IsOpen() const;
    // False once opened or closed: a link object is opened at most once.
    bool CanOpen() const;
    void SetReplyTimeout(std::chrono::milliseconds timeout);
    void SetRetryLimit(int count);
    void SetPollPause(bool paused);
    void SetDeviceId(std::uint8_t id);
    void SetForcedResend(int count);
    void SetTraceEnabled(bool enabled) { traceEnabled = enabled; }
    // Reports (LinkPort::ReportWritten) once every frame submitted so far has been written, at
    // once when nothing waits; a link that is not open reports at once too, it writes nothing more.
    void NotifyWhenWritten();

    // Snapshots for the owner and tests.
    bool Busy() const;
    std::size_t QueuedCount() const;
    std::chrono::milliseconds ReplyTimeout() const;

    // Any thread: how many requests have been put on the medium so far. Bytes read while the mark
    // is n can only answer request n; an answer to a later one cannot have been read yet.
    std::uint64_t ReadMark() const { return requestsWritten.load(); }

    // Worker thread.
    void ServiceWrite();  // the write request that WakeWorker announced
    // Bytes read just now, on the worker thread.
    void OnBytes(const std::uint8_t* data, std::size_t count) { OnBytes(data, count, ReadMark()); }
    // Bytes read earlier, when ReadMark gave readMark (a medium that reads on a thread of its own).
    void OnBytes(const std::uint8_t* data, std::size_t count, std::uint64_t readMark);
    std::optional<Clock::time_point> Deadline() const;
    // The deadline may have passed; a frame half assembled then, the line silent, is dropped.
    void OnTimer();
    // The medium failed and the worker ends: reported unless the link was closed.
    void WorkerEnded(LinkEvent reason);
    // The medium failed before it stood (a refused connection): the link ends as by WorkerEnded
    // and is reported as an open failure with the medium's reason, unless it was closed.
    void OpenFailed(std::string why);

private:
    enum class State { NotOpen, Open, Ended, Closed };

    // Open -> Ended; false in any other state.
    bool End();

    void SendNext();
    void WriteOut(const BSTM& frame);
    // After a frame taken for writing was written.
    void ReportIfWritten();
    void TraceHandOff(const BSTM& frame);
    std::uint32_t ElapsedMs(Clock::time_point now) const;

    const LinkProfile& profile;
    LinkPort& port;
    FrameAssembler assembler;  // worker only
    Clock::time_point lastBytesAt;  // worker only; when bytes were last read
    std::uint64_t startMark = 0;  // worker only; the read mark of the last first start byte taken
    std::uint64_t frameMark = 0;  // worker only; the read mark of the start of the frame assembled
    std::atomic<std::uint64_t> requestsWritten{0};  // changed under mutex, read by any thread
    std::atomic<bool> traceEnabled{false};

    mutable std::mutex mutex;
    State state = State::NotOpen;  // guarded by mutex
    SendQueue queue;               // guarded by mutex
    ReplyWatch watch;              // guarded by mutex
    BSTM transmit;                 // guarded by mutex; the frame in flight
    bool writePending = false;     // guarded by mutex; transmit not yet written
    Clock::time_point sendTime;    // guarded by mutex; first write of the frame in flight
    std::chrono::milliseconds replyTimeout = DefaultReplyTimeout;  // guarded by mutex
    int retryLimit = DefaultRetryLimit;                            // guarded by mutex
    bool pollPaused = true;        // guarded by mutex; a new link starts paused
    bool writing = false;          // guarded by mutex; a frame taken for writing, not yet written
    bool notifyWritten = false;    // guarded by mutex; NotifyWhenWritten waits
    std::uint8_t deviceId;         // guarded by mutex
};

}  // namespace kt58
