// The own signals kept between starts in the settings, as the language is: a formula as its
// text, a drawn signal as its samples.
#pragma once
#include <QString>

#include "app/dialoge.hpp"
#include "app/einstellungen.hpp"

namespace sigmora {

// What the last start kept; a value that does not give a valid signal (edited by hand,
// damaged, from another version) counts as none.
EigeneSignale gespeicherte_eigene_signale();
// Nothing when they were kept, else why not.
std::optional<Einstellungsfehler> eigene_signale_speichern(const EigeneSignale& s);

// A drawn signal's samples as the settings hold them, and back; nothing for a text that is not
// exactly the 282 finite numbers.
QString abtastwerte_als_text(const Abtastwerte& a);
std::optional<Abtastwerte> abtastwerte_aus_text(const QString& text);

} // namespace sigmora
