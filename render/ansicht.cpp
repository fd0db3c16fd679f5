// The pictures both views draw alike: the input over time in its frame, and the output.
#include <string>

#include "render/bild.hpp"
#include "render/terme.hpp"

namespace sigmora {

namespace {

// Zero line of the input pictures, in pixels; y grows downwards, so positive values lie above it.
constexpr int y_eingang = 180;

// The frame grows upwards with the input scale: at a scale of 50 the vertical axis starts at 117
// and the grid at 125.
void eingang_rahmen(const Durchgang& d, const Ansicht& a)
{
    d.lw.stift_setzen(d.z.farben.text, 1);
    hochachse_zeichnen(d, a.x0, 167 - d.skala_eingang, 760);
    zeitraster_zeichnen(d, a.x0, 175 - d.skala_eingang);
    // Set again because zeitraster_zeichnen leaves its dotted grid pen on the canvas.
    d.lw.stift_setzen(d.z.farben.text, 1);
    zeitachse_zeichnen(d, a.x_anfang(), a.x0, y_eingang);
}

void eingang_beschriften(const Durchgang& d, const Ansicht& a)
{
    const int x0 = a.x0, y_name = a.y_name_eingang - d.skala_eingang;
    // Swapped, the right view's pulses are those of g.
    const bool g_statt_e = a.x0 == x0_rechts && d.z.terme.tauschen;
    const std::string e = als_text(g_statt_e ? d.z.zeichen_g : d.z.zeichen_e);
    if (d.z.kont_modus) {
        d.lw.text_out(x0 - 34, y_name, e + "( )");
        // The variable is drawn by itself in the symbol font: once into the blank between the
        // parentheses, once at the end of the axis.
        symbol_ausgeben(d, {{x0 - 17, y_name - 1}, {x0 + 278, 185}});
    } else {
        d.lw.text_out(x0 - 34, y_name, e + "[i]");
        d.lw.text_out(x0 + 278, 185, "i");
    }
    d.lw.text_out(x0 - 8, 185, "0");
}

// The curve over the first 33 samples, then the seven pulses at every fifth sample.
void eingang_kontinuierlich(const Durchgang& d, int x0)
{
    // Also leaves the thin input pen that the pulses below are drawn with.
    eingangskurve_zeichnen(d, x0);
    const Abtastwerte& e = d.z.signal_werte;
    for (int k = 0; k <= 6; ++k)
        stab_zeichnen(d, x0 + 5 * k + 1, y_eingang, wert_y(d, y_eingang, e[5L * k + 1]));
}

void eingang_diskret(const Durchgang& d, int x0)
{
    const Abtastwerte& e = d.z.signal_werte;
    d.lw.stift_setzen(d.z.farben.eingang, 1);
    abtastmarken(d, x0, y_eingang);
    // Step k reads sample 5k + 1, from e[1] up to e[281], so Abtastwerte has to hold at least 282
    // values.
    for (int k = 0; k <= 56; ++k)
        stab_zeichnen(d, x0 + 5 * k + 1, y_eingang, wert_y(d, y_eingang, e[5L * k + 1]));
}

} // namespace

void eingangskurve_zeichnen(const Durchgang& d, int x0)
{
    const Abtastwerte& e = d.z.signal_werte;
    d.lw.stift_setzen(d.z.farben.eingang, 3);
    // The thick base line leaves out x0 to x0 + 32, where the loop below draws the curve itself.
    d.lw.strecke(x0 - 10, y_eingang, x0, y_eingang);
    d.lw.strecke(x0 + 32, y_eingang, x0 + 281, y_eingang);

    d.lw.stift_setzen(d.z.farben.eingang, 1);
    d.lw.strecke(x0, y_eingang, x0, wert_y(d, y_eingang, e[0]));
    // line_to is given an end point alone and goes on from the stroke before, so nothing else may
    // be drawn between these calls.
    for (int n = 1; n <= 32; ++n) {
        // A jump to exactly zero drops vertically at the last non-zero sample.
        if (d.sprung_flag && e[n] == 0.0L && e[n - 1] != 0.0L)
            d.lw.line_to(x0 + n - 1, y_eingang);
        else
            d.lw.line_to(x0 + n, wert_y(d, y_eingang, e[n]));
    }
}

void eingangsbild_zeichnen(const Durchgang& d, const Ansicht& a)
{
    eingang_rahmen(d, a);
    eingang_beschriften(d, a);
    // A true result means the linked terms have taken the place of the usual curve or stems.
    if (pulse_terme_zeichnen(d, a)) return;
    if (d.z.kont_modus)
        eingang_kontinuierlich(d, a.x0);
    else
        eingang_diskret(d, a.x0);
}

// Draws all 57 output values whatever the step. ausgang_berechnen fills one slot per call, so the
// others show what earlier passes left in the state.
void ausgangsbild_zeichnen(const Durchgang& d, const Ansicht& a)
{
    const bool kont = d.z.kont_modus;
    const Notation n = d.n();
    const int x0 = a.x0, y_a = d.nulllinie_ausgang, breite = kont ? 3 : 1;

    d.lw.text_out(x0 - 34, y_a - 20, als_text(d.z.zeichen_a) + n.zeit);
    d.lw.stift_setzen(d.z.farben.text, 1);
    zeitachse_zeichnen(d, a.x_anfang(), x0, y_a);
    d.lw.text_out(x0 + 278, y_a + 5, n.achse);
    d.lw.text_out(x0 - 10, y_a + 5, "0");

    d.lw.stift_setzen(d.z.farben.summe, breite);
    if (kont)
        d.lw.strecke(x0 - 10, y_a, x0, y_a);
    else
        abtastmarken(d, x0, y_a);

    for (int k = 0; k <= 56; ++k) {
        // Chosen anew for each stem, since the current step has its own colour.
        d.lw.stift_setzen(k == d.zeitindex ? d.z.farben.zeitmarke : d.z.farben.summe, breite);
        // ausgang_spalten in render/behaltenerdurchgang.cpp uses the same spacing and reckons with
        // x - 2 to x + 2, so wider or shifted stems need a change there too.
        const int x = x0 + 1 + 5 * k;
        const int y = pixel_y(y_a, d.skala_ausgang, d.z.ausgang_werte[k]);
        if (kont)
            d.lw.strecke(x, y_a, x, y);
        else
            stab_zeichnen(d, x, y_a + a.fuss_ausgang, y);
    }
}

} // namespace sigmora
