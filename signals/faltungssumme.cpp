#include "signals/faltungssumme.hpp"

#include <algorithm>

namespace sigmora {

long double beitrag(const Abtastwerte& g, const Abtastwerte& e, int z, int i)
{
    return g[5L * (z - i) + 1] * e[5L * i + 1];
}

long double faltungssumme(const Abtastwerte& g, const Abtastwerte& e, int z)
{
    // The order of the additions is part of the result: rows top to bottom.
    long double a = 0.0L;
    for (int i = 0; i <= std::min(z, hoechste_zeile); ++i) a += beitrag(g, e, z, i);
    return a;
}

} // namespace sigmora
