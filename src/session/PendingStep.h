#pragma once

namespace kt58 {

// What the device's next acknowledge (reply 0x01) continues. Each member names the command
// whose acknowledge is awaited; values without a member behave as None.
enum class PendingStep : int {
    None = 0,
    RecallSent = 1,
    NameSent = 2,
    FactoryResetSent = 3,
    StoredPresetSelected = 4,
    HeaderWritten = 5,
    ResyncRequested = 6,
    PanelLocked = 8,
    StoreSent = 9,
    DownloadResetSent = 10,
};

}  // namespace kt58
