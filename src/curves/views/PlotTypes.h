#pragma once

namespace kt58 {

// Settings of the response plot control.
enum class TMyAxisStyle { Box, Centered, CenteredBox, LB, None };
enum class TMyAxisFormat { Linear, Log };
// The index axis has 256 * 2^value points.
enum class TFFTNumber { n256, n512, n1024, n2048, n4096 };
enum class TSampleRate { n48000, n96000, n192000 };

// Curve style: 0 line; 1 filled squares; 2 squares in the background colour; 3 and 4 the
// line with those squares; any other value draws nothing.
using TMyPlotStyle = int;

}  // namespace kt58
