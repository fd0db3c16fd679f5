// The export job: what an export shows and how, from the command line, the export dialog or
// the state a face shows; and the samples it draws from.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "export/exportformate.hpp"
#include "signals/abtastwerte.hpp"
#include "signals/aufgaben.hpp"
#include "signals/eigenesignal.hpp"
#include "sprache/sprache.hpp"

namespace sigmora {

// The two areas an export can show, in scene pixels at scale 1.
inline constexpr int szene_breite = 928;    // the scene alone
inline constexpr int fenster_breite = 1018; // the whole window with its controls
inline constexpr int bereich_hoehe = 715;

enum class Bildbereich { szene, fenster };
enum class Infoseite { keine, links, rechts };

// Everything an export needs to know; the defaults are those of a fresh window.
struct Exportauftrag {
    std::filesystem::path datei;
    Exportformat format = Exportformat::png; // from the file's extension
    int wahl_e = 1;                          // input signal 1..6, 7 for e_formel
    int wahl_g = 1;                          // impulse response 1..6, 7 for g_formel
    std::string e_formel, g_formel;          // --e-formel/--g-formel: own signals, or empty
    // The window's own signals, a drawn one too, for an export from the window.
    std::optional<EigenesSignal> e_eigen, g_eigen;
    bool alle_zeiten = false;          // as the format's Schrittumfang and --zeit alle
    int zeit = 0;                      // 0..55; meaningless when alle_zeiten
    bool kont_modus = true;            // --diskret: false
    bool hg_schwarz = true;            // --weiss: false
    bool bez_ea = true;                // --xy: false
    Infoseite info = Infoseite::keine; // which side's info text is shown
    Bildbereich bereich = Bildbereich::szene;
    double skala = 1.0;        // output pixels per scene pixel, also from --breite
    std::optional<int> breite; // --breite exactly as given
    bool ersetzen = false;     // an existing file may be replaced
    int bildzeit_ms = 200;     // GIF frame time
    Sprache sprache = Sprache::deutsch;
    // --aufgabe SAAT: an exercise sheet (PDF) of `anzahl` exercises instead of a picture.
    std::optional<Saat> aufgabe;
    int anzahl = 6; // --anzahl N, 1..groesste_anzahl
    // The linked terms: --term I, --pulse N (pulse_gegeben: the CSV adds its rows),
    // --ohne-umklappen, --tauschen.
    std::optional<int> term;
    int pulse = 7;
    bool pulse_gegeben = false;
    bool ohne_umklappen = false;
    bool tauschen = false;

    // The time steps to draw, in order: {zeit}, or 0..55.
    std::vector<int> zeitschritte() const;
    // Width of the area at scale 1: szene_breite or fenster_breite.
    int bereich_breite() const;
    // Output size in pixels: --breite itself, otherwise the area times skala, rounded.
    int bild_breite() const;
    int bild_hoehe() const;
};

// Whether a job asks for the refinement's CSV: --pulse, --tauschen or --ohne-umklappen.
inline bool pulswahl_gegeben(const Exportauftrag& a)
{
    return a.pulse_gegeben || a.tauschen || a.ohne_umklappen;
}

// The job's input and response sampled as the window samples them: own signals as they came,
// a formula computed, the built-ins by their number.
struct Signalpaar {
    Abtastwerte e, g;
};
Signalpaar abtastwerte_aus(const Exportauftrag& a);

} // namespace sigmora
