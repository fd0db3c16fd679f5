// The rounded skala·(g[c]·f) of every sample c of a curve, kept between passes: each time
// step draws the same curves again, and WebAssembly computes long double in software.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "signals/abtastwerte.hpp"

namespace sigmora {

// The bytes of a long double that hold its value: the 80 bits of the x87 format, or all of
// WebAssembly's 128.
inline constexpr std::size_t long_double_wertbytes =
    std::numeric_limits<long double>::digits == 64 ? 10 : 16;

// Equal to the bit in the bytes that hold the value, compared as two words: a call of memcmp
// per sample is a byte loop in WebAssembly, and every pass compares thousands.
inline bool bitgleich(const long double& a, const long double& b)
{
    static_assert(long_double_wertbytes > 8 && sizeof(long double) >= 16);
    std::uint64_t a0, b0, a1 = 0, b1 = 0;
    std::memcpy(&a0, &a, 8);
    std::memcpy(&b0, &b, 8);
    std::memcpy(&a1, reinterpret_cast<const char*>(&a) + 8, long_double_wertbytes - 8);
    std::memcpy(&b1, reinterpret_cast<const char*>(&b) + 8, long_double_wertbytes - 8);
    return a0 == b0 && a1 == b1;
}

inline bool bitgleich(const Abtastwerte& a, const Abtastwerte& b)
{
    for (std::size_t c = 0; c < a.werte.size(); ++c)
        if (!bitgleich(a.werte[c], b.werte[c])) return false;
    return true;
}

class Kurvenhoehen {
public:
    // The heights for g, f and skala, computed anew only when `platz` last held others.
    static const Kurvenhoehen& fuer(std::array<Kurvenhoehen, 8>& plaetze, std::size_t platz,
                                    const Abtastwerte& g, long double f, int skala);
    // y0 − round(skala·g[c]·f), as pixel_y gives it, failing where pixel_y fails. Inline: it
    // is called for every point of every curve.
    int y(int y0, long c) const
    {
        // Outside the samples, g[c] fails as the drawing's look-up would.
        if (c < 0 || c >= anzahl_abtastwerte || !gueltig[static_cast<std::size_t>(c)])
            return pixel_y(y0, skala, g[c] * f);
        return minus(y0, hoehe[static_cast<std::size_t>(c)]);
    }
    // The lowest and highest round(skala·g[c]·f) over all samples; false where one fails.
    bool spanne(int& tiefste, int& hoechste) const
    {
        tiefste = tief, hoechste = hoch;
        return alle_gueltig;
    }

private:
    Abtastwerte g{};
    long double f = 0.0L;
    int skala = 0;
    bool belegt = false;
    std::array<int, anzahl_abtastwerte> hoehe{};
    std::array<bool, anzahl_abtastwerte> gueltig{};
    int tief = 0, hoch = 0;
    bool alle_gueltig = false;
    bool gleich(const Abtastwerte& g2, long double f2, int skala2) const;
};

} // namespace sigmora
