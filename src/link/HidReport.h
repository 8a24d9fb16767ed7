#pragma once

#include "link/LCmd.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The USB HID reports of the device: each output report carries one frame, each input report
// starts with one reply frame.
namespace kt58::HidReport {

inline constexpr std::uint16_t VendorId = 0x0168;
inline constexpr std::uint16_t ProductId = 0x0821;
// Used when the device's report descriptor cannot be read: a full-speed interrupt report.
inline constexpr std::size_t FallbackOutputLength = 65;

// Report ID 0, the frame, zero padding up to the output report length (report ID included).
// Nothing when the frame does not fit one report.
std::optional<BSTM> BuildOutputReport(const BSTM& frame, std::size_t reportLength);

// The reply frame at the start of an input report's data: its length byte + 8 bytes, no more
// than the data holds; the padding behind it is not part of it.
std::span<const std::uint8_t> FrameInInputReport(std::span<const std::uint8_t> data);

// The longest output report a HID report descriptor declares, report ID byte included, or 0
// when it declares none.
std::size_t OutputReportLength(std::span<const std::uint8_t> descriptor);

}  // namespace kt58::HidReport
