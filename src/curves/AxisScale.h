#pragma once

#include <cstdint>
#include <string_view>

namespace kt58 {

// The y axis of a channel view in magnitude (0) or phase (1) mode. The curve values stay
// within -18..18 in both; in phase mode the label scale 10 makes the axis read degrees.
struct AxisScale {
    int numHorzGrid;
    std::string_view yLabel;
    double yLabelScale;
    double yMax;
    double yMin;
};

constexpr AxisScale AxisScaleOf(std::uint8_t mode)
{
    if (mode == 0) return {11, "dB", 1.0, 18.0, -18.0};
    return {7, "", 10.0, 18.0, -18.0};
}

}  // namespace kt58
