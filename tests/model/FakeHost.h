/*
 * Stands in for ModelHost in model tests by recording calls instead of sending anything. Each
 * command is kept as its bytes with its append flag, and curve and name notifications are kept as
 * channel and preset numbers. Tests set the updating flag and the device id directly.
 */
#pragma once

#include "link/LCmd.h"
#include "model/ModelHost.h"

#include <vector>

namespace kt58::test {

// Records what the model sends instead of talking to a link.
class FakeHost : public ModelHost {
public:
    struct Sent {
        BSTM frame;
        bool append;
    };

    bool IsUpdating() const override { return updating; }
    int GetDeviceId() const override { return deviceId; }
    void SendCommand(const LCmd& command, bool append) override { sent.push_back({command.ToBytes(1), append}); }
    void MarkCurveChanged(int channel) override { curveMarks.push_back(channel); }
    void PresetNameChanged(int preset) override { nameChanges.push_back(preset); }

    bool updating = false;
    int deviceId = 1;
    std::vector<Sent> sent;
    std::vector<int> curveMarks;
    std::vector<int> nameChanges;
};

}  // namespace kt58::test
