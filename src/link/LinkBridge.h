#pragma once

#include "link/LCmd.h"
#include "link/LinkListener.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QObject;

namespace kt58 {

class LinkWorker;

// The meeting point of a link object (owner thread) and its worker thread. Both hold it, so it
// outlives whichever goes first. Calls to the owner are queued on its thread and dropped once
// the link is closing; calls to the worker are queued on the worker's event loop.
//
// The reply hand-over waits on a condition that the owner completes after its handler returned
// or that Stop() ends, so closing the link while the worker waits never deadlocks, from inside
// the handler or from anywhere else on the owner thread.
class LinkBridge : public std::enable_shared_from_this<LinkBridge> {
public:
    LinkBridge(QObject* owner, LinkListener& listener);

    // Worker thread.
    void AttachWorker(LinkWorker* worker);
    void DetachWorker();
    void PostToOwner(std::function<void(LinkListener&)> call);
    // Hands a frame to the owner and waits until its handler returned with its verdict; nothing
    // once stopping.
    std::optional<ReplyVerdict> HandOver(const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs);

    // Owner thread.
    void WakeWorker();  // the worker has a write request
    void Stop();        // no more calls to the owner; a waiting hand-over returns at once
    void DetachOwner();

private:
    void Deliver(std::uint64_t ticket, const BSTM& frame, const BSTM& request, std::uint32_t elapsedMs);
    void RunOnOwner(const std::function<void(LinkListener&)>& call);
    bool Live() const;  // call with mutex held

    LinkListener& listener;
    mutable std::mutex mutex;
    std::condition_variable handledChanged;
    QObject* owner;                // guarded by mutex; null once the link object is gone
    LinkWorker* worker = nullptr;  // guarded by mutex; set while the worker's loop runs
    bool stopping = false;         // guarded by mutex
    std::uint64_t issued = 0;      // guarded by mutex; hand-overs posted
    std::uint64_t handled = 0;     // guarded by mutex; hand-overs whose handler returned
    ReplyVerdict verdict = ReplyVerdict::Taken;  // guarded by mutex; of the hand-over last handled
};

}  // namespace kt58
