// The hash guard of the drawing without a window: the controller driven through the states
// of every presentation, scheme, naming and signal pair as the window's buttons drive it,
// each scene drawn by the render pass on the raster canvas and hashed. The lines are those
// of tests/daten/pruefsummen.txt (pruefsummen_en.txt in English), for desktop and web alike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/rasterleinwand.hpp"
#include "texts/sprache.hpp"

namespace sigmora {

// The hash of the lists: words of 8 bytes and a tail of single bytes, mixed in order.
struct Pruefhash {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    void mischen(std::uint64_t w)
    {
        h ^= w;
        h *= 0x100000001b3ULL;
        h ^= h >> 29;
    }
    void bytes(const void* p, std::size_t n);
};

// The hash of a picture: its rows of 0xFFRRGGBB pixels, little-endian, without the padding.
std::uint64_t bild_hash(const std::uint32_t* pixel, int breite, int hoehe, int spanne);
inline std::uint64_t bild_hash(const RasterLeinwand& lw)
{
    return bild_hash(lw.pixel(), lw.breite(), lw.hoehe(), lw.spanne());
}

// One line per presentation, scheme, naming and signal pair (the hash of its 56 steps) and
// one per info display; with `schritte` also one line per time step before each pair's.
std::string pruefsummen_text(Sprache sprache, bool schritte);

} // namespace sigmora
