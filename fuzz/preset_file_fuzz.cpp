// Decodes arbitrary bytes as a preset file and loads whatever is accepted into a model.
#include "link/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ModelHost.h"
#include "model/PresetFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {
class NullHost : public kt58::ModelHost {
public:
    bool IsUpdating() const override { return false; }
    int GetDeviceId() const override { return 1; }
    void SendCommand(const kt58::LCmd& command, bool) override { (void)command.ToBytes(1); }
    void MarkCurveChanged(int) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NullHost host;
    kt58::LUnitControl model(host);
    kt58::FileError error;
    const auto body = kt58::PresetFile::Decode(std::span(data, size), &error);
    // Exactly the files of the right size that begin with the identification text are read.
    const bool wellFormed = size == kt58::PresetFile::Size && std::memcmp(data, "****KT58V010****", 16) == 0;
    if (body.has_value() != wellFormed) std::abort();
    if (body) model.LoadAndSendAll(*body);
    // The same bytes as reply payloads of the bulk transfer.
    const std::span<const std::uint8_t> payload(data, size);
    model.SetPresetFlags(payload);
    model.SetPresetName(payload);
    model.OnStateChunk(payload);
    model.OnPresetChunk(size % 22, payload);
    model.SetUnitInfo(payload);
    return 0;
}
