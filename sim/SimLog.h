#pragma once

#include "SimFrame.h"

#include <string>

namespace kt58::sim {

// One line of the simulator's log.
struct SimLogEntry {
    enum class Kind { Received, Sent, Note };
    double ms = 0;  // since the simulator started
    Kind kind = Kind::Note;
    Bytes frame;       // Received and Sent
    std::string text;  // Note

    // "   12.345 ms  IN   10 02 ..." with panel-password bytes shown as "**".
    std::string Format() const;
};

}  // namespace kt58::sim
