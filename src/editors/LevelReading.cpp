#include "editors/LevelReading.h"

#include "common/SharedDefinitions.h"

#include <bit>
#include <cmath>

namespace kt58 {

namespace sd = SharedDefinitions;

std::optional<LevelReading> DecodeLevels(std::span<const std::uint8_t> payload)
{
    if (payload.size() < 38) return std::nullopt;
    LevelReading reading;
    std::array<float, 12> values{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::uint32_t bits = (std::uint32_t(payload[3 * k + 1]) << 24) | (std::uint32_t(payload[3 * k]) << 16) |
                                   (std::uint32_t(payload[3 * k + 2]) << 8);
        values[k] = std::bit_cast<float>(bits);
    }
    // Values 0..2 are the inputs, 4..9 the outputs; 3, 10 and 11 are not shown.
    for (int c = 0; c < 9; ++c) reading.levels[std::size_t(c)] = values[std::size_t(c <= 2 ? c : c + 1)];
    reading.activity = std::uint16_t(payload[36] | (payload[37] << 8));
    return reading;
}

int LevelSegments(float level, bool input)
{
    // Levels that are negative or not numbers do not come from the device; show them as silence.
    const float amplitude = std::isfinite(level) && level > 0 ? level : 1e-7f;
    const double db = 20.0 * std::log10(double(amplitude));
    const float offset = input ? 18.0f : 24.0f;
    int lit = 0;
    auto count = [&](const auto& table) {
        for (float t : table) {
            if (!(t - offset < db)) break;
            ++lit;
        }
    };
    if (input) count(sd::MeterThresholdsA);
    else count(sd::MeterThresholdsB);
    return lit;
}

}  // namespace kt58
