/*
 * Looks a character up by binary search, so a table out of order could miss cells it holds.
 */
#include "render/glyphen.hpp"

#include <algorithm>

namespace sigmora {

std::size_t glyphe_suchen(char32_t zeichen)
{
    const Glyphe* ende = glyphentabelle + glyphenzahl;
    const Glyphe* g = std::lower_bound(glyphentabelle, ende, zeichen,
                                       [](const Glyphe& a, char32_t z) { return a.zeichen < z; });
    // The search stops at the first entry not below the character, which may be a larger one or
    // the end, hence both checks.
    return g != ende && g->zeichen == zeichen ? static_cast<std::size_t>(g - glyphentabelle)
                                              : glyphenzahl;
}

} // namespace sigmora
