// Numbered bitmap files: free-name search, BMP encoding and a write that never replaces a file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sprache/sprache.hpp"

namespace sigmora {

// A failed export; the message is one sentence naming the file and the cause, in German
// (what()) and in English.
class Exportfehler : public std::runtime_error {
public:
    // The same text in both languages, for texts that come already in the user's language.
    explicit Exportfehler(const std::string& text) : std::runtime_error(text), englisch(text) {}
    Exportfehler(const std::string& deutsch, std::string englisch)
        : std::runtime_error(deutsch), englisch(std::move(englisch))
    {
    }
    const char* meldung(Sprache s) const
    {
        return s == Sprache::englisch ? englisch.c_str() : what();
    }

private:
    std::string englisch;
};

// The error with the sentence satz(s) gives for each language.
template <class Satz> Exportfehler exportfehler(Satz satz)
{
    return Exportfehler(satz(Sprache::deutsch), satz(Sprache::englisch));
}

inline constexpr int hoechste_bitmap_nummer = 99;

// "SIGMORA_01.BMP" … "SIGMORA_99.BMP".
std::string bitmap_dateiname(int nummer);

// The first number 1..99 whose name nothing in the directory occupies (file, directory,
// link, dangling link; readable or not); nullopt when all are taken.
std::optional<int> freie_bitmap_nummer(const std::filesystem::path& verzeichnis);

// Uncompressed 24-bit BMP (54-byte header, rows bottom-up) from 0xAARRGGBB pixels;
// zeilenabstand is the distance between rows in pixels.
std::vector<std::uint8_t> bmp_kodieren(int breite, int hoehe, const std::uint32_t* pixel,
                                       std::size_t zeilenabstand);

enum class Schreibart {
    nur_neu,         // an existing name is never touched
    ersetzen_erlaubt // an existing regular file is replaced, as the user agreed to
};

// Writes the bytes under ziel through a temporary file in the same directory, written and
// flushed before it takes the name: a file without a name (O_TMPFILE) linked to ziel when
// nothing may be replaced and the file system has such files, else a named ".sigmora-*.tmp"
// linked to ziel, or renamed over ziel when an existing regular file may be replaced. A
// directory, a symbolic link (dangling or not) or any other non-regular entry under ziel is
// never replaced. Whatever fails, nothing existing is touched, no partial ziel appears and the
// temporary is removed; Exportfehler tells why. Named temporary files that a killed export
// left in the folder go at the next export. No path used is longer than ziel.
void datei_schreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt,
                     Schreibart art);

// The way the bytes take, for tests.
struct Schreibweg {
    bool ohne_namen = true;       // try the file without a name first
    std::function<void()> fertig; // called when the temporary file is complete and flushed
};
void datei_schreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt,
                     Schreibart art, const Schreibweg& weg);

// datei_schreiben with Schreibart::nur_neu.
void neue_datei_schreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt);

} // namespace sigmora
