// Memory for pixels: aligned to cache lines, and from 1 MiB on in 2 MiB pages where the
// system gives them (Linux).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "render/leinwand.hpp"

namespace sigmora {

struct Speicherfreigabe {
    void operator()(std::uint32_t* p) const { std::free(p); }
};
using Pixelspeicher = std::unique_ptr<std::uint32_t[], Speicherfreigabe>;

Pixelspeicher pixelspeicher(std::size_t pixel);

// The kept background of a picture of 32-bit pixels, rows `spanne` pixels apart, as the raster
// canvas and the scaled picture hold theirs: a copy, put back inside rectangles of the picture.
class Pixelkopie {
public:
    void behalten(const std::uint32_t* bild, int breite, int hoehe, int spanne);
    // Cut to the picture; nothing before the first behalten().
    void zurueck(std::uint32_t* bild, const std::vector<Leinwand::Rechteck>& bereich) const;

private:
    Pixelspeicher kopie;
    int b = 0, h = 0, zeilenspanne = 0;
};

} // namespace sigmora
