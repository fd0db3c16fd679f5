// The convolution sum the two views explain: seven input pulses weight shifted responses.
#pragma once
#include "signals/abtastwerte.hpp"

namespace sigmora {

// Pulses sit at every fifth sample; rows i = 0..6 carry one pulse each.
inline constexpr int hoechste_zeile = 6;

// B_i(z) = g[5(z − i) + 1] · e[5i + 1]: pulse i's contribution at time step z.
long double beitrag(const Abtastwerte& g, const Abtastwerte& e, int z, int i);

// A_z = Σ_{i=0}^{min(z,6)} g[5(z − i) + 1] · e[5i + 1], added in row order.
long double faltungssumme(const Abtastwerte& g, const Abtastwerte& e, int z);

} // namespace sigmora
