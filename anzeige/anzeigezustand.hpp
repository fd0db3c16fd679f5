// The display state: everything that decides what the scene shows.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "anzeige/anzeigezustand_lernen.hpp"
#include "anzeige/anzeigezustand_terme.hpp"
#include "anzeige/farbe.hpp"
#include "signals/abtastwerte.hpp"
#include "signals/eigenesignal.hpp"
#include "signals/kurvenhoehen.hpp"
#include "sprache/sprache.hpp"

namespace sigmora {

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

// The choice after the six built-in signals: the own signal of the state.
inline constexpr std::uint8_t wahl_eigen = 7;

// An input signal and an impulse response, each 1..6 or wahl_eigen: the pair a scene shows.
struct Paar {
    int g, e; // response and input, 1..6 or wahl_eigen
    bool operator==(const Paar&) const = default;
};

struct Anzeigezustand {
    std::uint8_t wahl_g = 1;    // 1..6, wahl_eigen only while eigen_g is set
    std::uint8_t wahl_e = 1;    // 1..6, wahl_eigen only while eigen_e is set
    std::uint8_t zeitindex = 0; // 0..55

    bool kont_modus = true;
    bool bez_ea = true;
    bool hg_schwarz = true;
    bool anim_laeuft = false;
    Sprache sprache = Sprache::deutsch;

    char16_t zeichen_e = u'e';
    char16_t zeichen_a = u'a';
    char16_t zeichen_g = u'g';
    char16_t zeichen_var = u't'; // shown through the "Symbol" font: 't' → τ, 'e' → ε
    std::string name_var = "tau";

    Farbsatz farben = farbsatz_schwarz; // the set hg_schwarz names

    std::optional<EigenesSignal> eigen_e; // the own input, once one was accepted
    std::optional<EigenesSignal> eigen_g; // the own impulse response

    Termanzeige terme; // linked terms, fold, swap and finer pulses: all off by default

    Abtastwerte eia_werte;     // indexed by sample
    Abtastwerte signal_werte;  // indexed by sample
    Abtastwerte ausgang_werte; // indexed by time step, 0..56 used
    // The pixel heights of the curves the pass draws (the seven rows, the folded response),
    // derived from the values above and kept for the next pass.
    mutable std::array<Kurvenhoehen, 8> kurvenhoehen;
    // The scales of the own pair the last pass drew, and the samples they were found for:
    // every pass asks again, and WebAssembly computes long double in software.
    struct EigeneSkalen {
        bool belegt = false;
        Paar wahl{};
        Abtastwerte e, g;
        int eingang = 0, ausgang = 0, nulllinie = 0;
    };
    mutable EigeneSkalen eigene_skalen;

    Lernzustand lernen; // off: the scene is the usual one

    Paar paar() const { return {wahl_g, wahl_e}; }
};

void ausgang_loeschen(Anzeigezustand& z);

// Puts one colour set in force, with hg_schwarz.
void farbsatz_setzen(Anzeigezustand& z, bool schwarz);

// e/a naming (true) or x/y naming (false), in English x/y/h or u/y/g: the four letters,
// name_var and bez_ea together.
void bezeichnung_setzen(Anzeigezustand& z, bool ea);

// A letter as UTF-8 text.
std::string als_text(char16_t c);

// The capital of a letter 'a'..'z'; anything else stays.
char16_t gross(char16_t c);

} // namespace sigmora
