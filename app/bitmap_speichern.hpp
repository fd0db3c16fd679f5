// Saves the window as the screen shows it into the next free SIGMORA_nn.BMP here.
#pragma once

class QWidget;

namespace sigmora {

class Dialoge;

// Asks first; the picture is the window's outer rectangle grabbed from the screen.
void bitmap_speichern(QWidget& fenster, Dialoge& dialoge);

} // namespace sigmora
