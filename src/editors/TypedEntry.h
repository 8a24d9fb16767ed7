#pragma once

#include <QString>

#include <optional>

namespace kt58 {

class EntryKind;
class EntrySibling;
class ValueEdit;
struct EntryRange;

// Typed entry into a value edit, the same steps for every kind of value: on Enter or when the
// edit loses the focus, the text is copied as single-byte characters, its unit suffixes are
// stripped, and the kind checks, normalises and clamps it. A valid entry that changes the value
// sets the sibling control's position (the sibling's change handler stores, sends, mirrors and
// redraws) and the edit shows the position taken in the kind's format. An invalid or unchanged
// entry restores the text from the sibling's position and moves the caret to the end with an
// End key press and release. Nothing is reported. GUI thread only.
namespace typedentry {

// Return and keypad Enter: the keys that run an entry.
bool IsEnterKey(int key);

// What a text gives, the edit untouched: the position to set, or none when the entry is
// invalid or unchanged.
std::optional<int> Read(const EntryKind& kind, const QString& text, const EntryRange& sibling);

// One entry of the edit's present text.
void Run(ValueEdit& edit, const EntrySibling& sibling, const EntryKind& kind);

}  // namespace typedentry
}  // namespace kt58
