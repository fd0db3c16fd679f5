// Exercise series: the generator's numbers on every platform, seeds and their check digit,
// typed numbers, the series a seed gives, and the judging of answers.
#include <gtest/gtest.h>

#include <sstream>

#include "render/bild.hpp"
#include "signals/aufgaben.hpp"
#include "signals/signale.hpp"
#include "texts/lernsaetze.hpp"

using namespace sigmora;

namespace {

// Serves as the source of pair values for serie_erzeugen and for aufgabe below. The response
// number comes first and the signal number second, and the scale is looked up under the same
// order, so swapping the arguments gives another pair without any error.
Paarwerte eingebaut(int g, int e)
{
    Paarwerte p;
    eia_berechnen(g, p.g);
    signal_berechnen(e, p.e);
    p.skala = tabelle_lesen(skala_tabelle, Paar{g, e});
    return p;
}

// Everything a seed decides, as one line per exercise.
std::string fingerabdruck(const std::vector<Aufgabe>& serie)
{
    std::ostringstream s;
    for (const Aufgabe& a : serie) {
        s << static_cast<int>(a.art) << " g" << a.wahl_g << " e" << a.wahl_e
          << (a.kont_modus ? " t" : " k") << " z" << a.zeit << " [";
        // Writes the error kind behind each letter, not its candidate index, so the order of the
        // letters counts too. at() throws on an index outside the candidates. Exercises without
        // letters leave the brackets empty.
        for (int b : a.buchstaben) s << static_cast<int>(a.kandidaten.at(b).fehler);
        s << "]\n";
    }
    return s.str();
}

// Builds an exercise by hand, without a seed, from the same pair values a series uses. The time
// step and the letters keep their defaults, so a test that needs them sets them afterwards.
Aufgabe aufgabe(Aufgabenart art, int g, int e)
{
    Aufgabe a;
    a.art = art;
    a.wahl_g = g, a.wahl_e = e;
    const Paarwerte p = eingebaut(g, e);
    a.skala = p.skala;
    a.kandidaten = kandidaten(p.g, p.e, p.skala);
    // A typed value may be off by 0.05; the other kinds get a tolerance of 1.
    a.toleranz = art == Aufgabenart::wert ? 0.05L : 1.0L;
    return a;
}

} // namespace

TEST(Aufgaben, ZufallUndPruefzifferSindFest)
{
    // SplitMix64's published first outputs for seed 0: the same sequence on every platform.
    Zufall z(0);
    EXPECT_EQ(z.naechste(), 0xE220A8397B1DCDAFULL);
    // The generator carries its state from call to call, so these two expectations hold only in
    // this order.
    EXPECT_EQ(z.naechste(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(pruefziffer(572), 4); // Damm's own example
    // Damm's method starts at 0 and looks up the next interim digit with each digit of the number:
    // 4711 passes through 5, 5 and 6 and ends at 8.
    EXPECT_EQ(saat_text(Saat{4711}), "4711-8");
}

TEST(Aufgaben, SaatLesen)
{
    // A row with an error expects no number. The check digit is optional, but a wrong one rejects
    // the seed; Damm's method notices each single wrong digit and each swap of neighbours. The
    // limit applies to the value, not the length: nine digits with leading zeros pass, while
    // twenty nines, too many for 64 bits, must be reported as out of range and not wrap round.
    const struct {
        const char* text;
        std::optional<std::uint32_t> nummer;
        Saatfehler fehler;
    } faelle[] = {
        {"4711", 4711, Saatfehler::keiner},
        {" 4711-8 ", 4711, Saatfehler::keiner},
        {"0", 0, Saatfehler::keiner},
        {"000999999", 999999, Saatfehler::keiner},
        {"4711-3", {}, Saatfehler::beschaedigt}, // a wrong check digit
        {"4171-8", {}, Saatfehler::beschaedigt}, // two digits swapped
        {"4712-8", {}, Saatfehler::beschaedigt}, // one digit mistyped
        {"1000000", {}, Saatfehler::unbekannt},
        {"99999999999999999999", {}, Saatfehler::unbekannt},
        {"", {}, Saatfehler::leer},
        {"   ", {}, Saatfehler::leer},
        {"abc", {}, Saatfehler::ungueltig},
        {"47 11", {}, Saatfehler::ungueltig},
        {"-4711", {}, Saatfehler::ungueltig},
        {"4711-", {}, Saatfehler::ungueltig},
        {"4711-8-8", {}, Saatfehler::ungueltig},
    };
    for (const auto& f : faelle) {
        const Saatlesung l = saat_lesen(f.text);
        EXPECT_EQ(l.fehler, f.fehler) << f.text;
        // Turns the seed into an optional number first, so that a failed reading compares as empty
        // instead of being dereferenced.
        EXPECT_EQ(l.saat ? std::optional<std::uint32_t>(l.saat->nummer) : std::nullopt, f.nummer)
            << f.text;
    }
    EXPECT_EQ(saatfehler_text(Saatfehler::beschaedigt, "4711-3", Sprache::deutsch),
              "Die Aufgabensaat »4711-3« ist beschädigt: die Prüfziffer nach dem Strich passt "
              "nicht zur Zahl. Bitte die Saat noch einmal genau abschreiben.");
    // The control character must appear as a question mark in the message. The hex escape ends
    // before the y only because y is no hex digit; a letter from a to f there would become part of
    // it.
    EXPECT_EQ(saatfehler_text(Saatfehler::ungueltig, "x\x01y", Sprache::englisch),
              "“x?y” is not an exercise seed: expected is a number from 0 to 999999, such as "
              "“4711” or with its check digit “4711-8”.");
}

TEST(Aufgaben, ZahlenLesen)
{
    // With komma set, both comma and point separate decimals; without it a comma gets an error of
    // its own. The typographic minus U+2212 counts as a sign, while exponents and inner spaces
    // make the text no number.
    const struct {
        const char* text;
        bool komma;
        std::optional<long double> zahl;
        Zahlfehler fehler;
    } faelle[] = {
        {"1,5", true, 1.5L, Zahlfehler::keiner},       {"1.5", true, 1.5L, Zahlfehler::keiner},
        {" -0,25 ", true, -0.25L, Zahlfehler::keiner}, {"\u22122", true, -2.0L, Zahlfehler::keiner},
        {",5", true, 0.5L, Zahlfehler::keiner},        {"3,", true, 3.0L, Zahlfehler::keiner},
        {"+7", true, 7.0L, Zahlfehler::keiner},        {"1.5", false, 1.5L, Zahlfehler::keiner},
        {"1,5", false, {}, Zahlfehler::komma},         {"", true, {}, Zahlfehler::leer},
        {"abc", true, {}, Zahlfehler::keine_zahl},     {"1,5,3", true, {}, Zahlfehler::keine_zahl},
        {"1e3", true, {}, Zahlfehler::keine_zahl},     {",", true, {}, Zahlfehler::keine_zahl},
        {"-", true, {}, Zahlfehler::keine_zahl},       {"1 5", true, {}, Zahlfehler::keine_zahl},
    };
    for (const auto& f : faelle) {
        const Zahllesung l = zahl_lesen(f.text, f.komma);
        EXPECT_EQ(l.fehler, f.fehler) << f.text;
        if (f.zahl) {
            // Stops the test here, since the next line dereferences the result.
            ASSERT_TRUE(l.zahl) << f.text;
            EXPECT_NEAR(static_cast<double>(*l.zahl), static_cast<double>(*f.zahl), 1e-12)
                << f.text;
        }
    }
    EXPECT_EQ(zahlfehler_text(Zahlfehler::keine_zahl, "abc", Sprache::deutsch),
              "»abc« ist keine Zahl: erwartet wird etwa 1,5 oder -0,25.");
}

TEST(Aufgaben, GleicheSaatGleicheSerie)
{
    const auto erste = serie_erzeugen(Saat{4711}, Serienwahl{}, eingebaut);
    const auto zweite = serie_erzeugen(Saat{4711}, Serienwahl{}, eingebaut);
    EXPECT_EQ(fingerabdruck(erste), fingerabdruck(zweite));
    EXPECT_NE(fingerabdruck(erste), fingerabdruck(serie_erzeugen(Saat{4712}, {}, eingebaut)));
    // A seed handed to a course gives this series in every version and in the browser; the
    // web edition's test holds the same lines.
    EXPECT_EQ(fingerabdruck(erste), "1 g1 e3 t z0 []\n"
                                    "0 g4 e4 t z10 []\n"
                                    "3 g5 e6 k z0 []\n"
                                    "2 g6 e2 t z0 []\n"
                                    "4 g2 e2 t z0 [5402]\n"
                                    "1 g5 e2 k z0 []\n");

    Serienwahl zwanzig;
    zwanzig.anzahl = 20;
    const auto lang = serie_erzeugen(Saat{0}, zwanzig, eingebaut);
    ASSERT_EQ(lang.size(), 20u);
    for (const Aufgabe& a : lang) {
        // Candidate 0 is the right curve; the letter count below and the judging of letters rely
        // on this.
        EXPECT_EQ(a.kandidaten.front().fehler, Fehlerart::keiner);
        if (a.art == Aufgabenart::auswahl) {
            EXPECT_GE(a.buchstaben.size(), 3u);
            EXPECT_LE(a.buchstaben.size(), 4u);
            // Exactly one letter may lead to the right curve, otherwise the question would have no
            // answer or two.
            EXPECT_EQ(std::count(a.buchstaben.begin(), a.buchstaben.end(), 0), 1);
        }
        if (a.art != Aufgabenart::skizze) {
            EXPECT_TRUE(a.loesung()) << static_cast<int>(a.art);
        }
    }
}

TEST(Aufgaben, AntwortenMitDemFehlerDahinter)
{
    Aufgabe wert = aufgabe(Aufgabenart::wert, 1, 1);
    wert.zeit = 2;
    // The index is the time step itself, so this is the value the message further down calls a(2).
    const long double a3 = wert.wahr()[2];
    const long double r3 = wert.kandidaten[1].werte[2]; // the correlation at step 2
    // Pins the candidate order that the line above and the letters below depend on.
    ASSERT_EQ(wert.kandidaten[1].fehler, Fehlerart::nicht_umgeklappt);

    Aufgabe groesste = aufgabe(Aufgabenart::groesste, 6, 4);
    Aufgabe null = aufgabe(Aufgabenart::null, 6, 4);
    // The rows hold references, so the three exercises must outlive the table. An answer can be
    // wrong and still carry no error kind: 0.2 off misses the tolerance of 0.05 but matches no
    // known mistake, whereas the correlation's value is recognised as one.
    const struct {
        const char* fall;
        const Aufgabe& a;
        long double antwort;
        bool richtig;
        Fehlerart fehler;
    } faelle[] = {
        {"genau", wert, a3, true, Fehlerart::keiner},
        {"in der Toleranz", wert, a3 + 0.049L, true, Fehlerart::keiner},
        {"daneben", wert, a3 + 0.2L, false, Fehlerart::keiner},
        {"Korrelation", wert, r3, false, Fehlerart::nicht_umgeklappt},
        {"größter bei 3", groesste, 3, true, Fehlerart::keiner},
        {"größter bei 4", groesste, 4, true, Fehlerart::keiner},
        {"größter bei 8", groesste, 8, false, Fehlerart::keiner},
        {"null bei 6", null, 6, true, Fehlerart::keiner},
        {"null bei 20", null, 20, false, Fehlerart::keiner},
    };
    for (const auto& f : faelle) {
        const Bewertung b = zahl_bewerten(f.a, f.antwort);
        EXPECT_EQ(b.richtig, f.richtig) << f.fall;
        EXPECT_EQ(b.fehler, f.fehler) << f.fall;
    }
    // The difference is taken from the true value: 3.86 - 2.60 = 1.26.
    EXPECT_EQ(bewertung_text(wert, zahl_bewerten(wert, r3), Schreibweise{}),
              "Nicht ganz: a(2) = 2,60; Sie sagen 3,86, 1,26 daneben. Das ergibt der Fehler "
              "„nicht umgeklappt“: die Impulsantwort wurde nicht umgeklappt.");

    Aufgabe wahl = aufgabe(Aufgabenart::auswahl, 1, 2);
    // The position is the letter and the entry its candidate, so B at position 1 leads to
    // candidate 0, the right one.
    wahl.buchstaben = {2, 0, 1}; // A: falsch verschoben, B: a(t), C: nicht umgeklappt
    // Reading gives the position of the letter, not the candidate, and ignores case and
    // surrounding spaces. With three letters on offer, D is no answer.
    EXPECT_EQ(buchstabe_lesen(wahl, " b "), 1);
    EXPECT_FALSE(buchstabe_lesen(wahl, "D"));
    EXPECT_TRUE(buchstabe_bewerten(wahl, 1).richtig);
    // Position 2 is C, which leads to candidate 1, the response that was not flipped.
    const Bewertung c = buchstabe_bewerten(wahl, 2);
    EXPECT_FALSE(c.richtig);
    EXPECT_EQ(c.fehler, Fehlerart::nicht_umgeklappt);
    EXPECT_EQ(bewertung_text(wahl, c, Schreibweise{}),
              "Nicht ganz: a(t) ist B. C ist „nicht umgeklappt“: die Impulsantwort wurde nicht "
              "umgeklappt.");
    // The same wrong judgement goes in twice, so one of three is right and its error kind is
    // counted two times.
    EXPECT_EQ(zusammenfassung({buchstabe_bewerten(wahl, 1), c, c}, Schreibweise{}),
              "1 von 3 richtig. Am häufigsten: „nicht umgeklappt“ (2-mal).");
}
