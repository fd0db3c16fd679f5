// What the learning functions of the linked terms show: the highlighted term, the pulse count
// of "Feiner", the unfolded slide ("Ohne Umklappen") and the swap ("Tauschen"). All off by
// default; off, the scene is exactly the one without them.
#pragma once
#include <optional>

#include "signals/integral.hpp"

namespace sigmora {

struct Termanzeige {
    std::optional<int> term;     // the input pulse whose term is highlighted, 0..pulse − 1
    int pulse = pulse_normal;    // one of pulszahlen; 7 in the discrete presentation
    bool ohne_umklappen = false; // g slid unfolded as well, with the correlation it gives
    bool tauschen = false;       // the right view folds e instead of g
    bool operator==(const Termanzeige&) const = default;

    // Whether anything differs from the scene without these functions.
    bool an() const { return term || pulse != pulse_normal || ohne_umklappen || tauschen; }
    // What the right view does with g.
    Faltart faltart() const { return tauschen ? Faltart::getauscht : Faltart::gefaltet; }
};

} // namespace sigmora
