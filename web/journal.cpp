/*
 * Turns drawing into one flat list of doubles, each operation's code followed by its numbers.
 * Operations of fixed length go through op(), those on rectangles through felder(), which also
 * writes how many follow. The list must be replayed in order, since a clip acts on what comes
 * after it and holen needs an earlier merken.
 */
#include "web/journal.hpp"

#include <algorithm>
#include <cmath>

#include "render/behaltenerdurchgang.hpp"

namespace sigmora {

void Journalleinwand::op(Journalop o, std::initializer_list<double> werte)
{
    j.push_back(static_cast<double>(o));
    j.insert(j.end(), werte);
}

void Journalleinwand::hintergrund_behalten() { op(Journalop::merken, {}); }

void Journalleinwand::felder(Journalop o, const std::vector<Rechteck>& rechtecke)
{
    // A layout span of 10 to 20 becomes 8 to 22 before conversion, then one device pixel more on
    // each side, cut to the device field.
    const Massstab& m = massstab();
    const Feld g = geraetefeld();
    std::vector<Rechteck> geraet;
    for (const Rechteck& r : rechtecke)
        geraet.push_back(
            {std::max(m.kante_x(r.x1 - 2) - 1, g.x1), std::max(m.kante_y(r.y1 - 2) - 1, g.y1),
             std::min(m.kante_x(r.x2 + 2) + 1, g.x2), std::min(m.kante_y(r.y2 + 2) + 1, g.y2)});
    // Counted after merging, since the union can hold another number of rectangles than came in.
    const std::vector<Rechteck> f = vereinigt(geraet);
    j.push_back(static_cast<double>(o));
    j.push_back(static_cast<double>(f.size()));
    for (const Rechteck& d : f)
        j.insert(j.end(), {static_cast<double>(d.x1), static_cast<double>(d.y1),
                           static_cast<double>(d.x2), static_cast<double>(d.y2)});
}

void Journalleinwand::hintergrund_zurueck(const std::vector<Rechteck>& bereich)
{
    felder(Journalop::holen, bereich);
}

void Journalleinwand::ausschnitte_setzen(std::vector<Rechteck> rechtecke)
{
    // The old clip is lifted before another is set, so that clips do not stack in the journal.
    if (geklippt) op(Journalop::frei, {});
    geklippt = false;
    auslassen_ausser({});
    ausschnitte_merken({});
    // An empty list means drawing everywhere, not nowhere.
    if (rechtecke.empty()) return;
    felder(Journalop::klippen, rechtecke);
    geklippt = true;
    // What misses every rectangle, a pixel wider, draws nothing.
    std::vector<Rechteck> im_layout;
    for (const Rechteck& r : rechtecke)
        im_layout.push_back({r.x1 - 3, r.y1 - 3, r.x2 + 3, r.y2 + 3});
    // Must come before the next line, which moves the list away.
    ausschnitte_merken(im_layout);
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
    // The ends go out as given, without rounding to device pixels.
    op(Journalop::schraeg, {x1, y1, x2, y2, breite, static_cast<double>(farbe)});
}

void Journalleinwand::glyphe(const Glyphe& g)
{
    op(Journalop::glyphe, {static_cast<double>(g.zeichen), static_cast<double>(g.zelle.x1),
                           static_cast<double>(g.grundlinie), static_cast<double>(g.pixelgroesse),
                           static_cast<double>(g.vorne)});
}

} // namespace sigmora
