#include "render/bild.hpp"

namespace sigmora {

void systemstreifen_zeichnen(Durchgang& d) { d.mini_hoehe = 26; }

} // namespace sigmora
