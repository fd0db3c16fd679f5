/*
 * Drives whole render passes over a display state that outlives each pass, so the order of passes
 * matters. Szene records onto its own canvas, while Schrittszene replays the earlier steps when
 * built and then draws onto a canvas the caller supplies.
 */
#include "tests/support/szene.hpp"

namespace sigmora {

std::map<std::string, std::vector<std::string>> Memosatz::alle() const
{
    return {{"M_links", links.zeilen},
            {"M_rechts_o", rechts_o.zeilen},
            {"M_rechts_m", rechts_m.zeilen},
            {"M_rechts_u", rechts_u.zeilen}};
}

Szene::Szene(bool kont, bool ea)
{
    z.kont_modus = kont;
    bezeichnung_setzen(z, ea);
}

void Szene::farben_unterscheiden()
{
    z.farben.text = 0x000001;
    z.farben.raster = 0x000002;
    z.farben.eingang = 0x000003;
    z.farben.antwort = 0x000004;
    z.farben.summe = 0x000005;
    z.farben.beitrag = 0x000006;
    z.farben.zeitmarke = 0x000007;
    lw.schrift.farbe = z.farben.text;
}

void Szene::zeichnen(int wahl_g, int wahl_e, int zeit)
{
    lw.vorgaenge.clear();
    bild_zeichnen(z, lw, infomemos.memos, {wahl_g, wahl_e}, static_cast<std::uint8_t>(zeit));
}

void Szene::schritte(int wahl_g, int wahl_e, int bis)
{
    // The reset comes before step 0. Each pass empties the journal, so after bis = 7 eight passes
    // have run but only step 7 is recorded.
    ausgang_loeschen(z);
    for (int k = 0; k <= bis; ++k) zeichnen(wahl_g, wahl_e, k);
}

Durchgang Szene::vorbereiten(int wahl_g, int wahl_e, int zeit)
{
    return durchgang_vorbereiten(z, lw, {wahl_g, wahl_e}, zeit);
}

Schrittszene::Schrittszene(const Zustand& zustand) : zu(zustand)
{
    z.kont_modus = zu.kont;
    if (zu.weiss) farbsatz_setzen(z, false);
    Aufzeichnung vorlauf;
    // Stops short of zu.zeit: for 3 it draws steps 0, 1 and 2 and leaves step 3 to the caller.
    for (int k = 0; k < zu.zeit; ++k) zeichnen(vorlauf, k);
}

void Schrittszene::zeichnen(Leinwand& lw, int zeit)
{
    lw.schrift.farbe = z.farben.text;
    bild_zeichnen(z, lw, infomemos.memos, {zu.g, zu.e}, static_cast<std::uint8_t>(zeit));
}

} // namespace sigmora
