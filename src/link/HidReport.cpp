/*
 * Wraps frames into HID output reports, takes a reply frame back out of an input report and finds
 * the output report length by walking a HID report descriptor. The length found here is the
 * reportLength that BuildOutputReport later pads every frame to, and FrameInInputReport drops the
 * padding the device adds behind its reply.
 */
#include "link/HidReport.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kt58::HidReport {

std::optional<BSTM> BuildOutputReport(const BSTM& frame, std::size_t reportLength)
{
    // The report ID byte comes first, so a frame fits only when its size plus one is at most
    // reportLength; for example a 12 byte frame in a 65 byte report gives report ID 0, the 12
    // frame bytes and 52 zero bytes.
    if (frame.size() + 1 > reportLength) return std::nullopt;
    BSTM report(reportLength, 0);
    std::copy(frame.begin(), frame.end(), report.begin() + 1);
    return report;
}

std::span<const std::uint8_t> FrameInInputReport(std::span<const std::uint8_t> data)
{
    if (data.size() <= LCmd::LengthOffset) return data;
    // The length byte holds payload size plus one and a frame is payload plus 9 bytes, so the
    // frame is that byte plus 8: a length byte of 3 gives 11 bytes.
    const std::size_t length = std::size_t(data[LCmd::LengthOffset]) + 8;
    return data.first(std::min(length, data.size()));
}

std::size_t OutputReportLength(std::span<const std::uint8_t> descriptor)
{
    struct Globals {
        std::uint32_t reportSize = 0;
        std::uint32_t reportCount = 0;
        std::uint32_t reportId = 0;
    };
    Globals globals;
    std::vector<Globals> stack;
    std::map<std::uint32_t, std::uint64_t> outputBits;  // per report ID

    std::size_t i = 0;
    while (i < descriptor.size()) {
        const std::uint8_t prefix = descriptor[i];
        if (prefix == 0xFE) {  // long item: size, tag, data
            if (i + 1 >= descriptor.size()) break;
            // A long item is the 0xFE prefix, a data size byte, a tag byte and the data, so it
            // spans 3 plus its data size.
            i += 3 + descriptor[i + 1];
            continue;
        }
        static constexpr std::size_t Sizes[4] = {0, 1, 2, 4};
        const std::size_t size = Sizes[prefix & 0x03];
        // A truncated item ends the walk; Output items counted before it still count.
        if (i + 1 + size > descriptor.size()) break;
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < size; ++b) value |= std::uint32_t(descriptor[i + 1 + b]) << (8 * b);
        const int type = (prefix >> 2) & 0x03;
        const int tag = prefix >> 4;
        if (type == 1) {  // global
            switch (tag) {
            case 7: globals.reportSize = value; break;
            case 8: globals.reportId = value; break;
            case 9: globals.reportCount = value; break;
            // Push and Pop save and restore the global state; a Pop with nothing pushed is
            // ignored.
            case 10: stack.push_back(globals); break;
            case 11:
                if (!stack.empty()) {
                    globals = stack.back();
                    stack.pop_back();
                }
                break;
            default: break;
            }
        } else if (type == 0 && tag == 9) {  // main item: Output
            // Output items add up per report ID: Report Size 8 with Report Count 64 adds 512 bits.
            outputBits[globals.reportId] += std::uint64_t(globals.reportSize) * globals.reportCount;
        }
        i += 1 + size;
    }
    std::size_t longest = 0;
    for (const auto& [id, bits] : outputBits) {
        if (bits == 0) continue;
        // Bits round up to whole bytes and one byte is added for the report ID: 512 bits give 64 +
        // 1 = 65.
        longest = std::max<std::size_t>(longest, std::size_t((bits + 7) / 8) + 1);
    }
    return longest;
}

}  // namespace kt58::HidReport
