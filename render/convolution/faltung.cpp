// The convolution view: input over the integration variable, the response folded
// and shifted to the current time, the products at the pulse times, and the output
// picture of the values the pass computed before the views.
#include <algorithm>
#include <string>
#include <vector>

#include "render/bild.hpp"
#include "render/leinwandregeln.hpp"
#include "render/terme.hpp"
#include "signals/faltungssumme.hpp"

namespace sigmora {

namespace {

constexpr int x0 = x0_rechts;
constexpr int y_mitte = 410;
// The folded response's place among the kept curve heights, after the seven rows; its
// factor 1 leaves every sample as it is.
constexpr std::size_t platz_gefaltet = 7;

std::string zeitanzeige(const Durchgang& d)
{
    return d.tr("Aktuelle Zeit ") + std::string(d.n().achse) + "=" + std::to_string(d.zeitindex);
}

void aktuelle_zeit(const Durchgang& d, int x_t)
{
    d.lw.stift_setzen(d.z.farben.zeitmarke, 3);
    if (x_t > x0 + 281) return;
    zeitpfeil_zeichnen(d, x_t, 175 - d.skala_eingang);
    d.lw.text_out(x0 + 50, 138 - d.mini_hoehe, zeitanzeige(d));
    d.lw.stift_setzen(d.z.farben.zeitmarke, 1, Stiftstil::punktiert);
    d.lw.strecke(x_t, 180 - d.skala_eingang, x_t, 760);
}

// g(t − τ): sample c of the response lies at x_t − c.
void gefaltet_kontinuierlich(const Durchgang& d, int x_t, int p)
{
    const Kurvenhoehen& h =
        Kurvenhoehen::fuer(d.z.kurvenhoehen, platz_gefaltet, d.z.eia_werte, 1.0L, d.skala_eingang);
    d.lw.strecke(x0 + 281, y_mitte, p, y_mitte);
    d.lw.move_to(p, y_mitte);
    for (int c = 0; c <= 281; ++c)
        if (x_t - c <= x0 + 281) d.lw.line_to(x_t - c, h.y(y_mitte, c));
}

void gefaltet_diskret(const Durchgang& d, int x_t)
{
    const Kurvenhoehen& h =
        Kurvenhoehen::fuer(d.z.kurvenhoehen, platz_gefaltet, d.z.eia_werte, 1.0L, d.skala_eingang);
    abtastmarken(d, x0, y_mitte, -56);
    for (int j = 0; j <= 56; ++j)
        if (x_t - 5 * j <= x0 + 281) stab_zeichnen(d, x_t - 5 * j, y_mitte, h.y(y_mitte, 5L * j));
}

// The products B_i at the pulse times; the output picture shows their sum a[z].
void produkte(const Durchgang& d)
{
    const int z = d.zeitindex;
    d.lw.stift_setzen(d.z.farben.beitrag, d.z.kont_modus ? 3 : 1);
    for (int i = 0; i <= z; ++i) {
        const long double p_i = beitrag(d.z.eia_werte, d.z.signal_werte, z, i);
        const int x_i = x0 + 1 + 5 * i;
        if (d.z.kont_modus)
            d.lw.strecke(x_i, y_mitte, x_i, wert_y(d, y_mitte, p_i));
        else
            stab_zeichnen(d, x_i, y_mitte, minus(wert_y(d, y_mitte, p_i), 1));
    }
}

} // namespace

// The label stands right of the current time up to step 35, left of it from 36 on.
void etikett_gefaltet(const Durchgang& d, int p, char16_t zeichen)
{
    const int z = d.zeitindex;
    const int x = z <= 35 ? p + 20 : p - 170;
    const std::string g = als_text(zeichen);
    d.lw.schrift.farbe = d.z.farben.text;
    if (d.z.kont_modus) {
        const std::string n = (z < 10 ? " " : "") + std::to_string(z);
        d.lw.text_out(x, y_mitte - d.skala_eingang, " " + g + "(" + n + " -  )");
        symbol_ausgeben(d, x + 62, y_mitte - 1 - d.skala_eingang);
    } else {
        d.lw.text_out(x, y_mitte - d.skala_eingang, " " + g + "[" + std::to_string(z) + "-i]");
    }
}

void eingangsbild_rechts_zeichnen(const Durchgang& d) { eingangsbild_zeichnen(d, ansicht_rechts); }

int faltungsbild_oben(const Durchgang& d, int zeit)
{
    // The label's cell and its letter a pixel higher, the arrowhead of the axis, and the curve
    // and the products above the zero line by their highest values, with the pen's width.
    long double hoch = d.g_hoch;
    for (int i = 0; i <= zeit; ++i)
        hoch = std::max(hoch, beitrag(d.z.eia_werte, d.z.signal_werte, zeit, i));
    return std::min({y_mitte - d.skala_eingang - 1, y_mitte - 6, wert_y(d, y_mitte, hoch) - 4});
}

int faltungsbild_unten(const Durchgang& d, int zeit)
{
    // Labels and axis end at 415 + a cell; the curve and the products hang below the zero
    // line by their lowest values, with the pen's width.
    long double tief = d.g_tief;
    for (int i = 0; i <= zeit; ++i)
        tief = std::min(tief, beitrag(d.z.eia_werte, d.z.signal_werte, zeit, i));
    return std::max(415 + zellhoehe, wert_y(d, y_mitte, tief) + 3);
}

void faltungsbild_rechts_zeichnen(const Durchgang& d)
{
    const int x_t = plus(x0 + 1, mal(5, d.zeitindex));
    const int p = std::min(x_t, x0 + 281);

    aktuelle_zeit(d, x_t);
    if (mittelbild_terme_zeichnen(d)) {
        ausgangsbild_zeichnen(d, ansicht_rechts);
        return;
    }

    d.lw.stift_setzen(d.z.farben.text, 1);
    zeitachse_zeichnen(d, x0 - 291, x0, y_mitte);
    if (d.z.kont_modus)
        symbol_ausgeben(d, x0 + 281, 415);
    else
        d.lw.text_out(x0 + 281, 415, "i");
    d.lw.text_out(x0 - 8, 415, "0");

    d.lw.stift_setzen(d.z.farben.antwort, d.z.kont_modus ? 3 : 1);
    etikett_gefaltet(d, p, d.z.zeichen_g);
    if (d.z.kont_modus)
        gefaltet_kontinuierlich(d, x_t, p);
    else
        gefaltet_diskret(d, x_t);

    produkte(d);
    ausgangsbild_zeichnen(d, ansicht_rechts);
}

std::vector<Leinwand::Rechteck> zeitteile_rechts(const Durchgang& d)
{
    // The arrow reaches 6 pixels either side of the time column and 21 above its tip, its
    // dotted line less; the folded response, its label and the products move in the band of
    // the axis, from where the response's last sample lies, with the pen's width, to the frame.
    const int x_t = x0 + 1 + 5 * d.zeitindex;
    const int laenge = static_cast<int>(zeitanzeige(d).size()); // bytes: at least the characters
    const int y_text = 138 - d.mini_hoehe;
    return {{x_t - 6, 175 - d.skala_eingang - 22, x_t + 7, 760},
            {x0 + 50, y_text, x0 + 50 + zellbreite * laenge, y_text + 2 * zellhoehe},
            {x_t - 284, faltungsbild_oben(d, d.zeitindex), 928,
             faltungsbild_unten(d, d.zeitindex) + 1}};
}

} // namespace sigmora
