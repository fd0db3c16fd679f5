// The rounded skala·(g[c]·f) of every sample c of a curve, kept between passes: each time
// step draws the same curves again, and WebAssembly computes long double in software.
#pragma once
#include <array>
#include <cstddef>
#include <limits>

#include "signals/abtastwerte.hpp"

namespace sigmora {

// The bytes of a long double that hold its value: the 80 bits of the x87 format, or all of
// WebAssembly's 128.
inline constexpr std::size_t long_double_wertbytes =
    std::numeric_limits<long double>::digits == 64 ? 10 : 16;

class Kurvenhoehen {
public:
    // The heights for g, f and skala, computed anew only when `platz` last held others.
    static const Kurvenhoehen& fuer(std::array<Kurvenhoehen, 8>& plaetze, std::size_t platz,
                                    const Abtastwerte& g, long double f, int skala);
    // y0 − round(skala·g[c]·f), as pixel_y gives it, failing where pixel_y fails.
    int y(int y0, long c) const;

private:
    Abtastwerte g{};
    long double f = 0.0L;
    int skala = 0;
    bool belegt = false;
    std::array<int, anzahl_abtastwerte> hoehe{};
    std::array<bool, anzahl_abtastwerte> gueltig{};
    bool gleich(const Abtastwerte& g2, long double f2, int skala2) const;
};

} // namespace sigmora
