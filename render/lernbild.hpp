// What the learning functions add to the scene, drawn last: the sketched prediction, the
// vote's candidates A–D, the single step's guess, and the sentence in the middle column.
#pragma once
#include <cstdint>
#include <vector>

#include "render/bild.hpp"

namespace sigmora {

// Where the sentence stands: over the lower middle box and below it. The face hides the
// button "Info rechts" there while a learning function is on.
inline constexpr Leinwand::Rechteck satzfeld{338, 428, 592, 713};

// The drawing of the learning function in force; nothing while none is.
void lernbild_zeichnen(const Durchgang& d);

// Everything that drawing depends on beyond the pair and the scene, for a kept background's
// key; nothing while no function is on, so that the usual key stays as it is.
void lernmerkmale_anhaengen(std::vector<std::uint64_t>& k, const Anzeigezustand& z);

} // namespace sigmora
