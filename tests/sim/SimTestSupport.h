#pragma once

#include "SimDevice.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kt58::sim::test {

// A request frame as the editor writes it: 00 at offset 2, the address at offset 3.
inline Bytes RequestFrame(std::uint8_t code, Bytes payload = {}, std::uint8_t address = 1)
{
    Bytes f{0x10, 0x02, 0x00, address, std::uint8_t(payload.size() + 1), code};
    for (std::uint8_t b : payload) f.push_back(b);
    f.push_back(0x10);
    f.push_back(0x03);
    std::uint8_t x = 0;
    for (std::uint8_t b : f) x ^= b;
    f.push_back(x);
    return f;
}

struct Reply {
    std::uint8_t address;
    std::uint8_t code;
    Bytes payload;
};

inline Reply Split(const Bytes& frame)
{
    return {frame[2], frame[5], Bytes(frame.begin() + 6, frame.end() - 3)};
}

// Sends one request and expects exactly one reply.
inline Reply Ask(SimDevice& device, std::uint8_t code, Bytes payload = {})
{
    const auto replies = device.Receive(RequestFrame(code, std::move(payload)));
    if (replies.size() != 1) return {0, 0xEE, {}};
    return Split(replies[0]);
}

inline Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace kt58::sim::test
