#pragma once

#include "link/LinkProc.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace kt58 {

class LCmd;

// The one way out to the device: owns at most one open link and routes every command and
// link setting to it, whatever kind of link it is. Without a link, commands are dropped and
// the setters change nothing on a link. GUI thread only.
class LinkRouter {
public:
    static constexpr int MinDeviceId = 1;
    static constexpr int MaxDeviceId = 254;

    LinkRouter() = default;
    ~LinkRouter();
    LinkRouter(const LinkRouter&) = delete;
    LinkRouter& operator=(const LinkRouter&) = delete;

    // Takes an opened link as the open link; the one before is closed. The link gets the
    // router's device ID and trace setting.
    void Attach(std::unique_ptr<LinkProc> link);
    // Closes the open link. It is deleted once control is back in the event loop, so this may
    // be called from inside the link's own reply handler.
    void Close();
    LinkProc* Link() const { return link.get(); }

    // Serialises the command (framed = 1, as every sender passes) and submits it to the open
    // link; the append flag selects the queueing rule.
    void SendCommand(const LCmd& command, bool append, int framed = 1);
    void SetReplyTimeout(std::uint32_t milliseconds);
    void SetRetryLimit(int count);
    void SetPollPause(bool paused);
    // Accepts 1..254 and ignores anything else (returns false). The open link's poll uses the
    // new ID from then on; frames already queued keep the address they were built with.
    bool SetDeviceId(int id);
    int GetDeviceId() const { return deviceId; }
    void SetTraceEnabled(bool enabled);
    bool TraceEnabled() const { return traceEnabled; }

private:
    std::unique_ptr<LinkProc> link;
    int deviceId = 1;
    bool traceEnabled = false;
};

}  // namespace kt58
