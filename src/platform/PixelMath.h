#pragma once

#include <cmath>

namespace kt58 {

// Pixel positions are computed in floating point and become whole pixels by truncation toward
// zero. The conversion saturates: NaN and values beyond the limit never reach a cast to int.
// The limit leaves headroom, so callers may add or subtract a few such values without overflow.
inline constexpr int PixelLimit = 1 << 29;

inline int TruncPixel(double value)
{
    if (std::isnan(value)) return -PixelLimit;  // far off the page: drawn as a gap
    if (value >= PixelLimit) return PixelLimit;
    if (value <= -PixelLimit) return -PixelLimit;
    return static_cast<int>(value);
}

}  // namespace kt58
