#include "render/bild.hpp"

namespace sigmora {

void eingangsbild_links_zeichnen(Durchgang&) {}
void antworten_links_zeichnen(Durchgang&) {}
void ausgangsbild_links_zeichnen(Durchgang&) {}

} // namespace sigmora
