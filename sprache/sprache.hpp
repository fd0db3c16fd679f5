// The program's two languages. The German texts stand in the code; their English
// counterparts come from texts/en.po, compiled into a table at build time.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace sigmora {

enum class Sprache : std::uint8_t { deutsch, englisch };

// Marks a German text in a table for translation; the catalogue check finds it by this name.
constexpr const char* zu_uebersetzen(const char* deutsch) { return deutsch; }

// The text in the language: German as given, English from the catalogue, or German where
// the catalogue has no counterpart (the catalogue check fails the build's tests then).
const char* uebersetzt(const char* deutsch, Sprache s);
std::string uebersetzt(const std::string& deutsch, Sprache s);
// The text in the language with %1, %2 … replaced by the values, in one pass: a value that
// itself holds "%2" stays as it is. The languages may order the placeholders differently.
std::string uebersetzt(const char* deutsch, Sprache s,
                       std::initializer_list<std::string_view> werte);

// "de" or "en" for the command line and the settings; nothing for anything else.
std::optional<Sprache> sprache_aus_kuerzel(std::string_view kuerzel);
const char* kuerzel(Sprache s);

// The catalogue's entries, for tests: each German text with its English counterpart.
struct Katalogeintrag {
    std::string_view deutsch;
    const char* englisch;
};
std::size_t katalog_groesse();
const Katalogeintrag& katalog_eintrag(std::size_t i);

} // namespace sigmora
