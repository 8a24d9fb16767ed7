/*
 * Converts device name fields between QString and one 8-bit encoding, chosen once by Device() and
 * shared by the channel-name, preset-name and password helpers. Encode fills a field with pad and
 * copies in what EncodeCut returns. EncodeCut converts one code point at a time and stops before
 * the first one whose bytes would not fit. Decode reads up to the first NUL.
 */
#include "model/NameCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace kt58 {

namespace {

constexpr char Gbk[] = "GBK";
constexpr char Latin1[] = "ISO-8859-1";
constexpr char Unknown = '?';

}  // namespace

const NameCodec& NameCodec::Device()
{
    static const NameCodec codec(Gbk);
    return codec;
}

NameCodec::NameCodec(const char* encoding)
{
    // Both directions are checked because the same name serves EncodeCut and Decode.
    if (QStringEncoder(encoding).isValid() && QStringDecoder(encoding).isValid()) {
        name = encoding;
    } else {
        name = Latin1;
        fallback = true;
    }
}

QByteArray NameCodec::EncodeCut(QStringView text, std::size_t size) const
{
    QByteArray out;
    qsizetype i = 0;
    while (i < text.size()) {
        // One code point: a surrogate pair is one character.
        const qsizetype length =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        // A fresh encoder per character: its error flag is sticky.
        QStringEncoder encode(name.constData());
        QByteArray bytes = encode(text.mid(i, length));
        // A character that cannot be encoded, or gives no bytes, becomes the single byte '?',
        // which still counts against the size.
        if (encode.hasError() || bytes.isEmpty()) bytes = QByteArray(1, Unknown);
        // A character is kept whole or not at all: with size 8, seven bytes used and a two-byte
        // character next, the loop stops and the eighth byte stays pad.
        if (std::size_t(out.size() + bytes.size()) > size) break;
        out += bytes;
        i += length;
    }
    return out;
}

QString NameCodec::Decode(std::span<const std::uint8_t> field) const
{
    // With no NUL in the span, end is field.end() and the whole field is decoded.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t(0));
    const auto length = qsizetype(end - field.begin());
    // A stateful decoder keeps an incomplete last character to itself and is never flushed.
    QStringDecoder decode(name.constData());
    return decode(QByteArrayView(reinterpret_cast<const char*>(field.data()), length));
}

NameBytes8 ChannelNameBytes(QStringView text) { return NameCodec::Device().Encode<8>(text, 0); }

NameBytes14 PresetNameBytes(QStringView text) { return NameCodec::Device().Encode<14>(text, ' '); }

PasswordBytes PasswordBytesOf(QStringView text)
{
    // Upper-casing first means "abcd" and "ABCD" give the same four bytes.
    return NameCodec::Device().Encode<4>(text.toString().toUpper(), ' ');
}

}  // namespace kt58
