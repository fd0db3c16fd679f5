// The command line of the program: start the window, show help or version, or export a
// picture, an animation or the worked numbers without a window.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "export/exportformate.hpp"
#include "export/rechenweg.hpp"
#include "signals/eigenesignal.hpp"
#include "texts/sprache.hpp"
#include "zustand/tasten.hpp"

namespace sigmora {

// Exit codes of the program.
inline constexpr int exit_erfolg = 0;
inline constexpr int exit_export_gescheitert = 1; // the export could not be made or written
inline constexpr int exit_aufruffehler = 2;       // the command line is wrong

// The two areas an export can show, in scene pixels at scale 1.
inline constexpr int szene_breite = 928;    // the scene alone
inline constexpr int fenster_breite = 1018; // the whole window with its controls
inline constexpr int bereich_hoehe = 715;

// The limits the command line accepts.
inline constexpr double kleinste_skala = 0.25, groesste_skala = 8.0;
inline constexpr int kleinste_breite = 100, groesste_breite = 8000;      // pixels
inline constexpr int kuerzeste_bildzeit = 20, laengste_bildzeit = 10000; // milliseconds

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

// Whether a job asks for the refinement's CSV (--pulse, --tauschen, --ohne-umklappen), and its
// choices.
inline bool pulswahl_gegeben(const Exportauftrag& a)
{
    return a.pulse_gegeben || a.tauschen || a.ohne_umklappen;
}
inline Pulswahl pulswahl(const Exportauftrag& a) { return {a.pulse, a.tauschen, a.ohne_umklappen}; }

enum class Startart { fenster, hilfe, version, exportieren };

struct Aufruf {
    Startart art = Startart::fenster;
    bool vollbild = false;          // window: start full-screen
    std::optional<Sprache> sprache; // --sprache: the window's language for this start only
    Exportauftrag auftrag;          // only for Startart::exportieren
};

// A wrong command line; the message is one sentence, English when --sprache en is given
// anywhere on it, German otherwise. The program prints it with aufruf_hinweis in the same
// language and ends with exit_aufruffehler.
class Aufruffehler : public std::runtime_error {
public:
    explicit Aufruffehler(const std::string& satz, Sprache sprache = Sprache::deutsch)
        : std::runtime_error(satz), in(sprache)
    {
    }
    Sprache sprache() const { return in; }

private:
    Sprache in;
};

inline constexpr const char* aufruf_hinweis =
    zu_uebersetzen("Eine Übersicht zeigt »sigmora --help«.");

// Reads the arguments after the program name. -h/--help anywhere means help and -V/--version
// the version, whatever else is given; otherwise every argument must be valid. Values follow
// their option as the next argument or after '=' (--e=3). Throws Aufruffehler.
// Qt's own options (-platform …) are unknown here: let Qt take them out of argv before.
Aufruf kommandozeile_lesen(const std::vector<std::string>& argumente);
Aufruf kommandozeile_lesen(int argc, const char* const* argv);

// The help: every option and the keys of the window, from the key table.
std::string hilfe_text(Sprache sprache = Sprache::deutsch);

// "SIGMORA 1.0.0" with a line break.
std::string version_text();

} // namespace sigmora
