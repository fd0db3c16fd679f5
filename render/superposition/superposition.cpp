// The superposition view: input pulses, the seven scaled and shifted responses, their sum.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "render/bild.hpp"
#include "render/terme.hpp"
#include "render/zeichensatz.hpp"
#include "signals/dezimal.hpp"
#include "signals/faltungssumme.hpp"

namespace sigmora {

namespace {

constexpr int x0 = x0_links;

// Time step k (also negative, for the zero marks) sits at x0 + 1 + 5k.
int x_schritt(int k) { return x0 + 1 + 5 * k; }

int y_zeile(const Durchgang& d, int i) { return 220 + i * (d.skala_eingang + 5); }

// Always '.', whatever the locale.
std::string drei_stellen(long double v)
{
    char puffer[64];
    const auto ende = dezimal_schreiben(puffer, puffer + sizeof puffer, v, 3);
    return std::string(puffer, ende.ptr);
}

std::string zeilen_name(const Durchgang& d, int i)
{
    const std::string n = std::to_string(i);
    const Notation no = d.n();
    return " " + als_text(d.z.zeichen_e) + no.auf + n + no.zu + "·" + als_text(d.z.zeichen_g) +
           no.auf + no.achse + "-" + n + no.zu + " ";
}

void zeile_beschriften(const Durchgang& d, int i)
{
    const int y = y_zeile(d, i);
    d.lw.text_out(x0 + 151, y - d.skala_eingang + 3, zeilen_name(d, i));
    d.lw.stift_setzen(d.z.farben.text, 1);
    zeitachse_zeichnen(d, ansicht_links.x_anfang(), x0, y);
    d.lw.text_out(x0 - 8, y + 5, "0");
    d.lw.text_out(x0 + 278, y + 5, d.n().achse);
}

std::string ablesung(const Durchgang& d)
{
    const int z = d.zeitindex;
    const Notation no = d.n();
    const std::string n = std::to_string(z);
    return d.tr("Aktuelle Zeit ") + std::string(no.achse) + "=" + n + ":  " +
           als_text(d.z.zeichen_e) + no.auf + n + no.zu + "=" +
           drei_stellen(d.z.signal_werte[5L * z + 1]);
}

// Drawn once per row: the arrow's smooth edges blend anew each time. The reading and the
// dotted line cover every pixel of their cells opaquely and come out the same in each row, and
// a pixel's value depends only on what was drawn on that pixel: the last row's copies alone
// give the same picture, so the rows before leave them out.
void zeitmarke_links(const Durchgang& d, bool zuletzt)
{
    const int x_t = x_schritt(d.zeitindex);
    d.lw.stift_setzen(d.z.farben.zeitmarke, 3);
    zeitpfeil_zeichnen(d, x_t, 175 - d.skala_eingang);
    if (!zuletzt) return;
    d.lw.text_out(x0 + 30, 138 - d.mini_hoehe, ablesung(d));
    d.lw.stift_setzen(d.z.farben.zeitmarke, 1, Stiftstil::punktiert);
    d.lw.strecke(x_t, 180 - d.skala_eingang, x_t, 760);
}

int letzte_zeile(const Durchgang& d) { return std::min(d.zeitindex, hoechste_zeile); }

// Row i's share B_i of a[z], at the current time.
void beitrag_zeichnen(const Durchgang& d, int i, int breite)
{
    const long double b = beitrag(d.z.eia_werte, d.z.signal_werte, d.zeitindex, i);
    const int x_t = x_schritt(d.zeitindex), y = y_zeile(d, i);
    d.lw.stift_setzen(d.z.farben.beitrag, breite);
    if (breite == 3)
        d.lw.strecke(x_t, y, x_t, wert_y(d, y, b));
    else
        stab_zeichnen(d, x_t, y, wert_y(d, y, b));
}

// The row's curve on from the current position, sample c at p + c up to c_ende, each piece
// from its sample to the next: only the pieces that reach the columns the canvas still paints
// (a time step's are a few), moving past the others.
void kurve_in_spalten(const Durchgang& d, int p, int c_ende, const Kurvenhoehen& h, int y,
                      int y_start)
{
    const int rand = d.lw.stift.breite; // as far as the canvas's own cut reaches
    int tiefste = 0, hoechste = 0;
    std::vector<Leinwand::Spaltenlauf> laeufe;
    if (h.spanne(tiefste, hoechste))
        // The curve's rows: from the position and its highest to its lowest sample.
        d.lw.spalten(std::min(y_start, y - hoechste) - rand, std::max(y_start, y - tiefste) + rand,
                     laeufe);
    else
        laeufe.push_back(Leinwand::alle_spalten);
    int c = 0; // the piece ending at sample c starts at c - 1, the first at the position
    for (const Leinwand::Spaltenlauf& l : laeufe) {
        const int von = std::max(c, l.x1 - rand - p), bis = std::min(c_ende, l.x2 + rand - p);
        if (von > bis) continue;
        if (von > c) d.lw.move_to(p + von - 1, h.y(y, von - 1));
        for (int k = von; k <= bis; ++k) d.lw.line_to(p + k, h.y(y, k));
        c = bis + 1;
    }
    if (c <= c_ende) d.lw.move_to(p + c_ende, h.y(y, c_ende));
}

// A row with its time parts: the share at the current time and the time mark.
void zeile_kontinuierlich(const Durchgang& d, int i)
{
    const Abtastwerte& g = d.z.eia_werte;
    const long double puls = d.z.signal_werte[5L * i + 1];
    const int y = y_zeile(d, i), p = x_schritt(i);
    zeile_beschriften(d, i);
    const Kurvenhoehen& h =
        Kurvenhoehen::fuer(d.z.kurvenhoehen, static_cast<std::size_t>(i), g, puls, d.skala_eingang);

    d.lw.stift_setzen(d.z.farben.antwort, 3);
    d.lw.strecke(x0 - 10, y, p, y);
    const int y_start = h.y(y, 0);
    d.lw.line_to(p, y_start);

    beitrag_zeichnen(d, i, 3);
    zeitmarke_links(d, i == letzte_zeile(d));

    d.lw.stift_setzen(d.z.farben.antwort, 3);
    d.lw.move_to(p, y_start);
    kurve_in_spalten(d, p, std::min(281, x0 + 281 - p), h, y, y_start);
}

void zeile_diskret(const Durchgang& d, int i)
{
    const Abtastwerte& g = d.z.eia_werte;
    const long double puls = d.z.signal_werte[5L * i + 1];
    const int y = y_zeile(d, i), p = x_schritt(i);
    zeile_beschriften(d, i);
    const Kurvenhoehen& h =
        Kurvenhoehen::fuer(d.z.kurvenhoehen, static_cast<std::size_t>(i), g, puls, d.skala_eingang);

    d.lw.stift_setzen(d.z.farben.antwort, 1);
    abtastmarken(d, x0, y);
    for (int k = 0; k <= 56 && p + 5 * k <= x0 + 281; ++k)
        stab_zeichnen(d, p + 5 * k, y, h.y(y, 5L * k));

    beitrag_zeichnen(d, i, 1);
    zeitmarke_links(d, i == letzte_zeile(d));
}

} // namespace

void eingangsbild_links_zeichnen(const Durchgang& d) { eingangsbild_zeichnen(d, ansicht_links); }

// One row per input pulse up to the current time; their contributions add up to a[z].
void antworten_links_zeichnen(const Durchgang& d)
{
    if (zeilen_fein_zeichnen(d)) return;
    for (int i = 0; i <= letzte_zeile(d); ++i) {
        if (d.z.kont_modus)
            zeile_kontinuierlich(d, i);
        else
            zeile_diskret(d, i);
    }
}

std::vector<Leinwand::Rechteck> zeitteile_links(const Durchgang& d)
{
    const int x_t = x_schritt(d.zeitindex);
    const int laenge = static_cast<int>(ablesung(d).size()); // bytes: at least the characters
    // The arrow reaches 6 pixels either side and 21 above its tip, with the pen's width;
    // shares and the dotted line less.
    const int oben = 175 - d.skala_eingang - 22;
    return {{x_t - 6, oben, x_t + 7, 760},
            {x0 + 30, 138 - d.mini_hoehe, x0 + 30 + zellbreite * laenge,
             138 - d.mini_hoehe + 2 * zellhoehe}};
}

int antworten_links_unten(const Durchgang& d)
{
    // Each row's labels end a cell below its zero line; its curve hangs below by its lowest
    // value, with the pen's width.
    const long double g_hoch = d.g_hoch, g_tief = d.g_tief;
    int unten = 0;
    for (int i = 0; i <= letzte_zeile(d); ++i) {
        const long double puls = d.z.signal_werte[5L * i + 1];
        const long double tief = std::min(0.0L, puls >= 0 ? puls * g_tief : puls * g_hoch);
        const int y = y_zeile(d, i);
        unten = std::max({unten, y + 5 + zellhoehe, wert_y(d, y, tief) + 3});
    }
    return unten;
}

void ausgangsbild_links_zeichnen(const Durchgang& d) { ausgangsbild_zeichnen(d, ansicht_links); }

} // namespace sigmora
