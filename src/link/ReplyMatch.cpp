/*
 * Maps request codes to the reply codes that answer them, and classifies a received reply against
 * the request frame in flight. FitOf uses ExpectedReplyCode for requests that name a reply and
 * IsOwnReply for those that do not.
 */
#include "link/ReplyMatch.h"

#include "link/CommandCodes.h"

namespace kt58 {

std::optional<std::uint8_t> ExpectedReplyCode(std::uint8_t requestCode)
{
    // The first group of requests is answered with its own code; the state read is answered with
    // state chunks; the writes and preset operations are answered with the acknowledge.
    switch (requestCode) {
    case Code::Connect:
    case Code::Identify:
    case Code::CurrentPreset:
    case Code::ReadEeprom:
    case Code::PresetTable:
    case Code::Download:
    case Code::ReadStored:
    case Code::ReadName:
    case Code::LockStatus:
    case Code::PassSubmit:
    case Code::Levels:
        return requestCode;
    case Code::ReadState:
        return Code::StateChunk;
    case Code::WriteEeprom:
    case Code::RecallPreset:
    case Code::StorePreset:
    case Code::FactoryReset:
    case Code::SelectStored:
    case Code::PresetName:
    case Code::CopyChannel:
        return Code::Acknowledge;
    default:
        return std::nullopt;
    }
}

namespace {

// Whether this code is the reply of a request of its own, as opposed to the acknowledge and the
// refusal that many requests share.
bool IsOwnReply(std::uint8_t replyCode)
{
    switch (replyCode) {
    case Code::Acknowledge:
    case Code::NotUnderstood: return false;
    // StateChunk is ReadState's own reply but differs from ReadState's code, so the self-match
    // test below would miss it.
    case Code::StateChunk: return true;
    default: {
        const std::optional<std::uint8_t> expected = ExpectedReplyCode(replyCode);
        // A code counts as its own reply when, taken as a request, it expects itself, as Identify
        // does.
        return expected && *expected == replyCode;
    }
    }
}

}  // namespace

ReplyFit FitOf(const BSTM& request, std::uint8_t replyCode)
{
    // A frame too short to hold a code has nothing to match.
    if (request.size() <= LCmd::CodeOffset) return ReplyFit::None;
    if (replyCode == Code::NotUnderstood) return ReplyFit::Answer;
    const std::optional<std::uint8_t> expected = ExpectedReplyCode(request[LCmd::CodeOffset]);
    if (expected) return *expected == replyCode ? ReplyFit::Answer : ReplyFit::None;
    // Example: for a parameter command, which expects nothing, an Identify reply only ends the
    // wait, while an acknowledge counts as its answer.
    return IsOwnReply(replyCode) ? ReplyFit::EndsWait : ReplyFit::Answer;
}

}  // namespace kt58
