// A signal drawn by hand: strokes taken onto the sample grid.
#pragma once
#include <vector>

#include "signals/abtastwerte.hpp"

namespace sigmora {

// One point of a stroke: x in samples (sample i at x = i), the value in units of amplitude 1.
struct Strichpunkt {
    long double x, wert;
};

// A step between neighbouring samples of at least this much is a jump the user drew; smaller
// ones are the hand's shaking and the curve's own slope, which the smoothing evens out.
inline constexpr long double zeichnung_sprunghoehe = 0.2L;
// Drawn values are kept within ±this, the height of the preview.
inline constexpr long double zeichnung_grenze = 1.2L;

// Takes a stroke onto the samples `von`..`bis`: only the samples from the stroke's leftmost to
// its rightmost point (each rounded to the nearest sample) change, so a curve can be redrawn in
// parts. Each such sample takes the
// stroke's value where it last passed the sample (linear between the points), clipped to
// ±zeichnung_grenze; then, within each run of samples between two jumps, every sample but the
// run's first and last becomes (left + 2·itself + right)/4 of the run's raw values. A jump
// stays as sharp as it was drawn, and a slope keeps its ends.
void strich_uebernehmen(const std::vector<Strichpunkt>& strich, long von, long bis,
                        Abtastwerte& werte);

} // namespace sigmora
