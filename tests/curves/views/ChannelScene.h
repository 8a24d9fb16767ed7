#pragma once

#include "common/DeviceRecords.h"
#include "curves/CurveModels.h"
#include "curves/PeqBandValues.h"
#include "curves/views/LMyFFTDrawHpLp6dB.h"

#include <array>
#include <memory>

namespace kt58::test {

// The output channel Out1 (curve model 3) with nine bands, a BUTTER-24dB high-pass at about
// 30 Hz and a LINK/R-24dB low-pass at about 18 kHz, band 5 (index 4) selected: the picture of
// a busy channel page.
class ChannelScene {
public:
    static constexpr int Channel = 3;
    static constexpr int Selected = 4;

    explicit ChannelScene(LMyFFTDrawHpLp6dB& view) : view(view), models(Views(view))
    {
        view.SetParameterDisplay(true);
        models.DrawHighPassCurve(Channel, Crossover);
        models.DrawLowPassCurve(Channel, Crossover);
        models.DrawPeqCurve(Channel, Bands);
        Select();
        view.UpdateCurvePage();
    }

    // One step of dragging the selected band: its new section, marker, the total, the
    // readout and fill, and the page on the screen.
    void DragStep(double freq, double gain)
    {
        Plot& plot = models.PlotAt(Channel);
        const PeqBandValues& band = Bands[Selected];
        plot.Section(Selected).Set(gain, freq, band.q, FilterSection::Peak);
        plot.DrawBlock(Selected, static_cast<float>(gain), Plot::NumberedCircle);
        plot.DrawSum(Channel);
        plot.DrawParameter(band.type, Selected, static_cast<float>(gain), static_cast<float>(band.q), true);
        view.UpdateCurvePage();
    }

    static constexpr std::array<PeqBandValues, 9> Bands{{
        {40, 4, 0.71, 1, false},     // low shelf
        {120, -5, 1.4, 0, false},
        {350, 3, 2.0, 0, false},
        {800, -3, 0.89, 0, false},
        {1600, 6, 1.4, 0, false},    // selected
        {3200, -4, 3.0, 0, false},
        {6300, 2.5, 1.0, 0, false},
        {10000, -3, 0.71, 2, false}, // high shelf
        {15000, 1.5, 4.0, 0, false},
    }};
    // FrequencyIndex 18 = 30.3 Hz, 295 = 17.96 kHz; slopes BUTTER-24dB and LINK/R-24dB.
    static constexpr CrossoverRecord Crossover{18, 295, 8, 10};

    CurveModels& Models() { return models; }

private:
    static std::array<PlotView*, CurveModels::PlotCount> Views(LMyFFTDrawHpLp6dB& view)
    {
        std::array<PlotView*, CurveModels::PlotCount> views{};
        views[Channel] = &view;
        return views;
    }

    void Select()
    {
        const PeqBandValues& band = Bands[Selected];
        models.PlotAt(Channel).DrawParameter(band.type, Selected, static_cast<float>(band.gain),
                                             static_cast<float>(band.q), true);
    }

    LMyFFTDrawHpLp6dB& view;
    CurveModels models;
};

}  // namespace kt58::test
