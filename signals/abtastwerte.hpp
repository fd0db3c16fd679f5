// Sample arrays and the checked conversions every drawing step relies on.
#pragma once
#include <array>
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

private:
    static std::size_t index(long i)
    {
        if (i < 0 || i >= anzahl_abtastwerte)
            throw Bereichsfehler("Bereichsfehler: Index " + std::to_string(i) +
                                 " liegt außerhalb von 0..281.");
        return static_cast<std::size_t>(i);
    }
};

// The failures of the checks below, thrown out of line.
[[noreturn]] void ausserhalb_des_pixelbereichs();
[[noreturn]] void ueberlauf();

// Rounds s·v (extended precision, halves to even) to a pixel count, range-checked.
inline int gerundet(int skala, long double v)
{
    const long double x = static_cast<long double>(skala) * v;
    // NaN and anything beyond ±2^32 is out of range in any case.
    if (!(x > -0x1p32L && x < 0x1p32L)) ausserhalb_des_pixelbereichs();
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        // WebAssembly's long double has 113 bits: rint rounds halves to even there too.
        return static_cast<int>(std::rint(x));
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
