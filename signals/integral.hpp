// From the seven pulses to the integral: the signals as functions of time, the exact
// convolution integral by quadrature, and the n-pulse sums of the superposition view, folded,
// unfolded (the correlation) and swapped (g folded with e).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "signals/abtastwerte.hpp"

namespace sigmora {

// The pulse counts of "Feiner": 7 as the scene has always shown, 14, 28, and one pulse per
// sample over the seven time units the pulses cover (35 samples of 1/5 time unit).
inline constexpr int pulse_normal = 7;
inline constexpr int pulse_raster = 35;
inline constexpr std::array<int, 4> pulszahlen{7, 14, 28, pulse_raster};
bool pulszahl_gueltig(int n);
// The next count of the cycle 7, 14, 28, 35, 7.
int naechste_pulszahl(int n);

// An input and a response as functions of x in samples (x = 5t, t in time units). At a whole
// x each is its sample exactly; between samples a built-in signal is its formula, each step
// lasting as long as its samples (response 6: 1 on [0, 2), 0.667 on [2, 4), 0.333 on [4, 5.8)),
// and an own signal is its samples joined by straight lines. The input is 0 outside
// 0 <= x <= 33, the response 0 for x < 0 (an own one also beyond its last sample).
struct Faltungspaar {
    int wahl_e = 1, wahl_g = 1; // 1..6 built-in; anything else: the samples alone
    Abtastwerte e_werte, g_werte;
    long double g_teiler = 1; // a built-in response's largest raw sample magnitude

    long double e(long double x) const;
    long double g(long double x) const;
};

// wahl 1..6 a built-in signal, anything else (wahl_eigen) the samples given. The samples are
// those the scene draws: eia_berechnen/signal_berechnen for 1..6, the own signal's otherwise.
Faltungspaar faltungspaar(int wahl_e, const Abtastwerte& e, int wahl_g, const Abtastwerte& g);
Faltungspaar faltungspaar(int wahl_e, int wahl_g); // built-in signals, 1..6 each

// a(t) = ∫_0^t e(τ)·g(t − τ) dτ, t in time units (0 <= t <= 56): Gauss–Legendre with 10
// points on each piece between neighbouring sample points of e(τ) and of g(t − τ), on which
// both are smooth (built-in) or straight (own); the error is below 1e-12 for every pair.
long double faltungsintegral(const Faltungspaar& p, long double t);

// The discrete presentation's exact sum a[k] = Σ_{i=0}^{k} e[i]·g[k − i] over all i, with
// e[i] = sample 5i + 1 and g[k] = sample 5k + 1 as the scene reads them (k = 0..56).
long double faltungssumme_exakt(const Faltungspaar& p, int k);

// What the right view does with g: fold it (the convolution), slide it unfolded (the
// correlation), or fold e instead (a = g * e).
enum class Faltart : std::uint8_t { gefaltet, ohne_umklappen, getauscht };

// One term of an n-pulse sum: pulse j at τ_j = j·Δτ (Δτ = 7/n), its two factors and product.
// gefaltet: e(τ_j)·g(t − τ_j); ohne_umklappen: e(τ_j)·g(τ_j − t); getauscht: g(τ_j)·e(t − τ_j).
// Each value is taken 1/5 of a pulse width later than its argument says, as the seven pulses
// take sample 5i + 1: that keeps n = 7 the scene's sum and lets the sums tend to a(t).
struct Term {
    int j = 0;
    int puls = 0; // the input pulse whose term it is: j, or for getauscht the pulse at t − τ_j
    long double tau = 0; // τ_j in time units
    long double erster = 0, zweiter = 0;
    long double produkt = 0; // erster·zweiter
    long double beitrag = 0; // produkt·Δτ, what the term adds
};

struct Pulssumme {
    int n = pulse_normal;
    long double breite = 1;  // Δτ in time units
    std::vector<Term> terme; // in order of j: the pulses that have a term at time z
    long double summe = 0;   // Σ beitrag, added in order of j
};

// The sum at time step z (0..56) with n pulses (one of pulszahlen). gefaltet lists the pulses
// started by z (j with τ_j <= z); ohne_umklappen those at or after z; getauscht every pulse of g
// up to z. With n = 7 and gefaltet the terms and the sum are faltungssumme's, bit for bit.
Pulssumme pulssumme(const Faltungspaar& p, int n, int z, Faltart art = Faltart::gefaltet);

// The output of all time steps 0..56: the n-pulse sums, or the exact values (the integral in the
// continuous presentation, the exact sum in the discrete one).
std::array<long double, 57> pulsausgang(const Faltungspaar& p, int n, Faltart art);
std::array<long double, 57> exakter_ausgang(const Faltungspaar& p, bool kont_modus);

} // namespace sigmora
