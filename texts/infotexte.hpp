// The explanatory texts of the four info memos, in the state's language.
#pragma once
#include <string>

#include "anzeige/anzeigezustand.hpp"

namespace sigmora {

// What the texts need of a memo: clear its lines, append one line.
class Memo {
public:
    virtual ~Memo() = default;
    virtual void zeilen_loeschen() = 0;
    virtual void zeile_anfuegen(const std::string& utf8) = 0;
};

struct Memos {
    Memo& links;
    Memo& rechts_o;
    Memo& rechts_m;
    Memo& rechts_u;
};

// Rewrites all four memos for the presentation and naming in force.
void info_texte_fuellen(const Anzeigezustand& z, Memos& memos);

} // namespace sigmora
