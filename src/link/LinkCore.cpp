#include "link/LinkCore.h"

#include "link/CommandCodes.h"
#include "link/FrameTrace.h"

#include <limits>
#include <vector>

namespace kt58 {

LinkCore::LinkCore(const LinkProfile& profile_, LinkPort& port_, std::uint8_t deviceId_)
    : profile(profile_),
      port(port_),
      assembler(profile_.assemblerMinimum),
      watch(profile_.furtherTimeouts),
      deviceId(deviceId_)
{
}

void LinkCore::Open()
{
    std::scoped_lock lock(mutex);
    if (state == State::NotOpen) state = State::Open;
}

bool LinkCore::Submit(BSTM frame, bool append)
{
    std::optional<BSTM> now;
    {
        std::scoped_lock lock(mutex);
        if (state != State::Open) return false;
        now = queue.Submit(std::move(frame), append);
        if (now) {
            transmit = *now;
            writePending = true;
            sendTime = port.Now();
        }
    }
    if (now) {
        TraceHandOff(*now);
        port.WakeWorker();
    }
    return true;
}

bool LinkCore::OnPollTimer()
{
    BSTM poll;
    {
        std::scoped_lock lock(mutex);
        if (state != State::Open || queue.Busy() || !queue.Empty() || pollPaused) return false;
        replyTimeout = profile.pollTimeout;
        poll = LCmd(deviceId, Code::EndOfBulk).ToBytes(1);
    }
    return Submit(std::move(poll), false);
}

void LinkCore::NotifyWhenWritten()
{
    {
        std::scoped_lock lock(mutex);
        notifyWritten = state == State::Open && (writePending || writing || !queue.Empty());
        if (notifyWritten) return;
    }
    port.ReportWritten();
}

void LinkCore::ReportIfWritten()
{
    {
        std::scoped_lock lock(mutex);
        writing = false;
        if (!notifyWritten || writePending || !queue.Empty()) return;
        notifyWritten = false;
    }
    port.ReportWritten();
}

void LinkCore::Close()
{
    std::scoped_lock lock(mutex);
    state = State::Closed;
    notifyWritten = false;
    queue.Clear();
    watch.Stop();
    writePending = false;
}

bool LinkCore::IsOpen() const
{
    std::scoped_lock lock(mutex);
    return state == State::Open;
}

bool LinkCore::CanOpen() const
{
    std::scoped_lock lock(mutex);
    return state == State::NotOpen;
}

void LinkCore::SetReplyTimeout(std::chrono::milliseconds timeout)
{
    std::scoped_lock lock(mutex);
    replyTimeout = timeout;
}

void LinkCore::SetRetryLimit(int count)
{
    std::scoped_lock lock(mutex);
    retryLimit = count;
}

void LinkCore::SetPollPause(bool paused)
{
    std::scoped_lock lock(mutex);
    pollPaused = paused;
}

void LinkCore::SetDeviceId(std::uint8_t id)
{
    std::scoped_lock lock(mutex);
    deviceId = id;
}

void LinkCore::SetForcedResend(int count)
{
    std::scoped_lock lock(mutex);
    watch.SetForcedResends(count);
}

bool LinkCore::Busy() const
{
    std::scoped_lock lock(mutex);
    return queue.Busy();
}

std::size_t LinkCore::QueuedCount() const
{
    std::scoped_lock lock(mutex);
    return queue.Size();
}

std::chrono::milliseconds LinkCore::ReplyTimeout() const
{
    std::scoped_lock lock(mutex);
    return replyTimeout;
}

void LinkCore::ServiceWrite()
{
    BSTM frame;
    {
        std::scoped_lock lock(mutex);
        if (state != State::Open || !writePending) return;
        writePending = false;
        writing = true;
        ++requestsWritten;
        frame = transmit;
        watch.Written(port.Now(), replyTimeout);
    }
    WriteOut(frame);
    ReportIfWritten();
}

void LinkCore::OnBytes(const std::uint8_t* data, std::size_t count, std::uint64_t readMark)
{
    struct Received {
        BSTM frame;
        std::uint64_t mark;
    };
    std::vector<Received> frames;
    if (count > 0) lastBytesAt = port.Now();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t before = assembler.Buffered();
        auto frame = assembler.Push(data[i]);
        // A frame is dated by the read that held its own first start byte, the one right before
        // its second: a lone start byte left waiting by a cut or damaged frame gives way to the
        // next one, and a frame split right after its first start byte keeps that byte's date.
        if (data[i] == LCmd::Start1 && assembler.Buffered() == 1) startMark = readMark;
        if (before < 2 && assembler.Buffered() >= 2) frameMark = startMark;
        if (frame) frames.push_back({std::move(*frame), frameMark});
    }
    for (const Received& received : frames) {
        const BSTM& frame = received.frame;
        std::uint32_t elapsed = 0;
        BSTM request;
        {
            std::scoped_lock lock(mutex);
            if (state != State::Open) return;
            // A frame can only answer the request in flight if it began to arrive after that
            // request was written: not one read before it was even written, nor one read together
            // with the answer that let it go (the device had not seen it yet), nor one that
            // arrives while nothing awaits a reply. Over USB a stray report that is read only after
            // the next request was written cannot be told from its answer: the protocol carries no
            // sequence number.
            if (!writePending && watch.Awaiting() && received.mark == requestsWritten.load()) request = transmit;
            elapsed = ElapsedMs(port.Now());
        }
        if (traceEnabled) port.Trace(FormatTraceLine(profile.readPrefix, frame, false));
        const std::optional<ReplyVerdict> verdict = port.HandOver(frame, request, elapsed);
        if (!verdict) return;
        // Only the owner knows whether the reply answered: an ignored one leaves the frame in
        // flight waiting, and its time-out resends it.
        if (*verdict == ReplyVerdict::Ignored) continue;
        {
            std::scoped_lock lock(mutex);
            if (!writePending) watch.Stop();
        }
        SendNext();
    }
}

void LinkCore::SendNext()
{
    BSTM frame;
    {
        std::scoped_lock lock(mutex);
        if (state != State::Open || writePending) return;
        std::optional<BSTM> next = queue.TakeNext();
        if (!next) return;  // idle now
        transmit = std::move(*next);
        frame = transmit;
        writing = true;
        ++requestsWritten;
        sendTime = port.Now();
        watch.Written(sendTime, replyTimeout);
    }
    TraceHandOff(frame);
    WriteOut(frame);
    ReportIfWritten();
}

std::optional<LinkCore::Clock::time_point> LinkCore::Deadline() const
{
    std::scoped_lock lock(mutex);
    return watch.Deadline();
}

void LinkCore::OnTimer()
{
    ReplyWatch::Action action = ReplyWatch::Action::None;
    bool expired = false;
    const Clock::time_point now = port.Now();
    BSTM frame;
    {
        std::scoped_lock lock(mutex);
        if (state != State::Open) return;
        expired = watch.Due(now);
        action = watch.Expire(now, replyTimeout, retryLimit);
        if (action == ReplyWatch::Action::Resend) frame = transmit;
        if (action == ReplyWatch::Action::GiveUp) transmit.clear();
    }
    // A frame still half assembled when the reply time-out expires, with the line silent for a
    // while, was cut short: the rest of it is not coming, and the answer to the resend must not be
    // appended to it. One still coming in is a late answer and is kept.
    if (expired && now - lastBytesAt >= LineSilence) assembler.Reset();
    if (action == ReplyWatch::Action::Resend) WriteOut(frame);
    if (action == ReplyWatch::Action::GiveUp) port.Report(LinkEvent::NoReply);
}

bool LinkCore::End()
{
    std::scoped_lock lock(mutex);
    if (state != State::Open) return false;
    state = State::Ended;
    watch.Stop();
    return true;
}

void LinkCore::WorkerEnded(LinkEvent reason)
{
    if (End()) port.Report(reason);
}

void LinkCore::OpenFailed(std::string why)
{
    if (End()) port.ReportOpenFailed(std::move(why));
}

void LinkCore::WriteOut(const BSTM& frame)
{
    port.Write(frame);
    if (profile.traceEveryWrite && traceEnabled)
        port.Trace(FormatTraceLine(profile.writePrefix, frame, true));
}

void LinkCore::TraceHandOff(const BSTM& frame)
{
    if (!profile.traceEveryWrite && traceEnabled)
        port.Trace(FormatTraceLine(profile.writePrefix, frame, true));
}

std::uint32_t LinkCore::ElapsedMs(Clock::time_point now) const
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - sendTime).count();
    if (ms < 0) return 0;
    constexpr auto cap = std::numeric_limits<std::uint32_t>::max();
    return ms > static_cast<long long>(cap) ? cap : static_cast<std::uint32_t>(ms);
}

}  // namespace kt58
