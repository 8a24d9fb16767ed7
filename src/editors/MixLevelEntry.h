#pragma once

#include "editors/EntryKind.h"

namespace kt58 {

// Typed mix levels of the Matrix page, into the mix up-down (positions -280..0: 0.1 dB steps
// down to -20 dB, 0.5 dB steps below). "dB" in any of its four cases is stripped. A typed value
// keeps one decimal; below -20 dB it is taken toward zero to the half decibel ("-25.7" gives
// -25.5 dB, "-25.3" -25.0 dB), and it is held to -60..0 dB. The edit shows the position as the
// level text ("-20.5dB").
class MixLevelEntry final : public EntryKind {
public:
    static const MixLevelEntry& Instance();

    std::span<const std::string_view> Suffixes() const override;
    std::optional<int> Position(std::string_view stripped, std::string_view typed,
                                const EntryRange& sibling) const override;
    QString Text(int position) const override;

private:
    MixLevelEntry() = default;
};

}  // namespace kt58
