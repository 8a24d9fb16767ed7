#pragma once

#include "link/LCmd.h"
#include "link/LinkListener.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kt58 {

// Where a medium reports what happens on it; called on the link's worker thread unless said.
class MediumSink {
public:
    virtual ~MediumSink() = default;
    // Bytes read just now, on the worker thread.
    virtual void OnBytes(const std::uint8_t* data, std::size_t count) = 0;
    // Bytes a medium read on a thread of its own, handed over later with the mark ReadMark gave
    // right after they were read: they cannot answer a request written after that.
    virtual void OnBytesRead(const std::uint8_t* data, std::size_t count, std::uint64_t readMark) = 0;
    // Any thread.
    virtual std::uint64_t ReadMark() const = 0;
    // The medium is gone (unplugged, hung up): the worker ends.
    virtual void OnFailure(LinkEvent reason) = 0;
    // The medium failed before it ever stood (a connection refused, or no route to the device):
    // the link never opened. why: the system's reason, for the user.
    virtual void OnOpenFailed(const std::string& why) = 0;
    // A read or write failed but the medium stays usable ("WRITE ERROR: ...").
    virtual void OnError(const std::string& text) = 0;
    // A connection is being set up, and stands, with the peer's address (network only).
    virtual void OnConnecting() {}
    virtual void OnConnected(const std::string& /*peerAddress*/) {}
};

// The serial port, HID device or TCP connection under a link. Created, used and destroyed on
// the link's worker thread only.
class LinkMedium {
public:
    virtual ~LinkMedium() = default;
    virtual bool Open(MediumSink& sink, std::string& error) = 0;
    virtual void Write(const BSTM& frame) = 0;
    virtual void Close() = 0;
};

}  // namespace kt58
