// A sketched prediction of a(t) held against the truth and the named errors: the features
// of a curve and which candidate a sketch is closest to.
#pragma once
#include <optional>
#include <vector>

#include "signals/kandidaten.hpp"

namespace sigmora {

// What a student reads off an output: where it starts and ends, its largest deflection, where
// it changes its sign. A value counts as zero below half a pixel at the picture's scale.
struct Merkmale {
    std::optional<int> anfang;    // the first step that is not zero
    std::optional<int> null_ab;   // the step from which it stays zero, none if never
    bool null_genau = false;      // exactly zero from there, not only below half a pixel
    int ausschlag_bei = 0;        // the step of the largest magnitude (the first of equals)
    long double ausschlag = 0.0L; // the value there, with its sign
    std::vector<int> wechsel;     // steps whose sign differs from the last non-zero one's
    bool operator==(const Merkmale&) const = default;
};
Merkmale merkmale(const Verlauf& v, int skala);

// A sketch on the time-step grid: the value of each step and whether the hand reached it.
// Steps not drawn count as 0.
struct Skizze {
    Verlauf werte{};
    std::array<bool, verlauf_schritte> gezeichnet{};
    int anzahl_gezeichnet() const;
    Verlauf verlauf() const;
};

// A sketch must cover this many steps to be compared: a tap or a dash says nothing of a(t).
inline constexpr int skizze_mindestens = 5;

enum class Urteil {
    leer,       // nothing drawn
    zu_kurz,    // fewer than skizze_mindestens steps
    flach,      // a flat line where a(t) is not
    getroffen,  // close to the truth
    fehler,     // closer to a named error than to the truth, and close to it
    abweichend, // closest to the truth, but not close
};

struct Vergleich {
    Urteil urteil = Urteil::leer;
    Fehlerart naechster = Fehlerart::keiner; // the candidate closest to the sketch
    long double abstand_wahr = 0.0L;         // mean |sketch − a| over the steps
    long double abstand_naechster = 0.0L;    // the same to the closest candidate
    Merkmale wahr, skizze;
};

// Close: a mean distance of at most this part of the truth's largest magnitude.
inline constexpr long double getroffen_anteil = 0.15L;
inline constexpr long double fehler_anteil = 0.25L;
// Flat: the sketch's range below this part of the truth's largest magnitude.
inline constexpr long double flach_anteil = 0.05L;

// `kandidaten` as kandidaten() gives them, the truth first.
Vergleich vergleichen(const Skizze& s, const std::vector<Kandidat>& kandidaten, int skala);

} // namespace sigmora
