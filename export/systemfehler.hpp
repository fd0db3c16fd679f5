// Sentences for failed file operations: which file or directory, and why; German unless
// English is asked for.
#pragma once
#include <filesystem>
#include <string>

#include "sprache/sprache.hpp"

namespace sigmora {

// What was being done with the path when the system refused.
enum class Dateivorgang {
    speichern,              // writing a file under this name
    verzeichnis_durchsuchen // looking at a name inside this directory
};

// The cause as a German clause without final stop, e.g. "keine Berechtigung"; errors without
// a sentence of their own give their number, never the system's (maybe English) text. pfad names
// the file or directory where the cause lies in it (missing directory, a directory in the way).
std::string systemfehler_ursache(Dateivorgang vorgang, const std::filesystem::path& pfad,
                                 int fehler, Sprache sprache = Sprache::deutsch);

// One sentence from a cause of the program's own: "Die Datei »a.png« konnte nicht gespeichert
// werden: " + ursache + ".".
std::string dateifehler_text(Dateivorgang vorgang, const std::filesystem::path& pfad,
                             const std::string& ursache, Sprache sprache = Sprache::deutsch);

// One sentence: "Die Datei »bilder/a.png« konnte nicht gespeichert werden: der Datenträger
// ist voll."
std::string systemfehler_text(Dateivorgang vorgang, const std::filesystem::path& pfad, int fehler,
                              Sprache sprache = Sprache::deutsch);

} // namespace sigmora
