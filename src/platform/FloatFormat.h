#pragma once

#include <QString>

namespace kt58 {

// Float-to-text formats of the plot axis labels.
enum class TStringFloatFormat { sffGeneral, sffExponent, sffFixed, sffNumber, sffCurrency };

// Text of value in format with precision significant digits (1..18) and digits, which is the
// minimum exponent length (0..4) for the general and exponent formats and the number of
// decimals (0..18) for the others. Locale-independent: '.' decimal point, ',' thousands.
//
// General: shortest text, trailing zeros dropped, fixed notation while the value has at most
// precision digits before the point and is at least 0.00001, else "1.5E-0007" style.
QString FloatToStrF(double value, TStringFloatFormat format, int precision, int digits);

}  // namespace kt58
