#pragma once

#include "SimFaults.h"
#include "SimFrame.h"
#include "SimImage.h"
#include "SimLog.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kt58::sim {

// A KT-58 as the editor meets it: it answers every request frame the way the editor expects,
// keeps its own parameter image, 20 stored-preset slots, the panel lock and the unit
// information, and applies every parameter command to the link group of its channel.
// Thread-safe: the server feeds it on its thread while tests read it on theirs.
class SimDevice {
public:
    static constexpr int SlotCount = 20;
    static constexpr std::size_t DumpSize = 1100;  // 22 chunks of 50 bytes
    static constexpr std::size_t ChunkSize = 50;
    static constexpr std::size_t EepromSize = 256;  // bytes 0..17: the unit information block
    static constexpr std::string_view DefaultIdentity = "KT58 V010";

    explicit SimDevice(std::uint8_t deviceId = 1);

    // One whole frame from the editor: what to send back, one write each, faults applied; a write
    // holds one frame, or more where a fault sends them together. A damaged frame (start, end or
    // check byte wrong) is logged and not answered.
    std::vector<Bytes> Receive(const Bytes& frame);

    void SetFaults(const SimFaults& faults);
    SimFaults Faults() const;
    // The hang-up switch is used up by the frame it hangs up on, which is logged as received.
    bool TakeHangUp(const Bytes& frame);

    // Test set-up: the live parameter image, a stored slot (0..19; its stored flag is set) and
    // a locked front panel with its password.
    void SetImage(const SimImage& image);
    void SetStoredSlot(int slot, const SimImage& image);
    void LockPanel(const std::array<std::uint8_t, 4>& password);

    // The identification text the device answers 0x13 with.
    void SetIdentity(std::string text);
    void Note(std::string text);
    // Called with every new log entry (the program prints them).
    void SetLogSink(std::function<void(const SimLogEntry&)> sink);

    // Snapshots.
    std::uint8_t DeviceId() const;
    SimImage Image() const;
    SimImage StoredImage(int slot) const;  // slot 0..19
    bool SlotStored(int slot) const;
    int CurrentPreset() const;      // 0 = F00, 1..20 = U01..U20
    bool Locked() const;
    std::array<std::uint8_t, EepromSize> Eeprom() const;
    std::vector<SimLogEntry> Log() const;
    // Request frames received with this code (resends included).
    int CountReceived(std::uint8_t code) const;
    int CountReceived() const;
    void ClearLog();

private:
    struct StoredSlot {
        bool stored = false;
        SimImage image;  // byte 0 is 0xFF while stored
    };

    std::vector<Bytes> Answer(const Request& request);  // mutex held
    // Applies the next-reply fault switches and turns them off.
    void SpoilReply(Bytes& reply);  // mutex held
    Bytes Ack() const;
    Bytes ReplyFrame(std::uint8_t code, const Bytes& payload) const;
    bool ApplyParameter(const Request& request);  // false: not a parameter command
    void CopyChannel(int source, int destination);
    Bytes Chunk(const SimImage& image, std::size_t chunk) const;
    Bytes Levels() const;
    std::string SlotName(int slot) const;
    void AddLog(SimLogEntry::Kind kind, Bytes frame, std::string text);  // mutex held

    mutable std::mutex mutex;
    const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::uint8_t deviceId;                      // guarded by mutex
    SimFaults faults;                           // guarded by mutex
    std::string identity{DefaultIdentity};      // guarded by mutex
    SimImage image = SimImage::Factory();       // guarded by mutex
    std::array<StoredSlot, SlotCount> stored;   // guarded by mutex
    std::array<Bytes, SlotCount> downloads;     // guarded by mutex; stored presets being written
    int currentPreset = 0;                      // guarded by mutex
    int selectedSlot = -1;                      // guarded by mutex; for 0x28, 0-based
    bool locked = false;                        // guarded by mutex
    std::optional<std::array<std::uint8_t, 4>> password;       // guarded by mutex; none until set
    std::array<std::uint8_t, EepromSize> eeprom{};             // guarded by mutex
    Bytes strayRest;                            // guarded by mutex; a split stray's bytes to come
    std::vector<SimLogEntry> log;               // guarded by mutex
    std::function<void(const SimLogEntry&)> logSink;  // guarded by mutex
};

}  // namespace kt58::sim
