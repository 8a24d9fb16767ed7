#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Conversions between what the user sees (Hz, dB, Q, ms, m, ft, typed text) and the integer
// codes the device and the model use. None clamps its result: callers clamp to their range.
// Formatting and parsing never depend on the process locale.
namespace kt58 {

// Digits, point, comma and blank only (an empty text counts as numeric).
bool IsNumericText(std::string_view text);
// Delay in ms (unit 0), metres (1) or feet (2) to samples at 96 kHz, truncated.
int DelayToSamples(double value, int unit);
// Q to QIndex: every value of the Q table maps back to its own index.
int QToIndex(double q);
// dB to BandGainCode: trunc(dB x 10) + 120.
int GainToBandGainCode(double gainDb);
// Hz to FrequencyIndex: the integer part of the exact index, plus one above a half.
int FreqToIndex(double frequency);
// FrequencyIndex to Hz: 1000 x 2^((index - 170) / 30).
double IndexToFreq(int index);
double BandGainCodeToGain(int code);
// The Q of an index on a slightly different series, rounded to two decimals.
double IndexToQ(std::uint8_t index);
// Mix or channel level position (code - 280) as text: "+0.0dB", "-20.5dB", "-60.0dB".
std::string MixGainText(int position);

// The Q of a QIndex, from the one shared table; an index outside 0..100 takes the nearest end.
// Every comparison of Q values goes through this, so all of them are at one precision.
double QTableValue(int qIndex);
// A typed band frequency (Hz, or kHz when kHz is set) to a FrequencyIndex, clamped to 0..300.
int FreqInputToIndex(double value, bool kHz);
// The number a typed text begins with: blanks, an optional sign, digits, optionally a point and
// more digits. A comma or any other character ends it ("1,5" reads 1, "5-" reads 5); a text
// without such a number reads 0. The point is the decimal separator whatever the locale.
double LeadingNumber(std::string_view text);

// Display texts shared by the editors and the plots' readouts.
std::string FrequencyReadout(double frequency);  // "1.00KHz", "19.7Hz"
std::string FrequencyText(double frequency);   // "1.00KHz", " 19.7Hz": the readout, a blank before Hz
std::string BandGainText(int code);            // "+0.0dB", "-2.5dB"
std::string QText(int qIndex);                 // "1.00", "128.00"
std::string DelayText(int samples, int unit);  // "100.000ms", "34.350m", "112.695ft"

// printf("%<width>.<precision>f") without the locale: a point as decimal separator, blanks
// on the left up to width.
std::string FormatFixed(long double value, int precision, int width = 0);

}  // namespace kt58
