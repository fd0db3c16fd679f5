// gerundet in the page's core (long double a binary128, rounded in integers) against the
// library's rounding it replaces, under Node: every skala from -100 to 100 and large ones, over
// random doubles and bit patterns, halves and their neighbours, the range's edges and the
// values that are no numbers. Prints the first differences and fails if there is one.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "signals/abtastwerte.hpp"

using namespace sigmora;

static_assert(std::numeric_limits<long double>::digits == 113, "built for a binary128 core");

namespace {

// The rounding as the library does it: the multiply, the check against ±2^32, nearbyint in the
// default mode (halves to even), the check against int.
std::optional<int> bibliothek(int skala, long double v)
{
    const long double x = static_cast<long double>(skala) * v;
    if (!(x > -0x1p32L && x < 0x1p32L)) return std::nullopt;
    const long double r = std::nearbyint(x);
    if (r < INT_MIN || r > INT_MAX) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<int> im_kern(int skala, long double v)
{
    try {
        return gerundet(skala, v);
    } catch (const Bereichsfehler&) {
        return std::nullopt;
    }
}

struct Bits {
    std::uint64_t lo, hi;
};
Bits bits(long double v)
{
    Bits b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
long double aus_bits(std::uint64_t lo, std::uint64_t hi)
{
    const Bits b{lo, hi};
    long double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

std::uint64_t zustand = 0x5EED5EED2027ULL;
std::uint64_t zufall() // splitmix64: the same values in every run
{
    std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

long faelle = 0, abweichungen = 0, unentschieden = 0;

void pruefen(int skala, long double v)
{
    ++faelle;
    const std::optional<int> soll = bibliothek(skala, v), ist = im_kern(skala, v);
    const Bits b = bits(v);
    int r;
    // Every finite value is decided in integers, none left to the library.
    if (std::isfinite(v) && gerundet_binaer128(skala, b.lo, b.hi, r) == Pixelrundung::bibliothek) {
        if (++unentschieden <= 10)
            std::printf("der Bibliothek überlassen: skala %d, v %016llx%016llx\n", skala,
                        static_cast<unsigned long long>(b.hi),
                        static_cast<unsigned long long>(b.lo));
    }
    if (soll == ist) return;
    if (++abweichungen <= 20)
        std::printf("Abweichung: skala %d, v %016llx%016llx (%.36Lg): Bibliothek %s%d, Kern %s%d\n",
                    skala, static_cast<unsigned long long>(b.hi),
                    static_cast<unsigned long long>(b.lo), v, soll ? "" : "außerhalb ",
                    soll.value_or(0), ist ? "" : "außerhalb ", ist.value_or(0));
}

// v and its neighbours up to `weite` steps either side.
void mit_nachbarn(int skala, long double v, int weite)
{
    pruefen(skala, v);
    long double oben = v, unten = v;
    for (int i = 0; i < weite; ++i) {
        oben = std::nextafter(oben, std::numeric_limits<long double>::infinity());
        unten = std::nextafter(unten, -std::numeric_limits<long double>::infinity());
        pruefen(skala, oben);
        pruefen(skala, unten);
    }
}

int bitbreite(int skala)
{
    const auto s = static_cast<std::uint32_t>(skala < 0 ? -static_cast<long long>(skala) : skala);
    return s == 0 ? 0 : 32 - __builtin_clz(s);
}

// Values v with |skala·v| about 2^-36 .. 2^35: the pixel range, its edges and beyond.
void zufaellig(int skala)
{
    const int k0 = -36 - bitbreite(skala);
    for (int i = 0; i < 10000; ++i) {
        const int k = k0 + static_cast<int>(zufall() % 72);
        const double m = 1.0 + static_cast<double>(zufall() >> 11) * 0x1p-53;
        const double d = std::ldexp((zufall() & 1) ? -m : m, k);
        pruefen(skala, static_cast<long double>(d));
        const std::uint64_t feld = static_cast<std::uint64_t>(16383 + k);
        const std::uint64_t hi =
            (zufall() & (1ULL << 63)) | (feld << 48) | (zufall() & 0xFFFFFFFFFFFFULL);
        pruefen(skala, aus_bits(zufall(), hi));
    }
}

// n + 1/2 over skala, and its neighbours: where the two roundings meet halves, including
// products whose rounding to 113 bits lands on a half they are not.
void halbe(int skala)
{
    if (skala == 0) return;
    std::vector<long double> ziele;
    for (long n = -3000; n <= 3000; ++n) ziele.push_back(static_cast<long double>(n) + 0.5L);
    for (int i = 0; i < 1000; ++i) {
        const auto n = static_cast<long>(zufall() % 0x100000000ULL) - 0x80000000L;
        ziele.push_back(static_cast<long double>(n) + 0.5L);
    }
    for (const long double z : ziele) mit_nachbarn(skala, z / static_cast<long double>(skala), 3);
}

// The edges of the ranges: ±2^32, int's ends, zero, 1/2, and the exponents where the integer
// path changes its way.
void raender(int skala)
{
    const long double ziele[] = {0.0L,           0.5L,           1.0L,           1.5L,
                                 2.5L,           0x1p31L - 1.0L, 0x1p31L - 0.5L, 0x1p31L,
                                 0x1p31L + 0.5L, 0x1p31L + 1.0L, 0x1p32L - 1.0L, 0x1p32L - 0.5L,
                                 0x1p32L,        0x1p32L + 0.5L, 0x1p33L,        0x1p64L,
                                 0x1p-1L,        0x1p-2L,        0x1p-32L,       0x1p-33L};
    for (const long double z : ziele) {
        for (const long double v : {z, -z}) {
            mit_nachbarn(skala, v, 3);
            if (skala != 0) mit_nachbarn(skala, v / static_cast<long double>(skala), 3);
        }
    }
}

// Zeros, subnormals, the smallest and largest normal values, infinities and NaNs.
void besondere(int skala)
{
    const long double unendlich = std::numeric_limits<long double>::infinity();
    const long double werte[] = {
        0.0L,
        -0.0L,
        std::numeric_limits<long double>::denorm_min(),
        LDBL_MIN,
        LDBL_MIN - std::numeric_limits<long double>::denorm_min(),
        LDBL_MAX,
        unendlich,
        -unendlich,
        std::numeric_limits<long double>::quiet_NaN(),
        -std::numeric_limits<long double>::quiet_NaN(),
        std::numeric_limits<long double>::signaling_NaN(),
        aus_bits(1, 0x7FFF000000000000ULL),                   // the smallest NaN payload
        aus_bits(~0ULL, 0xFFFFFFFFFFFFFFFFULL),               // negative, every payload bit
        aus_bits(zufall(), zufall() & 0x0000FFFFFFFFFFFFULL), // a subnormal
    };
    for (const long double v : werte) {
        pruefen(skala, v);
        pruefen(skala, -v);
    }
}

// Bit patterns of every exponent, NaNs and infinities among them.
void ueberall(const std::vector<int>& skalen)
{
    for (int i = 0; i < 1000000; ++i) {
        const int skala = skalen[zufall() % skalen.size()];
        pruefen(skala, aus_bits(zufall(), zufall()));
    }
}

} // namespace

int main()
{
    std::vector<int> skalen;
    for (int s = -100; s <= 100; ++s) skalen.push_back(s);
    for (const int s : {1000, 4096, 65535, 65536, 1000003, 123456789, 1 << 30, INT_MAX})
        skalen.insert(skalen.end(), {s, -s});
    skalen.push_back(INT_MIN);
    for (const int s : skalen) {
        zufaellig(s);
        halbe(s);
        raender(s);
        besondere(s);
    }
    ueberall(skalen);
    std::printf("%ld Werte: %ld Abweichungen, %ld der Bibliothek überlassen\n", faelle,
                abweichungen, unentschieden);
    return abweichungen == 0 && unentschieden == 0 ? 0 : 1;
}
