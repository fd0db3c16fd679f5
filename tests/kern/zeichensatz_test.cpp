/*
 * Compares decoded UTF-8 text with the expected code points, first for zeichen_von, then for
 * anzeigezeichen, whose result also depends on the font name.
 */
#include <gtest/gtest.h>

#include "render/leinwand.hpp"
#include "render/zeichensatz.hpp"

using namespace sigmora;

TEST(Zeichensatz, Utf8WirdZuZeichenUndBruchZuFragezeichen)
{
    // Each unusable byte yields its own question mark and decoding resumes at the next byte, so FF
    // C3 A4 gives one mark and then ä.
    const struct {
        std::string utf8;
        std::u32string zeichen;
    } faelle[] = {
        {"a(t)", U"a(t)"},       {"Nähere", U"Nähere"},
        {"τε€", U"τε€"},         {"\xF0\x9D\x9C\x8F", U"\U0001D70F"},
        {"x\xC3", U"x?"},        // cut off after the lead byte
        {"\x80y", U"?y"},        // a continuation byte alone
        {"\xE2\x82", U"??"},     // three-byte sequence with one byte missing
        {"\xFF\xC3\xA4", U"?ä"}, // no such lead byte
    };
    for (const auto& f : faelle) {
        const auto r = zeichen_von(f.utf8);
        EXPECT_EQ(std::u32string(r.begin(), r.end()), f.zeichen) << f.utf8;
    }
}

TEST(Zeichensatz, SymbolZeigtTauUndEpsilonSonstDasZeichen)
{
    // Here t and e change, while T, a and 0 come through as they are.
    const auto symbol = anzeigezeichen(schrift_symbol, "teTa0");
    EXPECT_EQ(std::u32string(symbol.begin(), symbol.end()), U"τεTa0");
    const auto courier = anzeigezeichen(schrift_courier, "te");
    EXPECT_EQ(std::u32string(courier.begin(), courier.end()), U"te");
}
