#pragma once

#include "link/Commands.h"

namespace kt58 {

// What the preset store and recall dialogs ask of the main window: the device session's store
// and recall.
class PresetHost {
public:
    virtual ~PresetHost() = default;

    virtual bool IsOnline() const = 0;
    // index 0..19 = U01..U20, the 14 name bytes. Online it shows the progress window and
    // returns when the store is done; offline it does nothing.
    virtual void StorePreset(int index, const NameBytes14& name) = 0;
    // 0 = F00, 1..20 = U01..U20; offline it does nothing.
    virtual void RecallPreset(int number) = 0;
};

}  // namespace kt58
