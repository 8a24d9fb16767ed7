#pragma once

#include "editors/EntryKind.h"

namespace kt58 {

class TrackBar;
class UpDown;

// The control a value edit stands beside: a track bar or an up-down. Setting its position
// clamps it to the range and, when it moves, raises the control's change event, whose handler
// stores, sends and mirrors the value.
class EntrySibling {
public:
    explicit EntrySibling(TrackBar& bar) : bar(&bar) {}
    explicit EntrySibling(UpDown& upDown) : upDown(&upDown) {}

    EntryRange Range() const;
    int Position() const;
    void SetPosition(int position) const;

private:
    TrackBar* bar = nullptr;
    UpDown* upDown = nullptr;
};

}  // namespace kt58
