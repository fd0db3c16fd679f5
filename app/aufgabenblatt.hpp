// The exercise sheet: the series of a seed on A4 pages, each exercise with its input and
// impulse response drawn and empty axes to sketch on, then a page of solutions.
#pragma once
#include <cstdint>
#include <vector>

#include "export/kommandozeile.hpp"

namespace sigmora {

// The PDF of a.aufgabe's first a.anzahl exercises, in a.sprache and with a.bez_ea's letters.
std::vector<std::uint8_t> aufgabenblatt_pdf(const Exportauftrag& a);

} // namespace sigmora
