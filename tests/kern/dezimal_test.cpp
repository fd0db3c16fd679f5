// The text way of decimal numbers, which the WebAssembly build takes for lack of
// floating-point to_chars and from_chars, gives what they give here.
#include <gtest/gtest.h>

#include <string>

#include "signals/dezimal.hpp"

using namespace sigmora;

TEST(Dezimal, PrintfSchreibtWieToChars)
{
    // Includes awkward roundings: -0.0004 with three places keeps its sign as -0.000, and 2.5 with
    // none is an exact tie that goes to 2.
    const long double werte[] = {0.0L,  -0.0004L,    0.0005L,     0.0015L,
                                 2.5L,  -2.5L,       1234.5678L,  -3.14159265358979L,
                                 1e-7L, 0.1L + 0.2L, 98765.4321L, 1.0L / 3};
    for (long double v : werte)
        for (int stellen : {0, 2, 3, 6}) {
            char a[64], b[64];
            const auto ra = std::to_chars(a, a + sizeof a, v, std::chars_format::fixed, stellen);
            // The text ends at the returned pointer, so the checks do not rely on a terminator.
            const auto rb = per_printf::schreiben(b, b + sizeof b, v, stellen);
            ASSERT_EQ(rb.ec, std::errc());
            EXPECT_EQ(std::string(b, rb.ptr), std::string(a, ra.ptr)) << stellen;
            // Narrowing can change the value, so the double is compared with to_chars for the same
            // double, not with the long double's text.
            const auto rd = per_printf::schreiben(b, b + sizeof b, static_cast<double>(v), stellen);
            const auto rc = std::to_chars(a, a + sizeof a, static_cast<double>(v),
                                          std::chars_format::fixed, stellen);
            EXPECT_EQ(std::string(b, rd.ptr), std::string(a, rc.ptr)) << stellen;
        }
    // "1234.5" needs six characters and only four are there.
    char klein[4];
    EXPECT_EQ(per_printf::schreiben(klein, klein + sizeof klein, 1234.5L, 1).ec,
              std::errc::value_too_large);
}

TEST(Dezimal, StrtodLiestWieFromChars)
{
    // Holds partial and refused numbers: from_chars takes only the 1 of "1e" and rejects the plus
    // sign of "+1".
    const char* texte[] = {"1.5", "-2",   "0.25x", "abc",  "1e3",  ".5",   "5.",
                           "-",   "1e",   "1e+",   "1e-2", "+1",   "",     "-.",
                           "7,5", "3.0e", "2E2",   "0012", "-0.0", "1.2.3"};
    for (const char* t : texte)
        for (auto format : {std::chars_format::general, std::chars_format::fixed}) {
            const std::string s = t;
            // On failure the value is not compared, only the error and the position.
            double a = -99, b = -99;
            const auto ra = std::from_chars(s.data(), s.data() + s.size(), a, format);
            const auto rb = per_printf::lesen(s.data(), s.data() + s.size(), b, format);
            EXPECT_EQ(rb.ec, ra.ec) << t;
            // Compares how much was consumed, for example 4 characters of "0.25x".
            EXPECT_EQ(rb.ptr - s.data(), ra.ptr - s.data()) << t;
            if (ra.ec == std::errc()) EXPECT_EQ(b, a) << t;
        }
}
