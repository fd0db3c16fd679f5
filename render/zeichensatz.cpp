/*
 * Turns text bytes into the code points a canvas draws; the Symbol mapping runs on whole decoded
 * characters, never on bytes.
 */
#include "render/zeichensatz.hpp"

#include "render/leinwand.hpp"

namespace sigmora {

char32_t naechstes_zeichen(const std::string& s, std::size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A stray continuation byte or a sequence cut off by the end consumes one byte, so
    // zeichen_von's loop still advances.
    if (n < 0 || i + static_cast<std::size_t>(n) >= s.size()) {
        ++i;
        return U'?';
    }
    // The mask drops the length bits: for n = 2 it is 0x0F, and E2 82 AC becomes 0x20AC.
    char32_t z = n == 0 ? c : c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) z = (z << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(n) + 1;
    return z;
}

std::vector<char32_t> zeichen_von(const std::string& s)
{
    std::vector<char32_t> r;
    for (std::size_t i = 0; i < s.size();) r.push_back(naechstes_zeichen(s, i));
    return r;
}

char32_t symbol_zeichen(char32_t c)
{
    switch (c) {
    case U't': return U'τ';
    case U'e': return U'ε';
    default: return c;
    }
}

std::vector<char32_t> anzeigezeichen(const std::string& schriftname, const std::string& utf8)
{
    std::vector<char32_t> r = zeichen_von(utf8);
    if (schriftname == schrift_symbol)
        for (char32_t& c : r) c = symbol_zeichen(c);
    return r;
}

} // namespace sigmora
