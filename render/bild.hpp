// The render pass: one complete scene per call, region by region, top to bottom.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "app/anzeigezustand.hpp"
#include "render/leinwand.hpp"
#include "texts/infotexte.hpp"

namespace sigmora {

// The values one pass shares between its regions; set anew in every pass.
struct Durchgang {
    Anzeigezustand& z;
    Leinwand& lw;
    int wahl_g;
    int wahl_e;
    int zeitindex; // 0..56 draws correctly
    int ueberstand = 10;
    int x_anfang = Anzeigezustand::x0_links - 20;
    int mini_hoehe = 26;
    int skala_eingang = 0;
    int skala_ausgang = 0;
    int nulllinie_ausgang = 0;
    bool sprung_flag = false;
};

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
int tabelle_lesen(const Tabelle& t, int wahl_e, int wahl_g);

void bild_zeichnen(Anzeigezustand& z, Leinwand& lw, Memos& memos, std::uint8_t wahl_g,
                   std::uint8_t wahl_e, std::uint8_t zeitindex);

// Shared drawing operations; all use the canvas's current pen unless stated.
void zeitachse_zeichnen(Durchgang& d, int x_anfang, int x0, int y);
void hochachse_zeichnen(Durchgang& d, int x0, int y_oben, int y_unten);
// Sets the pen to farbe_raster, dotted, width 1.
void zeitraster_zeichnen(Durchgang& d, int x0, int y_oben);
// Greek letter of zeichen_var; one switch to "Symbol" for all positions, one back.
void symbol_ausgeben(Durchgang& d, std::initializer_list<std::pair<int, int>> stellen);
inline void symbol_ausgeben(Durchgang& d, int x, int y) { symbol_ausgeben(d, {{x, y}}); }
void stab_zeichnen(Durchgang& d, int x, int y_von, int y_bis);
void zeitpfeil_zeichnen(Durchgang& d, int x, int y_spitze);

// Regions of the scene, in drawing order.
void mittelkasten(Durchgang& d);
void systemstreifen_zeichnen(Durchgang& d);
void eingangsbild_links_zeichnen(Durchgang& d);
void antworten_links_zeichnen(Durchgang& d);
void ausgangsbild_links_zeichnen(Durchgang& d);
void eingangsbild_rechts_zeichnen(Durchgang& d);
void faltungsbild_rechts_zeichnen(Durchgang& d);

} // namespace sigmora
