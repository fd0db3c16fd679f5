// The superposition view: input pulses, the seven scaled and shifted responses, their sum.
#include <algorithm>
#include <charconv>
#include <string>

#include "render/bild.hpp"

namespace sigmora {

namespace {

constexpr int x0 = Anzeigezustand::x0_links;
constexpr int y_eingang = 180;

int y_wert(const Durchgang& d, int y0, long double v) { return pixel_y(y0, d.skala_eingang, v); }

// Time step k (also negative, for the zero marks) sits at x0 + 1 + 5k.
int x_schritt(int k) { return x0 + 1 + 5 * k; }

int y_zeile(const Durchgang& d, int i) { return 220 + i * (d.skala_eingang + 5); }

// Always '.', whatever the locale.
std::string drei_stellen(long double v)
{
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, 3);
    return std::string(puffer, ende.ptr);
}

void nullmarken(Durchgang& d, int y0)
{
    for (int k = -5; k <= 56; ++k) stab_zeichnen(d, x_schritt(k), y0 + 1, y0 - 2);
}

void rahmen_links(Durchgang& d)
{
    d.lw.stift_setzen(d.z.farbe_text, 1);
    hochachse_zeichnen(d, x0, 167 - d.skala_eingang, 760);
    zeitraster_zeichnen(d, x0, 175 - d.skala_eingang);
    d.lw.stift_setzen(d.z.farbe_text, 1);
    zeitachse_zeichnen(d, d.x_anfang, x0, y_eingang);
}

void eingang_beschriften(Durchgang& d)
{
    const int y_name = 185 - d.skala_eingang;
    if (d.z.kont_modus) {
        symbol_ausgeben(d, x0 + 278, 185);
        d.lw.text_out(x0 - 8, 185, "0");
        d.lw.text_out(x0 - 34, y_name, als_text(d.z.zeichen_e) + "( )");
        symbol_ausgeben(d, x0 - 17, 184 - d.skala_eingang);
    } else {
        d.lw.text_out(x0 + 278, 185, "i");
        d.lw.text_out(x0 - 8, 185, "0");
        d.lw.text_out(x0 - 34, y_name, als_text(d.z.zeichen_e) + "[i]");
    }
}

void eingang_kontinuierlich(Durchgang& d)
{
    const Abtastwerte& e = d.z.signal_werte;
    d.lw.stift_setzen(d.z.farbe_eingang, 3);
    d.lw.move_to(x0 - 10, y_eingang);
    d.lw.line_to(x0, y_eingang);
    d.lw.move_to(x0 + 32, y_eingang);
    d.lw.line_to(x0 + 281, y_eingang);

    d.lw.stift_setzen(d.z.farbe_eingang, 1);
    d.lw.move_to(x0, y_eingang);
    d.lw.line_to(x0, y_wert(d, y_eingang, e[0]));
    for (long n = 1; n <= 32; ++n) {
        // A jump to exactly zero drops vertically at the last non-zero sample.
        if (d.sprung_flag && e[n] == 0 && e[n - 1] != 0)
            d.lw.line_to(x0 + static_cast<int>(n) - 1, y_eingang);
        else
            d.lw.line_to(x0 + static_cast<int>(n), y_wert(d, y_eingang, e[n]));
    }
    for (int k = 0; k <= 6; ++k)
        stab_zeichnen(d, x_schritt(k), y_eingang, y_wert(d, y_eingang, e[5L * k + 1]));
}

void eingang_diskret(Durchgang& d)
{
    const Abtastwerte& e = d.z.signal_werte;
    d.lw.stift_setzen(d.z.farbe_eingang, 1);
    nullmarken(d, y_eingang);
    for (int k = 0; k <= 56; ++k)
        stab_zeichnen(d, x_schritt(k), y_eingang, y_wert(d, y_eingang, e[5L * k + 1]));
}

std::string zeilen_name(const Durchgang& d, int i)
{
    const std::string n = std::to_string(i);
    const bool kont = d.z.kont_modus;
    std::string s(" ");
    s += als_text(d.z.zeichen_e);
    s += kont ? "(" : "[";
    s += n;
    s += kont ? ")·" : "]·";
    s += als_text(d.z.zeichen_g);
    s += kont ? "(t-" : "[k-";
    s += n;
    s += kont ? ") " : "] ";
    return s;
}

void zeile_beschriften(Durchgang& d, int i)
{
    const int y = y_zeile(d, i);
    d.lw.text_out(x0 + 151, y - d.skala_eingang + 3, zeilen_name(d, i));
    d.lw.stift_setzen(d.z.farbe_text, 1);
    zeitachse_zeichnen(d, d.x_anfang, x0, y);
    d.lw.text_out(x0 - 8, y + 5, "0");
    d.lw.text_out(x0 + 278, y + 5, d.z.kont_modus ? "t" : "k");
}

std::string ablesung(const Durchgang& d)
{
    const int z = d.zeitindex;
    const bool kont = d.z.kont_modus;
    const std::string n = std::to_string(z);
    std::string s(kont ? "Aktuelle Zeit t=" : "Aktuelle Zeit k=");
    s += n;
    s += ":  ";
    s += als_text(d.z.zeichen_e);
    s += kont ? "(" : "[";
    s += n;
    s += kont ? ")=" : "]=";
    s += drei_stellen(d.z.signal_werte[5L * z + 1]);
    return s;
}

void zeitmarke_links(Durchgang& d)
{
    const int x_t = x_schritt(d.zeitindex);
    d.lw.stift_setzen(d.z.farbe_zeitmarke, 3);
    zeitpfeil_zeichnen(d, x_t, 175 - d.skala_eingang);
    d.lw.text_out(x0 + 30, 138 - d.mini_hoehe, ablesung(d));
    d.lw.stift_setzen(d.z.farbe_zeitmarke, 1, Stiftstil::punktiert);
    d.lw.move_to(x_t, 180 - d.skala_eingang);
    d.lw.line_to(x_t, 760);
}

// B_i = g[5(z − i) + 1] · e[5i + 1], drawn at x_t and added into A_z in row order.
void beitrag_zeichnen(Durchgang& d, int i, int breite)
{
    const long double b = d.z.eia_werte[5L * (d.zeitindex - i) + 1] * d.z.signal_werte[5L * i + 1];
    const int x_t = x_schritt(d.zeitindex), y = y_zeile(d, i);
    d.lw.stift_setzen(d.z.farbe_beitrag, breite);
    if (breite == 3) {
        d.lw.move_to(x_t, y);
        d.lw.line_to(x_t, y_wert(d, y, b));
    } else {
        stab_zeichnen(d, x_t, y, y_wert(d, y, b));
    }
    d.z.ausgang_werte[d.zeitindex] += b;
}

void zeile_kontinuierlich(Durchgang& d, int i)
{
    const Abtastwerte& g = d.z.eia_werte;
    const long double puls = d.z.signal_werte[5L * i + 1];
    const int y = y_zeile(d, i), p = x_schritt(i);
    zeile_beschriften(d, i);

    d.lw.stift_setzen(d.z.farbe_antwort, 3);
    d.lw.move_to(x0 - 10, y);
    d.lw.line_to(p, y);
    const int y_start = y_wert(d, y, g[0] * puls);
    d.lw.line_to(p, y_start);

    beitrag_zeichnen(d, i, 3);
    zeitmarke_links(d);

    d.lw.stift_setzen(d.z.farbe_antwort, 3);
    d.lw.move_to(p, y_start);
    for (int c = 0; c <= 281 && p + c <= x0 + 281; ++c)
        d.lw.line_to(p + c, y_wert(d, y, g[c] * puls));
}

void zeile_diskret(Durchgang& d, int i)
{
    const Abtastwerte& g = d.z.eia_werte;
    const long double puls = d.z.signal_werte[5L * i + 1];
    const int y = y_zeile(d, i), p = x_schritt(i);
    zeile_beschriften(d, i);

    d.lw.stift_setzen(d.z.farbe_antwort, 1);
    nullmarken(d, y);
    for (int k = 0; k <= 56 && p + 5 * k <= x0 + 281; ++k)
        stab_zeichnen(d, p + 5 * k, y, y_wert(d, y, g[5L * k] * puls));

    beitrag_zeichnen(d, i, 1);
    zeitmarke_links(d);
}

void ausgang_beschriften(Durchgang& d, int y_a)
{
    const bool kont = d.z.kont_modus;
    d.lw.text_out(x0 - 34, y_a - 20, als_text(d.z.zeichen_a) + (kont ? "(t)" : "[k]"));
    d.lw.stift_setzen(d.z.farbe_text, 1);
    zeitachse_zeichnen(d, d.x_anfang, x0, y_a);
    d.lw.text_out(x0 + 278, y_a + 5, kont ? "t" : "k");
    d.lw.text_out(x0 - 10, y_a + 5, "0");
}

void ausgang_striche(Durchgang& d, int y_a)
{
    const bool kont = d.z.kont_modus;
    for (int k = 0; k <= 56; ++k) {
        const Farbe f = k == d.zeitindex ? d.z.farbe_zeitmarke : d.z.farbe_summe;
        d.lw.stift_setzen(f, kont ? 3 : 1);
        const int y = pixel_y(y_a, d.skala_ausgang, d.z.ausgang_werte[k]);
        if (kont) {
            d.lw.move_to(x_schritt(k), y_a);
            d.lw.line_to(x_schritt(k), y);
        } else {
            stab_zeichnen(d, x_schritt(k), y_a, y);
        }
    }
}

} // namespace

void eingangsbild_links_zeichnen(Durchgang& d)
{
    rahmen_links(d);
    eingang_beschriften(d);
    if (d.z.kont_modus)
        eingang_kontinuierlich(d);
    else
        eingang_diskret(d);
}

// A_z = Σ_{i=0}^{min(z,6)} g[5(z − i) + 1] · e[5i + 1]
void antworten_links_zeichnen(Durchgang& d)
{
    d.z.ausgang_werte[d.zeitindex] = 0.0L;
    for (int i = 0; i <= std::min(d.zeitindex, 6); ++i) {
        if (d.z.kont_modus)
            zeile_kontinuierlich(d, i);
        else
            zeile_diskret(d, i);
    }
}

void ausgangsbild_links_zeichnen(Durchgang& d)
{
    d.nulllinie_ausgang = tabelle_lesen(nulllinie_tabelle, d.wahl_e, d.wahl_g);
    const int y_a = d.nulllinie_ausgang;
    ausgang_beschriften(d, y_a);
    d.lw.stift_setzen(d.z.farbe_summe, d.z.kont_modus ? 3 : 1);
    if (d.z.kont_modus) {
        d.lw.move_to(x0 - 10, y_a);
        d.lw.line_to(x0, y_a);
    } else {
        nullmarken(d, y_a);
    }
    ausgang_striche(d, y_a);
}

} // namespace sigmora
