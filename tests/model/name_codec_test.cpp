/*
 * Tests NameCodec's conversions between QString and fixed-width device fields. Channel names
 * become eight NUL-padded bytes, preset names fourteen blank-padded bytes and passwords four
 * upper-case blank-padded bytes. A character that would not fit whole is left out. Decoding stops
 * at the first NUL or at the field's end and drops a trailing half character. An unknown encoding
 * falls back to Latin-1.
 */
#include "model/NameCodec.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kt58;

namespace {

// Takes ints so a table can mix character literals with byte values above 0x7F.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(std::uint8_t(v));
    return out;
}

// Copies a fixed-size field into a vector so it compares directly against a table entry.
template <std::size_t N>
std::vector<std::uint8_t> Bytes(const std::array<std::uint8_t, N>& field)
{
    return {field.begin(), field.end()};
}

TEST(NameCodec, ThisQtConvertsGbk)
{
    // Without it Chinese names would fall back to '?'; the build machine must not hide that.
    EXPECT_FALSE(NameCodec::Device().IsFallback()) << NameCodec::Device().EncodingName().toStdString();
}

TEST(NameCodec, ChannelNamesAreEightBytesCutOnACharacterBoundary)
{
    struct Case {
        const char* what;
        QString text;
        std::vector<std::uint8_t> bytes;
    };
    // Each Chinese character here takes two bytes. After a leading a only three fit in the next
    // six bytes, so the eighth byte stays NUL.
    const Case cases[] = {
        {"three letters, NUL-padded", QStringLiteral("Sub"), Bytes({'S', 'u', 'b', 0, 0, 0, 0, 0})},
        {"eight ASCII letters fill the field", QStringLiteral("Subwoofr"),
         Bytes({'S', 'u', 'b', 'w', 'o', 'o', 'f', 'r'})},
        {"a longer name is cut after the eighth byte", QStringLiteral("Subwoofer L"),
         Bytes({'S', 'u', 'b', 'w', 'o', 'o', 'f', 'e'})},
        {"trailing blanks are part of the name", QStringLiteral("Sub     "),
         Bytes({'S', 'u', 'b', ' ', ' ', ' ', ' ', ' '})},
        {"a percent sign is a character like any other", QStringLiteral("50%"), Bytes({'5', '0', '%', 0, 0, 0, 0, 0})},
        {"four Chinese characters are exactly eight bytes", QStringLiteral("低音炮左"),
         Bytes({0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA, 0xD7, 0xF3})},
        {"the fifth would not fit and is left out", QStringLiteral("低音炮左右"),
         Bytes({0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA, 0xD7, 0xF3})},
        {"a character whose second byte would be the ninth is left out whole", QStringLiteral("a低音炮左"),
         Bytes({'a', 0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA, 0})},
        {"mixed scripts", QStringLiteral("主音箱L"), Bytes({0xD6, 0xF7, 0xD2, 0xF4, 0xCF, 0xE4, 'L', 0})},
        {"a character GBK lacks becomes one question mark, surrogate pair or not", QStringLiteral("A\U0001F600\u00E9B"),
         Bytes({'A', '?', 0xA8, 0xA6, 'B', 0, 0, 0})},
        {"an empty name is all NUL", QString(), Bytes({0, 0, 0, 0, 0, 0, 0, 0})},
    };
    // what names the failing case in the message.
    for (const Case& c : cases) EXPECT_EQ(Bytes(ChannelNameBytes(c.text)), c.bytes) << c.what;
}

TEST(NameCodec, PresetNamesAreFourteenBytesBlankPadded)
{
    EXPECT_EQ(Bytes(PresetNameBytes(QStringLiteral("Live"))),
              Bytes({'L', 'i', 'v', 'e', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
    // Seven Chinese characters fill it; an eighth is left out, an odd byte is a blank.
    EXPECT_EQ(Bytes(PresetNameBytes(QStringLiteral("x低音炮左右低音炮"))),
              Bytes({'x', 0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA, 0xD7, 0xF3, 0xD3, 0xD2, 0xB5, 0xCD, ' '}));
}

TEST(NameCodec, PasswordsAreFourUpperCaseBytesBlankPadded)
{
    // Letters are upper-cased and padded to four bytes. A fifth character is cut, and an empty
    // password is four blanks.
    EXPECT_EQ(Bytes(PasswordBytesOf(QStringLiteral("ab1"))), Bytes({'A', 'B', '1', ' '}));
    EXPECT_EQ(Bytes(PasswordBytesOf(QStringLiteral("85739"))), Bytes({'8', '5', '7', '3'}));
    EXPECT_EQ(Bytes(PasswordBytesOf(QString())), Bytes({' ', ' ', ' ', ' '}));
}

TEST(NameCodec, AFieldIsReadUpToItsFirstNulAndNeverPastItsEnd)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> buffer;  // the field is all but the last byte
        QString text;
    };
    // In the half-character case the field holds a, three whole two-byte characters and one lead
    // byte; only that lead byte is dropped.
    const Case cases[] = {
        {"a full field has no terminator", Bytes({'S', 'u', 'b', 'w', 'o', 'o', 'f', 'r', 'X'}),
         QStringLiteral("Subwoofr")},
        {"NUL-padded", Bytes({'S', 'u', 'b', 0, 'j', 'u', 'n', 'k', 'X'}), QStringLiteral("Sub")},
        {"trailing blanks stay", Bytes({'S', 'u', 'b', ' ', ' ', ' ', ' ', ' ', 'X'}), QStringLiteral("Sub     ")},
        {"Chinese", Bytes({0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA, 0xD7, 0xF3, 'X'}), QStringLiteral("低音炮左")},
        {"a character cut in half at the end is dropped", Bytes({'a', 0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA, 0xD7, 0xF3}),
         QStringLiteral("a低音炮")},
        {"empty", Bytes({0, 'x', 0, 0, 0, 0, 0, 0, 'X'}), QString()},
    };
    for (const Case& c : cases) {
        // The trailing X lies outside the span, so a decoder reading past the field's end would
        // pick it up and fail the case.
        const std::span<const std::uint8_t> field(c.buffer.data(), c.buffer.size() - 1);
        EXPECT_EQ(NameCodec::Device().Decode(field), c.text) << c.what;
    }
}

TEST(NameCodec, WhatIsEncodedDecodesToTheTextThatWasKept)
{
    // Encoding may cut, but the kept text is a prefix of the input and encodes back to the same
    // field, so decoding and re-encoding leaves a field unchanged.
    for (const QString& text : {QStringLiteral("Out 1"), QStringLiteral("低音炮左右"), QStringLiteral("a低音炮左")}) {
        const NameBytes8 field = ChannelNameBytes(text);
        const QString kept = NameCodec::Device().Decode(field);
        EXPECT_TRUE(text.startsWith(kept)) << text.toStdString();
        EXPECT_EQ(ChannelNameBytes(kept), field) << text.toStdString();
    }
}

TEST(NameCodec, AnUnknownEncodingFallsBackToLatin1)
{
    const NameCodec codec("no-such-encoding");
    EXPECT_TRUE(codec.IsFallback());
    // The 0 pads the unused bytes, as the last byte shows. ß is the single Latin-1 byte 0xDF, and
    // the character Latin-1 lacks becomes ?.
    EXPECT_EQ(Bytes(codec.Encode<8>(QStringLiteral("Straße中"), 0)), Bytes({'S', 't', 'r', 'a', 0xDF, 'e', '?', 0}));
    const std::array<std::uint8_t, 4> field{'S', 0xDF, 0, 'x'};
    // Decoding stops at the NUL, so the x after it is ignored.
    EXPECT_EQ(codec.Decode(field), QStringLiteral("Sß"));
}

}  // namespace
