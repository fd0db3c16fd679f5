/*
 * Looks up a pass by its start and end keys and hands back the recorded step, or arms the
 * recording of a new one. A recording runs through vorher(), nachher() and ablegen() in that
 * order, sharing `neu` and the flag `aufnahme`. On a step's first replay, verdichten() shrinks it
 * and corrects the pixel total that vorher() checks against its limit.
 */
#include "render/schrittgedaechtnis.hpp"

#include <cstring>

namespace sigmora {

namespace {

std::size_t streuwert(const Leinwand::Hintergrundschluessel& a,
                      const Leinwand::Hintergrundschluessel& b)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const auto* k : {&a, &b})
        for (std::uint64_t w : *k) h = (h ^ w) * 0x100000001b3ULL;
    // Shifts bind tighter than ^, so this folds the high bits into the low ones. Collisions do no
    // harm, as vorher() compares the full keys too.
    return static_cast<std::size_t>(h ^ h >> 29);
}

} // namespace

Schrittgedaechtnis::Schritt* Schrittgedaechtnis::vorher(const std::vector<Schluessel>& grund,
                                                        const Schluessel& stand,
                                                        const Schluessel* danach,
                                                        std::size_t hoechstens)
{
    // Cleared first, so that every early return, a hit included, leaves nachher() with nothing to
    // record.
    aufnahme = false;
    if (!danach || !merken || grund.empty() || stand.empty()) return nullptr;
    // Steps on other kept pictures show another scene: not again soon.
    if (grund != schluessel) {
        vergessen();
        schluessel = grund;
    }
    const std::size_t w = streuwert(stand, *danach);
    for (Schritt& s : schritte)
        if (s.streuwert == w && s.vorher == stand && s.nachher == *danach) {
            ++wiederholt;
            return &s;
        }
    if (pixel >= hoechstens) return nullptr;
    aufnahme = true;
    neu = Schritt{};
    neu.streuwert = w;
    neu.vorher = stand;
    neu.nachher = *danach;
    return nullptr;
}

Schrittgedaechtnis::Schritt* Schrittgedaechtnis::nachher(const std::vector<Schluessel>& grund,
                                                         const Schluessel& stand, bool benutzt)
{
    // A pass that ended at another stand than announced is dropped.
    const bool ja = aufnahme && benutzt && stand == neu.nachher && grund == schluessel;
    aufnahme = false;
    return ja ? &neu : nullptr;
}

void Schrittgedaechtnis::ablegen()
{
    pixel += neu.pixel.size();
    // May reallocate, so step pointers from vorher() don't outlive this call.
    schritte.push_back(std::move(neu));
    neu = Schritt{};
}

void Schrittgedaechtnis::verdichten(Schritt& s, const std::uint32_t* bild, std::size_t spanne,
                                    int bits, int breite)
{
    // The step must already be counted in `pixel` by ablegen(), or the subtraction below would
    // wrap around.
    if (s.verdichtet) return;
    // A block put back where the step before drew nothing, or drawn over as it was: the same
    // pixels. Neither copied nor shown again.
    // In place: what is kept moves only towards the front.
    std::size_t zeilen = 0;
    std::uint32_t* q = s.pixel.data();
    const std::uint32_t* p = s.pixel.data();
    for (Zeile z : s.zeilen) {
        const std::uint32_t* zeile = bild + static_cast<std::size_t>(z.y) * spanne;
        std::uint64_t anders = 0;
        for (std::uint64_t m = z.geschrieben; m; m &= m - 1) {
            const int k = std::countr_zero(m);
            // The last block may be narrower: with 16-pixel blocks and width 1018, block 63 spans
            // 1008 to 1018, ten pixels.
            const int x1 = k << bits, x2 = std::min((k + 1) << bits, breite);
            if (x1 >= x2) break;
            const auto n = static_cast<std::size_t>(x2 - x1);
            if (std::memcmp(zeile + x1, p, n * sizeof(std::uint32_t)) != 0) {
                anders |= 1ULL << k;
                std::memmove(q, p, n * sizeof(std::uint32_t));
                q += n;
            }
            // Advances past unchanged blocks too, so `p` stays in step with the stored pixels.
            p += n;
        }
        z.geschrieben = anders;
        // A row without changed blocks still stays if it has masks to restore.
        if (z.geschrieben | z.masken[0] | z.masken[1]) s.zeilen[zeilen++] = z;
    }
    pixel -= s.pixel.size();
    s.pixel.resize(static_cast<std::size_t>(q - s.pixel.data()));
    s.pixel.shrink_to_fit();
    pixel += s.pixel.size();
    s.zeilen.resize(zeilen);
    s.zeilen.shrink_to_fit();
    s.verdichtet = true;
}

} // namespace sigmora
