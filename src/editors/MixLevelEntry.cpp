#include "editors/MixLevelEntry.h"

#include "common/SharedDefinitions.h"
#include "common/ValueScales.h"
#include "editors/ControlTexts.h"
#include "editors/EntryText.h"

#include <cmath>
#include <string>

namespace kt58 {

namespace {

constexpr double LowestDb = -60;
constexpr double HighestDb = 0;
// Positions count tenths of a decibel down to -20 dB (-200) and half decibels below it.
constexpr int FineSteps = -200;
constexpr int CoarseStep = 5;

}  // namespace

const MixLevelEntry& MixLevelEntry::Instance()
{
    static const MixLevelEntry entry;
    return entry;
}

std::span<const std::string_view> MixLevelEntry::Suffixes() const { return SharedDefinitions::DbSuffixes; }

std::optional<int> MixLevelEntry::Position(std::string_view stripped, std::string_view /*typed*/,
                                           const EntryRange& sibling) const
{
    if (!entrytext::IsSignedDecimal(stripped)) return std::nullopt;
    std::string text(stripped);
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        if (dot + 1 == text.size()) return std::nullopt;
        // One decimal is kept, whatever character it is.
        text.resize(dot + 2);
        if (LeadingNumber(text) < -20) {
            // Below -20 dB the device steps in half decibels: toward zero to the half.
            const char d = text[dot + 1];
            if (!entrytext::IsDigit(d)) return std::nullopt;
            if (d <= '4') {
                const std::optional<long long> whole = entrytext::WholeNumber(std::string_view(text).substr(0, dot));
                if (!whole) return std::nullopt;
                text = std::to_string(*whole);
            } else if (d >= '6') {
                text.resize(dot + 1);
                text += '5';
            }
        }
    }
    double x = LeadingNumber(text);
    if (x < LowestDb) x = LowestDb;
    else if (x > HighestDb) x = HighestDb;
    // At most one decimal is left: tenths of a decibel are a whole number.
    int position = int(std::lround(x * 10));
    if (position < FineSteps) position = (position - FineSteps) / CoarseStep + FineSteps;
    if (position == sibling.position) return std::nullopt;
    return position;
}

QString MixLevelEntry::Text(int position) const { return texts::Level(position); }

}  // namespace kt58
