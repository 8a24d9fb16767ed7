#pragma once

#include "curves/FilterSection.h"
#include "curves/PlotView.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kt58 {

// The curve model of one response view: 48 filter sections on the ResponseGrid, their total
// and the magnitude/phase mode. Draws through a PlotView it does not own (none: compute only).
//
// Slots: 0-30 bands, 31 high-pass result, 32 low-pass result, 33 total of 0-32,
// 34-38 crossover parts, 39-47 overlay copies.
//
// The crossover parts of the high-pass and of the low-pass are kept apart, so computing one
// kind never throws away the other's; slots 34-38 show the parts of the kind computed last.
class Plot {
public:
    static constexpr int SectionCount = 48;
    static constexpr int BandSlotCount = 31;
    static constexpr int HighPassSlot = 31;
    static constexpr int LowPassSlot = 32;
    static constexpr int TotalSlot = 33;
    static constexpr int FirstPartSlot = 34;
    static constexpr int PartCount = 5;
    static constexpr int FirstOverlaySlot = 39;

    // Marker kinds of DrawBlock.
    enum MarkerKind : int { NumberedSquare = 0, NumberedCircle = 1, LowPassMarker = 2, HighPassMarker = 3 };

    // Every section a high shelf of 0 dB at 1 kHz (flat), magnitude mode.
    explicit Plot(PlotView* view = nullptr);

    // k must be 0..47.
    FilterSection& Section(int k);
    const FilterSection& Section(int k) const;
    PlotView* View() const { return view; }

    // Slot 33 = sum of slots 0-32 (wrapped in phase mode), drawn as curve 33 in
    // CurveColours[viewIndex].
    void DrawSum(int viewIndex);
    // Marker k at the frequency of section k and height y.
    void DrawBlock(int k, float y, int kind);
    void DrawSection(int k, SharedDefinitions::Rgb colour);
    void RemoveSection(int id);
    // The selected band's readout and fill; typeIndex is the band-table type 0..8.
    void DrawParameter(int typeIndex, int k, float gain, float q, bool show);
    // Later Set calls compute in this mode (0 magnitude, 1 phase); nothing is recomputed now.
    void SetPhaseMode(std::uint8_t mode);
    std::uint8_t GetPhaseMode() const { return phaseMode; }

    // Slot 31 (high-pass) or 32 (low-pass) from the slope's parts, and its "HPF"/"LPF"
    // marker at 0 dB. slopeIndex 0..20 (clamped).
    void ComputeCrossover(bool highPass, int slopeIndex, double freq);

private:
    struct Factor {
        int type = FilterSection::Flat;
        float c1 = 0, c2 = 0;
        friend bool operator==(const Factor&, const Factor&) = default;
    };
    struct CrossoverState {
        int row = -1;
        double freq = 0;
        std::array<std::uint64_t, PartCount> partRevisions{};
        std::uint64_t resultRevision = 0;
        friend bool operator==(const CrossoverState&, const CrossoverState&) = default;
    };

    std::size_t StorageOf(int k) const;
    FilterSection& Part(bool highPass, int j);
    static std::array<Factor, PartCount> FactorsOf(int row, bool highPass);

    PlotView* view;
    std::uint8_t phaseMode = 0;
    // 0..47, then the low-pass parts; slots 34-38 map to the kind computed last.
    std::vector<FilterSection> sections;
    bool partsShowHighPass = true;
    std::array<CrossoverState, 2> crossoverState;  // [0] high-pass, [1] low-pass
};

}  // namespace kt58
