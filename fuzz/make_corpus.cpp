// Writes the seed corpus of the fuzz targets: reply frames as the simulator sends them, and
// preset and unit files holding the simulator's images. Usage: kt58_fuzz_corpus <folder>
#include "SimDevice.h"
#include "SimImage.h"
#include "SimTestSupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using kt58::sim::Bytes;
using kt58::sim::SimDevice;
using kt58::sim::SimImage;

constexpr char Ident[] = "****KT58V010****";
constexpr std::size_t IdentSize = sizeof Ident - 1;
constexpr std::size_t UnitRecordSize = 1082;
constexpr int UnitRecords = 20;

// Every frame the device sends back for one request, back to back as the link receives them.
Bytes Answer(SimDevice& device, std::uint8_t code, const Bytes& payload = {})
{
    Bytes all;
    for (const Bytes& reply : device.Receive(kt58::sim::test::RequestFrame(code, payload)))
        all.insert(all.end(), reply.begin(), reply.end());
    return all;
}

Bytes Cat(const std::vector<Bytes>& parts)
{
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes PresetFile(const SimImage& image)
{
    Bytes f(Ident, Ident + IdentSize);
    f.insert(f.end(), image.Bytes().begin() + 2, image.Bytes().begin() + 1070);
    f.push_back(0x0D);
    f.push_back(0x0A);
    return f;
}

Bytes UnitFile(const SimDevice& device)
{
    Bytes f(Ident, Ident + IdentSize);
    const auto eeprom = device.Eeprom();
    f.insert(f.end(), eeprom.begin(), eeprom.begin() + 18);
    for (int slot = 0; slot < UnitRecords; ++slot) {
        if (device.SlotStored(slot)) {
            f.push_back(static_cast<std::uint8_t>(slot + 1));
            const auto image = device.StoredImage(slot);
            f.insert(f.end(), image.Bytes().begin(), image.Bytes().begin() + UnitRecordSize - 3);
        } else {
            f.insert(f.end(), UnitRecordSize - 2, 0x64);
        }
        f.push_back(0x0D);
        f.push_back(0x0A);
    }
    return f;
}

bool Write(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return bool(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];

    SimDevice device;
    // An edited state: a program name, a gain, a delay and a PEQ band on InA, stored in U01 and U03.
    Answer(device, 0x26, Bytes{'F', 'u', 'z', 'z', ' ', 'S', 'e', 'e', 'd', 0, 0, 0, 0, 0});
    Answer(device, 0x34, {0, 0x2C, 0x01});
    Answer(device, 0x38, {0, 0x60, 0x00});
    Answer(device, 0x33, {0, 2, 0x80, 0x00, 0xAA, 0x00, 35, 0, 0});
    Answer(device, 0x21, {1});
    Answer(device, 0x21, {3});

    const Bytes handshake = Cat({Answer(device, 0x10), Answer(device, 0x13), Answer(device, 0x2C),
                                 Answer(device, 0x14), Answer(device, 0x22), Answer(device, 0x19, {0, 0, 18})});
    const Bytes stateChunk = Answer(device, 0x27, {0});
    const Bytes lastChunk = Answer(device, 0x27, {21});
    Bytes names;
    for (std::uint8_t slot : {0, 2, 5}) {
        const Bytes reply = Answer(device, 0x29, {slot});
        names.insert(names.end(), reply.begin(), reply.end());
    }
    const Bytes levels = Answer(device, 0x40);
    const Bytes ack = Answer(device, 0x34, {3, 0x18, 0x01});

    bool ok = true;
    ok &= Write(root / "frame_fuzz" / "handshake", handshake);
    ok &= Write(root / "frame_fuzz" / "state_chunks", Cat({stateChunk, lastChunk}));
    ok &= Write(root / "frame_fuzz" / "preset_names", names);
    ok &= Write(root / "frame_fuzz" / "levels_and_ack", Cat({levels, ack}));

    ok &= Write(root / "preset_file_fuzz" / "factory.prs", PresetFile(SimImage::Factory()));
    ok &= Write(root / "preset_file_fuzz" / "edited.prs", PresetFile(device.Image()));
    // The same target reads its input as reply payloads too: a state chunk's payload.
    ok &= Write(root / "preset_file_fuzz" / "state_chunk_payload",
                Bytes(stateChunk.begin() + 6, stateChunk.end() - 3));

    const Bytes unit = UnitFile(device);
    ok &= Write(root / "unit_file_fuzz" / "two_stored.unt", unit);
    // The shortest size accepted: the last record 40 bytes short.
    ok &= Write(root / "unit_file_fuzz" / "short_last_record.unt", Bytes(unit.begin(), unit.end() - 40));
    SimDevice blank;
    ok &= Write(root / "unit_file_fuzz" / "empty.unt", UnitFile(blank));
    return ok ? 0 : 1;
}
