/*
 * Holds a curve model's sections and derives its sums: DrawSum adds slots 0-32 into slot 33, and
 * ComputeCrossover builds slot 31 or 32 from up to five part sections. High-pass parts sit in
 * slots 34-38 and low-pass parts sit after the 48 slots. StorageOf points slots 34-38 at whichever
 * kind was computed last. A crossover sum is redone only when its row, frequency, part revisions
 * or result revision differ from the last sum of that kind. All drawing is skipped when there is
 * no view.
 */
#include "curves/Plot.h"

#include "common/SharedDefinitions.h"

#include <algorithm>
#include <cassert>

namespace kt58 {

namespace sd = SharedDefinitions;

namespace {

// The low-pass parts take indices 48-52, so the vector holds 53 sections.
constexpr int LowPassPartsBase = Plot::SectionCount;  // the low-pass parts follow the 48 slots

bool ValidSlot(int k) { return k >= 0 && k < Plot::SectionCount; }

// total = the sum of the sections in the order given, point by point. A flat section adds
// exactly 0, so it is left out.
template <typename Sections>
void Sum(FilterSection::Response& total, const Sections& sections)
{
    // The first non-flat section is copied rather than added, so the total needs no zeroing first.
    // With no non-flat section, the total is filled with zeros.
    bool started = false;
    for (const FilterSection* section : sections) {
        if (section->IsFlat()) continue;
        if (!started) {
            total = section->Resp();
            started = true;
            continue;
        }
        // In both callers the section that owns total is never among the summed sections, so the
        // two arrays are distinct.
        double* __restrict out = total.data();
        const double* __restrict add = section->Resp().data();
        for (std::size_t i = 0; i < total.size(); ++i) out[i] += add[i];
    }
    if (!started) total.fill(0.0);
}

}  // namespace

Plot::Plot(PlotView* view) : view(view), sections(SectionCount + PartCount)
{
    // A 0 dB shelf computes a zero response, so every section starts out drawn as flat.
    for (auto& section : sections) section.Set(0, 1000, 0.4, FilterSection::HighShelf);
}

std::size_t Plot::StorageOf(int k) const
{
    assert(ValidSlot(k));
    // For example, after a low-pass crossover, partsShowHighPass is false and slot 36 maps to
    // index 48 + 2 = 50.
    if (k >= FirstPartSlot && k < FirstPartSlot + PartCount && !partsShowHighPass)
        return std::size_t(LowPassPartsBase + k - FirstPartSlot);
    return std::size_t(k);
}

FilterSection& Plot::Section(int k) { return sections[StorageOf(k)]; }

const FilterSection& Plot::Section(int k) const { return sections[StorageOf(k)]; }

FilterSection& Plot::Part(bool highPass, int j)
{
    // j is not checked; ComputeCrossover passes only 0..4.
    return sections[std::size_t((highPass ? FirstPartSlot : LowPassPartsBase) + j)];
}

void Plot::SetPhaseMode(std::uint8_t mode)
{
    phaseMode = mode;
    // The hidden low-pass parts at indices 48-52 get the mode as well.
    for (auto& section : sections) section.SetPhase(mode);
}

void Plot::DrawSum(int viewIndex)
{
    std::array<const FilterSection*, TotalSlot> summed;
    // Direct indexing is used here because slots below 34 always map to themselves.
    for (int k = 0; k < TotalSlot; ++k) summed[std::size_t(k)] = &sections[std::size_t(k)];
    // Writing through EditResponse makes a later Set on slot 33 recompute its response.
    FilterSection::Response& total = sections[TotalSlot].EditResponse();
    Sum(total, summed);

    if (phaseMode != 0) {
        // Two corrections at most: totals beyond +-90 units stay outside +-18 (100 shows as 28).
        constexpr double turn = 2 * sd::PhaseHalfTurn;
        // With a half turn of 18 units (180 degrees), a total of 50 becomes 14 after one
        // correction, and -40 becomes -4.
        for (double& s : total) {
            if (s > sd::PhaseHalfTurn) {
                s -= turn;
                if (s > sd::PhaseHalfTurn) s -= turn;
            } else if (s < -sd::PhaseHalfTurn) {
                s += turn;
                if (s < -sd::PhaseHalfTurn) s += turn;
            }
        }
    }
    if (view) {
        // An out-of-range viewIndex falls back to the first or last colour.
        const auto colour = sd::CurveColours[std::size_t(std::clamp<int>(viewIndex, 0, sd::CurveColours.size() - 1))];
        view->FFTDraw(total.data(), FilterSection::PointCount, TotalSlot, colour, 0);
    }
}

void Plot::DrawBlock(int k, float y, int kind)
{
    // An invalid k draws nothing, so the direct BlockColours index below only sees 0..47.
    if (!view || !ValidSlot(k)) return;
    const FilterSection& section = Section(k);
    const double x = ResponseGrid::AxisOf(section.Freq());
    view->DrawBlock(double(y), x, sd::BlockColours[std::size_t(k)], k, false, kind);
    view->SetBlockParameter(k, section.Freq(), section.Gain(), section.Q(), section.Type());
}

void Plot::DrawSection(int k, SharedDefinitions::Rgb colour)
{
    if (!view || !ValidSlot(k)) return;
    // The lookup goes through StorageOf, so slots 34-38 draw the parts of the kind computed last.
    view->FFTDraw(Section(k).Resp().data(), FilterSection::PointCount, k, colour, 0);
}

void Plot::RemoveSection(int id)
{
    if (view) view->RemovePlot(id);
}

void Plot::DrawParameter(int typeIndex, int k, float gain, float q, bool show)
{
    // A negative k is treated as slot 0, even when only hiding the fill.
    if (k < 0) k = 0;
    if (!view || !ValidSlot(k)) return;
    if (!show) {
        view->SetCurveDisplay(false);
        return;
    }
    const FilterSection& section = Section(k);
    const double x = ResponseGrid::AxisOf(section.Freq());
    view->DrawParam(typeIndex, gain, x, float(section.Freq()), q, sd::Colour::Yellow);
    view->DrawCurveFill(typeIndex, section.Resp().data(), FilterSection::PointCount);
    view->SetCurveDisplay(true);
}

std::array<Plot::Factor, Plot::PartCount> Plot::FactorsOf(int row, bool highPass)
{
    const int firstOrder = highPass ? FilterSection::HighPass1Proto : FilterSection::LowPass1Proto;
    const int butterworth = highPass ? FilterSection::HighPass2Proto : FilterSection::LowPass2Proto;
    const int bessel = highPass ? FilterSection::HighPass2Bessel : FilterSection::LowPass2Bessel;
    const auto butterworthRow = [](int order) {
        return sd::ButterworthFactors[std::size_t(order - sd::ButterworthFirstRow)];
    };

    std::array<Factor, PartCount> parts{};
    // In Butterworth rows, factors[0] == 1 marks an odd order that needs a first-order part. Each
    // nonzero later entry is the C1 of a second-order part.
    if (row >= 2 && row <= 8) {
        const auto& factors = butterworthRow(row);
        if (factors[0] == 1) parts[0] = {firstOrder, 1.0f, 0};
        for (std::size_t j = 1; j < PartCount; ++j)
            if (factors[j] != 0) parts[j] = {butterworth, factors[j], 0};
    } else if (row >= 9 && row <= 16) {
        // In Bessel rows, each entry holds C1 and C2; a zero C1 leaves that part flat.
        const auto& factors = sd::BesselFactors[std::size_t(row - sd::BesselFirstRow)];
        if (factors[0][0] != 0) parts[0] = {firstOrder, factors[0][0], 0};
        for (std::size_t j = 1; j < PartCount; ++j)
            if (factors[j][0] != 0) parts[j] = {bessel, factors[j][0], factors[j][1]};
    } else if (row == 17) {  // LINK/R-12: first order twice
        parts[0] = parts[1] = {firstOrder, 1.0f, 0};
    } else if (row == 18) {  // LINK/R-24: Butterworth order 2 twice
        parts[0] = parts[1] = {butterworth, butterworthRow(2)[1], 0};
    } else if (row == 19) {  // LINK/R-36: Butterworth order 3 twice
        parts[0] = parts[1] = {firstOrder, 1.0f, 0};
        parts[2] = parts[3] = {butterworth, butterworthRow(3)[1], 0};
    } else if (row == 20) {  // LINK/R-48: Butterworth order 4 twice
        parts[0] = parts[1] = {butterworth, butterworthRow(4)[2], 0};
        parts[2] = parts[3] = {butterworth, butterworthRow(4)[1], 0};
    }
    return parts;
}

void Plot::ComputeCrossover(bool highPass, int slopeIndex, double freq)
{
    // A slope code from a damaged file must not index past the table.
    const int row = sd::RowOfSlope[std::size_t(std::clamp(slopeIndex, 0, sd::SlopeCount - 1))];
    const int resultSlot = highPass ? HighPassSlot : LowPassSlot;
    FilterSection& result = sections[std::size_t(resultSlot)];
    // This is set before any part is written, so slots 34-38 now resolve to this kind's parts.
    partsShowHighPass = highPass;

    // The parts end as the slope's factors, every other part flat (rows 0 and 1 use none).
    const auto factors = FactorsOf(row, highPass);
    // last holds the final non-flat factor, and it stays flat when every part is flat.
    Factor last;
    for (int j = 0; j < PartCount; ++j) {
        const Factor& f = factors[std::size_t(j)];
        FilterSection& part = Part(highPass, j);
        if (f.type == FilterSection::Flat) {
            part.SetEx(0, 1000, 0.05, FilterSection::Flat, 0, 0);
            continue;
        }
        // For example, in row 20 part 1 copies part 0 and part 3 copies part 2, while parts 0 and
        // 2 are computed.
        if (j > 0 && f == factors[std::size_t(j - 1)])
            part.SetLike(Part(highPass, j - 1));  // Linkwitz-Riley: every factor twice
        else
            part.SetEx(0, freq, 0.05, f.type, f.c1, f.c2);
        last = f;
    }

    if (row == 0) {
        result.SetEx(0, freq, 0.05, FilterSection::Flat, 0, 0);
    } else if (row == 1) {
        const int type = highPass ? FilterSection::HighPass1Proto : FilterSection::LowPass1Proto;
        result.SetEx(0, freq, 0.05, type, 1.0f, 0);
    } else {
        // The result carries the last factor's parameters, while its response is the sum written
        // below.
        result.SetParametersOnly(0, freq, 0.05, last.type, last.c1, last.c2);
        CrossoverState now{row, freq, {}, result.Revision()};
        for (int j = 0; j < PartCount; ++j) now.partRevisions[std::size_t(j)] = Part(highPass, j).Revision();
        CrossoverState& known = crossoverState[highPass ? 0 : 1];
        // Same parts and a result nobody wrote since: the sum is already there.
        if (!(now == known)) {
            // In dB the parts multiply; in phase mode their phases add, without wrapping.
            std::array<const FilterSection*, PartCount> parts;
            for (int j = 0; j < PartCount; ++j) parts[std::size_t(j)] = &Part(highPass, j);
            Sum(result.EditResponse(), parts);
            // The revision is read again because EditResponse and the sum change it.
            now.resultRevision = result.Revision();
            known = now;
        }
    }
    // The marker sits at y = 0 at the result's stored frequency.
    DrawBlock(resultSlot, 0.0f, highPass ? HighPassMarker : LowPassMarker);
}

}  // namespace kt58
