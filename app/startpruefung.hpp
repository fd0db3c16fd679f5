// Checks, before the application object exists, that Qt will find a screen to start on.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "sprache/sprache.hpp"

namespace sigmora {

struct Startbefund {
    // Empty when Qt can start; otherwise a message for stderr, in the language asked for, that
    // names the display or platform, the cause and what to do.
    std::optional<std::string> meldung;
    // The trial connection to the X server, kept open until Qt has its own: an X server
    // whose last client leaves resets itself and turns the next one away meanwhile.
    std::shared_ptr<void> x_verbindung;
};

// Follows Qt 6.4's own choice of platform: the options -platform, -platformpluginpath and
// -display, then QT_QPA_PLATFORM, else the session's display variables.
Startbefund startpruefung(int argc, const char* const* argv, Sprache sprache = Sprache::deutsch);

// Once the application object exists: the fonts the fixed layout is measured in.
struct Schriftbefund {
    std::string meldung; // for stderr, naming the package to install
    bool keine_schrift;  // no font at all: every letter would be a box, so SIGMORA ends
};
// Nothing when Liberation Sans and Liberation Mono are there.
std::optional<Schriftbefund> schriftpruefung(Sprache sprache = Sprache::deutsch);

} // namespace sigmora
