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

#include "export/exportauftrag.hpp"
#include "export/exportformate.hpp"
#include "signals/aufgaben.hpp"
#include "signals/eigenesignal.hpp"
#include "sprache/sprache.hpp"

namespace sigmora {

// Exit codes of the program.
inline constexpr int exit_erfolg = 0;
inline constexpr int exit_export_gescheitert = 1; // the export could not be made or written
inline constexpr int exit_aufruffehler = 2;       // the command line is wrong

// The limits the command line accepts.
inline constexpr double kleinste_skala = 0.25, groesste_skala = 8.0;
inline constexpr int kleinste_breite = 100, groesste_breite = 8000;      // pixels
inline constexpr int kuerzeste_bildzeit = 20, laengste_bildzeit = 10000; // milliseconds

enum class Startart { fenster, hilfe, version, exportieren };

struct Aufruf {
    Startart art = Startart::fenster;
    bool vollbild = false;          // window: start full-screen
    std::optional<Sprache> sprache; // --sprache: the window's language for this start only
    std::optional<Saat> aufgabe;    // --aufgabe SAAT: the window starts the exercise series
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

// The help: every option, then the keys of the window as given, one line each (the key
// table lives with the controller, whose hilfe_text() fills them in).
std::string aufrufhilfe(Sprache sprache, const std::string& tastenzeilen);

// "SIGMORA 1.0.0" with a line break.
std::string version_text();

} // namespace sigmora
