// Sample arrays and the checked conversions every drawing step relies on.
#pragma once
#include <array>
#include <cstdint>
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

// Rounds s·v (extended precision, halves to even) to a pixel count, range-checked.
int gerundet(int skala, long double v);

// y0 − round(s·v): where value v lands over the zero line y0.
int pixel_y(int y0, int skala, long double v);

// Overflow-checked integer steps for coordinates.
int plus(int a, int b);
int minus(int a, int b);
int mal(int a, int b);

} // namespace sigmora
