/*
 * Builds the expected factory image from literal offsets. It starts as 1082 zero bytes and adds
 * the program name at byte 2, three 140-byte input records from byte 16 and six 102-byte output
 * records from byte 436. Every word is stored low byte first. Bytes 1048 to 1081, after the last
 * output record, stay zero.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace kt58::test {

// The factory image written out by hand from the device's memory layout with literal offsets,
// independent of the production layout constants.
inline std::array<std::uint8_t, 1082> GoldenFactoryImage()
{
    std::array<std::uint8_t, 1082> g{};
    // The text is copied without its terminator. The 14 bytes of Default Preset end exactly at
    // byte 16, where the first input record starts.
    auto text = [&](int at, const char* s) { std::memcpy(&g[at], s, std::strlen(s)); };
    // Low byte first: 300 becomes 0x2C, then 0x01.
    auto word = [&](int at, int v) {
        g[at] = std::uint8_t(v & 0xFF);
        g[at + 1] = std::uint8_t(v >> 8);
    };
    text(2, "Default Preset");
    const int inBands[8] = {41, 71, 101, 140, 170, 200, 240, 270};
    const char* inNames[3] = {"InA", "InB", "InC"};
    for (int i = 0; i < 3; ++i) {
        const int b = 16 + 140 * i;
        text(b, inNames[i]);
        word(b + 8, 0);     // gate attack
        word(b + 10, 99);   // release
        word(b + 12, 99);   // hold
        word(b + 14, 0);    // threshold
        for (int k = 0; k < 31; ++k) word(b + 16 + 2 * k, 120);
        // Eight bands of six bytes fill b+78 to b+125, each band two words and two single bytes.
        for (int k = 0; k < 8; ++k) {
            word(b + 78 + 6 * k, 120);
            word(b + 80 + 6 * k, inBands[k]);
            g[b + 82 + 6 * k] = 35;
            g[b + 83 + 6 * k] = 0;
        }
        word(b + 126, 0);
        word(b + 128, 300);
        word(b + 132, 280);
        // One bit per input, 1, 2 and 4, the same bits the outputs' routing words use.
        word(b + 138, 1 << i);
    }
    const int outBands[9] = {31, 63, 95, 127, 158, 190, 222, 253, 285};
    const char* outNames[6] = {"Out1", "Out2", "Out3", "Out4", "Out5", "Out6"};
    const int routing[6] = {1, 2, 4, 1, 2, 4};
    for (int j = 0; j < 6; ++j) {
        const int b = 436 + 102 * j;
        text(b, outNames[j]);
        word(b + 8, routing[j]);
        word(b + 10, 280);
        word(b + 12, 280);
        word(b + 14, 280);
        word(b + 16, 0);
        word(b + 18, 300);
        for (int k = 0; k < 9; ++k) {
            word(b + 22 + 6 * k, 120);
            word(b + 24 + 6 * k, outBands[k]);
            g[b + 26 + 6 * k] = 35;
        }
        const int comp[5] = {0, 49, 499, 0, 220};
        for (int k = 0; k < 5; ++k) word(b + 76 + 2 * k, comp[k]);
        const int lim[4] = {49, 499, 0, 220};
        for (int k = 0; k < 4; ++k) word(b + 86 + 2 * k, lim[k]);
        word(b + 94, 280);
        word(b + 100, 1 << j);
    }
    return g;
}


}  // namespace kt58::test
