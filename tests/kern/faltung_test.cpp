// The convolution view, checked through the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "render/bild.hpp"
#include "signals/signale.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

// Set as the font colour between the two right-hand views, so a label that relies on an inherited
// colour shows up in this value and fails the comparison with farben.text.
constexpr Farbe fremde_farbe = 0x123456;

// The right view alone, on a fresh canvas; ausgang_werte as the caller left it.
struct RechteSicht : Szene {
    using Szene::Szene;

    // Takes the response before the input, in the order of vorbereiten. Both views share one
    // Durchgang, and the input view is drawn first, as in the tests that call the two directly.
    void rechts_zeichnen(int wahl_g, int wahl_e, int zeit)
    {
        Durchgang d = vorbereiten(wahl_g, wahl_e, zeit);
        eingangsbild_rechts_zeichnen(d);
        lw.schrift.farbe = fremde_farbe; // whatever an earlier region left behind
        faltungsbild_rechts_zeichnen(d);
    }
};

bool enthaelt(const std::string& journal, const std::string& zeile)
{
    // The added line break anchors the end, so an entry ending in "/1" does not match one ending
    // in "/1/punkt". The start is not anchored.
    return journal.find(zeile + "\n") != std::string::npos;
}

// Solid vertical lines of the right half (x ≥ 335) in one colour, starting at y_von.
std::vector<Vorgang> balken_rechts(const Aufzeichnung& lw, Farbe farbe, int y_von)
{
    // Keeps the drawing order and also keeps strokes of zero length, which callers count as bars
    // of value zero. The limit is 335 and not the axis at 630 because the folded response reaches
    // far to the left: at time 0 its last stem stands at x = 352.
    std::vector<Vorgang> r;
    for (const auto& v : lw.linien())
        if (v.x1 >= 335 && v.x1 == v.x2 && v.y1 == y_von && v.stift.farbe == farbe &&
            v.stift.stil == Stiftstil::durchgezogen)
            r.push_back(v);
    return r;
}

// The last vertical line per x at the time-step columns x0 + 1 + 5k of one view.
std::map<int, Vorgang> je_zeitschritt(const std::vector<Vorgang>& linien, int x0)
{
    // With x0 = 630, x = 631 gives step 0, 636 step 1 and 911 step 56. Without the test against
    // x0, x = 626 would pass as well, since -5 % 5 is 0, and enter step -1. A later line replaces
    // an earlier one in the same column, so the map holds what is visible on top.
    std::map<int, Vorgang> r;
    for (const auto& v : linien)
        if (v.x1 > x0 && (v.x1 - x0 - 1) % 5 == 0) r.insert_or_assign((v.x1 - x0 - 1) / 5, v);
    return r;
}

} // namespace

TEST(Faltungsbild, EtikettUndAktuelleZeit)
{
    // The label starts at 651 + 5 * zeit up to step 35, which gives 826. From step 36 on it moves
    // 190 pixels to the left, 831 becoming 641, so the rows 35 and 36 guard both sides of that
    // switch. The steps 9 and 10 guard the number width: the continuous label pads to two places,
    // the discrete one does not.
    struct Fall {
        bool kont, ea;
        int zeit;
        const char* etikett;
        int x, y;   // label
        int sx, sy; // Greek letter, continuous only
        const char* zeit_text;
    };
    // Pair 1/1: skala 34, so the label row is 410 − 34.
    const Fall faelle[] = {
        {true, true, 0, " g( 0 -  )", 651, 376, 713, 375, "Aktuelle Zeit t=0"},
        {true, true, 9, " g( 9 -  )", 696, 376, 758, 375, "Aktuelle Zeit t=9"},
        {true, true, 10, " g(10 -  )", 701, 376, 763, 375, "Aktuelle Zeit t=10"},
        {true, true, 35, " g(35 -  )", 826, 376, 888, 375, "Aktuelle Zeit t=35"},
        {true, true, 36, " g(36 -  )", 641, 376, 703, 375, "Aktuelle Zeit t=36"},
        {true, true, 55, " g(55 -  )", 736, 376, 798, 375, "Aktuelle Zeit t=55"},
        {true, true, 56, " g(56 -  )", 741, 376, 803, 375, "Aktuelle Zeit t=56"},
        {true, false, 12, " g(12 -  )", 711, 376, 773, 375, "Aktuelle Zeit t=12"},
        {false, true, 0, " g[0-i]", 651, 376, 0, 0, "Aktuelle Zeit k=0"},
        {false, true, 9, " g[9-i]", 696, 376, 0, 0, "Aktuelle Zeit k=9"},
        {false, true, 10, " g[10-i]", 701, 376, 0, 0, "Aktuelle Zeit k=10"},
        {false, true, 35, " g[35-i]", 826, 376, 0, 0, "Aktuelle Zeit k=35"},
        {false, true, 36, " g[36-i]", 641, 376, 0, 0, "Aktuelle Zeit k=36"},
        {false, true, 55, " g[55-i]", 736, 376, 0, 0, "Aktuelle Zeit k=55"},
        {false, true, 56, " g[56-i]", 741, 376, 0, 0, "Aktuelle Zeit k=56"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.kont ? "kont " : "diskret ") + std::to_string(f.zeit));
        RechteSicht s(f.kont, f.ea);
        s.rechts_zeichnen(1, 1, f.zeit);

        // text_bei gives a null pointer when no text starts at that point, so the ASSERT has to
        // come before the first access.
        const Vorgang* etikett = s.lw.text_bei(f.x, f.y);
        ASSERT_NE(etikett, nullptr);
        EXPECT_EQ(etikett->text, f.etikett);
        EXPECT_EQ(etikett->schrift.name, schrift_courier);
        EXPECT_EQ(etikett->schrift.farbe, s.z.farben.text);

        const Vorgang* zeit = s.lw.text_bei(680, 112);
        ASSERT_NE(zeit, nullptr);
        EXPECT_EQ(zeit->text, f.zeit_text);

        if (f.kont) {
            // The label leaves a gap for the Greek letter, which is a separate text 62 pixels to
            // the right and one pixel higher. In the Symbol font "t" shows as tau and "e" as
            // epsilon.
            const Vorgang* griechisch = s.lw.text_bei(f.sx, f.sy);
            ASSERT_NE(griechisch, nullptr);
            EXPECT_EQ(griechisch->text, f.ea ? "t" : "e");
            EXPECT_EQ(griechisch->schrift.name, schrift_symbol);
            EXPECT_EQ(griechisch->schrift.farbe, s.z.farben.text);
        } else {
            for (const auto& t : s.lw.texte()) EXPECT_NE(t.schrift.name, schrift_symbol) << t.text;
        }
        // The font has to be back on Courier after the Greek letter, or whatever is drawn next
        // would inherit Symbol.
        EXPECT_EQ(s.lw.schrift.name, schrift_courier);
    }
}

TEST(Faltungsbild, NullteilUndGefalteteAntwortLaufenVonDerAktuellenZeitNachLinks)
{
    // Response 6: g[0] = 1 (36 px with input 1), zero from sample 29 on.
    const struct {
        // x_t is the column of the current time, 631 + 5 * zeit; step 9 gives 676.
        int zeit, x_t;
    } zeitpunkte[] = {{0, 631}, {9, 676}, {10, 681}, {35, 806}, {36, 811}, {55, 906}, {56, 911}};
    for (const auto [zeit, x_t] : zeitpunkte) {
        SCOPED_TRACE(zeit);
        RechteSicht kont(true);
        kont.rechts_zeichnen(6, 1, zeit);
        // Colour and width 3 together single out the folded response, and the drawing order is
        // kept because the checks below go by position.
        std::vector<Vorgang> kurve;
        for (const auto& v : kont.lw.linien())
            if (v.stift.farbe == kont.z.farben.antwort && v.stift.breite == 3) kurve.push_back(v);
        ASSERT_GE(kurve.size(), 3u);
        const Vorgang& nullteil = kurve.front();
        // The zero part comes first and runs from the right edge back to the current time; at step
        // 56 it shrinks to a point at 911.
        EXPECT_EQ(std::vector({nullteil.x1, nullteil.y1, nullteil.x2, nullteil.y2}),
                  std::vector({911, 410, x_t, 410}));
        const Vorgang& kante = kurve[1];
        // The jump from 0 to g[0] = 1 has to be a vertical line at the current time, 36 pixels
        // high: 410 - 36 = 374.
        EXPECT_EQ(std::vector({kante.x1, kante.y1, kante.x2, kante.y2}),
                  std::vector({x_t, 410, x_t, 374}));
        // One pixel per sample: sample 0 sits at x_t, so sample 281, the last one, ends at x_t -
        // 281.
        EXPECT_EQ(std::vector({kurve.back().x2, kurve.back().y2}), std::vector({x_t - 281, 410}));

        RechteSicht diskret(false);
        diskret.rechts_zeichnen(6, 1, zeit);
        const auto staebe = balken_rechts(diskret.lw, diskret.z.farben.antwort, 410);
        ASSERT_GE(staebe.size(), 3u);
        EXPECT_EQ(std::vector({staebe[1].x1, staebe[1].y2}), std::vector({x_t, 374}));
        // The last stem belongs to sample 280, that is 56 steps of 5 samples. It is drawn although
        // the response is zero from sample 29 on.
        EXPECT_EQ(staebe.back().x1, x_t - 280 + 1);
        for (const auto& v : staebe) EXPECT_LE(v.x1, x_t + 1) << "stem right of the current time";
    }
}

TEST(Faltungsbild, ProdukteAnDenPulszeiten)
{
    // Rectangle 1 times staircase 6 (skala 36): products 1, 1, .667, .667, .333, .333
    // for z − i = 0 .. 5, so heights 36, 36, 24, 24, 12, 12 pixels.
    struct Fall {
        int zeit;
        std::map<int, int> hoehen; // pulse time → pixels; all others zero
    };
    // At step 9 the input pulse 6 meets response step 3 (24 pixels), and the pulses 5 and 4 meet
    // steps 4 and 5 (12 each). Pulses from 7 on are zero because the rectangle has ended. From
    // step 35 on the two no longer overlap, so every bar is zero.
    const Fall faelle[] = {
        {0, {{0, 36}}},
        {3, {{0, 24}, {1, 24}, {2, 36}, {3, 36}}},
        {9, {{4, 12}, {5, 12}, {6, 24}}},
        {10, {{5, 12}, {6, 12}}},
        {35, {}},
        {36, {}},
        {55, {}},
        {56, {}},
    };
    for (const bool kont : {true, false})
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(kont ? "kont " : "diskret ") + std::to_string(f.zeit));
            RechteSicht s(kont);
            s.rechts_zeichnen(6, 1, f.zeit);
            const auto balken = je_zeitschritt(balken_rechts(s.lw, s.z.farben.beitrag, 410), 630);
            // One bar for each pulse time up to the current one, the zero ones included; without
            // this count a missing bar would go unnoticed in the loop below.
            ASSERT_EQ(balken.size(), static_cast<std::size_t>(f.zeit + 1));
            for (const auto& [i, v] : balken) {
                const auto h = f.hoehen.find(i);
                // Pulse times absent from the table have to show a bar of height zero.
                const int pixel = h == f.hoehen.end() ? 0 : h->second;
                // The discrete bar reaches one pixel beyond the value.
                EXPECT_EQ(v.y2, kont ? 410 - pixel : 409 - pixel) << "i=" << i;
                EXPECT_EQ(v.stift.breite, kont ? 3 : 1);
            }
        }
}

TEST(Faltungsbild, AusgangsbildZeigtGespeicherteWerteUndRechnetNichts)
{
    struct Fall {
        bool kont, ea;
        const char* name;
        const char* achse;
    };
    const Fall faelle[] = {
        {true, true, "a(t)", "t"},
        {true, false, "y(t)", "t"},
        {false, true, "a[k]", "k"},
        {false, false, "y[k]", "k"},
    };
    // Pair 4/5: skala 30, output zero line 600; halves go to the even neighbour.
    const std::map<int, long double> werte{{0, 0.25L}, {1, 0.75L}, {2, -0.5L}, {56, 1.0L}};
    // 0.25 * 30 = 7.5 becomes 8 and 0.75 * 30 = 22.5 becomes 22. The negative value gives -15 and
    // ends below the zero line, at 615.
    const std::map<int, int> hoehen{{0, 8}, {1, 22}, {2, -15}, {56, 30}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Szene s(f.kont, f.ea);
        // These values are not the convolution of the chosen pair, so a view that computed the
        // output itself would give itself away in the picture or in the comparison with vorher.
        for (const auto& [k, v] : werte) s.z.ausgang_werte[k] = v;
        const Abtastwerte vorher = s.z.ausgang_werte;
        Durchgang d = s.vorbereiten(5, 4, 2);
        eingangsbild_rechts_zeichnen(d);
        faltungsbild_rechts_zeichnen(d);

        EXPECT_EQ(d.nulllinie_ausgang, 600);
        EXPECT_EQ(s.z.ausgang_werte.werte, vorher.werte);
        ASSERT_NE(s.lw.text_bei(596, 580), nullptr);
        EXPECT_EQ(s.lw.text_bei(596, 580)->text, f.name);
        ASSERT_NE(s.lw.text_bei(620, 605), nullptr);
        EXPECT_EQ(s.lw.text_bei(620, 605)->text, "0");
        ASSERT_NE(s.lw.text_bei(908, 605), nullptr);
        EXPECT_EQ(s.lw.text_bei(908, 605)->text, f.achse);

        // In the discrete picture the stroke is drawn after the zero mark at the same place.
        std::vector<Vorgang> linien;
        // The continuous strokes start on the zero line, the discrete ones one pixel below it.
        // Both end at the same height, which is why the check below needs no distinction for y2.
        for (const auto& v : s.lw.linien())
            if (v.x1 >= 335 && v.x1 == v.x2 && v.y1 == (f.kont ? 600 : 601)) linien.push_back(v);
        const auto zuletzt = je_zeitschritt(linien, 630);
        // All steps from 0 to 56 have a stroke, also those after the current step 2, because the
        // view shows the stored values as they are.
        ASSERT_EQ(zuletzt.size(), 57u);
        for (const auto& [k, v] : zuletzt) {
            const auto h = hoehen.find(k);
            EXPECT_EQ(v.y2, 600 - (h == hoehen.end() ? 0 : h->second)) << "k=" << k;
            // The stroke of the current step, here 2, is set apart by the colour of the time mark.
            EXPECT_EQ(v.stift.farbe, k == 2 ? s.z.farben.zeitmarke : s.z.farben.summe) << "k=" << k;
            EXPECT_EQ(v.stift.breite, f.kont ? 3 : 1);
        }
    }
}

TEST(Eingangsbild, RahmenUndRechteckImpulsInBeidenDarstellungen)
{
    // Rectangle 1 with response 1: skala 34, amplitude 1 at y = 146.
    struct Fall {
        bool kont;
        std::vector<std::string> zeilen;
    };
    // The amplitude ends at 180 - 34 = 146. In the discrete rows pulse i stands at 631 + 5 * i:
    // pulse 6 at 661 has full height, pulse 7 at 666 has length zero. The outer marks at 606 and
    // 911 belong to i = -5 and i = 56.
    const Fall faelle[] = {
        {true,
         {"linie 630,133 -> 630,760 stift=FFFFFF/1",
          "linie 636,141 -> 636,760 stift=505050/1/punkt",
          "linie 911,141 -> 911,760 stift=505050/1/punkt",
          "linie 610,180 -> 921,180 stift=FFFFFF/1",
          "text 596,148 \"e( )\" schrift=Courier New/FFFFFF",
          "text 613,147 \"t\" schrift=Symbol/FFFFFF", "text 908,185 \"t\" schrift=Symbol/FFFFFF",
          "text 622,185 \"0\" schrift=Courier New/FFFFFF",
          "linie 620,180 -> 630,180 stift=00FFFF/3", "linie 662,180 -> 911,180 stift=00FFFF/3",
          "linie 630,180 -> 630,146 stift=00FFFF/1", "linie 630,146 -> 631,146 stift=00FFFF/1",
          "linie 661,146 -> 662,146 stift=00FFFF/1", "linie 662,180 -> 662,146 stift=00FFFF/1"}},
        {false,
         {"linie 630,133 -> 630,760 stift=FFFFFF/1",
          "text 596,148 \"e[i]\" schrift=Courier New/FFFFFF",
          "linie 610,180 -> 921,180 stift=FFFFFF/1",
          "text 908,185 \"i\" schrift=Courier New/FFFFFF",
          "linie 606,181 -> 606,178 stift=00FFFF/1", "linie 911,181 -> 911,178 stift=00FFFF/1",
          "linie 661,180 -> 661,146 stift=00FFFF/1", "linie 666,180 -> 666,180 stift=00FFFF/1"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kont ? "kont" : "diskret");
        Szene s(f.kont);
        Durchgang d = s.vorbereiten(1, 1, 0);
        eingangsbild_rechts_zeichnen(d);
        // The left end of the zero line in the expected entries, 610, has to agree with the start
        // of the view.
        EXPECT_EQ(ansicht_rechts.x_anfang(), 610);
        const std::string j = s.lw.journal();
        // Looks for each entry by itself, so neither the order nor additional lines matter here.
        for (const auto& zeile : f.zeilen) EXPECT_TRUE(enthaelt(j, zeile)) << zeile;
    }
}

TEST(Eingangsbild, SprungAufNullFaelltSenkrechtNurMitSprungFlag)
{
    // Value 1 up to sample 9, then zero.
    const struct {
        // Sample n lies at x = 630 + n. With the flag the curve drops at 639, the last sample of
        // value 1; without it the line slants to the next sample at 640.
        bool sprung;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {true,
         {"linie 639,146 -> 639,180 stift=00FFFF/1", "linie 639,180 -> 641,180 stift=00FFFF/1"}},
        {false,
         {"linie 639,146 -> 640,180 stift=00FFFF/1", "linie 640,180 -> 641,180 stift=00FFFF/1"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprung);
        Szene s;
        Durchgang d = s.vorbereiten(1, 1, 0);
        // The samples and the flag are replaced after vorbereiten and before drawing, so both
        // cases draw the same values and differ in the flag alone.
        s.z.signal_werte.fuellen(0.0L);
        for (int n = 0; n <= 9; ++n) s.z.signal_werte[n] = 1.0L;
        d.sprung_flag = f.sprung;
        eingangsbild_rechts_zeichnen(d);
        const std::string j = s.lw.journal();
        for (const auto& zeile : f.zeilen) EXPECT_TRUE(enthaelt(j, zeile)) << zeile;
    }
}

// Whole passes from step 0 on, so that the superposition view fills ausgang_werte.
TEST(FaltungUndUeberlagerung, ProdukteGleichBeitraegenUndAusgangGleichIhrerSumme)
{
    const struct {
        bool kont;
        int e, g;
    } laeufe[] = {{true, 1, 1},  {false, 1, 1}, {true, 4, 5},
                  {false, 4, 5}, {true, 6, 4},  {false, 5, 2}};
    for (const auto [kont, e, g] : laeufe) {
        Szene s(kont); // one window for the whole run, as on screen
        // Starts every run with an empty output, so no values from before can stand in for those
        // the run has to produce.
        ausgang_loeschen(s.z);
        // Scale and output zero line depend on the pair, so they are read from the tables rather
        // than written out for each run.
        const int skala = tabelle_lesen(skala_tabelle, {.g = g, .e = e});
        const int y_a = tabelle_lesen(nulllinie_tabelle, {.g = g, .e = e});
        for (int zeit = 0; zeit <= 56; ++zeit) {
            SCOPED_TRACE(std::string(kont ? "kont " : "diskret ") + std::to_string(e) + "/" +
                         std::to_string(g) + " z=" + std::to_string(zeit));
            s.zeichnen(g, e, zeit);

            // Left contribution bars: at the current time, from each row's zero line.
            std::map<int, int> beitraege;
            // Row r has its zero line at 220 + r * (skala + 5); with scale 34 that is 220, 259 and
            // so on to 454 for row 6. The height is counted upwards and turns negative for a
            // contribution below the line.
            for (const auto& l : s.lw.vorgaenge)
                if (l.art == Vorgang::Art::linie && l.x1 == 36 + 5 * zeit && l.x2 == l.x1 &&
                    l.stift.farbe == s.z.farben.beitrag && l.y1 >= 220 &&
                    l.y1 <= 220 + 6 * (skala + 5) && (l.y1 - 220) % (skala + 5) == 0)
                    beitraege[(l.y1 - 220) / (skala + 5)] = l.y1 - l.y2;
            // A row contributes from the step of its own pulse on, so step 3 has four bars, and
            // from step 6 on there are seven.
            ASSERT_EQ(beitraege.size(), static_cast<std::size_t>(std::min(zeit, 6) + 1));

            const auto produkte = je_zeitschritt(balken_rechts(s.lw, s.z.farben.beitrag, 410), 630);
            ASSERT_EQ(produkte.size(), static_cast<std::size_t>(zeit + 1));
            int summe = 0;
            for (const auto& [i, v] : produkte) {
                // The discrete bar reaches one pixel beyond its value, so its height is measured
                // from 409 instead of 410.
                const int hoehe = (kont ? 410 : 409) - v.y2;
                summe += hoehe;
                // The product at pulse time i and the contribution of row i are the same number,
                // reached by two views, so they must agree to the pixel. Beyond pulse 6 the input
                // is zero.
                EXPECT_EQ(hoehe, i <= 6 ? beitraege[i] : 0) << "i=" << i;
            }

            std::vector<Vorgang> striche;
            // The current output stroke has the colour of the time mark and starts one pixel lower
            // in discrete mode. The last hit counts, because it lies on top.
            for (const auto& v : balken_rechts(s.lw, s.z.farben.zeitmarke, kont ? y_a : y_a + 1))
                if (v.x1 == 631 + 5 * zeit) striche.push_back(v);
            ASSERT_FALSE(striche.empty());
            const int ausgang = y_a - striche.back().y2;
            EXPECT_EQ(ausgang, gerundet(skala, s.z.ausgang_werte[zeit]));
            // The bars are rounded one by one, the stroke once.
            const long double genau = skala * s.z.ausgang_werte[zeit];
            // Each rounded bar is off by at most half a pixel, and at most seven can differ from
            // zero: step 3 allows 2 pixels, step 6 and later 3.5. The tiny addition absorbs
            // floating-point error at the limit itself.
            EXPECT_LE(std::fabs(static_cast<double>(summe - genau)),
                      0.5 * std::min(zeit + 1, 7) + 1e-9);
        }
    }
}
