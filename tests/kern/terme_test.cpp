/*
 * Checks how the control object keeps the term display: the highlighted term, the number of pulses
 * and the switches for not flipping and for swapping. The tests activate a Steuerung, drive it by
 * keys, setters, a button, the pointer or an export job, and read the result back from
 * zustand().terme; the returned Wirkung tells whether a call was taken and what it makes redraw.
 * The command line test covers the step before an export, from arguments to a job or an error
 * text.
 */
#include <gtest/gtest.h>

#include "export/kommandozeile.hpp"
#include "steuerung/steuerung.hpp"

using namespace sigmora;

TEST(Termsteuerung, AusBisManSieEinschaltetUndWiederAusWieVorher)
{
    Steuerung s;
    s.aktivieren();
    // Held by value, so the key presses below cannot change what they are compared with.
    const Anzeigezustand vorher = s.zustand();
    EXPECT_FALSE(vorher.terme.an());
    // Each key turns its function on; the same keys turn it off again.
    EXPECT_EQ(s.taste(Taste::runter, false).durchlauf, Durchlauf::ganz);
    EXPECT_EQ(s.zustand().terme.term, 0);
    EXPECT_TRUE(s.taste(Taste::f, false).genommen);
    EXPECT_EQ(s.zustand().terme.pulse, 14);
    s.taste(Taste::u, false);
    s.taste(Taste::t, false);
    EXPECT_TRUE(s.zustand().terme.ohne_umklappen && s.zustand().terme.tauschen);
    EXPECT_TRUE(s.zustand().terme.an());
    s.taste(Taste::hoch, false); // before the first: none
    // The pulse count runs round 7, 14, 28, 35; from 14 it takes three presses to get back to 7.
    for (int i = 0; i < 3; ++i) s.taste(Taste::f, false);
    s.taste(Taste::u, false);
    s.taste(Taste::t, false);
    EXPECT_EQ(s.zustand().terme, Termanzeige{});
    EXPECT_EQ(s.zustand().zeitindex, vorher.zeitindex);
    // The yardstick is a new object that was not even activated, so neither activation nor the
    // keys may leave a trace here.
    EXPECT_EQ(s.bedienung(), Steuerung().bedienung());
}

TEST(Termsteuerung, TastenGehenDurchAlleTermeUndKeinen)
{
    Steuerung s;
    s.aktivieren();
    std::vector<int> gesehen;
    // Seven terms and the state without one form a ring of eight, so the ninth press lands on 0
    // again. In the list −1 stands for no term.
    for (int i = 0; i < 9; ++i) {
        s.taste(Taste::runter, false);
        gesehen.push_back(s.zustand().terme.term.value_or(-1));
    }
    EXPECT_EQ(gesehen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -1, 0}));
    // From none, going up enters the ring at its far end, 6.
    s.term_setzen(std::nullopt);
    gesehen.clear();
    for (int i = 0; i < 3; ++i) {
        s.taste(Taste::hoch, false);
        gesehen.push_back(s.zustand().terme.term.value_or(-1));
    }
    EXPECT_EQ(gesehen, (std::vector<int>{6, 5, 4}));
    // A pulse the count lacks is none; the same term again draws nothing.
    EXPECT_EQ(s.term_setzen(4).durchlauf, Durchlauf::keiner);
    // With seven pulses the terms are 0 to 6, so 7 clears the highlight and is not clamped to 6.
    s.term_setzen(7);
    EXPECT_FALSE(s.zustand().terme.term);
}

TEST(Termsteuerung, FeinerBehaeltDieZeitDesTerms)
{
    Steuerung s;
    s.aktivieren();
    s.term_setzen(3); // τ = 3
    // Pulse p of n lies at τ = p · 7 / n, so τ = 3 is 6 of 14, 12 of 28, 15 of 35 and 3 of 7. Each
    // row starts from the state the row before left, so their order matters.
    const struct {
        int pulse, term;
    } folge[] = {{14, 6}, {28, 12}, {35, 15}, {7, 3}};
    for (const auto& f : folge) {
        s.feiner();
        EXPECT_EQ(s.zustand().terme.pulse, f.pulse);
        EXPECT_EQ(s.zustand().terme.term, f.term) << f.pulse;
    }
    // The discrete presentation has seven values: no finer pulses, and back to seven there.
    s.pulse_setzen(28);
    s.knopf(Knopf::kontdisk);
    EXPECT_EQ(s.zustand().terme.pulse, 7);
    // An empty Wirkung means the call had no effect to report; the count is read again below to
    // confirm it stayed at 7.
    EXPECT_EQ(s.feiner(), Wirkung{});
    EXPECT_EQ(s.pulse_setzen(14), Wirkung{});
    EXPECT_EQ(s.zustand().terme.pulse, 7);
    EXPECT_EQ(s.pulse_setzen(9), Wirkung{});
}

TEST(Termsteuerung, NichtWaehrendDerInfoanzeige)
{
    Steuerung s;
    s.aktivieren();
    // The info display has to be open before the keys arrive; the term keys then neither draw nor
    // change the term display.
    s.knopf(Knopf::info_links);
    for (Taste t : {Taste::runter, Taste::hoch, Taste::f, Taste::u, Taste::t})
        EXPECT_EQ(s.taste(t, false).durchlauf, Durchlauf::keiner);
    EXPECT_EQ(s.zustand().terme, Termanzeige{});
}

TEST(Termsteuerung, ExportauftragStelltHer)
{
    // 27 is the last of 28 pulses and does not exist among the default seven, so the job's count
    // and term only make sense together.
    const Aufruf a = kommandozeile_lesen(std::vector<std::string>{
        "--export", "a.png", "--pulse", "28", "--term", "27", "--tauschen", "--ohne-umklappen"});
    Steuerung s;
    s.aktivieren();
    s.herstellen(a.auftrag, 12);
    const Termanzeige soll{27, 28, true, true};
    EXPECT_EQ(s.zustand().terme, soll);
    // A job without them puts everything back.
    s.herstellen(kommandozeile_lesen(std::vector<std::string>{"--export", "a.png"}).auftrag, 3);
    EXPECT_EQ(s.zustand().terme, Termanzeige{});
}

TEST(TermKommandozeile, WerteUndFehler)
{
    using A = std::vector<std::string>;
    // A value may follow an equals sign as well as stand in the next argument.
    const Exportauftrag x =
        kommandozeile_lesen(A{"--export", "a.csv", "--pulse=35", "--tauschen"}).auftrag;
    EXPECT_EQ(x.pulse, 35);
    EXPECT_TRUE(x.pulse_gegeben && x.tauschen && !x.ohne_umklappen && !x.term);
    EXPECT_FALSE(pulswahl_gegeben(kommandozeile_lesen(A{"--export", "a.csv"}).auftrag));

    // Messages are compared whole. The upper limit named for --term follows --pulse: 6 for seven
    // pulses, 13 for 14. The last row puts --sprache after the faulty option, so the language must
    // be known before the message is worded.
    const struct {
        A argumente;
        const char* meldung;
    } fehler[] = {
        {{"--export", "a.png", "--pulse", "9"}, "»--pulse« erwartet 7, 14, 28 oder 35, nicht »9«."},
        {{"--export", "a.png", "--pulse", "14x"},
         "»--pulse« erwartet 7, 14, 28 oder 35, nicht »14x«."},
        {{"--export", "a.png", "--pulse", "14", "--diskret"},
         "»--pulse 14« geht nur zeitkontinuierlich: zeitdiskrete Signale haben keine Werte "
         "zwischen ihren sieben."},
        {{"--export", "a.png", "--term", "7"},
         "»--term« erwartet eine ganze Zahl von 0 bis 6 (Impuls; mit »--pulse N« bis N − 1), "
         "nicht »7«."},
        {{"--export", "a.png", "--pulse", "14", "--term", "-1"},
         "»--term« erwartet eine ganze Zahl von 0 bis 13 (Impuls; mit »--pulse N« bis N − 1), "
         "nicht »-1«."},
        {{"--export", "a.csv", "--term", "2"},
         "»--term« gilt nur für Bilder; eine CSV-Datei enthält nur Zahlen."},
        {{"--export", "a.csv", "--zeit", "alle", "--tauschen"},
         "»--pulse«, »--tauschen« und »--ohne-umklappen« gelten bei einer CSV-Datei nur für "
         "einen Zeitschritt (»--zeit Z«)."},
        {{"--tauschen"}, "»--tauschen« gilt nur zusammen mit »--export DATEI«."},
        {{"--export", "a.png", "--pulse", "99", "--sprache", "en"},
         "“--pulse” expects 7, 14, 28 or 35, not “99”."},
    };
    for (const auto& f : fehler) {
        try {
            kommandozeile_lesen(f.argumente);
            // Reached only if the arguments were accepted, which is wrong for every row.
            ADD_FAILURE() << f.meldung;
        } catch (const Aufruffehler& e) {
            EXPECT_STREQ(e.what(), f.meldung);
        }
    }
}

TEST(Termsteuerung, ZeigenAufDenOrtEinesTerms)
{
    Steuerung s;
    s.aktivieren();
    // Off, the pointer highlights nothing and leaves the press to the time.
    EXPECT_FALSE(s.term_zeigen(56, 170).genommen);
    // Ten presses take the time to t = 10, on which the panel text and the swapped case below
    // depend.
    for (int i = 0; i < 10; ++i) s.taste(Taste::rechts, false);
    s.taste(Taste::runter, false);
    // Pair 1/1: scale 34, rows 39 pixels apart from y = 220; the panel's first line reads
    // "a(10) = e(0)·g(10) + e(1)·g(9)", its second term 21 cells in.
    const struct {
        // Offsets into a view follow 1 + 5 · pulse: 21 is pulse 4, 26 is pulse 5, 36 is pulse 7. A
        // panel cell is 8 pixels wide, and the 4 extra pixels aim at the middle of the cell.
        const char* ort;
        int x, y;
        bool tauschen;
        int term;
    } faelle[] = {
        {"Puls 4 links", 35 + 21, 170, false, 4},
        {"Puls 5 rechts", 630 + 26, 165, false, 5},
        {"Zeile 2", 150, 220 + 2 * 39 - 5, false, 2},
        {"Produkt 5", 630 + 26, 400, false, 5},
        {"Tafel, zweiter Term", 604 + 21 * 8 + 4, 206, false, 1},
        // Swapped, g's pulse 7 meets input pulse 10 − 7 = 3.
        {"Produkt getauscht", 630 + 36, 400, true, 3},
    };
    for (const auto& f : faelle) {
        // The key is a toggle, so it is pressed only where the wanted state differs.
        if (s.zustand().terme.tauschen != f.tauschen) s.taste(Taste::t, false);
        // No row expects term 0, so a hit must really change the term and cannot pass on the
        // result of the row before.
        s.term_setzen(0);
        EXPECT_TRUE(s.term_zeigen(f.x, f.y).genommen) << f.ort;
        EXPECT_EQ(s.zustand().terme.term, f.term) << f.ort;
    }
    // Between the views nothing is a term: the press sets the time there.
    EXPECT_FALSE(s.term_zeigen(460, 250).genommen);
    // A miss leaves the last row's term highlighted.
    EXPECT_EQ(s.zustand().terme.term, 3);
}
