// The linked terms over the views: one term highlighted in every place with the labels of τ
// and t − τ, the written sum in a panel, the unfolded slide with its correlation, the swap and
// the finer pulses. Nothing of it is drawn while the functions are off (Termanzeige::an).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "render/bild.hpp"
#include "signals/summenzeile.hpp"

namespace sigmora {

// The colour of the highlighted term, apart from every colour of both schemes.
Farbe farbe_term(const Anzeigezustand& z);

// x of input pulse j of n in a view whose time 0 is x0: where the value it takes lies, so that
// the seven pulses stand at x0 + 5j + 1 as ever.
int puls_x(int x0, int n, int j);

// The pulses, the sum, the exact value and the correlation the pass shows at its time step.
struct Termrechnung {
    Faltungspaar paar;
    Pulssumme summe;   // folded, or swapped with Tauschen
    long double exakt; // the integral, in the discrete presentation the exact sum
    std::optional<long double> korrelation; // with Ohne Umklappen
};
Termrechnung termrechnung(const Durchgang& d);

// The written sum in the scene's letters and decimal separator (German comma, English point).
Summenschrift summenschrift(const Anzeigezustand& z);

// The panel's lines: the written sum broken at its "+" and "=", then the numbers of the
// refinement and of the correlation. A line's pieces name the term they write (Zeilenstueck).
std::vector<std::vector<Zeilenstueck>> tafelzeilen(const Durchgang& d, const Termrechnung& r);

// The panel's place: from (tafel_x, tafel_y), lines tafel_zeilenabstand apart.
inline constexpr int tafel_x = 600, tafel_y = 200, tafel_breite = 326, tafel_hoehe = 158;
inline constexpr int tafel_zeilenabstand = 16;
inline constexpr int tafel_zeichen = 39; // characters a line holds

// The last region of the pass: what the functions of the linked terms add, in drawing order.
void terme_zeichnen(const Durchgang& d);

// The unfolded slide and the correlation output, drawn with the right view.
void ohne_umklappen_zeichnen(const Durchgang& d, const Termrechnung& r);

// The parts of the views that change with the functions, each true where it drew in place of
// the view's own: the pulses of an input picture (finer, or g's when swapped), the middle
// picture of the right view after its time mark (swapped or finer), the rows of the left view
// (finer).
bool pulse_terme_zeichnen(const Durchgang& d, const Ansicht& a);
bool mittelbild_terme_zeichnen(const Durchgang& d);
bool zeilen_fein_zeichnen(const Durchgang& d);

// The input pulse whose term lies under a point of the scene (layout pixels): a pulse of an
// input picture, a row of the left view, a product of the right view or a term of the panel.
std::optional<int> term_unter(const Durchgang& d, int x, int y);

} // namespace sigmora
