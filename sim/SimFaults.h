#pragma once

#include <cstdint>
#include <vector>

namespace kt58::sim {

// Fault switches of the simulator. The first ones shape what the device answers, the next ones
// spoil one reply on its way out or send a stray frame before it, and the last three shape what
// the connection does with the answer.
struct SimFaults {
    bool silence = false;         // the device is dead: nothing is processed or answered
    bool wrongDeviceId = false;   // replies carry another device ID (own ID + 1) at offset 2
    bool foreignAddress = false;  // each reply is preceded by the same frame from another device
    bool duplicateReply = false;  // every reply goes out twice
    bool shortPayload = false;    // replies lose the second half of their payload
    int indexShift = 0;           // indexed replies (0x24, 0x25, 0x28, 0x29) add this to their index
    int onlyCode = -1;            // duplicateReply, shortPayload, indexShift and the next-reply
                                  // switches below: only replies with this code
    int refusedCode = -1;         // requests with this code are answered 0x02, as if unknown
    int silentCode = -1;          // requests with this code are taken but never answered
    bool damageNextReply = false; // the next reply goes out with its first start byte damaged
    int cutNextReply = 0;         // the next reply goes out as its first this many bytes only
    int spareReplies = 0;         // the two switches above first let this many replies pass
    // The answer to the next request with code strayBeforeCode is preceded by a stray frame with
    // code strayCode and strayPayload, as a confused device or a late answer would send; used up
    // by that request. With strayAfterCode the stray follows the answer instead, in the same write
    // (on the HID node: the report right behind the answer's). With strayAfterSplit, only the
    // stray's first this many bytes follow the answer; the rest goes out ahead of the answer to
    // the next request, as a line that ends a read anywhere would deliver it.
    int strayBeforeCode = -1;
    int strayAfterCode = -1;
    int strayAfterSplit = 0;
    int strayCode = -1;
    std::vector<std::uint8_t> strayPayload;
    int delayMs = 0;              // every reply is held back this long
    bool splitWrites = false;     // replies go out one byte per write, a millisecond apart
    bool hangUp = false;          // the next frame received closes the connection instead
};

}  // namespace kt58::sim
