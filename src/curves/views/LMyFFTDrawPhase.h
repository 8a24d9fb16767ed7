#pragma once

#include "curves/views/LMyFFTDrawHpLp6dB.h"

namespace kt58 {

// The second plot control: the same control with other readout rules. Its band readouts
// show frequency only for display types 5, 10 and 11, Q and frequency for 3, 4 and 6, and
// nothing for other types above 2; its selected-band readout shows Q and frequency for those
// other types instead.
class LMyFFTDrawPhase : public LMyFFTDrawHpLp6dB {
    Q_OBJECT

public:
    using LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB;

protected:
    PlotText::ReadoutLines MarkerReadoutLines(int type) const override;
    PlotText::ReadoutLines SelectedReadoutLines(int type) const override;
};

}  // namespace kt58
