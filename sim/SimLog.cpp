/*
 * Turns a log entry into one text line: a fixed-width time, a direction tag, then the frame as hex
 * bytes, with the password bytes of received frames masked.
 */
#include "SimLog.h"

#include <cstdio>

namespace kt58::sim {

std::string SimLogEntry::Format() const
{
    char head[32];
    // Ten characters wide with three decimals, so 12.3456 prints as "    12.346".
    std::snprintf(head, sizeof head, "%10.3f ms  ", ms);
    std::string line(head);
    if (kind == Kind::Note) return line + "--   " + text;
    line += kind == Kind::Received ? "IN   " : "OUT  ";
    // Received password frames: 0x2D carries kind then 4 bytes, 0x2F the 4 bytes.
    std::size_t hideFrom = 0;
    if (kind == Kind::Received && frame.size() > 5) {
        if (frame[5] == 0x2D) hideFrom = 7;
        if (frame[5] == 0x2F) hideFrom = 6;
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // The final byte is masked too. For example, code 0x2D at index 5 masks indexes 7 to 10
        // and the last byte.
        const bool hide = hideFrom != 0 && ((i >= hideFrom && i < hideFrom + 4) || i + 1 == frame.size());
        if (hide) {
            line += "** ";
        } else {
            line += Hex[frame[i] >> 4];
            line += Hex[frame[i] & 0xF];
            line += ' ';
        }
    }
    return line;
}

}  // namespace kt58::sim
