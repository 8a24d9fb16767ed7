#pragma once

#include "ui/main/TfmMain.h"

#include <string>
#include <vector>

namespace kt58::test {

// What a main window shows and holds, one line per item: every control's kind, name, place,
// visibility, hint and shown value, the open top-level windows, the page, language and size,
// and the model's image, preset flags and names, sorted. Two windows in the same state give
// equal lists.
std::vector<std::string> WindowState(TfmMain& window);

// Returns a window to the state it starts in: every other top-level window closed, English, the
// factory model shown, the Gain page at the design size, no meter lit, no file chooser set.
void ReturnToStart(TfmMain& window);

// The lines only one of the two lists holds, at most `limit` of each, for a failure message.
std::string StateDifferences(const std::vector<std::string>& start, const std::vector<std::string>& now,
                             std::size_t limit = 12);

}  // namespace kt58::test
