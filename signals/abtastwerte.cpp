/*
 * Keeps building the exceptions out of the inline coordinate checks, which rely on these functions
 * never returning.
 */
#include "signals/abtastwerte.hpp"

namespace sigmora {

[[noreturn]] void ueberlauf()
{
    throw Bereichsfehler("Bereichsfehler: ganzzahliger Überlauf bei einer Koordinate.");
}

[[noreturn]] void ausserhalb_des_pixelbereichs()
{
    throw Bereichsfehler("Bereichsfehler: Amplitude liegt außerhalb des Pixelbereichs.");
}

} // namespace sigmora
