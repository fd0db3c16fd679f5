// Sample arrays and the checked conversions every drawing step relies on.
#pragma once
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace sigmora {

// A failed range or overflow check; its message goes to the error box.
class Bereichsfehler : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

inline constexpr int anzahl_abtastwerte = 282;

// 282 extended-precision samples; every access is range-checked.
struct Abtastwerte {
    std::array<long double, anzahl_abtastwerte> werte{};

    long double& operator[](long i) { return werte[index(i)]; }
    const long double& operator[](long i) const { return werte[index(i)]; }
    void fuellen(long double v) { werte.fill(v); }
    bool operator==(const Abtastwerte&) const = default;

private:
    // The check inline, its message out of line: an access small enough to be inlined.
    static std::size_t index(long i)
    {
        if (i < 0 || i >= anzahl_abtastwerte) index_ausserhalb(i);
        return static_cast<std::size_t>(i);
    }
    [[noreturn]] static void index_ausserhalb(long i);
};

// The failures of the checks below, thrown out of line.
[[noreturn]] void ausserhalb_des_pixelbereichs();
[[noreturn]] void ueberlauf();

// What the integer rounding of a binary128 value found: the count, a value outside the pixel
// range, or a value (not finite) left to the library.
enum class Pixelrundung : unsigned char { gerundet, ausserhalb, bibliothek };

// round(s·v) for v given as the two words of a binary128 (lo: the significand's low 64 bits),
// in integers: WebAssembly computes binary128 in software, a fifth of a time step. Both
// roundings are done as the library does them, the multiply's to 113 bits and then nearbyint's
// to an integer, each half to even: rounding the exact product once differs where a product a
// little off n + 0.5 rounds onto it at 113 bits, and from there to the even neighbour.
inline Pixelrundung gerundet_binaer128(int skala, std::uint64_t lo, std::uint64_t hi,
                                       int& ergebnis) noexcept
{
    const int exponent_feld = static_cast<int>((hi >> 48) & 0x7FFF);
    if (exponent_feld == 0x7FFF) return Pixelrundung::bibliothek; // NaN and infinities
    ergebnis = 0;
    // |v| < 2^-32 and |s| <= 2^31 give |s·v| < 0.5 even after the rounding to 113 bits (0.5 is
    // a binary128), which nearbyint takes to zero; zero and subnormals among them.
    const int e = exponent_feld - 16383;
    if (skala == 0 || e < -32) return Pixelrundung::gerundet;
    // |v| >= 2^32 with |s| >= 1: |s·v| >= 2^32, beyond the range before any rounding.
    if (e >= 32) return Pixelrundung::ausserhalb;
    const bool negativ = ((hi >> 63) != 0) != (skala < 0);
    // |skala| in 32 bits: 2^31 for INT_MIN.
    const auto s32 = static_cast<std::uint32_t>(skala);
    const std::uint64_t s = skala < 0 ? 0U - s32 : s32;
    const std::uint64_t m1 = (hi & 0xFFFFFFFFFFFFULL) | (1ULL << 48), m0 = lo;

    // P = s·M exactly, M = m1·2^64 + m0 the 113-bit significand: three words w2 w1 w0, built
    // from 32×32-bit products (WebAssembly has no 64×64→128 multiply). P < 2^144.
    const std::uint64_t pb = s * (m0 & 0xFFFFFFFFU), pa = s * (m0 >> 32);
    const std::uint64_t w0 = pb + (pa << 32);
    std::uint64_t w1 = (pa >> 32) + (w0 < pb);
    const std::uint64_t pd = s * (m1 & 0xFFFFFFFFU), pc = s * (m1 >> 32);
    const std::uint64_t t0 = pd + (pc << 32);
    const std::uint64_t t1 = (pc >> 32) + (t0 < pd);
    w1 += t0;
    const std::uint64_t w2 = t1 + (w1 < t0);

    // The multiply's rounding: P to 113 significant bits, dropping d = bits(P) − 113 < 32 bits
    // (all of them in w0), half to even. n may become 2^113: the same value.
    const int bits = w2 != 0 ? 192 - __builtin_clzll(w2) : 128 - __builtin_clzll(w1);
    const int d = bits - 113;
    std::uint64_t n0 = w0, n1 = w1;
    if (d > 0) {
        const std::uint64_t rest = w0 & ((1ULL << d) - 1), halb = 1ULL << (d - 1);
        n0 = (w0 >> d) | (w1 << (64 - d));
        n1 = (w1 >> d) | (w2 << (64 - d));
        if (rest > halb || (rest == halb && (n0 & 1) != 0)) n1 += (++n0 == 0);
    }

    // s·v rounded is n·2^-t with t = 112 − e − d in 50..144. n <= 2^113, so from t = 115 on
    // it is at most 0.25: zero.
    const int t = 112 - e - d;
    if (t >= 115) return Pixelrundung::gerundet;
    // nearbyint's rounding: the integer part g, the rest below it against the half.
    std::uint64_t g;
    bool ueber_halb, genau_halb;
    if (t < 64) {
        const std::uint64_t rest = n0 & ((1ULL << t) - 1), halb = 1ULL << (t - 1);
        g = (n0 >> t) | (n1 << (64 - t)); // n1 < 2^50: nothing lost
        ueber_halb = rest > halb;
        genau_halb = rest == halb;
    } else if (t == 64) {
        g = n1;
        ueber_halb = n0 > (1ULL << 63);
        genau_halb = n0 == (1ULL << 63);
    } else {
        const int u = t - 64; // 1..50: the half is bit u−1 of n1, n0 lies below it
        const std::uint64_t rest = n1 & ((1ULL << u) - 1), halb = 1ULL << (u - 1);
        g = n1 >> u;
        ueber_halb = rest > halb || (rest == halb && n0 != 0);
        genau_halb = rest == halb && n0 == 0;
    }
    if (ueber_halb || (genau_halb && (g & 1) != 0)) ++g;
    // Beyond ±2^32 before nearbyint means a count beyond int after it: one check for both.
    if (g > (negativ ? 0x80000000ULL : 0x7FFFFFFFULL)) return Pixelrundung::ausserhalb;
    ergebnis = negativ ? static_cast<int>(0 - static_cast<std::int64_t>(g)) : static_cast<int>(g);
    return Pixelrundung::gerundet;
}

// Rounds s·v (extended precision, halves to even) to a pixel count, range-checked.
inline int gerundet(int skala, long double v)
{
    // WebAssembly's long double is a binary128 (and has no x87): rounded in integers.
    if constexpr (std::numeric_limits<long double>::digits == 113 &&
                  std::endian::native == std::endian::little) {
        std::uint64_t w[2];
        std::memcpy(w, &v, sizeof w);
        int r;
        switch (gerundet_binaer128(skala, w[0], w[1], r)) {
        case Pixelrundung::gerundet: return r;
        case Pixelrundung::ausserhalb: ausserhalb_des_pixelbereichs();
        case Pixelrundung::bibliothek: break;
        }
    }
    const long double x = static_cast<long double>(skala) * v;
    // NaN and anything beyond ±2^32 is out of range in any case.
    if (!(x > -0x1p32L && x < 0x1p32L)) ausserhalb_des_pixelbereichs();
    // Another format (or what the integers leave): rounded by the library.
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        const long double r = std::nearbyint(x); // the default mode: halves to even
        if (r < INT_MIN || r > INT_MAX) ausserhalb_des_pixelbereichs();
        return static_cast<int>(r);
    }
    // Adding 1.5·2^63 leaves x rounded as the default mode rounds (halves to even) in the low
    // bits of the 64-bit significand: exact, and without the two control-word changes of a
    // conversion to int, which cost more than the whole rest of a curve point.
    const long double summe = x + 0x1.8p63L;
    std::uint64_t signifikand;
    std::memcpy(&signifikand, &summe, sizeof signifikand);
    const auto r = static_cast<std::int64_t>(signifikand - 0xC000000000000000ULL);
    if (r < INT_MIN || r > INT_MAX) ausserhalb_des_pixelbereichs();
    return static_cast<int>(r);
}

// Overflow-checked integer steps for coordinates.
inline int plus(int a, int b)
{
    int r;
    if (__builtin_add_overflow(a, b, &r)) ueberlauf();
    return r;
}
inline int minus(int a, int b)
{
    int r;
    if (__builtin_sub_overflow(a, b, &r)) ueberlauf();
    return r;
}
inline int mal(int a, int b)
{
    int r;
    if (__builtin_mul_overflow(a, b, &r)) ueberlauf();
    return r;
}

// y0 − round(s·v): where value v lands over the zero line y0.
inline int pixel_y(int y0, int skala, long double v) { return minus(y0, gerundet(skala, v)); }

} // namespace sigmora
