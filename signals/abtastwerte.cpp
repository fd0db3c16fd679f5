#include "signals/abtastwerte.hpp"

#include <climits>
#include <cmath>

namespace sigmora {

namespace {
[[noreturn]] void ueberlauf()
{
    throw Bereichsfehler("Bereichsfehler: ganzzahliger Überlauf bei einer Koordinate.");
}
} // namespace

int gerundet(int skala, long double v)
{
    // rint rounds as nearbyint does in the default mode (halves to even) without saving
    // the floating-point environment on every call; nothing here changes the mode.
    const long double r = std::rint(static_cast<long double>(skala) * v);
    if (!(r >= static_cast<long double>(INT_MIN) && r <= static_cast<long double>(INT_MAX)))
        throw Bereichsfehler("Bereichsfehler: Amplitude liegt außerhalb des Pixelbereichs.");
    return static_cast<int>(r);
}

int pixel_y(int y0, int skala, long double v) { return minus(y0, gerundet(skala, v)); }

int plus(int a, int b)
{
    int r;
    if (__builtin_add_overflow(a, b, &r)) ueberlauf();
    return r;
}

int minus(int a, int b)
{
    int r;
    if (__builtin_sub_overflow(a, b, &r)) ueberlauf();
    return r;
}

int mal(int a, int b)
{
    int r;
    if (__builtin_mul_overflow(a, b, &r)) ueberlauf();
    return r;
}

} // namespace sigmora
