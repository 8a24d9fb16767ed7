#include "link/LinkWorker.h"

#include "link/LinkBridge.h"
#include "link/LinkCore.h"

#include <QThread>

#include <algorithm>
#include <chrono>

namespace kt58 {

LinkWorker::LinkWorker(LinkCore& core_, LinkBridge& bridge_) : core(core_), bridge(bridge_)
{
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, this, &LinkWorker::OnDeadline);
}

void LinkWorker::WriteRequest()
{
    core.ServiceWrite();
    Rearm();
}

void LinkWorker::OnBytes(const std::uint8_t* data, std::size_t count)
{
    core.OnBytes(data, count);
    Rearm();
}

void LinkWorker::OnBytesRead(const std::uint8_t* data, std::size_t count, std::uint64_t readMark)
{
    core.OnBytes(data, count, readMark);
    Rearm();
}

std::uint64_t LinkWorker::ReadMark() const
{
    return core.ReadMark();
}

void LinkWorker::OnFailure(LinkEvent reason)
{
    if (FailsTheOpen("the link failed while it was being opened")) return;
    core.WorkerEnded(reason);
    QThread::currentThread()->quit();
}

void LinkWorker::OnOpenFailed(const std::string& why)
{
    if (FailsTheOpen(why)) return;
    core.OpenFailed(why);
    QThread::currentThread()->quit();
}

bool LinkWorker::FailsTheOpen(const std::string& why)
{
    deadline.stop();
    // Inside the medium's Open the link is not open yet: the open fails instead, or the failure
    // would be lost and the link left open with nothing behind it.
    if (!core.CanOpen()) return false;
    if (!failureWhileOpening) failureWhileOpening = why;
    return true;
}

void LinkWorker::OnError(const std::string& text)
{
    bridge.PostToOwner([text](LinkListener& listener) { listener.OnLinkError(text); });
}

void LinkWorker::OnConnecting()
{
    bridge.PostToOwner([](LinkListener& listener) { listener.OnLinkConnecting(); });
}

void LinkWorker::OnConnected(const std::string& peerAddress)
{
    bridge.PostToOwner([peerAddress](LinkListener& listener) { listener.OnLinkConnected(peerAddress); });
}

void LinkWorker::OnDeadline()
{
    core.OnTimer();
    Rearm();
}

void LinkWorker::Rearm()
{
    const auto due = core.Deadline();
    if (!due) {
        deadline.stop();
        return;
    }
    using namespace std::chrono;
    const auto wait = duration_cast<milliseconds>(*due - steady_clock::now()).count();
    // The core ignores an early call and a later Rearm arms the rest, so rounding is harmless.
    deadline.start(static_cast<int>(std::clamp<long long>(wait + 1, 0, 24LL * 3600 * 1000)));
}

}  // namespace kt58
