#pragma once

#include "link/Commands.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace kt58 {

// Names on the device (channel names, preset names, the panel password) are fixed byte fields
// in one 8-bit encoding: GBK, the code page of the device's Chinese names. ASCII is the same in
// it, so English names are their own bytes.
//
// A text is cut after the last whole character that fits its field; a field is read up to its
// first NUL and never past its end. Thread-safe: every call makes its own converter.
class NameCodec {
public:
    // GBK when this Qt converts it (through ICU); otherwise Latin-1, which keeps ASCII names
    // exact and stands in '?' for what it cannot hold.
    static const NameCodec& Device();

    // An encoding this Qt does not know falls back to Latin-1.
    explicit NameCodec(const char* encoding);

    bool IsFallback() const { return fallback; }
    QString EncodingName() const { return QString::fromLatin1(name); }

    // The bytes of text in a field of N bytes, the rest filled with pad. A character the
    // encoding lacks becomes '?'.
    template <std::size_t N>
    std::array<std::uint8_t, N> Encode(QStringView text, std::uint8_t pad) const
    {
        std::array<std::uint8_t, N> field;
        field.fill(pad);
        const QByteArray bytes = EncodeCut(text, N);
        // EncodeCut keeps to N bytes; the bound is repeated so the copy can never pass the field.
        const std::size_t count = std::min(std::size_t(bytes.size()), N);
        for (std::size_t i = 0; i < count; ++i) field[i] = std::uint8_t(bytes[qsizetype(i)]);
        return field;
    }

    // The text of a field up to its first NUL. A character cut in half at the end is dropped; a
    // byte sequence the encoding does not define shows as U+FFFD.
    QString Decode(std::span<const std::uint8_t> field) const;

private:
    // At most size bytes, ending on a character boundary.
    QByteArray EncodeCut(QStringView text, std::size_t size) const;

    QByteArray name;
    bool fallback = false;
};

// A channel name as the device holds it: 8 bytes, NUL-padded.
NameBytes8 ChannelNameBytes(QStringView text);
// A preset name as the name dialog sends it: 14 bytes, blank-padded.
NameBytes14 PresetNameBytes(QStringView text);
// The panel password: 4 bytes, blank-padded after a shorter text.
PasswordBytes PasswordBytesOf(QStringView text);

}  // namespace kt58
