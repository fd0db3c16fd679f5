// Exercise series from a seed: the seed and its check digit, a pseudo-random generator of
// our own (the same numbers natively and in WebAssembly), the exercises a seed gives, and
// the judging of answers.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "signals/kandidaten.hpp"
#include "signals/vorhersage.hpp"

namespace sigmora {

// SplitMix64: 64-bit integer steps only, so every platform gives the same sequence.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : zustand(saat) {}
    std::uint64_t naechste();
    // 0 .. n − 1, for n >= 1.
    int bis(int n);

private:
    std::uint64_t zustand;
};

// A seed is a number 0..999999; written with its check digit after a dash ("4711-3") so that
// a mistyped digit or two swapped neighbours are noticed. The number alone is taken too.
inline constexpr std::uint32_t groesste_saat = 999999;
struct Saat {
    std::uint32_t nummer = 0;
    bool operator==(const Saat&) const = default;
};
// The Damm check digit of the number's decimal digits.
int pruefziffer(std::uint32_t nummer);
std::string saat_text(Saat s);

enum class Saatfehler : std::uint8_t { keiner, leer, ungueltig, unbekannt, beschaedigt };
struct Saatlesung {
    std::optional<Saat> saat;
    Saatfehler fehler = Saatfehler::keiner;
};
// Blanks around the text are ignored; anything else but digits and one dash is `ungueltig`,
// a number beyond groesste_saat `unbekannt`, a wrong check digit `beschaedigt`.
Saatlesung saat_lesen(std::string_view text);

// A number typed as an answer: an optional sign ('-' or '−'), digits, and a decimal point or,
// where `komma` allows it (German), a decimal comma; blanks around it are ignored.
enum class Zahlfehler : std::uint8_t { keiner, leer, keine_zahl, komma };
struct Zahllesung {
    std::optional<long double> zahl;
    Zahlfehler fehler = Zahlfehler::keiner;
};
Zahllesung zahl_lesen(std::string_view text, bool komma);

enum class Aufgabenart : std::uint8_t {
    wert,     // "Wert von a(t) bei t = …"
    skizze,   // "Skizzieren Sie a(t)"
    groesste, // "Wo ist a(t) am größten?"
    null,     // "Wann ist a(t) wieder null?"
    auswahl,  // "Welche Kurve ist a(t)?"
};

// The pair's samples and the output picture's scale, from whoever knows the pairs.
struct Paarwerte {
    Abtastwerte g, e;
    int skala = 1;
};
using Paarquelle = std::function<Paarwerte(int wahl_g, int wahl_e)>;

struct Aufgabe {
    Aufgabenart art = Aufgabenart::wert;
    int wahl_g = 1, wahl_e = 1; // 1..6, or 7 for an own signal
    bool kont_modus = true;
    int zeit = 0;                     // wert: the step asked for
    long double toleranz = 0.0L;      // wert: the stated tolerance; the times: ±1 step
    int skala = 1;                    // of the output picture, for the sketch
    std::vector<Kandidat> kandidaten; // the truth first
    // auswahl: the candidates (indices into kandidaten) in the order of the letters A, B, …
    std::vector<int> buchstaben;

    const Verlauf& wahr() const { return kandidaten.front().werte; }
    // The answer the exercise wants: a(zeit), the step of the largest deflection, the step
    // where it is zero again, or the letter's index; nothing for a sketch.
    std::optional<long double> loesung() const;
};

// When a(t) is zero again: the first step after its start where it is exactly zero or has
// changed its sign; none within the picture, none.
std::optional<int> wieder_null(const Verlauf& v, int skala);

struct Serienwahl {
    int anzahl = 6;                            // 1..20
    bool eigenes_e = false, eigenes_g = false; // the seed may choose the own signals
};
inline constexpr int groesste_anzahl = 20;

// The same seed, choice and pairs give the same series, on every platform.
std::vector<Aufgabe> serie_erzeugen(Saat saat, const Serienwahl& wahl, const Paarquelle& paare);

struct Bewertung {
    bool richtig = false;
    // The named error the answer fits, where one does (keiner: none fits, or it is right).
    Fehlerart fehler = Fehlerart::keiner;
    long double antwort = 0.0L, loesung = 0.0L; // numbers of wert, groesste, null
    Vergleich vergleich;                        // skizze
};

// A number (wert, groesste, null) or a letter (auswahl: "A" … in any case); text that is
// neither throws nothing but is no answer: see antwort_lesen.
Bewertung zahl_bewerten(const Aufgabe& a, long double antwort);
Bewertung buchstabe_bewerten(const Aufgabe& a, int buchstabe);
Bewertung skizze_bewerten(const Aufgabe& a, const Skizze& s);
// "A", "b", " C " → 0, 1, 2 within the exercise's letters; nothing otherwise.
std::optional<int> buchstabe_lesen(const Aufgabe& a, std::string_view text);

} // namespace sigmora
