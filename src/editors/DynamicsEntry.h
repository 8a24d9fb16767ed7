#pragma once

#include "editors/EntryKind.h"

namespace kt58 {

// Typed values of the gate, compressor and limiter edits:
// - Threshold: dB in half-decibel positions (-90..+20 dB), typed values truncated toward zero
//   to the half decibel ("-12.7" gives -12.5 dB, "12.49" gives 12.0 dB).
// - Knee: whole dB 0..12, truncated.
// - Ratio: the ratio index of the first table ratio at or above the typed one ("4.2" gives
//   "1:5.0"; above 20, "Limit"); typed plainly or as "1:x".
// - Milliseconds: attack, release and hold, position = ms - 1, held to the sibling's range.
// The decibel and ratio kinds strip "dB" (in any of its four cases), the time kind "ms".
class DynamicsEntry final : public EntryKind {
public:
    enum class Rule { Threshold, Knee, Ratio, Milliseconds };

    static const DynamicsEntry& Of(Rule rule);

    std::span<const std::string_view> Suffixes() const override;
    std::optional<int> Position(std::string_view stripped, std::string_view typed,
                                const EntryRange& sibling) const override;
    QString Text(int position) const override;

private:
    explicit DynamicsEntry(Rule rule) : rule(rule) {}

    std::optional<int> Decibels(std::string text, const EntryRange& sibling) const;

    Rule rule;
};

}  // namespace kt58
