// The sentences of the learning functions: the named errors, the comparison of a sketch, the
// exercises, their judging and their messages, German first, English from texts/en.po.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "anzeige/anzeigezustand.hpp"
#include "signals/aufgaben.hpp"
#include "signals/kandidaten.hpp"
#include "signals/vorhersage.hpp"
#include "sprache/sprache.hpp"

namespace sigmora {

// How a sentence writes the signals: the state's letters and language, and the presentation
// (continuous: a(t), g(t − τ); discrete: a[k], g[k − i]).
struct Schreibweise {
    Sprache sprache = Sprache::deutsch;
    char16_t e = u'e', a = u'a', g = u'g';
    bool kont = true;
};
Schreibweise schreibweise(const Anzeigezustand& z);
Schreibweise schreibweise(const Anzeigezustand& z, bool kont);

// A number with `stellen` decimals, with a comma in German: "4,21", "-0,50".
std::string zahl_text(long double v, int stellen, Sprache s);

// The error's short name, as the candidates wear it: "nicht umgeklappt", …; "a(t)" for the truth.
std::string fehlername(Fehlerart f, const Schreibweise& w);
// "Ihr Verlauf gleicht der Korrelation: die Impulsantwort wurde nicht umgeklappt."
std::string fehlersatz(Fehlerart f, const Schreibweise& w);

// What the true output does: "a(t) beginnt bei t = 0, hat den größten Ausschlag bei t = 6
// (4,21), wechselt das Vorzeichen bei t = 12 und ist ab t = 30 null."
std::string merkmalsatz(const Merkmale& m, const Schreibweise& w);

// The answer to a sketch: the verdict, then what a(t) does, and where the sketch's largest
// deflection lies when that is off.
std::string vergleichssatz(const Vergleich& v, const Schreibweise& w);

// The messages of a seed or a number that cannot be taken, naming what was typed.
std::string saatfehler_text(Saatfehler f, std::string_view eingabe, Sprache s);
std::string zahlfehler_text(Zahlfehler f, std::string_view eingabe, Sprache s);
// "»Q« ist keiner der Buchstaben A bis D."
std::string buchstabenfehler_text(const Aufgabe& a, std::string_view eingabe, Sprache s);

// The exercise's question: "Wert von a(t) bei t = 17 (auf ±0,12 genau)?", …
std::string aufgabe_frage(const Aufgabe& a, const Schreibweise& w);
// The pair and presentation the exercise is about: "Eingang e(t) Nr. 3, Impulsantwort g(t) Nr. 2".
std::string aufgabe_paar(const Aufgabe& a, const Schreibweise& w);
// "Richtig: a(17) = 2,71." / "Nicht ganz: a(17) = 2,71, Sie sagen 1,50 (1,21 daneben). Das ist
// der Wert ohne Umklappen: …"
std::string bewertung_text(const Aufgabe& a, const Bewertung& b, const Schreibweise& w);
// The solution as the sheet prints it: "a(17) = 2,71", "B", "t = 6".
std::string loesung_text(const Aufgabe& a, const Schreibweise& w);
// "4 von 6 richtig. Am häufigsten: nicht umgeklappt (2-mal)."
std::string zusammenfassung(const std::vector<Bewertung>& bewertungen, const Schreibweise& w);

// The vote: "Welche Kurve ist a(t)? (A bis D) Aufdecken mit B oder Punkt." and "C ist a(t)."
std::string abstimmungsfrage(int anzahl, const Schreibweise& w);
std::string abstimmungsloesung(int buchstabe, const Schreibweise& w);

// The single step: "Wie hoch wird a(17)? …", the guess, and the difference once drawn.
std::string einzelfrage(int zeit, const Schreibweise& w);
std::string einzelgewaehlt(int zeit, long double hoehe, const Schreibweise& w);
std::string einzelsatz(int zeit, long double hoehe, long double wahr, const Schreibweise& w);

// "Aufgabe 2 von 6 (Saat 4711-8): "
std::string aufgabe_kopf(int index, int anzahl, const std::string& saat, Sprache s);

} // namespace sigmora
