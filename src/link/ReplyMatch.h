#pragma once

#include "link/LCmd.h"

#include <cstdint>
#include <optional>

namespace kt58 {

// The reply code the device answers a request code with, where the protocol names one: a
// reply of its own (0x24 for a state chunk request 0x27), or the acknowledge 0x01. Nothing for
// requests whose answer the editor does not look at (parameter commands, 0x11, 0x12).
std::optional<std::uint8_t> ExpectedReplyCode(std::uint8_t requestCode);

// Whether this code is the reply of a request of its own (0x22 to the table request, 0x24 to a
// state chunk request), as opposed to the acknowledge and the refusal that many requests share.
// Such a reply answers that request alone.
bool IsOwnReply(std::uint8_t replyCode);

// Whether a reply with this code can be the answer to a whole request frame: the expected code,
// any code where none is expected, or 0x02, with which the device refuses whatever it does not
// understand. False for an empty request (nothing awaits a reply).
bool CanAnswer(const BSTM& request, std::uint8_t replyCode);

}  // namespace kt58
