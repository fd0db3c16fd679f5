// The integer rounding of pixel counts for a binary128 long double (the page's core), here on
// the compiler's own binary128: the counts and the failures of multiply and nearbyint.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>

#include "signals/abtastwerte.hpp"

using namespace sigmora;

#if defined(__SIZEOF_FLOAT128__)

namespace {

using Q = __float128;

struct Worte {
    std::uint64_t lo, hi;
};
Worte worte(Q v)
{
    Worte w;
    std::memcpy(&w, &v, sizeof w);
    return w;
}
Q aus_worten(std::uint64_t lo, std::uint64_t hi)
{
    const Worte w{lo, hi};
    Q v;
    std::memcpy(&v, &w, sizeof v);
    return v;
}

// nearbyint in the default mode: adding 2^112 leaves the units in the last place, halves even.
Q ganz(Q x)
{
    const Q grenze = Q(1ULL << 56) * Q(1ULL << 56);
    if (!(x < grenze && x > -grenze)) return x;
    return x < 0 ? -((-x + grenze) - grenze) : (x + grenze) - grenze;
}

// The multiply, the check against ±2^32, nearbyint and the check against int.
std::optional<int> bibliothek(int skala, Q v)
{
    const Q x = static_cast<Q>(skala) * v;
    if (!(x > -Q(0x1p32) && x < Q(0x1p32))) return std::nullopt;
    const Q r = ganz(x);
    if (r < Q(INT_MIN) || r > Q(INT_MAX)) return std::nullopt;
    return static_cast<int>(r);
}

// The integer path; what it leaves to the library is only what is no number.
std::optional<int> ganzzahlig(int skala, Q v)
{
    const Worte w = worte(v);
    int r = 0;
    switch (gerundet_binaer128(skala, w.lo, w.hi, r)) {
    case Pixelrundung::gerundet: return r;
    case Pixelrundung::ausserhalb: return std::nullopt;
    case Pixelrundung::bibliothek: break;
    }
    EXPECT_FALSE(v == v && v - v == v - v) << "a finite value left to the library";
    return bibliothek(skala, v);
}

Q naechster(Q v, int schritte) // steps along the bit patterns, for finite positive v
{
    Worte w = worte(v);
    for (; schritte > 0; --schritte) w.hi += (++w.lo == 0);
    for (; schritte < 0; ++schritte) w.hi -= (w.lo-- == 0);
    return aus_worten(w.lo, w.hi);
}

} // namespace

TEST(Pixelrundung, HalbeZumGeradenUndDieRaender)
{
    const Q unendlich = aus_worten(0, 0x7FFF000000000000ULL);
    const Q nan = aus_worten(1, 0x7FFF800000000000ULL);
    const Q zwei_hoch_m32 = Q(1) / Q(0x1p32);
    struct Fall {
        int skala;
        Q v;
        std::optional<int> soll;
    };
    const Fall faelle[] = {
        {1, 0.5, 0},
        {1, 1.5, 2},
        {1, 2.5, 2},
        {-1, 2.5, -2},
        {1, -0.5, 0},
        {3, Q(1) / Q(6), 0}, // 0.5 less a little: the product rounds to 0.5, then to 0
        {1, Q(INT_MAX) + Q(0.5), std::nullopt},
        {1, Q(INT_MAX) + Q(0.25), INT_MAX},
        {1, -Q(0x1p31) - Q(0.5), INT_MIN},
        {-1, Q(0x1p31), INT_MIN},
        {1, Q(0x1p31), std::nullopt},
        {1, Q(0x1p32), std::nullopt},
        {-1, Q(0x1p32), std::nullopt},
        {INT_MIN, zwei_hoch_m32, 0},
        {INT_MIN, naechster(zwei_hoch_m32, 1), -1},
        {INT_MIN, naechster(zwei_hoch_m32, -1), 0},
        {INT_MAX, Q(-1), -INT_MAX},
        {0, unendlich, std::nullopt},
        {0, Q(0x1p40), 0},
        {5, unendlich, std::nullopt},
        {5, nan, std::nullopt},
        {5, -Q(0), 0},
        {5, aus_worten(1, 0), 0}, // the smallest subnormal
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ganzzahlig(f.skala, f.v), f.soll) << f.skala << " " << static_cast<double>(f.v);
        EXPECT_EQ(bibliothek(f.skala, f.v), f.soll) << f.skala << " " << static_cast<double>(f.v);
    }
}

TEST(Pixelrundung, GibtWasMultiplikationUndNearbyintGeben)
{
    std::uint64_t zustand = 2027;
    const auto zufall = [&zustand] { // splitmix64
        std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    std::vector<int> skalen{INT_MIN, INT_MAX, -INT_MAX, 65536, -1000003};
    for (int s = -100; s <= 100; ++s) skalen.push_back(s);
    for (const int skala : skalen) {
        // Bit patterns whose product lies about 2^-36 .. 2^36, and any bit patterns.
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t feld = 16383 - 68 + zufall() % 104;
            const Q v = aus_worten(zufall(), (zufall() & (1ULL << 63)) | (feld << 48) |
                                                 (zufall() & 0xFFFFFFFFFFFFULL));
            ASSERT_EQ(ganzzahlig(skala, v), bibliothek(skala, v)) << skala;
            const Q w = aus_worten(zufall(), zufall());
            ASSERT_EQ(ganzzahlig(skala, w), bibliothek(skala, w)) << skala;
        }
        // Halves over skala and their neighbours, where the two roundings meet.
        if (skala == 0) continue;
        for (int n = -300; n <= 300; ++n) {
            const Q v = (Q(n) + Q(0.5)) / Q(skala);
            const Q betrag = v < 0 ? -v : v;
            for (int schritt = -3; schritt <= 3; ++schritt) {
                const Q u = v < 0 ? -naechster(betrag, schritt) : naechster(betrag, schritt);
                ASSERT_EQ(ganzzahlig(skala, u), bibliothek(skala, u)) << skala << " " << n;
            }
        }
    }
}

#endif
