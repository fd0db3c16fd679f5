// The convolution view: input over the integration variable, the response folded
// and shifted to the current time, the products at the pulse times, and the output
// picture read from ausgang_werte (the superposition view writes it in the same pass).
#include <algorithm>
#include <string>

#include "render/bild.hpp"

namespace sigmora {

namespace {

constexpr int x0 = Anzeigezustand::x0_rechts;
constexpr int y_eingang = 180;
constexpr int y_mitte = 410;

void linie(Durchgang& d, int x1, int y1, int x2, int y2)
{
    d.lw.move_to(x1, y1);
    d.lw.line_to(x2, y2);
}

int wert_y(const Durchgang& d, int y0, long double v) { return pixel_y(y0, d.skala_eingang, v); }

void eingang_kontinuierlich(Durchgang& d)
{
    const Abtastwerte& e = d.z.signal_werte;
    zeitachse_zeichnen(d, d.x_anfang, x0, y_eingang);
    d.lw.text_out(x0 - 34, 182 - d.skala_eingang, als_text(d.z.zeichen_e) + "( )");
    symbol_ausgeben(d, x0 - 17, 181 - d.skala_eingang);
    symbol_ausgeben(d, x0 + 278, 185);
    d.lw.text_out(x0 - 8, 185, "0");

    d.lw.stift_setzen(d.z.farbe_eingang, 3);
    linie(d, x0 - 10, y_eingang, x0, y_eingang);
    linie(d, x0 + 32, y_eingang, x0 + 281, y_eingang);

    d.lw.stift_setzen(d.z.farbe_eingang, 1);
    linie(d, x0, y_eingang, x0, wert_y(d, y_eingang, e[0]));
    for (int n = 1; n <= 32; ++n) {
        // A jump down to exactly zero drops vertically instead of running slanted.
        if (d.sprung_flag && e[n] == 0.0L && e[n - 1] != 0.0L)
            d.lw.line_to(x0 + n - 1, y_eingang);
        else
            d.lw.line_to(x0 + n, wert_y(d, y_eingang, e[n]));
    }
    for (int k = 0; k <= 6; ++k)
        stab_zeichnen(d, x0 + 5 * k + 1, y_eingang, wert_y(d, y_eingang, e[5 * k + 1]));
}

void eingang_diskret(Durchgang& d)
{
    const Abtastwerte& e = d.z.signal_werte;
    d.lw.text_out(x0 - 34, 182 - d.skala_eingang, als_text(d.z.zeichen_e) + "[i]");
    zeitachse_zeichnen(d, d.x_anfang, x0, y_eingang);
    d.lw.text_out(x0 + 278, 185, "i");
    d.lw.text_out(x0 - 8, 185, "0");

    d.lw.stift_setzen(d.z.farbe_eingang, 1);
    for (int k = -5; k <= 56; ++k) stab_zeichnen(d, x0 + 5 * k + 1, 181, 178);
    for (int k = 0; k <= 56; ++k)
        stab_zeichnen(d, x0 + 5 * k + 1, y_eingang, wert_y(d, y_eingang, e[5 * k + 1]));
}

void aktuelle_zeit(Durchgang& d, int x_t)
{
    d.lw.stift_setzen(d.z.farbe_zeitmarke, 3);
    if (x_t > x0 + 281) return;
    zeitpfeil_zeichnen(d, x_t, 175 - d.skala_eingang);
    d.lw.text_out(x0 + 50, 138 - d.mini_hoehe,
                  (d.z.kont_modus ? "Aktuelle Zeit t=" : "Aktuelle Zeit k=") +
                      std::to_string(d.zeitindex));
    d.lw.stift_setzen(d.z.farbe_zeitmarke, 1, Stiftstil::punktiert);
    linie(d, x_t, 180 - d.skala_eingang, x_t, 760);
}

// The label stands right of the current time up to step 35, left of it from 36 on.
void etikett(Durchgang& d, int p)
{
    const int z = d.zeitindex;
    const int x = z <= 35 ? p + 20 : p - 170;
    const std::string g = als_text(d.z.zeichen_g);
    d.lw.schrift.farbe = d.z.farbe_text;
    if (d.z.kont_modus) {
        const std::string n = (z < 10 ? " " : "") + std::to_string(z);
        d.lw.text_out(x, y_mitte - d.skala_eingang, " " + g + "(" + n + " -  )");
        symbol_ausgeben(d, x + 62, y_mitte - 1 - d.skala_eingang);
    } else {
        d.lw.text_out(x, y_mitte - d.skala_eingang, " " + g + "[" + std::to_string(z) + "-i]");
    }
}

// g(t − τ): sample c of the response lies at x_t − c.
void gefaltet_kontinuierlich(Durchgang& d, int x_t, int p)
{
    const Abtastwerte& g = d.z.eia_werte;
    linie(d, x0 + 281, y_mitte, p, y_mitte);
    d.lw.move_to(p, y_mitte);
    for (int c = 0; c <= 281; ++c)
        if (x_t - c <= x0 + 281) d.lw.line_to(x_t - c, wert_y(d, y_mitte, g[c]));
}

void gefaltet_diskret(Durchgang& d, int x_t)
{
    const Abtastwerte& g = d.z.eia_werte;
    for (int k = -56; k <= 56; ++k) stab_zeichnen(d, x0 + 5 * k + 1, 411, 408);
    for (int j = 0; j <= 56; ++j)
        if (x_t - 5 * j <= x0 + 281)
            stab_zeichnen(d, x_t - 5 * j, y_mitte, wert_y(d, y_mitte, g[5 * j]));
}

// P_i = g[5(z − i) + 1] · e[5i + 1]: the contributions the superposition view sums into a[z].
void produkte(Durchgang& d)
{
    const Abtastwerte& g = d.z.eia_werte;
    const Abtastwerte& e = d.z.signal_werte;
    const int z = d.zeitindex;
    d.lw.stift_setzen(d.z.farbe_beitrag, d.z.kont_modus ? 3 : 1);
    for (int i = 0; i <= z; ++i) {
        const long double p_i = g[5 * (z - i) + 1] * e[5 * i + 1];
        const int x_i = x0 + 1 + 5 * i;
        if (d.z.kont_modus)
            linie(d, x_i, y_mitte, x_i, wert_y(d, y_mitte, p_i));
        else
            stab_zeichnen(d, x_i, y_mitte, minus(wert_y(d, y_mitte, p_i), 1));
    }
}

void ausgangsbild(Durchgang& d)
{
    const bool kont = d.z.kont_modus;
    const int breite = kont ? 3 : 1;
    d.nulllinie_ausgang = tabelle_lesen(nulllinie_tabelle, d.wahl_e, d.wahl_g);
    const int y_a = d.nulllinie_ausgang;

    d.lw.text_out(x0 - 34, y_a - 20, als_text(d.z.zeichen_a) + (kont ? "(t)" : "[k]"));
    d.lw.text_out(x0 - 10, y_a + 5, "0");
    d.lw.stift_setzen(d.z.farbe_text, 1);
    zeitachse_zeichnen(d, d.x_anfang, x0, y_a);
    d.lw.text_out(x0 + 278, y_a + 5, kont ? "t" : "k");

    d.lw.stift_setzen(d.z.farbe_summe, breite);
    if (kont)
        linie(d, x0 - 10, y_a, x0, y_a);
    else
        for (int k = -5; k <= 56; ++k) stab_zeichnen(d, x0 + 5 * k + 1, y_a + 1, y_a - 2);

    for (int k = 0; k <= 56; ++k) {
        d.lw.stift_setzen(k == d.zeitindex ? d.z.farbe_zeitmarke : d.z.farbe_summe, breite);
        const int x = x0 + 1 + 5 * k;
        const int y = pixel_y(y_a, d.skala_ausgang, d.z.ausgang_werte[k]);
        if (kont)
            linie(d, x, y_a, x, y);
        else
            stab_zeichnen(d, x, y_a + 1, y);
    }
}

} // namespace

void eingangsbild_rechts_zeichnen(Durchgang& d)
{
    d.x_anfang = x0 - 20;
    d.lw.stift_setzen(d.z.farbe_text, 1);
    hochachse_zeichnen(d, x0, 167 - d.skala_eingang, 760);
    zeitraster_zeichnen(d, x0, 175 - d.skala_eingang);
    d.lw.stift_setzen(d.z.farbe_text, 1);
    if (d.z.kont_modus)
        eingang_kontinuierlich(d);
    else
        eingang_diskret(d);
}

void faltungsbild_rechts_zeichnen(Durchgang& d)
{
    const int x_t = plus(x0 + 1, mal(5, d.zeitindex));
    const int p = std::min(x_t, x0 + 281);

    aktuelle_zeit(d, x_t);

    d.lw.stift_setzen(d.z.farbe_text, 1);
    zeitachse_zeichnen(d, x0 - 291, x0, y_mitte);
    if (d.z.kont_modus)
        symbol_ausgeben(d, x0 + 281, 415);
    else
        d.lw.text_out(x0 + 281, 415, "i");
    d.lw.text_out(x0 - 8, 415, "0");

    d.lw.stift_setzen(d.z.farbe_antwort, d.z.kont_modus ? 3 : 1);
    etikett(d, p);
    if (d.z.kont_modus)
        gefaltet_kontinuierlich(d, x_t, p);
    else
        gefaltet_diskret(d, x_t);

    produkte(d);
    ausgangsbild(d);
}

} // namespace sigmora
