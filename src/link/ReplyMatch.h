#pragma once

#include "link/LCmd.h"

#include <cstdint>
#include <optional>

namespace kt58 {

// The reply code the device answers a request code with, where the protocol names one: a
// reply of its own (0x24 for a state chunk request 0x27), or the acknowledge 0x01. Nothing for
// requests whose answer the editor does not look at (parameter commands, 0x11, 0x12).
std::optional<std::uint8_t> ExpectedReplyCode(std::uint8_t requestCode);

// What a reply with this code is to the whole request frame in flight:
// - Answer: its answer, for the handler of its code: the expected code, 0x02 (with which the
//   device refuses whatever it does not understand), or, where none is expected, any code but
//   another request's own reply;
// - EndsWait: a reply of another request's own code (0x22, 0x24, ...) while the request in
//   flight has no reply of its own (a goodbye, an end of bulk, a parameter). It ends that wait as
//   any answer does, but is a stray or late frame, never the answer of a request still queued;
// - None: it cannot answer it (another code is expected, or nothing is in flight).
enum class ReplyFit { Answer, EndsWait, None };
ReplyFit FitOf(const BSTM& request, std::uint8_t replyCode);

}  // namespace kt58
