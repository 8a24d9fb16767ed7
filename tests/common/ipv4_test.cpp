/*
 * Checks that ParseIpv4 reads dotted text into one 32-bit value with the first octet in the top
 * byte, that FormatIpv4 writes it back, and that anything but exactly four plain decimal octets of
 * 0 to 255 gives no value.
 */
#include "common/Ipv4.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using kt58::FormatIpv4;
using kt58::ParseIpv4;

TEST(Ipv4, ParsesFourOctetsFirstInTheTopByte)
{
    EXPECT_EQ(ParseIpv4("127.0.0.1"), 0x7F000001u);
    EXPECT_EQ(ParseIpv4("0.0.0.0"), 0u);
    EXPECT_EQ(ParseIpv4("255.255.255.255"), 0xFFFFFFFFu);
    EXPECT_EQ(FormatIpv4(0x7F000001u), "127.0.0.1");
}

TEST(Ipv4, RefusesWhatIsNotFourOctets)
{
    const std::vector<std::string> bad{"", "1.2.3", "1.2.3.4.5", "256.0.0.1", "1..2.3", "1.2.3.", " 1.2.3.4",
                                       "1.2.3.4 ", "a.b.c.d", "1.2.3.1000", "-1.2.3.4"};
    for (const auto& text : bad) EXPECT_EQ(ParseIpv4(text), std::nullopt) << text;
}
