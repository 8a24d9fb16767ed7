#pragma once

#include "link/LCmd.h"
#include "link/LinkListener.h"
#include "link/LinkProfile.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kt58 {

class LinkCore;
class LinkMedium;
class LinkThread;
struct LinkShared;

enum class LinkKind { Serial, Usb, Network };

// One open link to the device (serial, USB or network): the send queue with one frame in
// flight, the resends, the idle poll and one worker thread that owns the medium.
//
// Use it from the thread that created it (the GUI thread): open it with the derived class's
// Open, submit frames with SendFrame, close it with Close. Replies, link events, trace lines and
// errors reach the LinkListener on this thread (see LinkListener for which calls wait).
// The listener must outlive the link. Destroying the link closes it; a link whose worker does
// not stop within the stop wait is reported (WorkerStuck) and its thread is left to finish on
// its own, never destroyed while it runs. The operations are virtual so that a stand-in can run
// the same request/reply logic on one thread (tests, fuzzing).
class LinkProc : public QObject {
public:
    static constexpr std::chrono::milliseconds PollInterval{2000};
    static constexpr std::chrono::milliseconds DefaultStopWait{5000};

    ~LinkProc() override;

    LinkKind Kind() const { return kind; }
    // Open and its worker still running.
    virtual bool IsOpen() const;
    // Why the last Open failed.
    const std::string& LastError() const { return lastError; }

    // Submits a whole frame. Dropped when the link is not open. Every submission restarts the
    // idle poll's 2000 ms. Without append, the frame may replace the queued frame submitted
    // just before it when both set the same parameter of the same channel and band.
    virtual void SendFrame(BSTM frame, bool append);
    virtual void Close();

    virtual void SetReplyTimeout(std::chrono::milliseconds timeout);
    virtual void SetRetryLimit(int count);
    // Paused, the idle poll sends nothing. A new link starts paused.
    virtual void SetPollPause(bool paused);
    // The address of the idle poll.
    virtual void SetDeviceId(std::uint8_t id);
    virtual void SetTraceEnabled(bool enabled);
    // The listener hears OnLinkWritten once every frame submitted so far has been written (at
    // once when none waits or the link is no longer open).
    virtual void NotifyWhenWritten();
    // How long Close waits for the worker before reporting it stuck.
    void SetStopWait(std::chrono::milliseconds wait) { stopWait = wait; }

    virtual const LinkCore& Core() const;

protected:
    LinkProc(LinkKind kind, const LinkProfile& profile, LinkListener& listener,
             std::uint8_t deviceId, QObject* parent);

    // Starts the worker, which creates and opens the medium on its own thread.
    bool StartWorker(std::function<std::unique_ptr<LinkMedium>()> makeMedium);
    LinkCore& MutableCore();

private:
    void OnPollTimer();

    LinkKind kind;
    LinkListener& listener;
    std::shared_ptr<LinkShared> shared;
    std::unique_ptr<LinkThread> thread;
    QTimer pollTimer;
    std::chrono::milliseconds stopWait = DefaultStopWait;
    std::string lastError;
};

}  // namespace kt58
