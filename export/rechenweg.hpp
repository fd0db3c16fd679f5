// The worked numbers as CSV for a German spreadsheet: for one time step each pulse's height, the
// shifted response value and their product, then the output value they add up to; or one row
// per time step for all 56.
#pragma once
#include <string>

#include "signals/abtastwerte.hpp"
#include "signals/integral.hpp"
#include "sprache/sprache.hpp"

namespace sigmora {

// The notation of the header, as the window's switches set it.
struct Schreibweise {
    bool kont_modus = true; // e(i), g(12-i), a(12), time t; false: e[i], g[12-i], a[12], step k
    bool bez_ea = true;     // e and a; false: x and y
    // English: the scene's English letters (x, y, h; u, y, g), English words, and the form
    // English spreadsheets read without an import dialog: ',' between fields, a decimal point.
    Sprache sprache = Sprache::deutsch;
};

// Decimal places of every number: enough for the drawn heights, few enough for a handout.
inline constexpr int csv_nachkommastellen = 4;

// The form both tables share, as German LibreOffice and Excel read it without an import dialog:
// UTF-8 with a byte order mark (Excel reads the umlauts then), a header row, ';' between fields,
// lines ending in '\n',
// numbers with a decimal comma and csv_nachkommastellen places, rounded half to even, never "-0".
std::string csv_zahl(long double wert);
// The same with a decimal point for Sprache::englisch.
std::string csv_zahl(long double wert, Sprache sprache);

// One time step zeit (0..55) of input wahl_e and response wahl_g (1..6):
//   Impuls i;Eingang e[i];Antwort g[12-i];Produkt e[i]·g[12-i]
//   0;1,0000;0,2500;0,2500             one row per pulse i = 0..min(zeit, 6)
//   …
//   Summe a[12];;;0,7500               the program's faltungssumme, rounded
// Throws std::out_of_range for a choice or time outside its range.
std::string rechenweg_csv(int wahl_e, int wahl_g, int zeit, Schreibweise schreibweise);

// All time steps, one row each: the time, e and g there, the products of the sum and the output:
//   t;e(t);g(t);e(0)·g(t-0);…;e(6)·g(t-6);a(t)
//   0;1,0000;1,0000;1,0000;;;;;;;1,0000      products of pulses later than t stay empty
std::string rechenweg_alle_csv(int wahl_e, int wahl_g, Schreibweise schreibweise);

// Both tables of any input and response samples, such as own signals.
std::string rechenweg_csv(const Abtastwerte& e, const Abtastwerte& g, int zeit,
                          Schreibweise schreibweise);
std::string rechenweg_alle_csv(const Abtastwerte& e, const Abtastwerte& g,
                               Schreibweise schreibweise);

// The refinement's choices for one step: how many pulses, and what the right view does with g.
struct Pulswahl {
    int pulse = pulse_normal;    // one of pulszahlen
    bool tauschen = false;       // the terms as g * e: g's pulses times e(t − τ)
    bool ohne_umklappen = false; // one more row: the output without the fold (the correlation)
};

// One time step with --pulse N: the rows of the pulses started by then, "Summe …" as above and
// "exakt …", the integral (continuous) or the exact sum (discrete) at that time. With 7 pulses
// the rows are those of rechenweg_csv; with more, a column gives each pulse's time τ and the
// product is weighted by the pulse width, so that the column adds up to the sum:
//   Impuls i;Zeit τ;Eingang e(τ);Antwort g(12-τ);Produkt e(τ)·g(12-τ)·0,5
// Throws std::out_of_range for a time outside 0..55 or a pulse count not in pulszahlen, and
// for more than 7 pulses in the discrete presentation, whose signals have no values between.
std::string rechenweg_csv(const Faltungspaar& p, int zeit, Pulswahl wahl,
                          Schreibweise schreibweise);

// An export job's refinement, and the pair it integrates: an own signal (shown or a formula)
// by its samples.
struct Exportauftrag;
struct Signalpaar;
Pulswahl pulswahl(const Exportauftrag& a);
Faltungspaar faltungspaar_aus(const Exportauftrag& a, const Signalpaar& p);

} // namespace sigmora
