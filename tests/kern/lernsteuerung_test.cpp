// The learning functions through the controller, as a face drives them: off by default, a
// sketch drawn with the pointer and compared at the end of the round, the vote and its
// reveal, the single step, and an exercise series from a seed with its messages.
#include <gtest/gtest.h>

#include <cmath>

#include "render/bild.hpp"
#include "signals/signale.hpp"
#include "steuerung/steuerung.hpp"
#include "tests/support/aufzeichnung.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

struct Gesicht {
    Steuerung s;
    Aufzeichnung lw;
    Memosatz memos;

    Gesicht() { tun(s.aktivieren()); }
    Wirkung tun(Wirkung w)
    {
        if (w.durchlauf != Durchlauf::keiner) {
            lw.vorgaenge.clear();
            Anzeigezustand& z = s.zustand_fuer_durchgang();
            bild_zeichnen(z, lw, memos.memos, z.paar(), z.zeitindex);
        }
        return w;
    }
    const Lernzustand& l() const { return s.lernen(); }
    // The curve as a pointer draws it over the left output picture, step by step.
    std::vector<std::pair<int, int>> strich(const Verlauf& v) const
    {
        const Anzeigezustand& z = s.zustand();
        const int skala = tabelle_lesen(skala_tabelle, z.paar());
        const int null = tabelle_lesen(nulllinie_tabelle, z.paar());
        std::vector<std::pair<int, int>> p;
        for (int k = 0; k < verlauf_schritte; ++k)
            p.push_back({x0_links + 1 + 5 * k, null - gerundet(skala, v[k])});
        return p;
    }
    Verlauf fehler(Fehlerart f) const
    {
        Abtastwerte g, e;
        eia_berechnen(s.zustand().wahl_g, g);
        signal_berechnen(s.zustand().wahl_e, e);
        return fehlerverlauf(f, g, e);
    }
    void bis_zum_ende()
    {
        for (int i = 0; i < 55; ++i) tun(s.knopf(Knopf::einzel));
    }
};

} // namespace

TEST(Lernen, AusUndWiederAusIstDieGewohnteSzene)
{
    Gesicht frisch;
    EXPECT_EQ(frisch.l().modus, Lernmodus::aus);
    EXPECT_TRUE(frisch.l().satz.empty());
    frisch.tun(frisch.s.knopf(Knopf::einzel));
    const std::string gewohnt = frisch.lw.journal();

    Gesicht g;
    for (auto umschalten : {&Steuerung::vorhersage_umschalten, &Steuerung::abstimmung_umschalten,
                            &Steuerung::einzel_umschalten}) {
        g.tun((g.s.*umschalten)());
        EXPECT_NE(g.l().modus, Lernmodus::aus);
        g.tun((g.s.*umschalten)());
        EXPECT_EQ(g.l().modus, Lernmodus::aus);
    }
    g.tun(g.s.aufgaben_starten("4711"));
    g.tun(g.s.lernen_beenden());
    EXPECT_EQ(g.l().modus, Lernmodus::aus);
    EXPECT_EQ(g.l().skizze.anzahl_gezeichnet(), 0);
    // Back at pair 1/1, time 0, and one step: the same journal as a fresh window's.
    while (g.s.zustand().wahl_e != 1) g.tun(g.s.knopf(Knopf::uein));
    while (g.s.zustand().wahl_g != 1) g.tun(g.s.knopf(Knopf::eia));
    if (!g.s.zustand().kont_modus)
        g.tun(g.s.knopf(Knopf::kontdisk)), g.tun(g.s.knopf(Knopf::kontdisk));
    g.tun(g.s.taste(Taste::pos1, false));
    g.tun(g.s.knopf(Knopf::einzel));
    EXPECT_EQ(g.lw.journal(), gewohnt);
}

TEST(Lernen, SkizzeWirdAmEndeDerRundeVerglichen)
{
    const struct {
        const char* fall;
        Fehlerart gezeichnet;
        Urteil urteil;
        const char* anfang;
    } faelle[] = {
        {"die Wahrheit", Fehlerart::keiner, Urteil::getroffen, "Gut vorhergesagt"},
        {"Korrelation", Fehlerart::nicht_umgeklappt, Urteil::fehler,
         "Ihr Verlauf gleicht der Korrelation: die Impulsantwort wurde nicht umgeklappt."},
    };
    for (const auto& f : faelle) {
        Gesicht g;
        g.tun(g.s.vorhersage_umschalten());
        const auto punkte = g.strich(g.fehler(f.gezeichnet));
        EXPECT_TRUE(g.s.im_ausgangsbild(punkte.front().first, punkte.front().second));
        // Drawn in two strokes, the second over the end of the first.
        g.tun(g.s.vorhersage_strich({punkte.begin(), punkte.begin() + 30}));
        g.tun(g.s.vorhersage_strich({punkte.begin() + 25, punkte.end()}));
        EXPECT_EQ(g.l().skizze.anzahl_gezeichnet(), verlauf_schritte) << f.fall;
        EXPECT_FALSE(g.l().vergleich) << f.fall;
        g.bis_zum_ende();
        ASSERT_TRUE(g.l().vergleich) << f.fall;
        EXPECT_EQ(g.l().vergleich->urteil, f.urteil) << f.fall;
        EXPECT_EQ(g.l().satz.rfind(f.anfang, 0), 0u) << f.fall << ": " << g.l().satz;
    }

    // A tap is too little, and says so; above the output picture the pointer draws nothing.
    Gesicht g;
    g.tun(g.s.vorhersage_umschalten());
    EXPECT_FALSE(g.s.im_ausgangsbild(100, 300));
    g.tun(g.s.vorhersage_strich({{100, 300}, {200, 300}}));
    EXPECT_EQ(g.l().skizze.anzahl_gezeichnet(), 0);
    g.tun(g.s.vorhersage_strich({{100, 600}}));
    EXPECT_EQ(g.l().skizze.anzahl_gezeichnet(), 1);
    g.tun(g.s.aufdecken());
    EXPECT_FALSE(g.l().vergleich);
    EXPECT_EQ(g.l().satz.rfind("Die Skizze ist zu kurz", 0), 0u) << g.l().satz;
    // Another pair: the sketch belonged to the one before.
    g.tun(g.s.knopf(Knopf::eia));
    EXPECT_EQ(g.l().skizze.anzahl_gezeichnet(), 0);
    EXPECT_EQ(g.l().modus, Lernmodus::vorhersage);
}

TEST(Lernen, AbstimmungUndAufdecken)
{
    Gesicht g;
    g.tun(g.s.knopf(Knopf::start));
    for (int i = 0; i < 5; ++i) g.tun(g.s.zeitschritt());
    g.s.zufall_setzen(1);
    g.tun(g.s.abstimmung_umschalten());
    // Before the animation: time 0, stopped, a(t) among three or four candidates.
    EXPECT_EQ(g.s.zustand().zeitindex, 0);
    EXPECT_FALSE(g.s.zustand().anim_laeuft);
    const auto& gezeigt = g.l().abstimmung.gezeigt;
    EXPECT_GE(gezeigt.size(), 3u);
    EXPECT_LE(gezeigt.size(), 4u);
    EXPECT_EQ(std::count_if(gezeigt.begin(), gezeigt.end(),
                            [](const Kandidat& k) { return k.fehler == Fehlerart::keiner; }),
              1);
    EXPECT_EQ(g.l().satz, "Welche Kurve ist a(t)? (A bis D) Aufdecken mit B oder Punkt.");

    // The letters' order changes from round to round.
    std::set<std::string> reihenfolgen;
    for (int runde = 0; runde < 8; ++runde) {
        std::string r;
        for (const Kandidat& k : g.l().abstimmung.gezeigt) r += char('0' + int(k.fehler));
        reihenfolgen.insert(r);
        g.tun(g.s.abstimmung_umschalten());
        g.tun(g.s.abstimmung_umschalten());
    }
    EXPECT_GT(reihenfolgen.size(), 3u);

    // The reveal key is B or the point, which presenter remotes send for "black screen".
    for (Taste t : {Taste::b, Taste::punkt}) {
        Gesicht h;
        h.tun(h.s.abstimmung_umschalten());
        const Wirkung w = h.tun(h.s.taste(t, true));
        EXPECT_TRUE(w.genommen);
        EXPECT_TRUE(h.l().abstimmung.aufgedeckt);
        EXPECT_TRUE(h.s.zustand().anim_laeuft);
        EXPECT_TRUE(h.s.bedienung().animation);
        int wahr = 0;
        while (h.l().abstimmung.gezeigt[wahr].fehler != Fehlerart::keiner) ++wahr;
        EXPECT_EQ(h.l().satz, std::string(1, char('A' + wahr)) + " ist a(t).");
    }
    // Without a learning function the keys are not the program's.
    Gesicht aus;
    EXPECT_FALSE(aus.s.taste(Taste::b, false).genommen);
}

TEST(Lernen, EinzelschrittVorhersagen)
{
    Gesicht g;
    for (int i = 0; i < 16; ++i) g.tun(g.s.knopf(Knopf::einzel));
    g.tun(g.s.einzel_umschalten());
    EXPECT_EQ(g.l().satz.rfind("Wie hoch wird a(17)?", 0), 0u) << g.l().satz;
    // Nothing guessed, nothing to reveal.
    EXPECT_EQ(g.s.aufdecken(), Wirkung{});
    // Dragged to 1.5 over the zero line of pair 1/1 (scale 34, zero line 688).
    g.tun(g.s.einzel_hoehe(688 - 51));
    EXPECT_EQ(g.l().satz, "Ihre Vorhersage: a(17) = 1,50.");
    g.tun(g.s.aufdecken());
    EXPECT_EQ(g.s.zustand().zeitindex, 17);
    const long double a17 = g.s.zustand().ausgang_werte[17];
    EXPECT_TRUE(g.l().einzel.aufgedeckt);
    EXPECT_EQ(g.l().einzel.wahr, a17);
    char erwartet[120];
    std::snprintf(erwartet, sizeof erwartet, "a(17) = %.2Lf; Ihre Vorhersage 1.50 liegt %.2Lf %s.",
                  a17, std::fabs(1.5L - a17), 1.5L > a17 ? "darüber" : "darunter");
    std::string e = erwartet;
    std::replace(e.begin(), e.end(), '.', ',');
    e.back() = '.';
    EXPECT_EQ(g.l().satz, e);
    // The next step asks again.
    g.tun(g.s.knopf(Knopf::einzel));
    EXPECT_EQ(g.l().satz.rfind("Wie hoch wird a(19)?", 0), 0u) << g.l().satz;
}

TEST(Lernen, AufgabenserieMitMeldungen)
{
    Gesicht g;
    for (const char* schlecht : {"", "abc", "4711-3", "12345678"}) {
        g.tun(g.s.aufgaben_starten(schlecht));
        EXPECT_EQ(g.l().modus, Lernmodus::aus) << schlecht;
        EXPECT_FALSE(g.l().satz.empty()) << schlecht;
        EXPECT_EQ(g.s.zustand().wahl_e, 1) << schlecht;
    }
    g.tun(g.s.aufgaben_starten("4711-8"));
    ASSERT_EQ(g.l().modus, Lernmodus::aufgaben);
    ASSERT_EQ(g.l().serie.aufgaben.size(), 6u);
    // The first exercise of seed 4711 is a sketch of pair g1/e3, shown at time 0.
    EXPECT_EQ(g.l().satz, "Aufgabe 1 von 6 (Saat 4711-8): Skizzieren Sie a(t).");
    EXPECT_EQ(g.s.zustand().wahl_e, 3);
    EXPECT_EQ(g.s.zustand().wahl_g, 1);
    EXPECT_TRUE(g.s.skizze_gefragt());
    g.tun(g.s.aufgabe_antworten(""));
    EXPECT_EQ(g.l().satz.rfind("Noch keine Vorhersage", 0), 0u);
    EXPECT_FALSE(g.l().serie.beantwortet);
    g.tun(g.s.vorhersage_strich(g.strich(g.fehler(Fehlerart::keiner))));
    g.tun(g.s.aufgabe_antworten(""));
    EXPECT_TRUE(g.l().serie.bewertungen.back().richtig);

    // The second: a value, with German and English number input and a bad one.
    g.tun(g.s.aufgabe_weiter());
    const Aufgabe& wert = g.l().serie.aufgaben[1];
    ASSERT_EQ(wert.art, Aufgabenart::wert);
    EXPECT_FALSE(g.s.zustand().kont_modus == !wert.kont_modus);
    g.tun(g.s.aufgabe_antworten("1.5.5"));
    EXPECT_EQ(g.l().satz, "»1.5.5« ist keine Zahl: erwartet wird etwa 1,5 oder -0,25.");
    EXPECT_FALSE(g.l().serie.beantwortet);
    std::string antwort = std::to_string(static_cast<double>(*wert.loesung()));
    std::replace(antwort.begin(), antwort.end(), '.', ',');
    g.tun(g.s.aufgabe_antworten(antwort));
    EXPECT_TRUE(g.l().serie.bewertungen.back().richtig) << g.l().satz;
    EXPECT_EQ(g.l().satz.rfind("Richtig: a(10) = ", 0), 0u) << g.l().satz;

    while (!g.l().serie.fertig()) g.tun(g.s.aufgabe_weiter());
    EXPECT_EQ(g.l().satz, "2 von 6 richtig.");

    // The same seed, the same series.
    Gesicht h;
    h.tun(h.s.aufgaben_starten(" 4711 "));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(h.l().serie.aufgaben[i].art, g.l().serie.aufgaben[i].art);
        EXPECT_EQ(h.l().serie.aufgaben[i].zeit, g.l().serie.aufgaben[i].zeit);
        EXPECT_EQ(h.l().serie.aufgaben[i].wahl_g, g.l().serie.aufgaben[i].wahl_g);
    }
}

TEST(Lernen, AufgabenMitEigenenSignalenNurWennErlaubt)
{
    Gesicht g;
    g.tun(g.s.eigenen_eingang_setzen("t/6.6"));
    Serienwahl mit;
    mit.anzahl = 20;
    mit.eigenes_e = true;
    bool eigen_gesehen = false;
    for (int saat = 0; saat < 5 && !eigen_gesehen; ++saat) {
        g.tun(g.s.aufgaben_starten(std::to_string(saat), mit));
        for (const Aufgabe& a : g.l().serie.aufgaben) {
            if (a.wahl_e != wahl_eigen) continue;
            eigen_gesehen = true;
            Abtastwerte gw;
            eia_berechnen(a.wahl_g, gw);
            EXPECT_EQ(a.wahr(), fehlerverlauf(Fehlerart::keiner, gw, g.s.zustand().eigen_e->werte));
        }
    }
    EXPECT_TRUE(eigen_gesehen);
    // Without leave, a seed never chooses them: the series of every face.
    Serienwahl ohne;
    ohne.anzahl = 20;
    for (int saat = 0; saat < 5; ++saat) {
        g.tun(g.s.aufgaben_starten(std::to_string(saat), ohne));
        for (const Aufgabe& a : g.l().serie.aufgaben) EXPECT_NE(a.wahl_e, wahl_eigen);
    }
}
