// The built-in signals typed as formulas; index = number − 1.
#pragma once

namespace sigmora {

inline constexpr const char* eingaenge_von_hand[] = {
    "1",
    "1 - t/6.6",
    "t/6.6",
    "1 - 2*sprung(t - 3.8)",
    "sin(pi*t/6.6)",
    "0.5 + 0.5*rechteck(t, 2.2, 4.4)",
};
inline constexpr const char* antworten_von_hand[] = {
    "exp(-t/8)",
    "exp(-t/4)",
    "t*exp(-t/4)",
    "exp(-t/10)*sin(t/4)",
    "exp(-t/12)*sin(t/2)",
    "rechteck(t, 0, 2) + 0.667*rechteck(t, 2, 4) + 0.333*rechteck(t, 4, 5.8)",
};

} // namespace sigmora
