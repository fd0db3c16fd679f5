// The render pass: one complete scene per call, region by region, top to bottom.
// The pass first fixes its values (samples, scales, zero line, the output value of the
// current step), then draws; drawing reads the state and never changes it.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "anzeige/anzeigezustand.hpp"
#include "render/leinwand.hpp"
#include "texts/infotexte.hpp"

namespace sigmora {

using Tabelle = std::array<std::array<int, 6>, 6>; // [wahl_e - 1][wahl_g - 1]

// Pixel height of amplitude 1 in both views.
inline constexpr Tabelle skala_tabelle{{
    {34, 38, 31, 28, 32, 36},
    {43, 46, 40, 37, 38, 40},
    {43, 46, 42, 37, 38, 40},
    {34, 37, 39, 35, 30, 28},
    {38, 44, 38, 35, 35, 28},
    {38, 44, 36, 31, 34, 30},
}};

// y of the output plot's zero line in both views.
inline constexpr Tabelle nulllinie_tabelle{{
    {688, 692, 690, 648, 632, 690},
    {697, 696, 694, 667, 638, 694},
    {702, 696, 696, 667, 638, 699},
    {664, 667, 689, 650, 600, 658},
    {688, 694, 692, 665, 635, 628},
    {688, 694, 695, 661, 634, 630},
}};

// Range-checked look-up by signal and response number (1..6 each).
int tabelle_lesen(const Tabelle& t, Paar wahl);

// The pieces of text that differ between the continuous and the discrete presentation.
struct Notation {
    const char* zeit;       // argument of a time signal: "(t)" / "[k]"
    const char* bild;       // argument of a transform: "(s)" / "(z)"
    const char* achse;      // time-axis letter of the view pictures: "t" / "k"
    const char* mini_achse; // time-axis label of the system strip's mini plots: "t" / "[k]"
    const char* auf;        // opening bracket of an argument: "(" / "["
    const char* zu;         // closing bracket: ")" / "]"
};
Notation notation(const Anzeigezustand& z);

// The values one pass shares between its regions; fixed before the first region draws.
struct Durchgang {
    const Anzeigezustand& z;
    Leinwand& lw;
    Paar wahl;
    int zeitindex; // 0..56 draws correctly
    int skala_eingang = 0;
    int skala_ausgang = 0;
    int nulllinie_ausgang = 0;
    bool sprung_flag = false;
    // The response's highest and lowest sample, 0 if none is above or below: looked up by
    // the pictures the time moves, once a pass.
    long double g_hoch = 0.0L, g_tief = 0.0L;
    bool fuer_lupe = false; // an enlarged part: the face hides its controls meanwhile

    static constexpr int ueberstand = 10; // how far the time axes run past the last sample
    static constexpr int mini_hoehe = 26; // height of amplitude 1 in the system strip

    Notation n() const { return notation(z); }
    // A German text of the scene in the state's language.
    const char* tr(const char* deutsch) const { return uebersetzt(deutsch, z.sprache); }
};

// A formula of the scene in the state's language, with %e, %a, %g the letters of input,
// output and response and %E, %A, %G their capitals.
std::string formel(const Durchgang& d, const char* deutsch);

// Where a picture both views draw stands, and the few ways the two copies differ.
struct Ansicht {
    int x0;             // time 0 of the view's plots
    int y_name_eingang; // y of the input's name, plus the scale
    int fuss_ausgang;   // the discrete output stems start this far below the zero line
    int x_anfang() const { return x0 - 20; }
};
// Time 0 of the left view's plots and of the right view's.
inline constexpr int x0_links = 35;
inline constexpr int x0_rechts = 630;
inline constexpr Ansicht ansicht_links{x0_links, 185, 0};
inline constexpr Ansicht ansicht_rechts{x0_rechts, 182, 1};

// What the scene writes for an own signal: its formula, or "gezeichnet" for a drawn one, cut
// to `zeichen` characters with "…" as the last where it is longer.
std::string eigene_beschreibung(const Durchgang& d, const EigenesSignal& s, std::size_t zeichen);
// The own input or response the pass shows, or nullptr for a built-in one.
const EigenesSignal* eigener_eingang_im_bild(const Durchgang& d);
const EigenesSignal* eigene_antwort_im_bild(const Durchgang& d);

// The output picture's scale and zero line for the pair with these samples.
std::pair<int, int> skala_und_nulllinie(const Abtastwerte& g, const Abtastwerte& e, Paar wahl);

// Computes the samples of the pair into the state and fixes the pass's values.
Durchgang durchgang_vorbereiten(Anzeigezustand& z, Leinwand& lw, Paar wahl, int zeitindex);

// Stores a[zeitindex], the convolution sum of the current step, in ausgang_werte.
void ausgang_berechnen(Anzeigezustand& z, int zeitindex);

// The output as stepping from 0 to zeit leaves it: a[0..zeit] computed, the rest zero,
// for the pair in the state (whose samples it computes first).
void verlauf_berechnen(Anzeigezustand& z, int zeit);

// One whole pass: the memos' texts, then the picture, region by region in drawing order.
// fuer_lupe: the pass of an enlarged part, whose face shows no Info buttons.
void bild_zeichnen(Anzeigezustand& z, Leinwand& lw, Memos& memos, Paar wahl, std::uint8_t zeitindex,
                   bool fuer_lupe = false);

// The pass in its two halves: first the regions the time does not change (drawn on the erased
// picture: the background), then those that hold what it does, with a[zeitindex] computed.
void hintergrund_zeichnen(const Durchgang& d);
void vordergrund_zeichnen(const Durchgang& d);
// Where the second half draws what depends on the step and on the rows shown at it: passes at
// two steps with the same background, rows and output values differ only inside the time
// parts of both.
std::vector<Leinwand::Rechteck> zeitteile(const Durchgang& d);

// y of amplitude v over the zero line y0, at the views' scale.
int wert_y(const Durchgang& d, int y0, long double v);

// Shared drawing operations; all use the canvas's current pen unless stated.
void zeitachse_zeichnen(const Durchgang& d, int x_anfang, int x0, int y);
void hochachse_zeichnen(const Durchgang& d, int x0, int y_oben, int y_unten);
// Sets the pen to farbe_raster, dotted, width 1.
void zeitraster_zeichnen(const Durchgang& d, int x0, int y_oben);
// The short ticks of the discrete presentation at every time step k_von..56, on zero line y0.
void abtastmarken(const Durchgang& d, int x0, int y0, int k_von = -5);
// Greek letter of zeichen_var; one switch to "Symbol" for all positions, one back.
void symbol_ausgeben(const Durchgang& d, std::initializer_list<std::pair<int, int>> stellen);
inline void symbol_ausgeben(const Durchgang& d, int x, int y) { symbol_ausgeben(d, {{x, y}}); }
void stab_zeichnen(const Durchgang& d, int x, int y_von, int y_bis);
void zeitpfeil_zeichnen(const Durchgang& d, int x, int y_spitze);
// The folded signal's name at the current step, `zeichen` for its letter: right of the time
// up to step 35, left of it from 36 on.
void etikett_gefaltet(const Durchgang& d, int p, char16_t zeichen);

// The pictures both views draw alike: input over time with its frame, and the output.
// The continuous input's curve, without its pulses, at the origin x0.
void eingangskurve_zeichnen(const Durchgang& d, int x0);
void eingangsbild_zeichnen(const Durchgang& d, const Ansicht& a);
void ausgangsbild_zeichnen(const Durchgang& d, const Ansicht& a);

// Regions of the scene, in drawing order.
void mittelkasten(const Durchgang& d);
void systemstreifen_zeichnen(const Durchgang& d);
void eingangsbild_links_zeichnen(const Durchgang& d);
void antworten_links_zeichnen(const Durchgang& d);
std::vector<Leinwand::Rechteck> zeitteile_links(const Durchgang& d);
void ausgangsbild_links_zeichnen(const Durchgang& d);
void eingangsbild_rechts_zeichnen(const Durchgang& d);
void faltungsbild_rechts_zeichnen(const Durchgang& d);
std::vector<Leinwand::Rechteck> zeitteile_rechts(const Durchgang& d);
// The highest and the lowest layout row the time parts of the convolution view reach at step
// zeit, pens included.
int faltungsbild_oben(const Durchgang& d, int zeit);
int faltungsbild_unten(const Durchgang& d, int zeit);
// The lowest layout row the rows of the left view reach, pens and labels included.
int antworten_links_unten(const Durchgang& d);

} // namespace sigmora
