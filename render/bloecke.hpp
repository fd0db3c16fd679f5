// A row of up to 64 blocks as a bit mask, as the canvases mark what they drew.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>

namespace sigmora {

// The mask with each gap of at most `luecke` blocks between its first and last set block
// filled: a repaint takes few wide rectangles rather than many narrow ones.
inline std::uint64_t luecken_schliessen(std::uint64_t m, int luecke)
{
    if (!m) return m;
    const int erster = std::countr_zero(m), letzter = 63 - std::countl_zero(m);
    for (int b = erster; b < letzter;) {
        if (m >> b & 1) {
            ++b;
            continue;
        }
        int e = b;
        while (!(m >> e & 1)) ++e;
        if (e - b <= luecke) m |= ((1ULL << (e - b)) - 1) << b;
        b = e;
    }
    return m;
}

// Calls f(x1, x2) for each run of blocks of 2^bits pixels in a row's mask, cut to the width.
template <class F> void je_blocklauf(std::uint64_t m, int bits, int breite, F f)
{
    while (m) {
        const int a = std::countr_zero(m);
        const int n = std::countr_one(m >> a);
        m &= n + a >= 64 ? 0 : ~0ULL << (a + n);
        const int x1 = a << bits, x2 = std::min((a + n) << bits, breite);
        if (x1 >= x2) break;
        f(x1, x2);
    }
}

} // namespace sigmora
