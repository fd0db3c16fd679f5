// The output a(t) of a pair on the time-step grid, and the outputs the named errors give
// instead: the candidates a prediction is compared with and a vote chooses from.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "signals/abtastwerte.hpp"

namespace sigmora {

// The steps the controls reach, 0..55: step k is time k (continuous) or k (discrete) alike,
// for the scene computes a[k] the same way in both presentations.
inline constexpr int verlauf_schritte = 56;
using Verlauf = std::array<long double, verlauf_schritte>;

// The named errors; `keiner` is the true a(t).
enum class Fehlerart : std::uint8_t {
    keiner,
    nicht_umgeklappt,  // e(τ)·g(τ − t): the correlation, the response not folded
    falsch_verschoben, // e(τ)·g(t + τ): folded, then shifted the wrong way
    punktprodukt,      // e(t)·g(t): multiplied at each time instead of convolved
    ungewichtet,    // Σ g(t − τ) over the pulses: the shifted responses not weighted by e(τ)
    falsche_laenge, // a(t) cut off where the input ends: as long as the input
};
inline constexpr std::array<Fehlerart, 5> alle_fehlerarten{
    Fehlerart::nicht_umgeklappt, Fehlerart::falsch_verschoben, Fehlerart::punktprodukt,
    Fehlerart::ungewichtet, Fehlerart::falsche_laenge};

// The output of the error's formula at every step, from the pair's samples (g normalised,
// e as the scene holds them). With P_i = e[5i + 1] (the seven pulses, i = 0..6) and
// G(m) = g[5m + 1] for 0 <= m <= 56, 0 otherwise (causal, and nothing known past the samples):
//   keiner             a[k] = Σ_{i=0}^{min(k,6)} P_i·G(k − i)      (the scene's sum)
//   nicht_umgeklappt   r[k] = Σ_{i=k}^{6} P_i·G(i − k)
//   falsch_verschoben  v[k] = Σ_{i=0}^{6} P_i·G(k + i)
//   punktprodukt       p[k] = e[5k + 1]·g[5k + 1]
//   ungewichtet        u[k] = Σ_{i=0}^{min(k,6)} [P_i ≠ 0]·G(k − i)
//   falsche_laenge     l[k] = a[k] for k <= L, 0 after; L the last pulse with P_i ≠ 0
Verlauf fehlerverlauf(Fehlerart f, const Abtastwerte& g, const Abtastwerte& e);

// A stroke of the output picture is as high as skala·v rounded; two outputs look different
// where at some step their strokes' tops lie this many pixels or more apart. Less is within
// the 3-pixel pen and the rounding of a neighbouring step.
inline constexpr int sichtbar_ab_pixel = 3;
bool sichtbar_verschieden(const Verlauf& a, const Verlauf& b, int skala);

struct Kandidat {
    Fehlerart fehler;
    Verlauf werte;
};

// The truth first, then each named error in the order of alle_fehlerarten whose output looks
// different from the truth and from every error kept before it, at the output picture's scale.
std::vector<Kandidat> kandidaten(const Abtastwerte& g, const Abtastwerte& e, int skala);

} // namespace sigmora
