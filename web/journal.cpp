#include "web/journal.hpp"

#include <algorithm>
#include <cmath>

namespace sigmora {

void Journalleinwand::op(Journalop o, std::initializer_list<double> werte)
{
    j.push_back(static_cast<double>(o));
    j.insert(j.end(), werte);
}

void Journalleinwand::loeschen(Farbe fensterfarbe)
{
    // The whole picture changes: nothing kept shows it any more.
    ebenen_zahl = 0;
    SkalierteLeinwand::loeschen(fensterfarbe);
}

void Journalleinwand::hintergrund_merken(const Hintergrundschluessel& k)
{
    // Built on the first picture when its key begins this one, else in its place.
    const Hintergrundschluessel& erster = ebenen[0].schluessel;
    const bool darauf = ebenen_zahl > 0 && k.size() > erster.size() &&
                        std::equal(erster.begin(), erster.end(), k.begin());
    ebenen_zahl = darauf ? 2 : 1;
    Ebene& e = ebenen[ebenen_zahl - 1];
    e = {k, stift, schrift, pinsel};
    op(Journalop::merken, {static_cast<double>(ebenen_zahl - 1)});
}

bool Journalleinwand::hintergrund_holen(const Hintergrundschluessel& k)
{
    for (int i = 0; i < ebenen_zahl; ++i) {
        const Ebene& e = ebenen[i];
        if (e.schluessel != k) continue;
        stift = e.stift;
        schrift = e.schrift;
        pinsel = e.pinsel;
        op(Journalop::holen, {static_cast<double>(i)});
        return true;
    }
    return false;
}

void Journalleinwand::ausschnitte_setzen(std::vector<Rechteck> rechtecke)
{
    if (geklippt) op(Journalop::frei, {});
    geklippt = false;
    auslassen_ausser({});
    if (rechtecke.empty()) return;
    // Wider than asked by what the round ends and the smoothing add; a smooth line blends
    // with what lies under it, so the page first puts the first kept picture back there.
    const Massstab& m = massstab();
    const Feld g = geraetefeld();
    std::vector<double> felder;
    std::vector<Rechteck> im_layout;
    for (const Rechteck& r : rechtecke) {
        const Feld f{
            std::max(m.kante_x(r.x1 - 2) - 1, g.x1), std::max(m.kante_y(r.y1 - 2) - 1, g.y1),
            std::min(m.kante_x(r.x2 + 2) + 1, g.x2), std::min(m.kante_y(r.y2 + 2) + 1, g.y2)};
        if (f.leer()) continue;
        felder.insert(felder.end(), {static_cast<double>(f.x1), static_cast<double>(f.y1),
                                     static_cast<double>(f.x2), static_cast<double>(f.y2)});
        im_layout.push_back({r.x1 - 3, r.y1 - 3, r.x2 + 3, r.y2 + 3});
    }
    j.push_back(static_cast<double>(Journalop::klippen));
    j.push_back(static_cast<double>(felder.size() / 4));
    j.insert(j.end(), felder.begin(), felder.end());
    geklippt = true;
    // What misses every rectangle draws nothing.
    if (im_layout.empty()) im_layout.push_back({-100, -100, -99, -99});
    auslassen_ausser(std::move(im_layout));
}

void Journalleinwand::flaeche(const Feld& f, Farbe farbe)
{
    op(Journalop::flaeche,
       {static_cast<double>(f.x1), static_cast<double>(f.y1), static_cast<double>(f.x2),
        static_cast<double>(f.y2), static_cast<double>(farbe)});
}

void Journalleinwand::balken(const Feld& f, bool, Farbe farbe)
{
    // Crisp and exactly f: a filled rectangle.
    flaeche(f, farbe);
}

void Journalleinwand::schraeg(double x1, double y1, double x2, double y2, double breite,
                              Farbe farbe)
{
    op(Journalop::schraeg, {x1, y1, x2, y2, breite, static_cast<double>(farbe)});
}

void Journalleinwand::glyphe(const Glyphe& g)
{
    op(Journalop::glyphe, {static_cast<double>(g.zeichen), static_cast<double>(g.zelle.x1),
                           static_cast<double>(g.grundlinie), static_cast<double>(g.pixelgroesse),
                           static_cast<double>(g.vorne)});
}

} // namespace sigmora
