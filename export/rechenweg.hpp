// The worked numbers of one time step as CSV: each pulse's height, the shifted response value
// and their product, then the output value they add up to.
#pragma once
#include <string>

namespace sigmora {

// The notation of the header, as the window's switches set it.
struct Schreibweise {
    bool kont_modus = true; // e(i), g(12-i), a(12); false: e[i], g[12-i], a[12]
    bool bez_ea = true;     // e and a; false: x and y
};

// CSV text for input wahl_e and response wahl_g (1..6) at time step zeit (0..55).
// Separator ';', decimal point '.', lines end in '\n', the header is plain ASCII:
//   Impuls i;Eingang e[i];Antwort g[12-i];Produkt e[i]*g[12-i]
//   0;1;0.25;0.25                      one row per pulse i = 0..min(zeit, 6)
//   …
//   Summe a[12];;;0.75                 exactly the program's faltungssumme
// Numbers are the shortest text that reads back to the same long double, whatever the locale.
// Throws std::out_of_range for a choice or time outside its range.
std::string rechenweg_csv(int wahl_e, int wahl_g, int zeit, Schreibweise schreibweise);

} // namespace sigmora
