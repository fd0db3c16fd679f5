// One part of the scene enlarged to fill the window: where each part lies in the layout.
#pragma once
#include <QRect>

#include "steuerung/steuerung.hpp"

namespace sigmora {

// The part's rectangle in layout pixels at scale 1; empty for Lupe::aus.
QRect lupenbereich(Lupe lupe);

// The largest scale at which a part of size `bereich` fits an area of size `flaeche`.
double lupenmassstab(QSize bereich, QSize flaeche);

} // namespace sigmora
