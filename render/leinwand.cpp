/*
 * Turns the remembered clip rectangles into sorted, disjoint column runs for a band of rows.
 */
#include "render/leinwand.hpp"

#include <algorithm>

namespace sigmora {

void Leinwand::spalten(int y1, int y2, std::vector<Spaltenlauf>& laeufe) const
{
    laeufe.clear();
    if (gemerkt.empty()) {
        laeufe.push_back(alle_spalten);
        return;
    }
    // If no rectangle meets the rows, the result stays empty: nothing to paint.
    for (const Rechteck& r : gemerkt)
        if (r.x1 < r.x2 && r.y1 <= y2 && y1 < r.y2) laeufe.push_back({r.x1, r.x2});
    std::sort(laeufe.begin(), laeufe.end(),
              [](const Spaltenlauf& a, const Spaltenlauf& b) { return a.x1 < b.x1; });
    std::size_t n = 0;
    for (const Spaltenlauf& l : laeufe) {
        // Touching runs merge too: 0..10, 2..5 and 10..12 become 0..12.
        if (n > 0 && l.x1 <= laeufe[n - 1].x2)
            laeufe[n - 1].x2 = std::max(laeufe[n - 1].x2, l.x2);
        else
            laeufe[n++] = l;
    }
    laeufe.resize(n);
}

} // namespace sigmora
