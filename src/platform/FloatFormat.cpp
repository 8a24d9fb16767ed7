/*
 * Turns a double into axis-label text without using the locale. ToDecimal first rounds the value
 * once, to at most 17 significant digits, and splits it into digits, a decimal exponent and a
 * sign. FloatToStrF then picks a scientific or positional layout for the format. The positional
 * path may round a second time to the wanted decimals, and may add thousands separators and a
 * dollar sign. The minus sign is added last, so every helper works on the magnitude only.
 */
#include "platform/FloatFormat.h"

#include <algorithm>
#include <cmath>

namespace kt58 {

namespace {

// value = 0.d1d2d3... x 10^exponent, with at most precision digits (rounded), no trailing zeros.
struct Decimal {
    QString digits;
    int exponent = 0;
    bool negative = false;
};

// Example: 1234.5 at precision 3 gives sci "1.23e+03", mantissa "123" and exponent 3+1 = 4, which
// reads as 0.123 x 10^4.
Decimal ToDecimal(double value, int precision)
{
    Decimal d;
    // Negative zero leaves negative false, so it never prints a minus sign.
    d.negative = std::signbit(value) && value != 0.0;
    // Zero has no significant digit. "0" with exponent 1 makes Positional give "0" and Scientific
    // give a zero exponent.
    if (value == 0.0) {
        d.digits = QStringLiteral("0");
        d.exponent = 1;
        return d;
    }
    // "d.dddde+XX": the 'e' form rounds to exactly precision significant digits.
    const QString sci = QString::number(std::fabs(value), 'e', precision - 1);
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString mantissa = sci.left(e);
    mantissa.remove(QLatin1Char('.'));
    // The +1 moves from the d.ddd form of the 'e' text to the 0.ddd form this struct keeps.
    d.exponent = sci.mid(e + 1).toInt() + 1;
    while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0'))) mantissa.chop(1);
    d.digits = mantissa;
    return d;
}

QString ExponentText(int exponent, int minDigits, bool alwaysSign)
{
    // Example: exponent -7 with minDigits 4 gives "-0007". A positive exponent gets '+' only when
    // alwaysSign is set.
    QString text = QString::number(std::abs(exponent)).rightJustified(minDigits, QLatin1Char('0'));
    if (exponent < 0) return QLatin1Char('-') + text;
    return alwaysSign ? QLatin1Char('+') + text : text;
}

// Mantissa "d.ddd" from the digits, padded with zeros to at least minDigits digits.
QString MantissaText(QString digits, int minDigits)
{
    while (digits.size() < minDigits) digits.append(QLatin1Char('0'));
    // A single digit takes no decimal point, so 5 with one mantissa digit prints "5", not "5.".
    if (digits.size() == 1) return digits;
    return digits.left(1) + QLatin1Char('.') + digits.mid(1);
}

// d.exponent - 1 converts back to the d.ddd form. For 1.5e-7 the digits are "15" and the exponent
// is -6, which gives "1.5E-0007" with four exponent digits.
QString Scientific(const Decimal& d, int mantissaDigits, int expDigits, bool alwaysSign)
{
    QString text = MantissaText(d.digits, mantissaDigits) + QLatin1Char('E') +
                   ExponentText(d.exponent - 1, expDigits, alwaysSign);
    return d.negative ? QLatin1Char('-') + text : text;
}

// Plain positional text of the digits, with exactly decimals digits after the point
// (decimals < 0: as many as the digits need).
QString Positional(const Decimal& d, int decimals)
{
    QString intPart;
    QString fraction;
    // Example: digits "15" with exponent -2 is 0.0015. intPart is "0" and the fraction is "00" +
    // "15".
    if (d.exponent <= 0) {
        intPart = QStringLiteral("0");
        fraction = QString(-d.exponent, QLatin1Char('0')) + d.digits;
    } else if (d.digits.size() <= d.exponent) {
        intPart = d.digits + QString(d.exponent - d.digits.size(), QLatin1Char('0'));
    } else {
        intPart = d.digits.left(d.exponent);
        fraction = d.digits.mid(d.exponent);
    }
    if (decimals >= 0) {
        if (fraction.size() > decimals) {
            // Round the already limited digits once more to the wanted decimals.
            const double v = (intPart + QLatin1Char('.') + fraction).toDouble();
            const QString r = QString::number(v, 'f', decimals);
            const qsizetype dot = r.indexOf(QLatin1Char('.'));
            intPart = dot < 0 ? r : r.left(dot);
            fraction = dot < 0 ? QString() : r.mid(dot + 1);
        }
        // Short fractions are padded, so "0.5" at 3 decimals becomes "0.500".
        fraction = fraction.leftJustified(decimals, QLatin1Char('0'));
    }
    return fraction.isEmpty() ? intPart : intPart + QLatin1Char('.') + fraction;
}

QString WithThousands(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString intPart = dot < 0 ? text : text.left(dot);
    const QString rest = dot < 0 ? QString() : text.mid(dot);
    // Commas go in every three digits from the right, so "1234567" becomes "1,234,567". The loop
    // stops above position 0, so no comma leads.
    for (qsizetype i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, QLatin1Char(','));
    return intPart + rest;
}

// True when the text has no nonzero digit. A negative value that rounds to zero, such as -0.004 at
// 2 decimals, then prints "0.00" with no minus sign.
bool IsZeroText(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.') || c == QLatin1Char(','); });
}

}  // namespace

QString FloatToStrF(double value, TStringFloatFormat format, int precision, int digits)
{
    // NaN and the infinities bypass the digit path entirely, since they have no decimal digits.
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");

    // ToDecimal gets at most 17 digits, since a double holds no more. Precision 18 still moves the
    // switch to scientific later and pads the Exponent mantissa to 18 digits.
    precision = std::clamp(precision, 1, 18);
    const Decimal d = ToDecimal(value, std::min(precision, 17));

    switch (format) {
    case TStringFloatFormat::sffGeneral: {
        const int expDigits = std::clamp(digits, 0, 4);
        // General format switches to scientific below 0.00001 even when precision would allow
        // positional text.
        const bool tiny = value != 0.0 && std::fabs(value) < 0.00001;
        // Example: 1234567 at precision 5 has exponent 7 > 5. With digits 0 it prints "1.2346E6".
        if (d.exponent > precision || tiny) return Scientific(d, 1, expDigits, false);
        const QString text = Positional(d, -1);
        return d.negative ? QLatin1Char('-') + text : text;
    }
    case TStringFloatFormat::sffExponent:
        // The mantissa is padded to precision digits and the exponent always carries a sign: 1.5
        // at precision 3 with digits 2 gives "1.50E+00".
        return Scientific(d, precision, std::clamp(digits, 0, 4), true);
    case TStringFloatFormat::sffFixed:
    case TStringFloatFormat::sffNumber:
    case TStringFloatFormat::sffCurrency: {
        // Too many integer digits for the precision fall back to minimal scientific text, with no
        // padding and no separators.
        if (d.exponent > precision) return Scientific(d, 1, 0, false);
        QString text = Positional(d, std::clamp(digits, 0, 18));
        if (format != TStringFloatFormat::sffFixed) text = WithThousands(text);
        if (format == TStringFloatFormat::sffCurrency) text.prepend(QLatin1Char('$'));
        // The test skips a leading '$', so "$0.00" counts as zero. The minus sign goes in front of
        // the '$'.
        return d.negative && !IsZeroText(text.mid(text.startsWith(QLatin1Char('$')) ? 1 : 0))
                   ? QLatin1Char('-') + text
                   : text;
    }
    }
    // Reached only for a value outside the enum's members.
    return QString();
}

}  // namespace kt58
