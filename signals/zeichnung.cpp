#include "signals/zeichnung.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sigmora {

void strich_uebernehmen(const std::vector<Strichpunkt>& strich, long von, long bis,
                        Abtastwerte& werte)
{
    if (strich.empty()) return;
    long double links = strich.front().x, rechts = strich.front().x;
    for (const Strichpunkt& p : strich) {
        if (!std::isfinite(p.x) || !std::isfinite(p.wert)) return;
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
    }
    // A sample within half a sample of the stroke's ends belongs to it: a stroke begun on the
    // axis's first pixel sets sample 0.
    const long erste = std::max(von, std::lround(static_cast<double>(links)));
    const long letzte = std::min(bis, std::lround(static_cast<double>(rechts)));
    if (erste > letzte) {
        // A tap between two samples, or a stroke shorter than one: it sets the nearest sample.
        const long i = std::lround(static_cast<double>(strich.back().x));
        if (i < von || i > bis) return;
        werte[i] = std::clamp(strich.back().wert, -zeichnung_grenze, zeichnung_grenze);
        return;
    }

    // The raw values: where the stroke last crossed each sample's x.
    std::vector<std::optional<long double>> roh(static_cast<std::size_t>(letzte - erste + 1));
    const auto setzen = [&](long i, long double v) {
        if (i >= erste && i <= letzte)
            roh[static_cast<std::size_t>(i - erste)] =
                std::clamp(v, -zeichnung_grenze, zeichnung_grenze);
    };
    setzen(std::lround(static_cast<double>(strich.front().x)), strich.front().wert);
    for (std::size_t n = 1; n < strich.size(); ++n) {
        const Strichpunkt a = strich[n - 1], b = strich[n];
        const long double x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
        for (long i = static_cast<long>(std::ceil(x1)); i <= static_cast<long>(std::floor(x2));
             ++i) {
            const long double anteil =
                x2 == x1 ? 1.0L : (static_cast<long double>(i) - a.x) / (b.x - a.x);
            setzen(i, a.wert + anteil * (b.wert - a.wert));
        }
    }
    // Every sample between the ends was crossed; a gap could only come from rounding.
    for (std::size_t k = 1; k < roh.size(); ++k)
        if (!roh[k]) roh[k] = roh[k - 1];
    for (std::size_t k = roh.size() - 1; k > 0; --k)
        if (!roh[k - 1]) roh[k - 1] = roh[k];

    const auto r = [&](std::size_t k) { return *roh[k]; };
    const auto sprung = [&](std::size_t k) { // between k - 1 and k
        return std::fabs(r(k) - r(k - 1)) >= zeichnung_sprunghoehe;
    };
    for (std::size_t k = 0; k < roh.size(); ++k) {
        const bool links_frei = k > 0 && !sprung(k);
        const bool rechts_frei = k + 1 < roh.size() && !sprung(k + 1);
        // The first and last sample of a run keep their value: a smoothed end would pull a
        // slope or a jump's edge away from where the hand put it.
        werte[erste + static_cast<long>(k)] =
            links_frei && rechts_frei ? (r(k - 1) + 2.0L * r(k) + r(k + 1)) / 4.0L : r(k);
    }
}

} // namespace sigmora
