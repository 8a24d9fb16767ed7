#pragma once

#include "editors/EditorHost.h"

namespace kt58 {

// The window's updating flag raised for one run of program writes to controls, and lowered when
// the run ends, however it ends: the value handlers the writes raise return at once, and the
// model's setters store without sending.
class UpdatingRaised {
public:
    explicit UpdatingRaised(EditorHost& window) : window(window) { window.SetUpdating(true); }
    ~UpdatingRaised() { window.SetUpdating(false); }
    UpdatingRaised(const UpdatingRaised&) = delete;
    UpdatingRaised& operator=(const UpdatingRaised&) = delete;

private:
    EditorHost& window;
};

}  // namespace kt58
