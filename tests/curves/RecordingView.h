/*
 * Stands in for a PlotView by recording the arguments of each drawing call in public members, so a
 * test can check what a curve model sent. Most calls append to a vector, DrawCurveFill keeps only
 * its latest call, and UpdateCurvePage only counts. Tests reset all of it with view = {} between
 * steps.
 */
#pragma once

#include "curves/PlotView.h"

#include <string>
#include <vector>

namespace kt58::test {

// Records what a curve model draws.
class RecordingView : public PlotView {
public:
    struct Curve {
        int id;
        std::vector<double> points;
        Colour colour;
        int style;
    };
    struct Block {
        double y, x;
        Colour colour;
        int index;
        bool hidden;
        int kind;
    };
    struct BlockParameter {
        int index;
        double freq, gain, q;
        int type;
    };
    struct Param {
        int type;
        double gain, x;
        float freq;
        double q;
        Colour colour;
    };

    bool FFTDraw(const double* y, int count, int id, Colour colour, int style) override
    {
        // Copies count values from y, so the recording outlives the caller's buffer; it returns
        // false on every call.
        curves.push_back({id, std::vector<double>(y, y + count), colour, style});
        return false;
    }
    bool RemovePlot(int id) override
    {
        removed.push_back(id);
        // Reports success for every id.
        return true;
    }
    void DrawBlock(double y, double x, Colour colour, int index, bool hidden, int kind) override
    {
        blocks.push_back({y, x, colour, index, hidden, kind});
    }
    void SetBlockParameter(int index, double freq, double gain, double q, int type) override
    {
        blockParameters.push_back({index, freq, gain, q, type});
    }
    void DrawParam(int type, double gain, double x, float freq, double q, Colour colour) override
    {
        params.push_back({type, gain, x, freq, q, colour});
    }
    void DrawCurveFill(int type, const double* curve, int count) override
    {
        // Overwrites instead of appending, so only the last fill is kept.
        fillType = type;
        fill.assign(curve, curve + count);
    }
    void SetCurveDisplay(bool on) override { curveDisplay.push_back(on); }
    void UpdateCurvePage() override { ++pageUpdates; }

    std::vector<Curve> curves;
    std::vector<int> removed;
    std::vector<Block> blocks;
    std::vector<BlockParameter> blockParameters;
    std::vector<Param> params;
    // Stays -1 until DrawCurveFill has been called.
    int fillType = -1;
    std::vector<double> fill;
    std::vector<bool> curveDisplay;
    int pageUpdates = 0;
};

}  // namespace kt58::test
