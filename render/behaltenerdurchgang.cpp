#include "render/behaltenerdurchgang.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <optional>

#include "render/lernbild.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/kurvenhoehen.hpp"

namespace sigmora {

namespace {

using Schluessel = BehaltenerDurchgang::Schluessel;
using Rechteck = Leinwand::Rechteck;

void proben_anhaengen(Schluessel& k, const Abtastwerte& a)
{
    for (long i = 0; i < anzahl_abtastwerte; ++i) {
        std::array<std::uint64_t, 2> bits{};
        static_assert(sizeof(long double) >= long_double_wertbytes && sizeof bits >= 16);
        std::memcpy(bits.data(), &a[i], long_double_wertbytes);
        k.insert(k.end(), bits.begin(), bits.end());
    }
}

// What the background depends on: the pair, the presentation, the letters, the language, the
// colours, and the canvas's pen, font and brush at the start.
Schluessel hintergrundschluessel(const Anzeigezustand& z, const Leinwand& lw, Paar wahl)
{
    Schluessel k{static_cast<std::uint64_t>(wahl.g),
                 static_cast<std::uint64_t>(wahl.e),
                 z.kont_modus,
                 z.zeichen_e,
                 z.zeichen_a,
                 z.zeichen_g,
                 z.zeichen_var,
                 z.farben.hintergrund,
                 z.farben.text,
                 z.farben.raster,
                 z.farben.eingang,
                 z.farben.antwort,
                 z.farben.summe,
                 z.farben.beitrag,
                 z.farben.zeitmarke,
                 lw.pinsel,
                 lw.stift.farbe,
                 static_cast<std::uint64_t>(lw.stift.breite),
                 static_cast<std::uint64_t>(lw.stift.stil),
                 lw.schrift.farbe,
                 static_cast<std::uint64_t>(z.sprache)};
    for (char c : lw.schrift.name) k.push_back(static_cast<unsigned char>(c));
    // The variable's name in the info texts.
    k.push_back(z.name_var.size());
    for (char c : z.name_var) k.push_back(static_cast<unsigned char>(c));
    // The linked terms change the input pictures and the strip.
    const Termanzeige& t = z.terme;
    if (t.an())
        k.insert(k.end(), {static_cast<std::uint64_t>(t.term.value_or(-1)),
                           static_cast<std::uint64_t>(t.pulse), t.ohne_umklappen, t.tauschen});
    // An own signal changes under the same choice: its samples are part of the key.
    if (wahl.e == wahl_eigen && z.eigen_e) proben_anhaengen(k, z.eigen_e->werte);
    if (wahl.g == wahl_eigen && z.eigen_g) proben_anhaengen(k, z.eigen_g->werte);
    // What a learning function draws changes the picture beyond the time parts.
    lernmerkmale_anhaengen(k, z);
    return k;
}

std::array<const Memo*, 4> adressen(const Memos& m)
{
    return {&m.links, &m.rechts_o, &m.rechts_m, &m.rechts_u};
}

// The stems of output value k in both output pictures, between the zero line and the value
// before and now, with the pen's width.
void ausgang_spalten(const Durchgang& d, int k, long double vorher, std::vector<Rechteck>& bereich)
{
    const int y_a = d.nulllinie_ausgang;
    const int y1 = pixel_y(y_a, d.skala_ausgang, vorher);
    const int y2 = pixel_y(y_a, d.skala_ausgang, d.z.ausgang_werte[k]);
    const int oben = std::min({y_a, y1, y2}) - 3, unten = std::max({y_a, y1, y2}) + 4;
    for (const Ansicht& a : {ansicht_links, ansicht_rechts}) {
        const int x = a.x0 + 1 + 5 * k;
        bereich.push_back({x - 2, oben, x + 3, unten});
    }
}

// Where the pass at d's step differs from the one at step `vorher` with output values
// `ausgang`, on the same background.
std::vector<Rechteck> zeitbereich(const Durchgang& d, int vorher, const Abtastwerte& ausgang)
{
    Durchgang davor = d;
    davor.zeitindex = vorher;
    std::vector<Rechteck> r = zeitteile(davor);
    for (const Rechteck& q : zeitteile(d)) r.push_back(q);
    // Output values that changed away from both time columns, as at the wrap to 0.
    for (int k = 0; k <= 56; ++k)
        if (k != vorher && k != d.zeitindex && !(ausgang[k] == d.z.ausgang_werte[k]))
            ausgang_spalten(d, k, ausgang[k], r);
    // A row more or less: the left view's rows down to the lowest of those shown.
    if (std::min(vorher, hoechste_zeile) != std::min<int>(d.zeitindex, hoechste_zeile)) {
        const Durchgang& mehr = vorher > d.zeitindex ? davor : d;
        r.push_back({0, 0, x0_links + 296, antworten_links_unten(mehr) + 1});
    }
    return vereinigt(r);
}

} // namespace

std::vector<Rechteck> vereinigt(const std::vector<Rechteck>& r)
{
    std::vector<int> kanten;
    for (const Rechteck& q : r)
        if (q.x1 < q.x2 && q.y1 < q.y2) kanten.insert(kanten.end(), {q.y1, q.y2});
    std::sort(kanten.begin(), kanten.end());
    kanten.erase(std::unique(kanten.begin(), kanten.end()), kanten.end());
    std::vector<Rechteck> ergebnis;
    std::vector<std::pair<int, int>> laeufe, davor;
    std::size_t band_anfang = 0; // the previous band's first rectangle in `ergebnis`
    for (std::size_t i = 0; i + 1 < kanten.size(); ++i) {
        const int y1 = kanten[i], y2 = kanten[i + 1];
        laeufe.clear();
        for (const Rechteck& q : r)
            if (q.x1 < q.x2 && q.y1 <= y1 && q.y2 >= y2) laeufe.emplace_back(q.x1, q.x2);
        std::sort(laeufe.begin(), laeufe.end());
        std::size_t n = 0;
        for (const auto& l : laeufe) {
            if (n > 0 && l.first <= laeufe[n - 1].second)
                laeufe[n - 1].second = std::max(laeufe[n - 1].second, l.second);
            else
                laeufe[n++] = l;
        }
        laeufe.resize(n);
        // The same runs as the band just above, touching it: that band grows down.
        if (!laeufe.empty() && laeufe == davor && ergebnis.back().y2 == y1) {
            for (std::size_t j = band_anfang; j < ergebnis.size(); ++j) ergebnis[j].y2 = y2;
            continue;
        }
        band_anfang = ergebnis.size();
        for (const auto& [x1, x2] : laeufe) ergebnis.push_back({x1, y1, x2, y2});
        davor = laeufe;
    }
    return ergebnis;
}

void BehaltenerDurchgang::zeichnen(Anzeigezustand& z, Leinwand& lw, Hintergrundablage& ablage,
                                   Memos& memos, Paar wahl, std::uint8_t zeitindex)
{
    teil = false;
    bereich.clear();
    const int vorher = zeit;
    zeit = -1; // only a pass that finishes leaves a step to go on from
    Schluessel k = hintergrundschluessel(z, lw, wahl);
    if (behalten && vorher >= 0 && zeitindex <= 56 && k == schluessel) {
        // The values and the region first, without drawing: a failure, here or while drawing,
        // comes again in the whole pass below, in order, on a picture as a fresh pass leaves it.
        try {
            if (memos_geschrieben != adressen(memos)) info_texte_fuellen(z, memos);
            const Durchgang d = durchgang_vorbereiten(z, lw, wahl, zeitindex);
            ausgang_berechnen(z, zeitindex);
            bereich = zeitbereich(d, vorher, ausgang);
            ablage.hintergrund_zurueck(bereich);
            lw.stift = stift, lw.schrift = schrift, lw.pinsel = pinsel;
            struct Ausschnitt {
                Leinwand& lw;
                ~Ausschnitt() { lw.ausschnitte_setzen({}); }
            } ausschnitt{lw};
            lw.ausschnitte_setzen(bereich);
            teil = true;
            vordergrund_zeichnen(d);
            zeit = zeitindex;
            ausgang = z.ausgang_werte;
            return;
        } catch (const std::exception&) {
            teil = false;
            bereich.clear();
        }
    }
    ganz_zeichnen(z, lw, ablage, memos, wahl, zeitindex, std::move(k));
}

void BehaltenerDurchgang::ganz_zeichnen(Anzeigezustand& z, Leinwand& lw, Hintergrundablage& ablage,
                                        Memos& memos, Paar wahl, std::uint8_t zeitindex,
                                        Schluessel k)
{
    // As bild_zeichnen, with the background kept between the halves.
    behalten = false;
    memos_geschrieben = {};
    info_texte_fuellen(z, memos);
    memos_geschrieben = adressen(memos);
    lw.loeschen(z.farben.hintergrund);
    const Durchgang d = durchgang_vorbereiten(z, lw, wahl, zeitindex);
    hintergrund_zeichnen(d);
    ablage.hintergrund_behalten();
    schluessel = std::move(k);
    stift = lw.stift, schrift = lw.schrift, pinsel = lw.pinsel;
    behalten = true;
    ausgang_berechnen(z, zeitindex);
    vordergrund_zeichnen(d);
    zeit = zeitindex;
    ausgang = z.ausgang_werte;
}

} // namespace sigmora
