// The state of the learning functions: predicting the output, the vote on candidates, the
// single-step guess and the exercise series. All are off until the user turns one on.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "signals/aufgaben.hpp"
#include "signals/kandidaten.hpp"
#include "signals/vorhersage.hpp"

namespace sigmora {

// One learning function at a time, or none: the scene is then exactly the usual one.
enum class Lernmodus : std::uint8_t {
    aus,
    vorhersage, // "Vorhersage zeichnen": sketch a(t), then watch the truth build over it
    abstimmung, // "Abstimmung": candidates A–D, the hall votes, the lecturer reveals
    einzel,     // "Wie hoch wird a(17)?": the next step's height guessed before it is drawn
    aufgaben,   // an exercise series from a seed
};

struct Abstimmung {
    std::vector<Kandidat> gezeigt; // in the order of the letters A, B, …
    bool aufgedeckt = false;
    std::uint64_t runde = 0; // counts the rounds, so that each orders the letters anew
};

struct Einzelvorhersage {
    std::optional<long double> hoehe; // the guess for a(zeitindex + 1)
    bool aufgedeckt = false;          // the step was drawn; the difference is shown
    long double wahr = 0.0L;          // a(zeit) once revealed
    int zeit = 0;                     // the step guessed, once revealed
};

struct Aufgabenserie {
    Saat saat;
    Serienwahl wahl;
    std::vector<Aufgabe> aufgaben;
    std::vector<Bewertung> bewertungen; // one per exercise answered, in order
    int aktuell = 0;                    // the exercise shown; == size() after the last
    bool beantwortet = false;           // the shown one has its judgement
    bool fertig() const { return aktuell >= static_cast<int>(aufgaben.size()); }
};

struct Lernzustand {
    Lernmodus modus = Lernmodus::aus;
    Skizze skizze;                      // the sketch of "Vorhersage zeichnen" and of an exercise
    std::optional<Vergleich> vergleich; // the sketch's comparison, once asked for
    Abstimmung abstimmung;
    Einzelvorhersage einzel;
    Aufgabenserie serie;
    // The sentence the face shows under the scene: a comparison, a judgement, a message.
    std::string satz;
    std::uint64_t zufall = 0x5349474D4F5241ULL; // the vote's letters; the face may set it
    // The pair and presentation the sketch and the vote were made for: another clears them.
    int wahl_g = 0, wahl_e = 0;
    bool kont_modus = true;
};

} // namespace sigmora
