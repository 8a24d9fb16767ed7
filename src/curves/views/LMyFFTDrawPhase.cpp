/*
 * Gives the phase plot its own marker and selected-band readout rules from the shared PlotText
 * tables.
 */
#include "curves/views/LMyFFTDrawPhase.h"

namespace kt58 {

PlotText::ReadoutLines LMyFFTDrawPhase::MarkerReadoutLines(int type) const
{
    return PlotText::PhaseMarkerReadout(type);
}

PlotText::ReadoutLines LMyFFTDrawPhase::SelectedReadoutLines(int type) const
{
    return PlotText::PhaseSelectedReadout(type);
}

}  // namespace kt58
