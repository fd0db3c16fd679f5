// The hash guard of the drawing without a window: the controller driven through the states
// of every presentation, scheme, naming and signal pair as the window's buttons drive it,
// each scene drawn by the render pass on the raster canvas and hashed. The lines are those
// of tests/daten/pruefsummen.txt (pruefsummen_en.txt in English), for desktop and web alike.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/rasterleinwand.hpp"
#include "sprache/sprache.hpp"
#include "steuerung/gesicht.hpp"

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
// The same for the raster canvas, whatever its pixels' layout.
std::uint64_t bild_hash(const RasterLeinwand& lw);

// "#rrggbb", as a colour's name reads.
std::string farbname(Farbe f);

// What the walk needs of a face over the controller: the state, a click as the face's button
// takes it, the picture, and what each memo shows.
class Pruefgesicht {
public:
    virtual ~Pruefgesicht() = default;
    virtual const Anzeigezustand& zustand() const = 0;
    virtual void klick(Knopf k) = 0;
    virtual const RasterLeinwand& leinwand() = 0;
    // Left, right top, right middle, right bottom: the text and the memo and text colours'
    // names where the memo is visible, else "-".
    virtual std::string memo(int i) const = 0;
};

// One line per presentation, scheme, naming and signal pair (the hash of its 56 steps) and
// one per info display; with `schritte` also one line per time step before each pair's.
std::string pruefsummen_text(Pruefgesicht& f, bool schritte);
// The same walk over a face without a window, fresh, started in the language.
std::string pruefsummen_text(Gesicht& g, Sprache sprache, bool schritte);
std::string pruefsummen_text(Sprache sprache, bool schritte);

// The walkers' options `--schritte` and `--sprache de|en`; a German message for anything else.
struct Pruefoptionen {
    bool schritte = false;
    Sprache sprache = Sprache::deutsch;
    std::string fehler; // empty when the options were understood
};
Pruefoptionen pruefoptionen_lesen(int argc, const char* const* argv);

} // namespace sigmora
