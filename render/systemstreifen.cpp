// The system strip above y = 108: the two mini plots (unit impulse in, impulse response out),
// the system block with its transforms and the convolution formula.
#include <string>

#include "render/bild.hpp"

namespace sigmora {

namespace {

constexpr int x0 = x0_links;
constexpr int y0_eingang = 42;
constexpr int y0_antwort = 90;

std::string zeichen(char16_t c) { return als_text(c); }
std::string gross_zeichen(char16_t c) { return als_text(gross(c)); }

// Vertical axis without arrowhead and the time axis with its label, around zero line y0.
void mini_achsen(const Durchgang& d, int y0, const Notation& n)
{
    d.lw.stift_setzen(d.z.farben.text, 1);
    d.lw.move_to(x0, y0 - d.mini_hoehe - d.ueberstand);
    d.lw.line_to(x0, y0 + d.ueberstand);
    zeitachse_zeichnen(d, ansicht_links.x_anfang(), x0, y0);
    d.lw.text_out(x0 + 291, y0, n.mini_achse);
}

// Left label of a mini plot, one line below the top of its vertical axis.
void mini_beschriftung(const Durchgang& d, int y0, const std::string& text)
{
    d.lw.text_out(x0 - 34, y0 - d.mini_hoehe - d.ueberstand + 15, text);
}

void eingang_plot(const Durchgang& d, const Notation& n)
{
    const int y0 = y0_eingang;
    mini_achsen(d, y0, n);
    if (d.z.kont_modus) {
        d.lw.stift_setzen(d.z.farben.eingang, 3);
        d.lw.move_to(ansicht_links.x_anfang() + d.ueberstand, y0);
        d.lw.line_to(x0 + 281, y0);
    } else {
        d.lw.stift_setzen(d.z.farben.eingang, 1);
        abtastmarken(d, x0, y0);
        d.lw.stift_setzen(d.z.farben.eingang, 3);
    }
    d.lw.move_to(x0, y0);
    d.lw.line_to(x0, y0 - d.mini_hoehe);

    d.lw.text_out(x0 + 100, y0 - 42, d.tr("Eingangssignal"));
    d.lw.text_out(x0 + 100, y0 - 22, zeichen(d.z.zeichen_e) + n.zeit + d.tr(" : Einheits-Impuls"));
    mini_beschriftung(d, y0, zeichen(d.z.zeichen_e) + n.zeit);
}

// Continuous: a polyline from the zero line through all 282 samples.
void antwort_kurve(const Durchgang& d, int y0)
{
    const Abtastwerte& g = d.z.eia_werte;
    d.lw.move_to(x0, y0);
    for (int i = 0; i < anzahl_abtastwerte; ++i)
        d.lw.line_to(x0 + i, pixel_y(y0, d.mini_hoehe, g[i]));
}

// Discrete: ticks, then one stem per time unit at sample 5k + 1.
void antwort_staebe(const Durchgang& d, int y0)
{
    d.lw.stift_setzen(d.z.farben.antwort, 1);
    abtastmarken(d, x0, y0);
    for (int k = 0; k <= 56; ++k)
        stab_zeichnen(d, x0 + 5 * k + 1, y0, pixel_y(y0, d.mini_hoehe, d.z.eia_werte[5 * k + 1]));
}

void antwort_plot(const Durchgang& d, const Notation& n)
{
    const int y0 = y0_antwort;
    mini_achsen(d, y0, n);
    d.lw.stift_setzen(d.z.farben.antwort, 3);
    if (d.z.kont_modus) {
        d.lw.move_to(ansicht_links.x_anfang() + d.ueberstand, y0);
        d.lw.line_to(x0, y0);
    }

    const std::string a = zeichen(d.z.zeichen_a);
    d.lw.text_out(x0 + 100, y0 - 45, d.tr("Ausgangssignal"));
    // An own response is named by its formula, which is in t in either presentation; the line
    // may reach the system block's input arrow at x = 380.
    if (const EigenesSignal* g = eigene_antwort_im_bild(d))
        d.lw.text_out(x0 + 100, y0 - 25,
                      zeichen(d.z.zeichen_g) + "(t) = " + eigene_beschreibung(d, *g, 22));
    else
        d.lw.text_out(x0 + 100, y0 - 25,
                      a + n.zeit + d.tr(" = E I A = ") + zeichen(d.z.zeichen_g) + n.zeit);
    mini_beschriftung(d, y0, a + n.zeit);
    d.lw.text_out(x0 - 4, y0 + 1, "0");

    if (d.z.kont_modus)
        antwort_kurve(d, y0);
    else
        antwort_staebe(d, y0);
}

// An arrow along y = 52 ending at x_spitze, head 4 pixels above and 5 below the shaft.
void pfeilspitze(const Durchgang& d, int x_spitze)
{
    d.lw.move_to(x_spitze - 5, 48);
    d.lw.line_to(x_spitze, 52);
    d.lw.move_to(x_spitze - 5, 57);
    d.lw.line_to(x_spitze, 52);
}

void systemblock(const Durchgang& d, const Notation& n)
{
    const Anzeigezustand& z = d.z;
    d.lw.stift_setzen(z.farben.text, 1);
    d.lw.rectangle(430, 27, 580, 77);
    d.lw.move_to(380, 52);
    d.lw.line_to(430, 52);
    pfeilspitze(d, 430);
    d.lw.text_out(380, 27, gross_zeichen(z.zeichen_e) + n.bild);
    d.lw.text_out(380, 59, zeichen(z.zeichen_e) + n.zeit);
    d.lw.move_to(580, 52);
    d.lw.line_to(631, 52);
    pfeilspitze(d, 630);

    d.lw.text_out(600, 27,
                  gross_zeichen(z.zeichen_a) + n.bild + "= " + gross_zeichen(z.zeichen_e) + n.bild +
                      " · " + gross_zeichen(z.zeichen_g) + n.bild + d.tr("    [ Produkt ]"));
    d.lw.text_out(600, 59,
                  zeichen(z.zeichen_a) + n.zeit + "= " +
                      zeichen(z.terme.tauschen ? z.zeichen_g : z.zeichen_e) + n.zeit + " * " +
                      zeichen(z.terme.tauschen ? z.zeichen_e : z.zeichen_g) + n.zeit +
                      d.tr("    [ Faltung ]"));
    d.lw.text_out(435, 4, d.tr("Lineares System :    E I A = Einheits-Impuls-Antwort "));
    d.lw.text_out(450, 32, d.tr("Ü.-Fkt.:  ") + gross_zeichen(z.zeichen_g) + n.bild);
    d.lw.text_out(450, 54, d.tr("E I A  :  ") + zeichen(z.zeichen_g) + n.zeit);
}

// The integral leaves two-blank gaps for the Greek integration variable.
void formelzeile(const Durchgang& d)
{
    const Anzeigezustand& z = d.z;
    if (z.kont_modus) {
        // The English formula keeps the gaps in the same cells.
        // Swapped, e is folded: the letters change places, the gaps stay.
        d.lw.text_out(
            380, 87,
            z.terme.tauschen
                ? formel(d, "Faltungs-Integral:  %a(t) = Integral { %g(  ) · %e(t-  ) } d  ")
                : formel(d, "Faltungs-Integral:  %a(t) = Integral { %e(  ) · %g(t-  ) } d  "));
        symbol_ausgeben(d, {{704, 86}, {783, 86}, {838, 86}});
    } else {
        d.lw.text_out(380, 87,
                      z.terme.tauschen
                          ? formel(d, "Faltungs-Summe:  %a[k] = Summe { %g[i] · %e[k-i] }")
                          : formel(d, "Faltungs-Summe:  %a[k] = Summe { %e[i] · %g[k-i] }"));
    }
}

} // namespace

void systemstreifen_zeichnen(const Durchgang& d)
{
    // The strip's texts are Courier, whatever the canvas held before.
    d.lw.schrift.name = schrift_courier;
    const Notation n = d.n();
    eingang_plot(d, n);
    antwort_plot(d, n);
    systemblock(d, n);
    formelzeile(d);
}

} // namespace sigmora
