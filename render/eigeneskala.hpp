// The scales of a pair with an own signal, which has no entry in the built-in tables: the rows
// and the output share the room below the input pictures as the built-in pairs share it.
#pragma once
#include "anzeige/anzeigezustand.hpp"
#include "signals/abtastwerte.hpp"

namespace sigmora {

struct Skalen {
    int eingang;   // pixels per unit of every amplitude but the output's
    int ausgang;   // pixels per unit of the output
    int nulllinie; // y of the output's zero line
};

// Where the output picture of an own pair lies: from its top to the lowest output value.
struct Ausgangsbild {
    int oben, unten;
};

// The lowest output value of an own pair sits here, as low as the built-in pairs' go.
inline constexpr int ausgang_unten = 706;

// The scales for the samples e and g of the pair `wahl`:
// - an own signal whose samples equal a built-in one's (up to the last places a formula
//   rounds otherwise) counts as that one, so that a pair equal to a built-in pair takes the
//   tables' values and is drawn as that pair;
// - otherwise the rows get the largest scale (up to the built-ins' largest, 46) that leaves the
//   output the room the built-in pairs leave it (their median), below the lowest row and the
//   middle picture of the other view; and the output the largest scale at which all 57 steps
//   fit that room, its lowest value at ausgang_unten. An output that is 0 (to rounding) takes
//   the rows' scale.
Skalen skalen_fuer(const Abtastwerte& e, const Abtastwerte& g, Paar wahl);

// The output picture of an own pair at the rows' scale `eingang`: below the lowest row of the
// left view and the middle picture of the right one, with their labels and pens, and the gap
// the built-in pairs keep, down to ausgang_unten.
Ausgangsbild ausgangsbild_eigen(const Abtastwerte& e, const Abtastwerte& g, int eingang);

} // namespace sigmora
