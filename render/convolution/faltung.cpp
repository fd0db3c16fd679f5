#include "render/bild.hpp"

namespace sigmora {

void eingangsbild_rechts_zeichnen(Durchgang& d) { d.x_anfang = Anzeigezustand::x0_rechts - 20; }
void faltungsbild_rechts_zeichnen(Durchgang&) {}

} // namespace sigmora
