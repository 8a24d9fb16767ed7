#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kt58::test {

// An editor-to-device frame built independently of the production serialiser.
inline std::vector<std::uint8_t> Frame(std::uint8_t address, std::uint8_t code,
                                       std::vector<std::uint8_t> payload = {})
{
    std::vector<std::uint8_t> f{0x10, 0x02, 0x00, address, std::uint8_t(payload.size() + 1), code};
    for (auto b : payload) f.push_back(b);
    f.push_back(0x10);
    f.push_back(0x03);
    std::uint8_t x = 0;
    for (auto b : f) x ^= b;
    f.push_back(x);
    return f;
}

// A device-to-editor frame: the device's address at offset 2.
inline std::vector<std::uint8_t> Reply(std::uint8_t address, std::uint8_t code,
                                       std::vector<std::uint8_t> payload = {})
{
    auto f = Frame(0, code, std::move(payload));
    f[2] = address;
    f[3] = 0;
    f.back() = 0;
    for (std::size_t i = 0; i + 1 < f.size(); ++i) f.back() ^= f[i];
    return f;
}

}  // namespace kt58::test
