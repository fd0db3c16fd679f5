// A refused formula's message in the user's language.
#pragma once
#include <string>

#include "signals/formel.hpp"
#include "signals/vorlage.hpp"
#include "sprache/sprache.hpp"

namespace sigmora {

inline std::string formelmeldung(const Formelfehler& f, Sprache s)
{
    return ausgefuellt(uebersetzt(f.vorlage(), s), f.werte());
}

} // namespace sigmora
