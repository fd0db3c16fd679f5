// The keys and pointer actions of the window, once: the controller acts on them, and --help,
// the About box and the README list them from here.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sprache/sprache.hpp"

namespace sigmora {

// The keys the program knows, by what is printed on them; any other key passes on.
enum class Taste : std::uint8_t {
    keine,
    bild_ab,
    bild_auf,
    rechts,
    links,
    pos1,
    ende,
    f1,
    f5,
    f11,
    esc,
    l,
    strg_s,
    strg_e,
    v,
    a,
    h,
    b,
    punkt,
    runter,
    hoch,
    f,
    u,
    t
};

enum class Tastenwirkung : std::uint8_t {
    vor,                // one time step forward
    zurueck,            // one time step back
    anfang,             // time 0
    ende,               // time 55
    animation,          // start or stop the animation
    vollbild,           // full screen on or off
    vollbild_verlassen, // only in full screen; a running animation stops first
    ueber,              // the About box
    exportieren,        // the export dialog
    lupe,               // one view enlarged: the next of off, left, right, strip
    zeit_zeigen,        // the pointer on a picture sets the time
    menue,              // the context menu
    eigene_signale,     // the dialog of own signals
    vorhersage,         // "Vorhersage zeichnen" on/off
    abstimmung,         // "Abstimmung" on/off
    einzelvorhersage,   // "Wie hoch wird a(k)?" on/off
    aufdecken,          // reveal; only while a learning function is on
    term_vor,           // highlight the next term; after the last none, then the first
    term_zurueck,       // highlight the previous term; before the first none, then the last
    feiner,             // 7, 14, 28, 35 pulses, then 7 again
    ohne_umklappen,     // the unfolded slide on or off
    tauschen,           // fold e instead of g, or g again
};

struct Tastenzeile {
    Taste erste, zweite; // Taste::keine where a row has fewer keys
    Tastenwirkung wirkung;
    std::string_view tasten; // as printed for the user, German; views of whole literals
    std::string_view text;   // what it does
};

inline constexpr std::array<Tastenzeile, 22> tastentabelle{{
    {Taste::bild_ab, Taste::rechts, Tastenwirkung::vor, zu_uebersetzen("Bild ↓ / Pfeil rechts"),
     zu_uebersetzen("ein Zeitschritt vor")},
    {Taste::bild_auf, Taste::links, Tastenwirkung::zurueck, zu_uebersetzen("Bild ↑ / Pfeil links"),
     zu_uebersetzen("ein Zeitschritt zurück")},
    {Taste::pos1, Taste::keine, Tastenwirkung::anfang, zu_uebersetzen("Pos1"),
     zu_uebersetzen("Zeit 0")},
    {Taste::ende, Taste::keine, Tastenwirkung::ende, zu_uebersetzen("Ende"),
     zu_uebersetzen("Zeit 55")},
    {Taste::f5, Taste::keine, Tastenwirkung::animation, "F5",
     zu_uebersetzen("Animation starten/anhalten")},
    {Taste::f11, Taste::keine, Tastenwirkung::vollbild, "F11", zu_uebersetzen("Vollbild ein/aus")},
    {Taste::esc, Taste::keine, Tastenwirkung::vollbild_verlassen, "Esc",
     zu_uebersetzen("Vollbild verlassen (läuft die Animation, hält Esc nur sie an)")},
    {Taste::f1, Taste::keine, Tastenwirkung::ueber, "F1", zu_uebersetzen("Über SIGMORA")},
    {Taste::l, Taste::keine, Tastenwirkung::lupe, "L",
     zu_uebersetzen("Lupe: linkes Bild, rechtes Bild, Streifen, aus")},
    {Taste::strg_s, Taste::keine, Tastenwirkung::exportieren, zu_uebersetzen("Strg+S"),
     zu_uebersetzen("Bild exportieren")},
    {Taste::strg_e, Taste::keine, Tastenwirkung::eigene_signale, zu_uebersetzen("Strg+E"),
     zu_uebersetzen("Eigene Signale: Formel eingeben oder zeichnen")},
    {Taste::v, Taste::keine, Tastenwirkung::vorhersage, "V",
     zu_uebersetzen("Vorhersage zeichnen: a(t) skizzieren, dann entsteht es darüber")},
    {Taste::a, Taste::keine, Tastenwirkung::abstimmung, "A",
     zu_uebersetzen("Abstimmung: welche der Kurven A bis D ist a(t)?")},
    {Taste::h, Taste::keine, Tastenwirkung::einzelvorhersage, "H",
     zu_uebersetzen("Wie hoch wird der nächste Zeitschritt? Höhe im Ausgangsbild ziehen")},
    // Presenter remotes send B or "." from their "black screen" button, the one button that
    // starts, steps and ends nothing else here.
    {Taste::b, Taste::punkt, Tastenwirkung::aufdecken, zu_uebersetzen("B / Punkt"),
     zu_uebersetzen("Aufdecken: Abstimmung, Vorhersage, Zeitschritt")},
    {Taste::runter, Taste::keine, Tastenwirkung::term_vor, zu_uebersetzen("Pfeil runter"),
     zu_uebersetzen("nächsten Term in beiden Bildern hervorheben (nach dem letzten keinen)")},
    {Taste::hoch, Taste::keine, Tastenwirkung::term_zurueck, zu_uebersetzen("Pfeil hoch"),
     zu_uebersetzen("vorigen Term hervorheben (vor dem ersten keinen)")},
    {Taste::f, Taste::keine, Tastenwirkung::feiner, "F",
     zu_uebersetzen("Feiner: 7, 14, 28, 35 Impulse (zeitkontinuierlich)")},
    {Taste::u, Taste::keine, Tastenwirkung::ohne_umklappen, "U",
     zu_uebersetzen("Ohne Umklappen ein/aus")},
    {Taste::t, Taste::keine, Tastenwirkung::tauschen, "T",
     zu_uebersetzen("Tauschen: e falten statt g, ein/aus")},
    {Taste::keine, Taste::keine, Tastenwirkung::zeit_zeigen,
     zu_uebersetzen("Mausklick oder Ziehen auf einem Bild"), zu_uebersetzen("Zeit setzen")},
    {Taste::keine, Taste::keine, Tastenwirkung::menue,
     zu_uebersetzen("Rechte Maustaste auf der Szene"),
     zu_uebersetzen("Menü mit Export, Vollbild, Lupe und „Über SIGMORA“")},
}};

// What a key does; nothing for a key of no row.
constexpr std::optional<Tastenwirkung> tastenwirkung(Taste t)
{
    if (t == Taste::keine) return std::nullopt;
    for (const Tastenzeile& z : tastentabelle)
        if (z.erste == t || z.zweite == t) return z.wirkung;
    return std::nullopt;
}

// One row as --help and the About box print it: "F5: Animation starten/anhalten".
inline std::string tastenzeile(const Tastenzeile& z, Sprache s = Sprache::deutsch)
{
    return std::string(uebersetzt(z.tasten.data(), s)) + ": " + uebersetzt(z.text.data(), s);
}

// The command line's help: every option, then the keys of the window from the table.
std::string hilfe_text(Sprache s = Sprache::deutsch);

} // namespace sigmora
