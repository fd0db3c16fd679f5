/*
 * Turns failed index, integer and pixel range checks into Bereichsfehler exceptions with German
 * messages; none of these functions returns.
 */
#include "signals/abtastwerte.hpp"

namespace sigmora {

// Throws for whatever i it gets; testing the range is the caller's job.
void Abtastwerte::index_ausserhalb(long i)
{
    throw Bereichsfehler("Bereichsfehler: Index " + std::to_string(i) +
                         " liegt außerhalb von 0..281.");
}

[[noreturn]] void ueberlauf()
{
    throw Bereichsfehler("Bereichsfehler: ganzzahliger Überlauf bei einer Koordinate.");
}

[[noreturn]] void ausserhalb_des_pixelbereichs()
{
    throw Bereichsfehler("Bereichsfehler: Amplitude liegt außerhalb des Pixelbereichs.");
}

} // namespace sigmora
