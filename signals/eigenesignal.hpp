// Own signals: a formula sampled by the rules of the built-in signals.
#pragma once
#include <string>

#include "signals/abtastwerte.hpp"
#include "signals/formel.hpp"

namespace sigmora {

// The last sample of an input: t = 6.6; every later sample is 0.
inline constexpr long letzte_eingangsprobe = 33;

struct Eingangsabtastung {
    Abtastwerte werte;
    bool skaliert = false;    // the formula left −1..1 and was divided by its largest magnitude
    bool sprung_flag = false; // the curve is drawn with jumps (see hat_spruenge)
};

// Samples 0..33 of the formula, the rest 0; scaled into −1..1 only where it leaves that range.
// Throws Formelfehler naming the first t where the value is not finite or a divisor is 0.
Eingangsabtastung eingang_abtasten(const Formel& f);

// All 282 samples, normalised to a largest magnitude of exactly 1; throws Formelfehler as
// eingang_abtasten does, and where every sample is 0.
Abtastwerte antwort_abtasten(const Formel& f);

// Whether an input's samples 0..33 jump somewhere: a step between neighbouring samples (0 before
// sample 0 and after sample 33) of at least 0.05 that is more than four times each of the steps
// beside it. A sampled smooth curve changes its step gradually; the half sine is the only
// built-in input without a jump, the edges of the others are steps out of or into 0.
bool hat_spruenge(const Abtastwerte& e);

// An own signal as the scene keeps it: what the user gave and the samples the pass draws.
struct EigenesSignal {
    std::string formel; // the text typed; empty for a drawn signal ("gezeichnet")
    Abtastwerte werte;
    bool sprung_flag = false; // input only
    bool skaliert = false;    // input only
    bool operator==(const EigenesSignal&) const = default;
};

// The own input or response of a formula text; throws Formelfehler.
EigenesSignal eigener_eingang(const std::string& formel);
EigenesSignal eigene_antwort(const std::string& formel);

// A drawn input or response by the same rules: the input's samples after 33 become 0 and the
// rest is scaled into −1..1 where it leaves it; the response is normalised, and one that is 0
// everywhere throws Formelfehler as a formula's does.
EigenesSignal gezeichneter_eingang(const Abtastwerte& werte);
EigenesSignal gezeichnete_antwort(const Abtastwerte& werte);

} // namespace sigmora
