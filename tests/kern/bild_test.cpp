/*
 * Draws scenes onto a recording surface and compares the recorded operations with exact pixel
 * positions, texts and pens. A test sets up the state `s.z`, runs a drawing pass, then filters
 * what `s.lw` recorded by kind or position; the state has to be set before the pass, since the
 * record holds only what was already drawn. Scene calls take the pair as response first, input
 * second, then the time step. The table lookups and the kept curve heights are tested without a
 * scene, the heights against a direct `pixel_y` call for the same sample.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "render/bild.hpp"
#include "render/leinwandregeln.hpp"
#include "steuerung/steuerung.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

// Texts of the middle boxes and closing lines (x 340/350, y 190..680).
std::vector<Vorgang> mitteltexte(const Aufzeichnung& lw)
{
    std::vector<Vorgang> r;
    // The x values are compared for equality, so a text shifted by a single pixel drops out of the
    // result and shows up as a wrong count in the callers. The recorded order is kept, which lets
    // callers address rows by index.
    for (const auto& v : lw.texte())
        if ((v.x1 == 340 || v.x1 == 350) && v.y1 >= 190 && v.y1 <= 680) r.push_back(v);
    return r;
}

} // namespace

TEST(Tabellen, SkalaUndNulllinieJePaar)
{
    const struct {
        int e, g, skala, null;
    } faelle[] = {
        {1, 1, 34, 688}, {4, 5, 30, 600}, {3, 1, 43, 702}, {6, 6, 30, 630}, {2, 4, 37, 667},
    };
    for (auto f : faelle) {
        EXPECT_EQ(tabelle_lesen(skala_tabelle, {.g = f.g, .e = f.e}), f.skala) << f.e << "/" << f.g;
        EXPECT_EQ(tabelle_lesen(nulllinie_tabelle, {.g = f.g, .e = f.e}), f.null)
            << f.e << "/" << f.g;
    }
    // Numbers run from 1 to 6 for both signals. One value just below and one just above, each on a
    // different index, must throw rather than read a neighbouring entry.
    EXPECT_THROW(tabelle_lesen(skala_tabelle, {.g = 1, .e = 0}), Bereichsfehler);
    EXPECT_THROW(tabelle_lesen(skala_tabelle, {.g = 7, .e = 1}), Bereichsfehler);
}

TEST(Bilddurchgang, BeginntMitLoeschenUndZeichnetAuswahlRahmenUndKaesten)
{
    Szene s;
    // Response 2 and input 5 differ on purpose: with equal numbers the two labels could be swapped
    // unnoticed.
    s.zeichnen(2, 5);
    const auto& v = s.lw.vorgaenge;
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.front().art, Vorgang::Art::loeschen);
    EXPECT_EQ(v.front().pinsel, 0x000000u);

    // The first label names the input signal, the second the impulse response.
    ASSERT_NE(s.lw.text_bei(940, 35), nullptr);
    EXPECT_EQ(s.lw.text_bei(940, 35)->text, "[ Nr=5 ]");
    EXPECT_EQ(s.lw.text_bei(940, 90)->text, "[ Nr=2 ]");

    const auto linien = s.lw.linien();
    // The frame lines are read by index as the first two lines of the pass, so the test stops here
    // if there are fewer. Anything that draws a line before the frame breaks the comparison below.
    ASSERT_GE(linien.size(), 2u);
    const struct {
        int x1, y1, x2, y2;
    } rahmen[] = {{0, 108, 928, 108}, {928, 768, 928, 0}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(linien[i].x1, rahmen[i].x1);
        EXPECT_EQ(linien[i].y1, rahmen[i].y1);
        EXPECT_EQ(linien[i].x2, rahmen[i].x2);
        EXPECT_EQ(linien[i].y2, rahmen[i].y2);
        EXPECT_EQ(linien[i].stift.breite, 2);
        EXPECT_EQ(linien[i].stift.farbe, 0xFFFFFFu);
        EXPECT_EQ(linien[i].stift.stil, Stiftstil::durchgezogen);
    }

    // The boxes are found by their bounds rather than by their place in the record, so other
    // rectangles elsewhere in the picture do not matter. One more rectangle inside these bounds
    // would change the count.
    std::vector<Vorgang> kaesten;
    for (const auto& o : v)
        if (o.art == Vorgang::Art::rechteck && o.x1 >= 335 && o.x2 <= 588 && o.y1 >= 190)
            kaesten.push_back(o);
    ASSERT_EQ(kaesten.size(), 2u);
    EXPECT_EQ((std::array{kaesten[0].x1, kaesten[0].y1, kaesten[0].x2, kaesten[0].y2}),
              (std::array{335, 190, 588, 365}));
    EXPECT_EQ((std::array{kaesten[1].x1, kaesten[1].y1, kaesten[1].x2, kaesten[1].y2}),
              (std::array{345, 435, 588, 620}));
    EXPECT_EQ(kaesten[0].stift.breite, 1);
}

TEST(Bilddurchgang, MittelkastenTexteGenau)
{
    Szene s;
    s.zeichnen();
    const auto t = mitteltexte(s.lw);
    // 23 is ten rows of the left box, eleven of the right box and the two closing lines at y 645
    // and 661.
    ASSERT_EQ(t.size(), 23u);
    const struct {
        int x, y;
        const char* text;
    } erwartet[] = {
        {340, 195, "< < < < < < < < < < < < < < <"},  {340, 227, "< eine anschauliche Erklärung "},
        {340, 339, "< < < < < < < < < < < < < < < "}, {350, 440, "> > > > > > > > > > > > > > >"},
        {350, 488, "  wie sie mit dem Faltungs- >"},  {350, 504, "  Integral ausgeführt wird. >"},
        {350, 600, "> > > > > > > > > > > > > > >"},  {350, 645, "Beide Betrachtungen führen   "},
        {350, 661, "  zum gleichen Ergebnis!     "},
    };
    for (auto e : erwartet) {
        const Vorgang* v = s.lw.text_bei(e.x, e.y);
        // `text_bei` gives a null pointer where no text starts at exactly this position, so this
        // must stop the test before `v` is dereferenced.
        ASSERT_NE(v, nullptr) << e.x << "," << e.y;
        EXPECT_EQ(v->text, e.text);
        EXPECT_EQ(v->schrift.name, "Courier New");
    }
    // Ten lines 16 pixels apart on the left, eleven on the right.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t[static_cast<std::size_t>(i)].y1, 195 + 16 * i);
    // Index 10 is the right box's first row only because the left box is drawn completely before
    // it. The last row is at 440 + 16 · 10 = 600.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(t[static_cast<std::size_t>(10 + i)].y1, 440 + 16 * i);
}

TEST(Bilddurchgang, DiskretAendertNurZeilenVierUndFuenfDesRechtenKastens)
{
    Szene s;
    s.zeichnen();
    // `mitteltexte` returns copies, so these rows stay usable after the second pass has changed
    // the record.
    const auto kont = mitteltexte(s.lw);
    s.z.kont_modus = false;
    s.zeichnen();
    const auto disk = mitteltexte(s.lw);
    ASSERT_EQ(kont.size(), disk.size());
    for (std::size_t i = 0; i < kont.size(); ++i) {
        // Rows count from y 440 in steps of 16: (488 - 440) / 16 = 3 is the fourth row, 504 the
        // fifth.
        const bool zeile_4_oder_5 = kont[i].y1 == 488 || kont[i].y1 == 504;
        if (zeile_4_oder_5)
            EXPECT_NE(kont[i].text, disk[i].text);
        else
            EXPECT_EQ(kont[i].text, disk[i].text) << kont[i].y1;
    }
    EXPECT_EQ(s.lw.text_bei(350, 488)->text, "  wie sie mit der Faltungs- >");
    EXPECT_EQ(s.lw.text_bei(350, 504)->text, "  Summe ausgeführt wird.    >");
}

TEST(Bilddurchgang, UnterDerLupeZeigenDieKaestenAufKeinenInfoknopf)
{
    // The Lupe hides the Info buttons: the two rows of each box that point at them are
    // blank there, in both languages and presentations; everything else is as without.
    for (const Sprache sprache : {Sprache::deutsch, Sprache::englisch})
        for (const bool kont : {true, false}) {
            Szene s(kont);
            s.z.sprache = sprache;
            // Same pair and time as the direct call below, so that the magnifier flag is the only
            // difference between the two results.
            s.zeichnen(3, 4, 12);
            const auto ohne = mitteltexte(s.lw);
            // The direct call to `bild_zeichnen` must start with an empty record; otherwise the
            // rows of the first pass would be counted again in `mit`.
            s.lw.vorgaenge.clear();
            bild_zeichnen(s.z, s.lw, s.infomemos.memos, {3, 4}, 12, true);
            const auto mit = mitteltexte(s.lw);
            ASSERT_EQ(ohne.size(), mit.size());
            int leer = 0;
            for (std::size_t i = 0; i < ohne.size(); ++i) {
                const int y = ohne[i].y1;
                EXPECT_EQ(mit[i].y1, y);
                if (y == 275 || y == 291 || y == 536 || y == 552) {
                    // A row counts as blank when it holds only border marks and spaces. Requiring
                    // other characters here proves that the row had something to hide.
                    EXPECT_NE(ohne[i].text.find_first_not_of("<> "), std::string::npos) << y;
                    EXPECT_EQ(mit[i].text.find_first_not_of("<> "), std::string::npos)
                        << y << ": " << mit[i].text;
                    ++leer;
                } else {
                    EXPECT_EQ(mit[i].text, ohne[i].text) << y;
                }
            }
            // Guards the branch above: if the pointing rows moved to other y values, it would not
            // run and its checks would pass unnoticed.
            EXPECT_EQ(leer, 4);
        }
}

TEST(Telefonansichten, DerGanzeTeilZuerstDasSchmaleRechteBildSchneidetKeinenText)
{
    for (const Lupe l : {Lupe::links, Lupe::rechts, Lupe::streifen}) {
        const auto wege = telefonansichten(l);
        ASSERT_FALSE(wege.empty());
        // The first way shows the magnifier's part, whole.
        const Lupenteil t = lupenteil(l);
        // Pieces that lie inside the part and do not overlap cover it completely exactly when
        // their areas add up to its own.
        int flaeche = 0;
        for (const Lupenteil& b : wege.front()) {
            EXPECT_GE(b.x, t.x);
            EXPECT_GE(b.y, t.y);
            EXPECT_LE(b.x + b.breite, t.x + t.breite);
            EXPECT_LE(b.y + b.hoehe, t.y + t.hoehe);
            flaeche += b.breite * b.hoehe;
        }
        EXPECT_EQ(flaeche, t.breite * t.hoehe);
    }
    // The narrow right view leaves out the middle's boxes and lines and the folded response's
    // tail, but no text of the view itself: every presentation, language, pair and time.
    const auto wege = telefonansichten(Lupe::rechts);
    ASSERT_EQ(wege.size(), 2u);
    ASSERT_EQ(wege[1].size(), 1u);
    const Lupenteil schmal = wege[1][0];
    // Multiplied before dividing, because 3 / 5 alone is 0 in integer arithmetic.
    EXPECT_LT(schmal.breite, lupenteil(Lupe::rechts).breite * 3 / 5);
    for (const Sprache sprache : {Sprache::deutsch, Sprache::englisch})
        for (const bool kont : {true, false})
            for (const auto& [g, e] : {std::pair{1, 1}, std::pair{3, 4}, std::pair{6, 6}})
                for (const int zeit : {0, 17, 36, 55}) {
                    Szene s(kont);
                    s.z.sprache = sprache;
                    s.zeichnen(g, e, zeit);
                    const auto mitte = mitteltexte(s.lw);
                    for (const Vorgang& v : s.lw.texte()) {
                        // Keeps to texts that start in the right view: the frame's vertical line
                        // stands at x 928, and the choice labels at 940 lie beyond it.
                        if (v.y1 < schmal.y || v.x1 < lupenteil(Lupe::rechts).x || v.x1 >= 928)
                            continue;
                        if (std::any_of(mitte.begin(), mitte.end(), [&v](const Vorgang& m) {
                                return m.x1 == v.x1 && m.y1 == v.y1;
                            }))
                            continue;
                        // Counts characters, not bytes: UTF-8 continuation bytes have the form
                        // 10xxxxxx and are skipped. "Erklärung" has 10 bytes but 9 characters;
                        // counting bytes would put its right edge one cell too far.
                        const int zeichen = static_cast<int>(
                            std::count_if(v.text.begin(), v.text.end(),
                                          [](char c) { return (c & 0xC0) != 0x80; }));
                        EXPECT_GE(v.x1, schmal.x) << v.text << " bei " << zeit;
                        EXPECT_LE(v.x1 + zellbreite * zeichen, schmal.x + schmal.breite)
                            << v.text << " bei " << zeit;
                    }
                }
}

TEST(Bilddurchgang, WeisserSatzZeichnetSchwarzAufWeiss)
{
    Szene s;
    farbsatz_setzen(s.z, false);
    // The surface's font carries its own colour besides the colour set in the state, so it is
    // brought into line before drawing.
    s.lw.schrift.farbe = s.z.farben.text;
    s.zeichnen();
    EXPECT_EQ(s.lw.vorgaenge.front().pinsel, 0xFFFFFFu);
    EXPECT_EQ(s.lw.linien().front().stift.farbe, 0x000000u);
    EXPECT_EQ(s.lw.text_bei(940, 35)->pinsel, 0xFFFFFFu);
}

TEST(Gemeinsames, AchsenPfeilStabUndSymbol)
{
    Szene s;
    Durchgang d{s.z, s.lw, {1, 1}, 0};
    zeitachse_zeichnen(d, 15, 35, 180);
    hochachse_zeichnen(d, 35, 133, 760);
    stab_zeichnen(d, 36, 180, 146);
    zeitpfeil_zeichnen(d, 36, 141);
    s.z.zeichen_var = u'e';
    // A font other than Symbol is set first, so that the check after the journal can tell whether
    // `symbol_ausgeben` puts the previous font back.
    s.lw.schrift.name = "Courier New";
    symbol_ausgeben(d, {{704, 86}, {783, 86}});
    // Arrowheads reach 6 pixels back and to each side of the tip: from 326,180 to 320,186 and
    // 320,174. The bar at 36 is three strokes of width 1, at 35, 36 and 37. The journal also fixes
    // the order of the strokes.
    EXPECT_EQ(s.lw.journal(), "linie 15,180 -> 326,180 stift=FFFFFF/1\n"
                              "linie 326,180 -> 320,186 stift=FFFFFF/1\n"
                              "linie 326,180 -> 320,174 stift=FFFFFF/1\n"
                              "linie 35,133 -> 35,760 stift=FFFFFF/1\n"
                              "linie 35,133 -> 29,139 stift=FFFFFF/1\n"
                              "linie 35,133 -> 41,139 stift=FFFFFF/1\n"
                              "linie 35,180 -> 35,146 stift=FFFFFF/1\n"
                              "linie 36,180 -> 36,146 stift=FFFFFF/1\n"
                              "linie 37,180 -> 37,146 stift=FFFFFF/1\n"
                              "linie 36,121 -> 36,141 stift=FFFFFF/1\n"
                              "linie 30,135 -> 36,141 stift=FFFFFF/1\n"
                              "linie 42,135 -> 36,141 stift=FFFFFF/1\n"
                              "text 704,86 \"e\" schrift=Symbol/FFFFFF\n"
                              "text 783,86 \"e\" schrift=Symbol/FFFFFF\n");
    EXPECT_EQ(s.lw.schrift.name, "Courier New");

    s.lw.vorgaenge.clear();
    zeitraster_zeichnen(d, 35, 141);
    const auto r = s.lw.linien();
    // Lines from x 41 to 316 at 5 pixels apart make (316 - 41) / 5 + 1 = 56.
    ASSERT_EQ(r.size(), 56u);
    EXPECT_EQ(r.front().x1, 41);
    EXPECT_EQ(r.back().x1, 316);
    EXPECT_EQ(r.back().y2, 760);
    EXPECT_EQ(r.front().stift.stil, Stiftstil::punktiert);
    EXPECT_EQ(r.front().stift.farbe, 0x505050u);
}

// The kept curve heights give what wert_y gives, also when the samples, the factor or the
// scale change by as little as one bit under the same place, with another place used between.
TEST(Kurvenhoehen, WieWertYAuchNachKleinsterAenderung)
{
    Abtastwerte g;
    // Eighths are exact in binary, so rounding in the samples cannot blur the one-bit changes
    // below.
    for (long c = 0; c < anzahl_abtastwerte; ++c) g[c] = static_cast<long double>(c % 17) / 8.0L;
    Abtastwerte andere = g;
    andere[5] = -3.0L;
    const struct {
        const char* was;
        long c; // the sample set before this case, to `wert`
        long double wert;
        long double f;
        int skala;
    } faelle[] = {
        // 2 · 0.25 is a half, rounded to even (0); one bit more rounds up (1).
        {"Anfang", 100, 0.25L, 1.0L, 2},
        {"dasselbe noch einmal", 100, 0.25L, 1.0L, 2},
        {"ein Bit mehr in einer Probe", 100, std::nextafter(0.25L, 1.0L), 1.0L, 2},
        {"andere Skala", 100, 0.25L, 1.0L, 6},
        {"anderer Faktor", 100, 0.25L, -1.0L, 6},
        {"Faktor ein Bit kleiner", 100, 0.25L, std::nextafter(-1.0L, 0.0L), 6},
    };
    // Declared outside the loop because the cases build on each other: each one meets the heights
    // that the previous case left in place 3.
    std::array<Kurvenhoehen, 8> plaetze;
    for (const auto& f : faelle) {
        g[f.c] = f.wert;
        (void)Kurvenhoehen::fuer(plaetze, 4, andere, 0.5L, 7);
        // With scale 6 and factor -1 the changed sample gives -1.5, which rounds to -2; the factor
        // one bit closer to zero gives slightly less than 1.5 in magnitude and rounds to -1.
        // Heights kept from the case before would therefore be wrong by a pixel.
        const Kurvenhoehen& h = Kurvenhoehen::fuer(plaetze, 3, g, f.f, f.skala);
        for (long c = 0; c < anzahl_abtastwerte; ++c)
            ASSERT_EQ(h.y(410, c), pixel_y(410, f.skala, g[c] * f.f)) << f.was << ", Probe " << c;
    }
}

TEST(Kurvenhoehen, ScheitertWoWertYScheitert)
{
    Abtastwerte g;
    g[7] = 1e12L; // beyond any pixel
    std::array<Kurvenhoehen, 8> plaetze;
    // Preparing the heights must not throw although sample 7 has no valid pixel; the failure
    // belongs to reading that sample. Sample 6 is zero and still gives the zero line, 220.
    const Kurvenhoehen& h = Kurvenhoehen::fuer(plaetze, 0, g, 1.0L, 46);
    EXPECT_EQ(h.y(220, 6), 220);
    EXPECT_THROW(pixel_y(220, 46, g[7]), Bereichsfehler);
    EXPECT_THROW(h.y(220, 7), Bereichsfehler);
    // The sample count is itself the first index past the end, so this and -1 test both edges of
    // the range.
    EXPECT_THROW(h.y(220, anzahl_abtastwerte), Bereichsfehler);
    EXPECT_THROW(h.y(220, -1), Bereichsfehler);
}
