// The display state: everything that decides what the scene shows.
#pragma once
#include <cstdint>
#include <string>

#include "signals/abtastwerte.hpp"

namespace sigmora {

// 0x00BBGGRR, low byte red.
using Farbe = std::uint32_t;

inline constexpr Farbe farbe_memo_dunkel = 0x303030;
inline constexpr Farbe farbe_memo_hell = 0xF0F0F0;

struct Farbsatz {
    Farbe hintergrund, text, raster, eingang, antwort, summe, beitrag, zeitmarke, memo;
};

inline constexpr Farbsatz farbsatz_schwarz{
    .hintergrund = 0x000000,
    .text = 0xFFFFFF,
    .raster = 0x505050,
    .eingang = 0x00FFFF,
    .antwort = 0xFFFF00,
    .summe = 0xFFFFFF,
    .beitrag = 0xFF00FF,
    .zeitmarke = 0xFF00FF,
    .memo = farbe_memo_dunkel,
};
inline constexpr Farbsatz farbsatz_weiss{
    .hintergrund = 0xFFFFFF,
    .text = 0x000000,
    .raster = 0xC0C0C0,
    .eingang = 0x0000FF,
    .antwort = 0x000000,
    .summe = 0x000000,
    .beitrag = 0xFF00FF,
    .zeitmarke = 0xFF00FF,
    .memo = farbe_memo_hell,
};

struct Anzeigezustand {
    std::uint8_t wahl_g = 1;    // 1..6
    std::uint8_t wahl_e = 1;    // 1..6
    std::uint8_t zeitindex = 0; // 0..55

    bool kont_modus = true;
    bool bez_ea = true;
    bool hg_schwarz = true;
    bool anim_laeuft = false;

    char16_t zeichen_e = u'e';
    char16_t zeichen_a = u'a';
    char16_t zeichen_g = u'g';
    char16_t zeichen_var = u't'; // shown through the "Symbol" font: 't' → τ, 'e' → ε
    std::string name_var = "tau";

    static constexpr int x0_links = 35;
    static constexpr int x0_rechts = 630;

    Farbe farbe_hintergrund = farbsatz_schwarz.hintergrund;
    Farbe farbe_text = farbsatz_schwarz.text;
    Farbe farbe_raster = farbsatz_schwarz.raster;
    Farbe farbe_eingang = farbsatz_schwarz.eingang;
    Farbe farbe_antwort = farbsatz_schwarz.antwort;
    Farbe farbe_summe = farbsatz_schwarz.summe;
    Farbe farbe_beitrag = farbsatz_schwarz.beitrag;
    Farbe farbe_zeitmarke = farbsatz_schwarz.zeitmarke;
    Farbe farbe_memo = 0; // set by the window's creation

    Abtastwerte eia_werte;     // indexed by sample
    Abtastwerte signal_werte;  // indexed by sample
    Abtastwerte ausgang_werte; // indexed by time step, 0..56 used
};

void ausgang_loeschen(Anzeigezustand& z);

// Puts all nine colours of one set in force at once, with hg_schwarz.
void farbsatz_setzen(Anzeigezustand& z, bool schwarz);

// e/a naming (true) or x/y naming (false): the four letters, name_var and bez_ea together.
void bezeichnung_setzen(Anzeigezustand& z, bool ea);

// A letter as UTF-8 text.
std::string als_text(char16_t c);

// The capital of a letter 'a'..'z'; anything else stays.
char16_t gross(char16_t c);

} // namespace sigmora
