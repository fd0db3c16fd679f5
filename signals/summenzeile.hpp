// The sum of the current time written out with its numbers, as the scene shows it and a
// screen reader reads it: "a(17) = e(0)·g(17) + e(1)·g(16) + … = 0,97·0,81 + … = 2,71".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "signals/integral.hpp"

namespace sigmora {

// The letters and the decimal separator of the line: the scene's letters (e, g, a; English
// x, h, y), round brackets in the continuous presentation, square ones in the discrete.
struct Summenschrift {
    std::string e = "e", g = "g", a = "a";
    bool kont_modus = true;
    char komma = ',';
};

// Decimal places of the line's numbers: what a reader can follow, the CSV has four.
inline constexpr int summenzeile_stellen = 2;

// A piece of the line; `puls` names the input pulse of the term it writes, or -1.
struct Zeilenstueck {
    std::string text;
    int puls = -1;
    bool operator==(const Zeilenstueck&) const = default;
};

struct Summenzeile {
    std::vector<Zeilenstueck> stuecke;
    std::string text() const;
};

// The line of the sum s at time step z. With more than `hoechstens` terms the middle ones are
// written "…": the first two, the last and the term of pulse `hervorgehoben` stay. Below 7
// pulses the width stands before brackets: "a(17) = 0,5·[e(0)·g(17) + …] = 0,5·[…] = 2,71".
Summenzeile summenzeile(const Pulssumme& s, int z, Faltart art, const Summenschrift& schrift,
                        std::optional<int> hervorgehoben = std::nullopt, int hoechstens = 1000);

// A number as the line writes it: two places, rounded half to even, never "-0,00".
std::string zeilenzahl(long double v, char komma);

} // namespace sigmora
