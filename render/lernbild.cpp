#include "render/lernbild.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "render/leinwandregeln.hpp"
#include "texts/lernsaetze.hpp"

namespace sigmora {

namespace {

// The prediction's own colour, apart from every colour of the scene: orange, darker on white.
Farbe vorhersagefarbe(const Anzeigezustand& z) { return z.hg_schwarz ? 0x0090FF : 0x0050C0; }

// The system strip ends at row 108; nothing of the learning functions reaches into it.
constexpr int oben = 110;

struct Punkt {
    int x, y;
};

// y of value v in the output picture, kept within the scene below the strip.
int ausgang_y(const Durchgang& d, long double v)
{
    const long double h = static_cast<long double>(d.skala_ausgang) * v;
    const long double y = static_cast<long double>(d.nulllinie_ausgang) - std::nearbyint(h);
    return static_cast<int>(std::clamp(y, static_cast<long double>(oben), 713.0L));
}

std::vector<Punkt> kurve(const Durchgang& d, const Ansicht& a, const Verlauf& v)
{
    std::vector<Punkt> p;
    for (int k = 0; k < verlauf_schritte; ++k)
        p.push_back({a.x0 + 1 + 5 * k, ausgang_y(d, v[static_cast<std::size_t>(k)])});
    return p;
}

// A line style that stays apart in black and white: lengths of drawn and left gaps in turn.
struct Strichmuster {
    std::vector<int> laengen; // empty: solid
    int breite;
};
const Strichmuster& muster(int buchstabe)
{
    static const Strichmuster m[] = {
        {{}, 3},            // A solid
        {{10, 6}, 2},       // B dashed
        {{2, 4}, 2},        // C dotted
        {{10, 4, 2, 4}, 2}, // D dash and dot
    };
    return m[std::clamp(buchstabe, 0, 3)];
}

// The polyline in the pattern, the pattern running on over the corners.
void linienzug(const Durchgang& d, const std::vector<Punkt>& p, const Strichmuster& m)
{
    if (p.size() < 2) return;
    if (m.laengen.empty()) {
        d.lw.move_to(p[0].x, p[0].y);
        for (std::size_t i = 1; i < p.size(); ++i) d.lw.line_to(p[i].x, p[i].y);
        return;
    }
    std::size_t teil = 0;
    double rest = m.laengen[0];
    bool an = true;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double dx = p[i].x - p[i - 1].x, dy = p[i].y - p[i - 1].y;
        const double laenge = std::hypot(dx, dy);
        double s = 0;
        // A hair short of the end: what rounding leaves over is no length to draw.
        while (s < laenge - 1e-9) {
            const double schritt = std::min(rest, laenge - s), e = s + schritt;
            if (an)
                d.lw.strecke(static_cast<int>(std::lround(p[i - 1].x + dx * s / laenge)),
                             static_cast<int>(std::lround(p[i - 1].y + dy * s / laenge)),
                             static_cast<int>(std::lround(p[i - 1].x + dx * e / laenge)),
                             static_cast<int>(std::lround(p[i - 1].y + dy * e / laenge)));
            rest -= schritt;
            s = e;
            if (rest <= 1e-9) {
                teil = (teil + 1) % m.laengen.size();
                rest = m.laengen[teil];
                an = !an;
            }
        }
    }
}

void skizze_zeichnen(const Durchgang& d, const Skizze& s)
{
    d.lw.stift_setzen(vorhersagefarbe(d.z), 2);
    for (const Ansicht* a : {&ansicht_links, &ansicht_rechts}) {
        // Each run of drawn steps as one line; a single step as a dash.
        std::vector<Punkt> lauf;
        for (int k = 0; k <= verlauf_schritte; ++k) {
            if (k < verlauf_schritte && s.gezeichnet[static_cast<std::size_t>(k)]) {
                lauf.push_back(
                    {a->x0 + 1 + 5 * k, ausgang_y(d, s.werte[static_cast<std::size_t>(k)])});
                continue;
            }
            if (lauf.size() == 1) d.lw.strecke(lauf[0].x - 2, lauf[0].y, lauf[0].x + 3, lauf[0].y);
            linienzug(d, lauf, {{}, 2});
            lauf.clear();
        }
    }
}

// Beside a curve: its letter or name a little above the curve at step k.
void beschriften(const Durchgang& d, const Ansicht& a, const Verlauf& v, int k,
                 const std::string& text)
{
    const int x = a.x0 + 1 + 5 * k, y = ausgang_y(d, v[static_cast<std::size_t>(k)]);
    d.lw.text_out(x + 3, std::max(oben, y - 17), text);
}

Schreibweise schreibweise_im_bild(const Durchgang& d) { return schreibweise(d.z); }

void vergleich_zeichnen(const Durchgang& d, const Vergleich& v)
{
    const Paarwerte p = [&] {
        Paarwerte w;
        w.g = d.z.eia_werte;
        w.e = d.z.signal_werte;
        w.skala = d.skala_ausgang;
        return w;
    }();
    const Verlauf wahr = fehlerverlauf(Fehlerart::keiner, p.g, p.e);
    // Side by side: the truth on the left, the error the sketch shows on the right.
    d.lw.stift_setzen(d.z.farben.text, 1);
    linienzug(d, kurve(d, ansicht_links, wahr), {{}, 1});
    d.lw.schrift.farbe = d.z.farben.text;
    beschriften(d, ansicht_links, wahr, v.wahr.ausschlag_bei, als_text(d.z.zeichen_a) + d.n().zeit);
    if (v.urteil != Urteil::fehler) return;
    const Verlauf falsch = fehlerverlauf(v.naechster, p.g, p.e);
    d.lw.stift_setzen(d.z.farben.beitrag, 2);
    linienzug(d, kurve(d, ansicht_rechts, falsch), muster(1));
    d.lw.schrift.farbe = d.z.farben.beitrag;
    beschriften(d, ansicht_rechts, falsch, merkmale(falsch, d.skala_ausgang).ausschlag_bei,
                fehlername(v.naechster, schreibweise_im_bild(d)));
}

// The candidates A, B, … in both output pictures; once revealed, the truth stands out and the
// others fade, with their names.
void kandidaten_zeichnen(const Durchgang& d, const std::vector<Kandidat>& k, bool aufgedeckt)
{
    for (std::size_t i = 0; i < k.size(); ++i) {
        const int b = static_cast<int>(i);
        const bool wahr = k[i].fehler == Fehlerart::keiner;
        const Farbe f = !aufgedeckt ? d.z.farben.text
                        : wahr      ? d.z.farben.zeitmarke
                                    : d.z.farben.raster;
        for (const Ansicht* a : {&ansicht_links, &ansicht_rechts}) {
            d.lw.stift_setzen(f, muster(b).breite);
            linienzug(d, kurve(d, *a, k[i].werte), muster(b));
            d.lw.schrift.farbe = f;
            // The letters stand at different times, so that they do not overlap; the names
            // stand in the legend.
            beschriften(d, *a, k[i].werte, 3 + 9 * b, std::string(1, static_cast<char>('A' + b)));
        }
    }
}

void einzel_zeichnen(const Durchgang& d, const Einzelvorhersage& e)
{
    if (!e.hoehe) return;
    d.lw.stift_setzen(vorhersagefarbe(d.z), 2);
    d.lw.schrift.farbe = vorhersagefarbe(d.z);
    for (const Ansicht* a : {&ansicht_links, &ansicht_rechts}) {
        const int x = a->x0 + 1 + 5 * e.zeit, y = ausgang_y(d, *e.hoehe);
        d.lw.strecke(x - 5, y, x + 6, y);
        if (!e.aufgedeckt) d.lw.text_out(x + 8, y - 8, "?");
    }
}

// The sentence, wrapped at blanks, on the memo colour; the vote's patterns under it.
void satz_zeichnen(const Durchgang& d, const std::string& satz, const std::vector<Kandidat>& k,
                   bool aufgedeckt)
{
    const Leinwand::Rechteck r = satzfeld;
    const Farbe pinsel = d.lw.pinsel;
    d.lw.pinsel = d.z.farben.memo;
    d.lw.stift_setzen(d.z.farben.memo, 1);
    d.lw.rectangle(r.x1, r.y1, r.x2, r.y2);
    // Text cells are filled with the brush: the memo colour here.
    d.lw.schrift.farbe = d.z.farben.text;
    const std::size_t spalten = static_cast<std::size_t>((r.x2 - r.x1 - 12) / zellbreite);
    int y = r.y1 + 6;
    std::string zeile;
    std::size_t zeichen = 0;
    const auto ausgeben = [&] {
        if (y + zellhoehe <= r.y2) d.lw.text_out(r.x1 + 6, y, zeile);
        y += zellhoehe;
        zeile.clear();
        zeichen = 0;
    };
    std::size_t i = 0;
    while (i < satz.size()) {
        std::size_t ende = satz.find(' ', i);
        if (ende == std::string::npos) ende = satz.size();
        const std::string wort = satz.substr(i, ende - i);
        std::size_t laenge = 0;
        for (unsigned char c : wort) laenge += (c & 0xC0) != 0x80;
        if (zeichen > 0 && zeichen + 1 + laenge > spalten) ausgeben();
        if (zeichen > 0) zeile += ' ', ++zeichen;
        zeile += wort;
        zeichen += laenge;
        i = ende + 1;
    }
    if (zeichen > 0) ausgeben();
    // The patterns of the letters, for a projector in black and white.
    y += 6;
    for (std::size_t b = 0; b < k.size() && y + zellhoehe <= r.y2; ++b, y += zellhoehe + 2) {
        d.lw.text_out(r.x1 + 6, y, std::string(1, static_cast<char>('A' + b)));
        d.lw.stift_setzen(d.z.farben.text, muster(static_cast<int>(b)).breite);
        linienzug(d, {{r.x1 + 24, y + 8}, {r.x1 + 84, y + 8}}, muster(static_cast<int>(b)));
        if (aufgedeckt) d.lw.text_out(r.x1 + 92, y, fehlername(k[b].fehler, schreibweise(d.z)));
    }
    d.lw.pinsel = pinsel;
}

} // namespace

void lernbild_zeichnen(const Durchgang& d)
{
    const Lernzustand& l = d.z.lernen;
    const Stift stift = d.lw.stift;
    const Schrift schrift = d.lw.schrift;
    std::vector<Kandidat> legende;
    switch (l.modus) {
    case Lernmodus::aus: return;
    case Lernmodus::vorhersage:
        if (l.vergleich) vergleich_zeichnen(d, *l.vergleich);
        skizze_zeichnen(d, l.skizze);
        break;
    case Lernmodus::abstimmung:
        kandidaten_zeichnen(d, l.abstimmung.gezeigt, l.abstimmung.aufgedeckt);
        legende = l.abstimmung.gezeigt;
        break;
    case Lernmodus::einzel: einzel_zeichnen(d, l.einzel); break;
    case Lernmodus::aufgaben:
        if (l.vergleich) vergleich_zeichnen(d, *l.vergleich);
        skizze_zeichnen(d, l.skizze);
        kandidaten_zeichnen(d, l.abstimmung.gezeigt, l.abstimmung.aufgedeckt);
        legende = l.abstimmung.gezeigt;
        break;
    }
    satz_zeichnen(d, l.satz, legende, l.abstimmung.aufgedeckt);
    d.lw.stift = stift;
    d.lw.schrift = schrift;
}

void lernmerkmale_anhaengen(std::vector<std::uint64_t>& k, const Anzeigezustand& z)
{
    const Lernzustand& l = z.lernen;
    if (l.modus == Lernmodus::aus) return;
    const auto zahl = [&](long double v) {
        std::uint64_t b[2] = {};
        std::memcpy(b, &v, std::min(sizeof v, sizeof b));
        k.insert(k.end(), {b[0], b[1]});
    };
    k.push_back(0x4C45524E00000000ULL | static_cast<std::uint64_t>(l.modus));
    for (int i = 0; i < verlauf_schritte; ++i) {
        k.push_back(l.skizze.gezeichnet[static_cast<std::size_t>(i)]);
        if (l.skizze.gezeichnet[static_cast<std::size_t>(i)])
            zahl(l.skizze.werte[static_cast<std::size_t>(i)]);
    }
    k.push_back(l.vergleich ? 1 + static_cast<std::uint64_t>(l.vergleich->urteil) : 0);
    if (l.vergleich) k.push_back(static_cast<std::uint64_t>(l.vergleich->naechster));
    k.push_back(l.abstimmung.aufgedeckt);
    for (const Kandidat& c : l.abstimmung.gezeigt) {
        k.push_back(static_cast<std::uint64_t>(c.fehler));
        for (long double v : c.werte) zahl(v);
    }
    k.push_back(l.einzel.aufgedeckt);
    k.push_back(static_cast<std::uint64_t>(l.einzel.zeit));
    if (l.einzel.hoehe) zahl(*l.einzel.hoehe);
    k.push_back(l.satz.size());
    for (char c : l.satz) k.push_back(static_cast<unsigned char>(c));
}

} // namespace sigmora
