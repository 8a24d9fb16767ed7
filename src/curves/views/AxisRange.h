#pragma once

#include "curves/views/PlotTypes.h"

#include <cmath>

namespace kt58 {

// One axis of the plot control: its limits and format, and the mapping between axis values
// and page offsets (0 at the minimum's edge, extent at the maximum's). Values outside the
// limits map outside 0..extent; nothing is clamped. A zero span or extent maps to 0 and back
// to the minimum instead of dividing by zero.
struct AxisRange {
    TMyAxisFormat format = TMyAxisFormat::Linear;
    double min = 0.0;
    double max = 1.0;
    double logMin = 0.0;  // log10 of the limits, kept for the Log format
    double logMax = 0.0;

    // Page offset of value v on an axis extent pixels long.
    double ToPage(double v, int extent) const
    {
        if (format == TMyAxisFormat::Log) {
            const double lv = v > 0 ? std::log10(v) : std::log10(min * 0.1);
            const double span = logMax - logMin;
            return span == 0.0 ? 0.0 : extent * (lv - logMin) / span;
        }
        const double span = max - min;
        return span == 0.0 ? 0.0 : extent * (v - min) / span;
    }

    // Axis value at page offset (counted from the minimum's edge); the minimum while the
    // extent is 0.
    double FromPage(double offset, int extent) const
    {
        if (format == TMyAxisFormat::Log) {
            if (extent == 0) return std::pow(10.0, logMin);
            return std::pow(10.0, logMin + offset * (logMax - logMin) / extent);
        }
        if (extent == 0) return min;
        return min + offset * (max - min) / extent;
    }

    // Axis units moved by a drag of pixels (log10 units on a Log axis); 0 while extent is 0.
    double Delta(double pixels, int extent) const
    {
        if (extent == 0) return 0.0;
        return format == TMyAxisFormat::Log ? pixels * (logMax - logMin) / extent : pixels * (max - min) / extent;
    }
};

}  // namespace kt58
