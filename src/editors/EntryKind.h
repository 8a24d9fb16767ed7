#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string_view>

namespace kt58 {

// The sibling control of a value edit as a typed entry sees it: its range and its position.
struct EntryRange {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
};

// The rules of one kind of typed value (a threshold, a knee, a ratio, a time, a mix level): the
// unit suffixes stripped from the text, how the rest is checked, normalised and clamped into a
// position of the sibling control, and how a position is written back. The steps around them
// are TypedEntry's. Texts are single-byte (8-bit) characters.
class EntryKind {
public:
    virtual ~EntryKind() = default;

    // Each of these found anywhere in the text, with exactly that case, drops the text's last
    // two characters, whatever they are; checked in this order, once each.
    virtual std::span<const std::string_view> Suffixes() const = 0;
    // The position the stripped text asks for; none when the text is invalid or asks for what
    // the sibling holds already (the edit is then restored). typed is the edit's text before
    // the strip.
    virtual std::optional<int> Position(std::string_view stripped, std::string_view typed,
                                        const EntryRange& sibling) const = 0;
    // What the edit shows for a position of the sibling.
    virtual QString Text(int position) const = 0;
};

}  // namespace kt58
