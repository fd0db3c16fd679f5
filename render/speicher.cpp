#include "render/speicher.hpp"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace sigmora {

Pixelspeicher pixelspeicher(std::size_t pixel)
{
    const std::size_t bytes = pixel * sizeof(std::uint32_t);
    // A full pass writes every row, a step a few blocks in each, each row another 4 KiB page:
    // after a pause in which other programs ran, each costs a page-table walk. In 2 MiB pages
    // the whole picture needs two translations (measured: without, a full pass takes 6 to 7 %
    // longer and a step with cold caches 12 %), and fresh memory one fault per 2 MiB.
    // Elsewhere (WebAssembly) plain memory.
    constexpr std::size_t gross = 2u << 20;
#if defined(__linux__)
    const bool seiten = bytes >= gross / 2;
#else
    const bool seiten = false;
#endif
    const std::size_t ausrichtung = seiten ? gross : 64;
    const std::size_t groesse = (bytes + ausrichtung - 1) / ausrichtung * ausrichtung;
    auto* p = static_cast<std::uint32_t*>(std::aligned_alloc(ausrichtung, groesse));
    if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (seiten) madvise(p, groesse, MADV_HUGEPAGE); // a wish: without, the pages stay small
#endif
    return Pixelspeicher(p);
}

void Pixelkopie::behalten(const std::uint32_t* bild, int breite, int hoehe, int spanne)
{
    const std::size_t n = static_cast<std::size_t>(spanne) * static_cast<std::size_t>(hoehe);
    if (!kopie || spanne != zeilenspanne || hoehe != h) kopie = pixelspeicher(n);
    b = breite, h = hoehe, zeilenspanne = spanne;
    std::memcpy(kopie.get(), bild, n * sizeof(std::uint32_t));
}

void Pixelkopie::zurueck(std::uint32_t* bild, const std::vector<Leinwand::Rechteck>& bereich) const
{
    if (!kopie) return;
    for (const Leinwand::Rechteck& r : bereich) {
        const int x1 = std::max(r.x1, 0), x2 = std::min(r.x2, b);
        if (x1 >= x2) continue;
        for (int y = std::max(r.y1, 0); y < std::min(r.y2, h); ++y) {
            const std::size_t zeile = static_cast<std::size_t>(y) * zeilenspanne;
            std::copy(kopie.get() + zeile + x1, kopie.get() + zeile + x2, bild + zeile + x1);
        }
    }
}

} // namespace sigmora
