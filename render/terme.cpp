// What the linked terms add to the scene, drawn over the finished views.
#include "render/terme.hpp"

#include <algorithm>
#include <cmath>

#include "render/leinwandregeln.hpp"

namespace sigmora {

namespace {

constexpr int y_eingang = 180;
constexpr int y_mitte = 410;

int y_zeile(const Durchgang& d, int i) { return 220 + i * (d.skala_eingang + 5); }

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
    const std::string v = "τ";
    text_an(x_tau + 5, 418,
            v + " = " + zeit_text(z, tau) + ": " + d.tr("hier entsteht die Antwort"));
    if (!term || x_t < x_tau) return;
    // The age as a span from τ to t.
    d.lw.strecke(x_tau, 440, x_t + 1, 440);
    d.lw.strecke(x_t, 436, x_t, 445);
    const std::string t = d.n().achse;
    text_an(x_tau + 5, 443,
            t + " − " + v + " = " + std::to_string(d.zeitindex) + " − " + zeit_text(z, tau) +
                " = " + zeit_text(z, static_cast<long double>(d.zeitindex) - tau) + ": " +
                d.tr("so alt ist sie jetzt"));
}

// The term in every place: the pulse of the input, row i with its share, the point g(t − i)
// on the folded response, the product.
void term_hervorheben(const Durchgang& d, const Termrechnung& r)
{
    const Anzeigezustand& z = d.z;
    const int i = *z.terme.term, n = z.terme.pulse;
    const long double tau = 7.0L * i / n;
    const long double hoehe = r.paar.e(35.0L * i / n + 7.0L / n);
    puls_hervorheben(d, x0_links, n, i, hoehe);
    if (!z.terme.tauschen) puls_hervorheben(d, x0_rechts, n, i, hoehe);

    const Term* term = term_von(r.summe, i);
    if (n == pulse_normal && i <= std::min(d.zeitindex, 6)) {
        zeile_hervorheben(d, i);
        if (term) beitrag_hervorheben(d, i, term->beitrag);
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
    beschriftung(d, term, tau);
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
    const auto c = pulsausgang(r.paar, z.terme.pulse, Faltart::ohne_umklappen);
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
    d.lw.text_out(350, 697, formel(d, "die Korrelation statt %a(t)!  "));
}

void terme_zeichnen(const Durchgang& d)
{
    if (!d.z.terme.an()) return;
    const Termrechnung r = termrechnung(d);
    if (d.z.terme.ohne_umklappen) ohne_umklappen_zeichnen(d, r);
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
