#pragma once

#include "common/SharedDefinitions.h"

namespace kt58 {

// What a curve model draws on: the response plot control implements it. Coordinates are axis
// units (x on the frequency-index axis, y in dB or phase units).
class PlotView {
public:
    using Colour = SharedDefinitions::Rgb;

    virtual ~PlotView() = default;

    // Adds curve id with the points (i, y[i]) or replaces the points of an existing one (its
    // colour, style and place then stay); true when the id existed.
    virtual bool FFTDraw(const double* y, int count, int id, Colour colour, int style) = 0;
    virtual bool RemovePlot(int id) = 0;
    // Places marker index (0..49); kind 0 numbered square, 1 numbered circle, 2 "LPF", 3 "HPF".
    virtual void DrawBlock(double y, double x, Colour colour, int index, bool hidden, int kind) = 0;
    virtual void SetBlockParameter(int index, double freq, double gain, double q, int type) = 0;
    // The selected band's readout; type is the band-table type index 0..8.
    virtual void DrawParam(int type, double gain, double x, float freq, double q, Colour colour) = 0;
    virtual void DrawCurveFill(int type, const double* curve, int count) = 0;
    virtual void SetCurveDisplay(bool on) = 0;
    // Copies the finished curve page to the screen; callers end a batch of changes with it.
    virtual void UpdateCurvePage() = 0;
};

}  // namespace kt58
