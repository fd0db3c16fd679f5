// The six impulse responses and six input signals, evaluated into samples.
#pragma once
#include "signals/abtastwerte.hpp"

namespace sigmora {

// Fills all 282 samples of response `nummer` (1..6), normalised to largest magnitude 1.
// The formulas of the built-in responses and inputs at x samples (x / 5 time units), before the
// response is normalised; at whole x they give the samples.
long double eia_formel(int nummer, long double x);
long double eingang_formel(int nummer, long double x);

void eia_berechnen(int nummer, Abtastwerte& eia_werte);

// Fills samples 0..33 of signal `nummer` (1..6), the rest 0; returns sprung_flag.
bool signal_berechnen(int nummer, Abtastwerte& signal_werte);

} // namespace sigmora
