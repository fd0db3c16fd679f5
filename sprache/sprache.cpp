/*
 * Looks German texts up in the English catalogue table by binary search and falls back to the
 * German text itself. The form with values translates first and fills the places afterwards, so
 * their order is that of the translated text.
 */
#include "sprache/sprache.hpp"

#include <algorithm>
#include <stdexcept>

#include "signals/vorlage.hpp"
#include "sprache/katalog_en.hpp"

namespace sigmora {

const char* uebersetzt(const char* deutsch, Sprache s)
{
    if (s == Sprache::deutsch) return deutsch;
    const std::string_view gesucht(deutsch);
    const auto* ende = katalog_en + std::size(katalog_en);
    // The search needs katalog_en sorted by its German texts in string_view order; out of order,
    // entries would be missed and show as German without any error.
    const auto* e =
        std::lower_bound(katalog_en, ende, gesucht,
                         [](const Katalogeintrag& k, std::string_view v) { return k.deutsch < v; });
    return e != ende && e->deutsch == gesucht ? e->englisch : deutsch;
}

std::string uebersetzt(const std::string& deutsch, Sprache s)
{
    // Copied into a string at once, since without a match the pointer is the argument's own
    // buffer.
    return uebersetzt(deutsch.c_str(), s);
}

std::string uebersetzt(const char* deutsch, Sprache s,
                       std::initializer_list<std::string_view> werte)
{
    return ausgefuellt(uebersetzt(deutsch, s), std::span(werte.begin(), werte.size()));
}

std::optional<Sprache> sprache_aus_kuerzel(std::string_view k)
{
    if (k == "de") return Sprache::deutsch;
    if (k == "en") return Sprache::englisch;
    return std::nullopt;
}

const char* kuerzel(Sprache s) { return s == Sprache::englisch ? "en" : "de"; }

std::size_t katalog_groesse() { return std::size(katalog_en); }

const Katalogeintrag& katalog_eintrag(std::size_t i)
{
    if (i >= std::size(katalog_en)) throw std::out_of_range("Katalog: Eintrag außerhalb");
    return katalog_en[i];
}

} // namespace sigmora
