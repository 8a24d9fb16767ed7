// Feeds arbitrary bytes through the frame assembler of both link kinds and parses every frame.
#include "link/FrameAssembler.h"
#include "link/LCmd.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each minimum length gets its own assembler, so bytes left buffered from one pass never reach
    // the other.
    for (std::size_t minimum : {kt58::FrameAssembler::SerialMinimum, kt58::FrameAssembler::PacketMinimum}) {
        kt58::FrameAssembler assembler(minimum);
        assembler.Feed(data, size, [&](kt58::BSTM&& frame) {
            if (frame.size() > kt58::FrameAssembler::LargestFrame) std::abort();
            const kt58::LCmd reply(frame, 1);
            // std::abort makes the fuzzer keep this input as a crash: the parsed payload must fit
            // inside its frame.
            if (reply.GetPayload().size() + 6 > frame.size()) std::abort();
        });
        // Leftover bytes after feeding must stay within one largest frame.
        if (assembler.Buffered() > kt58::FrameAssembler::LargestFrame) std::abort();
    }
    // The whole input is also parsed without framing and re-encoded.
    const kt58::LCmd direct(kt58::BSTM(data, data + size), 1);
    (void)direct.ToBytes(1);
    return 0;
}
