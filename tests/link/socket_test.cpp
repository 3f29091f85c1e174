// The link socket's reading of the site's address.
#include "link/link_socket.h"
#include <gtest/gtest.h>

namespace q40::link {
namespace {

// Blanks around the address are ignored and leading zeros dropped, but a part may not run to four
// digits: 001 is read as 1, while 0001 is refused.
TEST(ParseDottedDecimal, EveryPartIsDecimalEvenWithLeadingZeros)
{
    const struct {
        const char* text;
        const char* address;   // empty: refused
    } cases[] = {
        {"192.168.001.010", "192.168.1.10"},   // not 192.168.1.8
        {" 10.0.0.1 ", "10.0.0.1"},
        {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"256.1.1.1", ""},
        {"1.2.3", ""},
        {"1.2.3.4.5", ""},
        {"1..2.3", ""},
        {"0x7f.0.0.1", ""},
        {"system.example", ""},
        {"1.2.3.0001", ""},
    };
    for (const auto& c : cases) {
        const auto address = LinkSocket::parseDottedDecimal(QString::fromLatin1(c.text));
        // An empty expected address marks a refusal. A wrongly refused text compares as an empty
        // string, so the case fails without dereferencing an empty result.
        if (*c.address)
            EXPECT_EQ(address ? address->toString() : QString(), QString::fromLatin1(c.address)) << c.text;
        else
            EXPECT_FALSE(address) << c.text;
    }
}

} // namespace
} // namespace q40::link
