#pragma once

#include "link/LCmd.h"

#include <string>
#include <string_view>

namespace kt58 {

// One frame-trace line: the prefix ("COM W ", "USB R 00  ", ...) and "%02X " per byte.
// A written panel-password frame (codes 0x2D and 0x2F) shows "**" for the password bytes and
// for the check byte, which would otherwise give away their exclusive-or.
std::string FormatTraceLine(std::string_view prefix, const BSTM& frame, bool written);

}  // namespace kt58
