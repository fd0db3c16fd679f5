// The window's Courier, for the widgets and for the tool that makes the glyph table.
#pragma once
#include <QFont>

namespace sigmora {

// "Courier New" as this machine has it: Liberation Mono with full hinting, so that at the
// 13-pixel height of the window each character takes an 8-pixel cell.
QFont courier_schrift(int pixelgroesse = 13);

} // namespace sigmora
