#include "texts/infotexte.hpp"

namespace sigmora {

void info_texte_fuellen(const Anzeigezustand&, Memos& memos)
{
    for (Memo* m : {&memos.links, &memos.rechts_o, &memos.rechts_m, &memos.rechts_u})
        m->zeilen_loeschen();
}

} // namespace sigmora
