// Whether a window manager looks after the program's windows on the X screen.
#pragma once

namespace sigmora {

// True where an EWMH window manager runs (openbox, KWin, Mutter, xfwm…): it alone puts a
// window into full screen, and a geometry set by the program would take full screen away.
// False on other platforms and on a bare X server.
bool fenstermanager_da();

} // namespace sigmora
