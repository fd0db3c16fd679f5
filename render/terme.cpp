// What the linked terms add to the scene, drawn over the finished views.
#include "render/terme.hpp"

#include <algorithm>
#include <cmath>

#include "render/leinwandregeln.hpp"
#include "signals/dezimal.hpp"

namespace sigmora {

namespace {

constexpr int y_eingang = 180;
constexpr int y_mitte = 410;

int y_zeile(const Durchgang& d, int i) { return 220 + i * (d.skala_eingang + 5); }

constexpr Farbe farbe_exakt_dunkel = 0x00FF00, farbe_exakt_hell = 0x008000;
constexpr Farbe farbe_flaeche_dunkel = 0x602060, farbe_flaeche_hell = 0xF0C8F0;

Farbe farbe_exakt(const Anzeigezustand& z)
{
    return z.hg_schwarz ? farbe_exakt_dunkel : farbe_exakt_hell;
}
Farbe farbe_flaeche(const Anzeigezustand& z)
{
    return z.hg_schwarz ? farbe_flaeche_dunkel : farbe_flaeche_hell;
}

std::string drei_stellen(long double v)
{
    char puffer[64];
    const auto ende = dezimal_schreiben(puffer, puffer + sizeof puffer, v, 3);
    return std::string(puffer, ende.ptr);
}

// The response to pulse j of n, weighted by its height and width, over row zero line y: at x
// the response is as old as x lies after the pulse's place.
void antwort_fein(const Durchgang& d, const Faltungspaar& p, int j, int y)
{
    const int n = d.z.terme.pulse;
    const long double ort = 35.0L * j / n + 7.0L / n;
    const long double gewicht = 7.0L / n * p.e(ort);
    const int start = puls_x(x0_links, n, j);
    d.lw.move_to(start, y);
    for (int x = start; x <= x0_links + 281; ++x)
        d.lw.line_to(x, wert_y(d, y, gewicht * p.g(static_cast<long double>(x - x0_links) - ort)));
}

// The pulses of the time unit row i gathers.
std::pair<int, int> pulse_der_zeile(int n, int i) { return {i * n / 7, (i + 1) * n / 7 - 1}; }

void zeitmarke_fein(const Durchgang& d)
{
    const int x_t = x0_links + 1 + 5 * d.zeitindex;
    d.lw.stift_setzen(d.z.farben.zeitmarke, 3);
    zeitpfeil_zeichnen(d, x_t, 175 - d.skala_eingang);
    const Notation no = d.n();
    const std::string z = std::to_string(d.zeitindex);
    d.lw.text_out(x0_links + 30, 138 - d.mini_hoehe,
                  d.tr("Aktuelle Zeit ") + std::string(no.achse) + "=" + z + ":  " +
                      als_text(d.z.zeichen_e) + no.auf + z + no.zu + "=" +
                      drei_stellen(d.z.signal_werte[5L * d.zeitindex + 1]));
    d.lw.stift_setzen(d.z.farben.zeitmarke, 1, Stiftstil::punktiert);
    d.lw.strecke(x_t, 180 - d.skala_eingang, x_t, 760);
}

// The label of the folded signal, right of the time up to step 35, left of it from 36 on.
std::size_t zeichenzahl(const std::string& s)
{
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

int breite_von(const std::string& s) { return static_cast<int>(zeichenzahl(s)) * zellbreite; }

char komma(const Anzeigezustand& z) { return z.sprache == Sprache::englisch ? '.' : ','; }

// A time as the line writes it: 3, 1,5, 16,75.
std::string zeit_text(const Anzeigezustand& z, long double t)
{
    std::string s = zeilenzahl(t, komma(z));
    while (s.back() == '0') s.pop_back();
    if (s.back() == komma(z)) s.pop_back();
    return s;
}

// The term of input pulse `puls` in the sum, if it has one at this time.
const Term* term_von(const Pulssumme& s, int puls)
{
    for (const Term& t : s.terme)
        if (t.puls == puls) return &t;
    return nullptr;
}

// Where the right view shows the term of input pulse `puls`: at its own pulse, or swapped at
// the pulse of g that meets it.
int term_x_rechts(const Durchgang& d, int puls)
{
    const int n = d.z.terme.pulse;
    return puls_x(x0_rechts, n, d.z.terme.tauschen ? d.zeitindex * n / 7 - puls : puls);
}

// A small filled square on a point of a curve.
void punkt(const Durchgang& d, int x, int y)
{
    d.lw.stift_setzen(farbe_term(d.z), 1);
    for (int dy = -2; dy <= 2; ++dy) d.lw.strecke(x - 2, y + dy, x + 3, y + dy);
}

// Row i's weighted response (7 pulses) in the colour of the term, as the row draws it.
void zeile_hervorheben(const Durchgang& d, int i)
{
    const Abtastwerte& g = d.z.eia_werte;
    const long double puls = d.z.signal_werte[5L * i + 1];
    const int y = y_zeile(d, i), p = x0_links + 1 + 5 * i;
    const Farbe f = farbe_term(d.z);
    if (d.z.kont_modus) {
        d.lw.stift_setzen(f, 3);
        d.lw.move_to(p, y);
        for (int c = 0; c <= 281 && p + c <= x0_links + 281; ++c)
            d.lw.line_to(p + c, wert_y(d, y, g[c] * puls));
    } else {
        d.lw.stift_setzen(f, 1);
        for (int k = 0; k <= 56 && p + 5 * k <= x0_links + 281; ++k)
            stab_zeichnen(d, p + 5 * k, y, wert_y(d, y, g[5L * k] * puls));
    }
}

// The share of row i at the current time, over the row.
void beitrag_hervorheben(const Durchgang& d, int i, long double wert)
{
    const int x_t = x0_links + 1 + 5 * d.zeitindex, y = y_zeile(d, i);
    d.lw.stift_setzen(farbe_term(d.z), d.z.kont_modus ? 3 : 1);
    if (d.z.kont_modus)
        d.lw.strecke(x_t, y, x_t, wert_y(d, y, wert));
    else
        stab_zeichnen(d, x_t, y, wert_y(d, y, wert));
}

void puls_hervorheben(const Durchgang& d, int x0, int n, int j, long double hoehe)
{
    d.lw.stift_setzen(farbe_term(d.z), 1);
    const int x = puls_x(x0, n, j), y = wert_y(d, y_eingang, hoehe);
    if (n == pulse_normal)
        stab_zeichnen(d, x, y_eingang, y);
    else
        d.lw.strecke(x, y_eingang, x, y);
}

// The labels the misreading of g(t − τ) needs, under the middle picture's axis: where the
// response starts (τ) and how old it is at the clock time t (t − τ).
void beschriftung(const Durchgang& d, const Term* term, long double tau)
{
    const Anzeigezustand& z = d.z;
    const int x_tau = term_x_rechts(d, *z.terme.term);
    const int x_t = x0_rechts + 1 + 5 * d.zeitindex;
    const Farbe f = farbe_term(z);
    d.lw.stift_setzen(f, 1);
    // An arrow up to the pulse, the text beside it, kept inside the scene.
    d.lw.strecke(x_tau, 428, x_tau, 413);
    d.lw.strecke(x_tau - 3, 416, x_tau, 413);
    d.lw.strecke(x_tau + 3, 416, x_tau, 413);
    const auto text_an = [&](int x, int y, const std::string& s) {
        const int x_rechts = std::min(x, tafel_x + tafel_breite - breite_von(s));
        d.lw.schrift.farbe = f;
        d.lw.text_out(std::max(x_rechts, x0_rechts - 34), y, s);
        d.lw.schrift.farbe = z.farben.text;
    };
    // The discrete presentation sums over i.
    const std::string v = z.kont_modus ? "τ" : "i";
    text_an(x_tau + 5, 418,
            v + " = " + zeit_text(z, tau) + ": " + d.tr("hier entsteht die Antwort"));
    if (!term || x_t < x_tau) return;
    // The age as a span from τ to t.
    d.lw.strecke(x_tau, 440, x_t + 1, 440);
    d.lw.strecke(x_t, 436, x_t, 445);
    const std::string t = d.n().achse;
    text_an(x_tau + 5, 443,
            t + " − " + v + " = " + std::to_string(d.zeitindex) + " − " + zeit_text(z, tau) +
                " = " + zeit_text(z, static_cast<long double>(d.zeitindex) - tau));
    text_an(x_tau + 5, 459, d.tr("so alt ist sie jetzt"));
}

// The term in every place: the pulse of the input, row i with its share, the point g(t − i)
// on the folded response, the product.
void term_hervorheben(const Durchgang& d, const Termrechnung& r)
{
    const Anzeigezustand& z = d.z;
    const int i = *z.terme.term, n = z.terme.pulse;
    const long double tau = 7.0L * i / n;
    // Swapped, the right view shows the term at g's pulse, t − τ of the input's.
    const long double tau_rechts = z.terme.tauschen ? d.zeitindex - tau : tau;
    const long double hoehe = r.paar.e(35.0L * i / n + 7.0L / n);
    puls_hervorheben(d, x0_links, n, i, hoehe);
    if (!z.terme.tauschen) puls_hervorheben(d, x0_rechts, n, i, hoehe);

    const Term* term = term_von(r.summe, i);
    if (n == pulse_normal && i <= std::min(d.zeitindex, 6)) {
        zeile_hervorheben(d, i);
        if (term) beitrag_hervorheben(d, i, term->beitrag);
    }
    // Finer: the pulse's own thin response in the row of its time unit, and its share.
    if (const int zeile = i * 7 / n; n != pulse_normal && zeile <= std::min(d.zeitindex, 6)) {
        d.lw.stift_setzen(farbe_term(z), 2);
        antwort_fein(d, r.paar, i, y_zeile(d, zeile));
        if (term) {
            const int x_t = x0_links + 1 + 5 * d.zeitindex, y = y_zeile(d, zeile);
            d.lw.stift_setzen(farbe_term(z), 1);
            d.lw.strecke(x_t + 2, y, x_t + 2, wert_y(d, y, term->beitrag));
        }
    }
    if (term) {
        // The folded factor at the term, and the product over the right view's bar.
        const int x = term_x_rechts(d, i);
        punkt(d, x, wert_y(d, y_mitte, term->zweiter));
        d.lw.stift_setzen(farbe_term(z), z.kont_modus ? 3 : 1);
        if (z.kont_modus)
            d.lw.strecke(x, y_mitte, x, wert_y(d, y_mitte, term->produkt));
        else
            stab_zeichnen(d, x, y_mitte, minus(wert_y(d, y_mitte, term->produkt), 1));
    }
    beschriftung(d, term, tau_rechts);
}

// The panel: a frame filled with the background, the lines, the highlighted term coloured.
void tafel_zeichnen(const Durchgang& d, const Termrechnung& r)
{
    d.lw.stift_setzen(d.z.farben.text, 1);
    d.lw.rectangle(tafel_x, tafel_y, tafel_x + tafel_breite, tafel_y + tafel_hoehe);
    const auto zeilen = tafelzeilen(d, r);
    for (std::size_t l = 0; l < zeilen.size(); ++l) {
        int x = tafel_x + 4;
        const int y = tafel_y + 4 + static_cast<int>(l) * tafel_zeilenabstand;
        for (const Zeilenstueck& s : zeilen[l]) {
            const bool hervor = s.puls >= 0 && d.z.terme.term == s.puls;
            d.lw.schrift.farbe = hervor ? farbe_term(d.z) : d.z.farben.text;
            d.lw.text_out(x, y, s.text);
            x += breite_von(s.text);
        }
    }
    d.lw.schrift.farbe = d.z.farben.text;
}

// The sum's pieces cut at every " + " and " = ", each cut a piece of its own.
std::vector<Zeilenstueck> atome(const Summenzeile& zeile)
{
    std::vector<Zeilenstueck> a;
    for (const Zeilenstueck& s : zeile.stuecke) {
        if (s.puls >= 0) {
            a.push_back(s);
            continue;
        }
        std::size_t anfang = 0;
        while (anfang < s.text.size()) {
            const std::size_t plus = s.text.find(" + ", anfang),
                              gleich = s.text.find(" = ", anfang);
            const std::size_t p = std::min(plus, gleich);
            if (p == std::string::npos) {
                a.push_back({s.text.substr(anfang), -1});
                break;
            }
            if (p > anfang) a.push_back({s.text.substr(anfang, p - anfang), -1});
            a.push_back({s.text.substr(p, 3), -1});
            anfang = p + 3;
        }
    }
    return a;
}

// The 57 exact values or correlations of a pair, kept for the next pass: each time step and
// each pointer move draws them again, and WebAssembly computes long double in software.
const std::array<long double, 57>& ausgang_gemerkt(const Faltungspaar& p, int n, bool exakt,
                                                   bool kont)
{
    struct Eintrag {
        Faltungspaar p;
        int n = 0;
        bool kont = false, belegt = false;
        std::array<long double, 57> werte{};
    };
    static Eintrag eintraege[2];
    Eintrag& e = eintraege[exakt ? 0 : 1];
    const bool gleich = e.belegt && e.n == n && e.kont == kont && e.p.wahl_e == p.wahl_e &&
                        e.p.wahl_g == p.wahl_g && e.p.e_werte == p.e_werte &&
                        e.p.g_werte == p.g_werte;
    if (!gleich) {
        e.werte = exakt ? exakter_ausgang(p, kont) : pulsausgang(p, n, Faltart::ohne_umklappen);
        e.p = p;
        e.n = n;
        e.kont = kont;
        e.belegt = true;
    }
    return e.werte;
}

bool trenner(const Zeilenstueck& s) { return s.puls < 0 && (s.text == " + " || s.text == " = "); }

// Lines of at most tafel_zeichen characters; a cut at " + " or " = " starts the next line
// with it, and the numbers start a line of their own.
std::vector<std::vector<Zeilenstueck>> umbrechen(const std::vector<Zeilenstueck>& a)
{
    std::vector<std::vector<Zeilenstueck>> zeilen(1);
    std::size_t laenge = 0;
    int gleich = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const bool ist_trenner = trenner(a[k]);
        if (ist_trenner && a[k].text == " = ") ++gleich;
        // A cut and what follows it go together.
        std::size_t dazu = zeichenzahl(a[k].text);
        if (ist_trenner && k + 1 < a.size()) dazu += zeichenzahl(a[k + 1].text);
        if (ist_trenner && ((gleich == 2 && a[k].text == " = ") || laenge + dazu > tafel_zeichen)) {
            zeilen.emplace_back();
            const std::string neu =
                (gleich >= 2 && a[k].text == " = " ? "" : "  ") + a[k].text.substr(1);
            zeilen.back().push_back({neu, -1});
            laenge = zeichenzahl(neu);
            continue;
        }
        zeilen.back().push_back(a[k]);
        laenge += zeichenzahl(a[k].text);
    }
    return zeilen;
}

void gestrichelt(const Durchgang& d, const std::vector<std::pair<int, int>>& punkte)
{
    // Dashes of four pixels on, three off along x, for every canvas without a dashed pen.
    for (std::size_t k = 1; k < punkte.size(); ++k) {
        const auto [x1, y1] = punkte[k - 1];
        const auto [x2, y2] = punkte[k];
        const int stelle = ((x1 % 7) + 7) % 7;
        if (stelle < 4) d.lw.strecke(x1, y1, x2, y2);
    }
}

} // namespace

Farbe farbe_term(const Anzeigezustand& z) { return z.hg_schwarz ? 0x0080FF : 0x0060D0; }

int puls_x(int x0, int n, int j)
{
    return x0 + static_cast<int>(std::lround(35.0L * j / n + 7.0L / n));
}

Termrechnung termrechnung(const Durchgang& d)
{
    const Anzeigezustand& z = d.z;
    Termrechnung r{faltungspaar(d.wahl.e, z.signal_werte, d.wahl.g, z.eia_werte), {}, 0, {}};
    r.summe = pulssumme(r.paar, z.terme.pulse, d.zeitindex, z.terme.faltart());
    r.exakt = z.kont_modus ? faltungsintegral(r.paar, d.zeitindex)
                           : faltungssumme_exakt(r.paar, d.zeitindex);
    if (z.terme.ohne_umklappen)
        r.korrelation =
            pulssumme(r.paar, z.terme.pulse, d.zeitindex, Faltart::ohne_umklappen).summe;
    return r;
}

Summenschrift summenschrift(const Anzeigezustand& z)
{
    return {als_text(z.zeichen_e), als_text(z.zeichen_g), als_text(z.zeichen_a), z.kont_modus,
            komma(z)};
}

std::vector<std::vector<Zeilenstueck>> tafelzeilen(const Durchgang& d, const Termrechnung& r)
{
    const Anzeigezustand& z = d.z;
    std::vector<std::vector<Zeilenstueck>> extra;
    const char k = komma(z);
    if (z.terme.pulse != pulse_normal)
        extra.push_back(
            {{uebersetzt("exakt: %1   Differenz: %2", z.sprache,
                         {zeilenzahl(r.exakt, k), zeilenzahl(r.summe.summe - r.exakt, k)}),
              -1}});
    if (r.korrelation)
        extra.push_back({{uebersetzt("ohne Umklappen (gestrichelt): %1", z.sprache,
                                     {zeilenzahl(*r.korrelation, k)}),
                          -1}});
    const int platz = tafel_hoehe / tafel_zeilenabstand - static_cast<int>(extra.size());
    std::vector<std::vector<Zeilenstueck>> zeilen;
    // As many terms as fit: all seven where they do, fewer with "…" between.
    for (int hoechstens : {7, 5, 4, 3}) {
        zeilen = umbrechen(atome(summenzeile(r.summe, d.zeitindex, z.terme.faltart(),
                                             summenschrift(z), z.terme.term, hoechstens)));
        if (static_cast<int>(zeilen.size()) <= platz) break;
    }
    zeilen.insert(zeilen.end(), extra.begin(), extra.end());
    return zeilen;
}

void ohne_umklappen_zeichnen(const Durchgang& d, const Termrechnung& r)
{
    const Anzeigezustand& z = d.z;
    const int x_t = x0_rechts + 1 + 5 * d.zeitindex;
    // g(τ − t): sample c of the response at x_t + c, dashed.
    d.lw.stift_setzen(z.farben.antwort, 2);
    std::vector<std::pair<int, int>> kurve;
    for (int c = 0; x_t + c <= x0_rechts + 281; ++c)
        kurve.push_back({x_t + c, wert_y(d, y_mitte, z.eia_werte[c])});
    gestrichelt(d, kurve);
    // The correlation up to the time, dashed beside the true output.
    const auto& c = ausgang_gemerkt(r.paar, z.terme.pulse, false, z.kont_modus);
    for (int x0 : {x0_links, x0_rechts}) {
        std::vector<std::pair<int, int>> verlauf;
        for (int k = 0; k <= d.zeitindex; ++k)
            for (int dx = 0; dx < 5 && (k < d.zeitindex || dx == 0); ++dx) {
                const long double w = k < d.zeitindex ? c[k] + (c[k + 1] - c[k]) * dx / 5.0L : c[k];
                verlauf.push_back(
                    {x0 + 1 + 5 * k + dx, pixel_y(d.nulllinie_ausgang, d.skala_ausgang, w)});
            }
        d.lw.stift_setzen(z.farben.eingang, 2);
        gestrichelt(d, verlauf);
    }
    // What the dashes compare, under the middle boxes.
    d.lw.schrift.farbe = z.farben.text;
    d.lw.text_out(350, 681, d.tr("Gestrichelt: ohne Umklappen, "));
    d.lw.text_out(350, 697,
                  d.z.kont_modus ? formel(d, "die Korrelation statt %a(t)!  ")
                                 : formel(d, "die Korrelation statt %a[k]!  "));
}

bool pulse_terme_zeichnen(const Durchgang& d, const Ansicht& a)
{
    const Anzeigezustand& z = d.z;
    const bool g_statt_e = a.x0 == x0_rechts && z.terme.tauschen;
    const int n = z.terme.pulse;
    if (!g_statt_e && n == pulse_normal) return false;
    const int x0 = a.x0;
    const Faltungspaar p = faltungspaar(d.wahl.e, z.signal_werte, d.wahl.g, z.eia_werte);
    const auto puls = [&](int j, long double hoehe) {
        const int x = puls_x(x0, n, j), y = wert_y(d, y_eingang, hoehe);
        if (n == pulse_normal)
            stab_zeichnen(d, x, y_eingang, y);
        else
            d.lw.strecke(x, y_eingang, x, y);
    };
    if (!z.kont_modus) {
        // Swapped, the stems of g at every step.
        d.lw.stift_setzen(z.farben.eingang, 1);
        abtastmarken(d, x0, y_eingang);
        for (int k = 0; k <= 56; ++k)
            stab_zeichnen(d, x0 + 5 * k + 1, y_eingang,
                          wert_y(d, y_eingang, z.eia_werte[5L * k + 1]));
        return true;
    }
    d.lw.stift_setzen(z.farben.eingang, 1);
    if (g_statt_e) {
        // g over the whole axis, and its pulses as far as it reaches.
        const Abtastwerte& g = z.eia_werte;
        d.lw.strecke(x0, y_eingang, x0, wert_y(d, y_eingang, g[0]));
        for (int c = 1; c <= 281; ++c) d.lw.line_to(x0 + c, wert_y(d, y_eingang, g[c]));
        for (int j = 0; 35 * j <= 280 * n; ++j) {
            if (puls_x(x0, n, j) > x0 + 281) break;
            puls(j, p.g(35.0L * j / n + 7.0L / n));
        }
        return true;
    }
    // The input's curve as ever, then n thin pulses in place of the seven.
    eingangskurve_zeichnen(d, x0);
    for (int j = 0; j < n; ++j) puls(j, p.e(35.0L * j / n + 7.0L / n));
    return true;
}

bool mittelbild_terme_zeichnen(const Durchgang& d)
{
    const Anzeigezustand& z = d.z;
    const int n = z.terme.pulse;
    if (!z.terme.tauschen && n == pulse_normal) return false;
    const int x0 = x0_rechts, zeit = d.zeitindex;
    const int x_t = x0 + 1 + 5 * zeit, p = std::min(x_t, x0 + 281);

    d.lw.stift_setzen(z.farben.text, 1);
    zeitachse_zeichnen(d, x0 - 291, x0, y_mitte);
    if (z.kont_modus)
        symbol_ausgeben(d, x0 + 281, 415);
    else
        d.lw.text_out(x0 + 281, 415, "i");
    d.lw.text_out(x0 - 8, 415, "0");

    // Swapped, e is folded: e(t − τ).
    const Abtastwerte& f = z.terme.tauschen ? z.signal_werte : z.eia_werte;
    d.lw.stift_setzen(z.farben.antwort, z.kont_modus ? 3 : 1);
    etikett_gefaltet(d, p, z.terme.tauschen ? z.zeichen_e : z.zeichen_g);
    if (z.kont_modus) {
        d.lw.strecke(x0 + 281, y_mitte, p, y_mitte);
        d.lw.move_to(p, y_mitte);
        for (int c = 0; c <= 281; ++c)
            if (x_t - c <= x0 + 281) d.lw.line_to(x_t - c, wert_y(d, y_mitte, f[c]));
    } else {
        abtastmarken(d, x0, y_mitte, -56);
        for (int j = 0; j <= 56; ++j)
            if (x_t - 5 * j <= x0 + 281)
                stab_zeichnen(d, x_t - 5 * j, y_mitte, wert_y(d, y_mitte, f[5L * j]));
    }

    const Faltungspaar paar = faltungspaar(d.wahl.e, z.signal_werte, d.wahl.g, z.eia_werte);
    if (n == pulse_normal) {
        // The products at the pulse times, g's pulses when swapped.
        const Pulssumme s = pulssumme(paar, n, zeit, z.terme.faltart());
        d.lw.stift_setzen(z.farben.beitrag, z.kont_modus ? 3 : 1);
        for (const Term& t : s.terme) {
            const int x = puls_x(x0, n, t.j);
            if (z.kont_modus)
                d.lw.strecke(x, y_mitte, x, wert_y(d, y_mitte, t.produkt));
            else
                stab_zeichnen(d, x, y_mitte, minus(wert_y(d, y_mitte, t.produkt), 1));
        }
        return true;
    }
    // Finer: the product curve e(τ)·g(t − τ), the area under it shaded: the integral.
    const long double X = 5.0L * zeit;
    const auto produkt = [&](int x) {
        const long double u = static_cast<long double>(x);
        return z.terme.tauschen ? paar.g(u) * paar.e(X - u) : paar.e(u) * paar.g(X - u);
    };
    const int bis = std::min(5 * zeit, 281);
    d.lw.stift_setzen(farbe_flaeche(z), 1);
    for (int x = 0; x <= bis; ++x)
        if (const int y = wert_y(d, y_mitte, produkt(x)); y != y_mitte)
            d.lw.strecke(x0 + x, y_mitte, x0 + x, y);
    d.lw.stift_setzen(z.farben.beitrag, 1);
    d.lw.move_to(x0, wert_y(d, y_mitte, produkt(0)));
    for (int x = 1; x <= bis; ++x) d.lw.line_to(x0 + x, wert_y(d, y_mitte, produkt(x)));
    return true;
}

bool zeilen_fein_zeichnen(const Durchgang& d)
{
    const Anzeigezustand& z = d.z;
    const int n = z.terme.pulse;
    if (n == pulse_normal || !z.kont_modus) return false;
    const Faltungspaar paar = faltungspaar(d.wahl.e, z.signal_werte, d.wahl.g, z.eia_werte);
    const Pulssumme s = pulssumme(paar, n, d.zeitindex);
    const int x_t = x0_links + 1 + 5 * d.zeitindex;
    for (int i = 0; i <= std::min(d.zeitindex, 6); ++i) {
        const int y = y_zeile(d, i);
        const auto zeile_pulse = pulse_der_zeile(n, i);
        const int von = zeile_pulse.first, bis = zeile_pulse.second;
        // " 3 ≤ τ < 4: 5 Impulse ", right-aligned before the axis tip.
        const std::string name =
            " " +
            uebersetzt("%1 ≤ τ < %2: %3 Impulse", z.sprache,
                       {std::to_string(i), std::to_string(i + 1), std::to_string(bis - von + 1)}) +
            " ";
        d.lw.schrift.farbe = z.farben.text;
        d.lw.text_out(x0_links + 281 - 8 - breite_von(name), y - d.skala_eingang + 3, name);
        d.lw.stift_setzen(z.farben.text, 1);
        zeitachse_zeichnen(d, ansicht_links.x_anfang(), x0_links, y);
        d.lw.text_out(x0_links - 8, y + 5, "0");
        d.lw.text_out(x0_links + 278, y + 5, d.n().achse);
        // Each narrow pulse's response thin, their sum as thick as a row of seven.
        d.lw.stift_setzen(z.farben.antwort, 1);
        for (int j = von; j <= bis; ++j) antwort_fein(d, paar, j, y);
        d.lw.stift_setzen(z.farben.antwort, 3);
        const int start = puls_x(x0_links, n, von);
        d.lw.strecke(x0_links - 10, y, start, y);
        const auto summe = [&](int x) {
            long double v = 0;
            for (int j = von; j <= bis; ++j) {
                const long double ort = 35.0L * j / n + 7.0L / n;
                v += 7.0L / n * paar.e(ort) * paar.g(static_cast<long double>(x - x0_links) - ort);
            }
            return v;
        };
        for (int x = start; x <= x0_links + 281; ++x) d.lw.line_to(x, wert_y(d, y, summe(x)));
        // The row's share at the time: its pulses' terms added.
        long double anteil = 0;
        for (const Term& t : s.terme)
            if (t.j >= von && t.j <= bis) anteil += t.beitrag;
        d.lw.stift_setzen(z.farben.beitrag, 3);
        d.lw.strecke(x_t, y, x_t, wert_y(d, y, anteil));
        zeitmarke_fein(d);
    }
    return true;
}

// The exact values up to the time as a thin line over the n-pulse output.
void exakt_zeichnen(const Durchgang& d, const Termrechnung& r)
{
    const auto& a = ausgang_gemerkt(r.paar, 0, true, d.z.kont_modus);
    d.lw.stift_setzen(farbe_exakt(d.z), 1);
    for (int x0 : {x0_links, x0_rechts}) {
        d.lw.move_to(x0 + 1, pixel_y(d.nulllinie_ausgang, d.skala_ausgang, a[0]));
        for (int k = 1; k <= d.zeitindex; ++k)
            d.lw.line_to(x0 + 1 + 5 * k, pixel_y(d.nulllinie_ausgang, d.skala_ausgang,
                                                 a[static_cast<std::size_t>(k)]));
    }
}

void terme_zeichnen(const Durchgang& d)
{
    if (!d.z.terme.an()) return;
    const Termrechnung r = termrechnung(d);
    if (d.z.terme.ohne_umklappen) ohne_umklappen_zeichnen(d, r);
    if (d.z.terme.pulse != pulse_normal) exakt_zeichnen(d, r);
    if (d.z.terme.term) term_hervorheben(d, r);
    tafel_zeichnen(d, r);
}

std::optional<int> term_unter(const Durchgang& d, int x, int y)
{
    const Anzeigezustand& z = d.z;
    const int n = z.terme.pulse;
    const auto naechster = [&](int x0, int von, int bis, auto puls_von) -> std::optional<int> {
        std::optional<int> best;
        int abstand = 3;
        for (int j = von; j <= bis; ++j) {
            const int a = std::abs(x - puls_x(x0, n, j));
            if (a < abstand || (a == abstand && !best)) {
                abstand = a;
                best = puls_von(j);
            }
        }
        return best;
    };
    const auto selbst = [](int j) { return j; };
    // The input pictures.
    if (y >= y_eingang - d.skala_eingang - 4 && y <= y_eingang + 4) {
        if (x < 400) return naechster(x0_links, 0, n - 1, selbst);
        if (!z.terme.tauschen) return naechster(x0_rechts, 0, n - 1, selbst);
    }
    // The panel's terms.
    if (x >= tafel_x && x < tafel_x + tafel_breite && y >= tafel_y && y < tafel_y + tafel_hoehe) {
        const auto zeilen = tafelzeilen(d, termrechnung(d));
        const int l = (y - tafel_y - 4) / tafel_zeilenabstand;
        if (l < 0 || l >= static_cast<int>(zeilen.size())) return std::nullopt;
        int x_stueck = tafel_x + 4;
        for (const Zeilenstueck& s : zeilen[static_cast<std::size_t>(l)]) {
            const int b = breite_von(s.text);
            if (x >= x_stueck && x < x_stueck + b)
                return s.puls >= 0 ? std::optional<int>(s.puls) : std::nullopt;
            x_stueck += b;
        }
        return std::nullopt;
    }
    // The rows of the left view, each its pulse's.
    if (x >= x0_links - 20 && x <= x0_links + 291 && n == pulse_normal)
        for (int i = 0; i <= std::min(d.zeitindex, 6); ++i)
            if (y > y_zeile(d, i) - d.skala_eingang - 2 && y <= y_zeile(d, i) + 3) return i;
    // The products of the right view.
    if (x >= x0_rechts - 20 && y >= y_mitte - d.skala_eingang - 4 &&
        y <= y_mitte + d.skala_eingang / 2) {
        const int bis = d.zeitindex * n / 7;
        if (z.terme.tauschen) {
            // g's pulse j meets input pulse bis − j; past the input's pulses there is none.
            const auto p = naechster(x0_rechts, 0, bis, [&](int j) { return bis - j; });
            return p && *p < n ? p : std::nullopt;
        }
        return naechster(x0_rechts, 0, std::min(bis, n - 1), selbst);
    }
    return std::nullopt;
}

} // namespace sigmora
