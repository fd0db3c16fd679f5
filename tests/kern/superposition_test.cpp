// The left view: input pulses, response rows with their contributions, the output row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "render/bild.hpp"
#include "signals/signale.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

constexpr int x0 = x0_links;

// Column of time step k: a step is five pixels wide. Step 0 lies at x = 36, step 55 at 311 and
// step 56 at 316.
int x_schritt(int k) { return x0 + 1 + 5 * k; }

// Plain convolution sum at time step z.
long double faltung(const Abtastwerte& g, const Abtastwerte& e, int z)
{
    long double a = 0.0L;
    // There are seven pulses, so at most seven terms. Both factors are read one sample after the
    // start of their step: for z = 2 the sum is g[11]e[1] + g[6]e[6] + g[1]e[11]. The tests
    // compare for equality, so the order of adding must stay as it is.
    for (int i = 0; i <= std::min(z, 6); ++i) a += g[5L * (z - i) + 1] * e[5L * i + 1];
    return a;
}

// The samples of one response and one input, computed apart from the scene under test, as a base
// for expected values.
struct Abtastpaar {
    Abtastwerte g, e;
    Abtastpaar(int wahl_g, int wahl_e)
    {
        eia_berechnen(wahl_g, g);
        signal_berechnen(wahl_e, e);
    }
};

// These checks tell the roles apart by colour.
struct BunteSzene : Szene {
    // Without distinct colours, a search by colour could return lines that belong to another role.
    explicit BunteSzene(bool kont, bool ea = true) : Szene(kont, ea) { farben_unterscheiden(); }
};

// The lines of the left view in one colour.
std::vector<Vorgang> linien_links(const Aufzeichnung& lw, Farbe f)
{
    std::vector<Vorgang> r;
    // Both ends must lie left of x = 330, which keeps the other views out. The order of drawing is
    // kept, and some tests compare it.
    for (const auto& v : lw.linien())
        if (v.x1 < 330 && v.x2 < 330 && v.stift.farbe == f) r.push_back(v);
    return r;
}

using Linie = std::tuple<int, int, int, int, int>; // x1, y1, x2, y2, width

// Colour and style are left out; where they matter, the tests filter or compare them separately.
Linie als_linie(const Vorgang& v) { return {v.x1, v.y1, v.x2, v.y2, v.stift.breite}; }

} // namespace

TEST(Superposition, AusgangswerteSindDieFaltungssummeFuerAllePaare)
{
    BunteSzene s(true);
    for (int g = 1; g <= 6; ++g) {
        for (int e = 1; e <= 6; ++e) {
            // Steps through all times up to 55, since each pass adds only its part to the output
            // that the last picture shows.
            s.schritte(g, e, 55);
            const Abtastpaar p(g, e);
            const int y_a = tabelle_lesen(nulllinie_tabelle, {.g = g, .e = e});
            const int skala = tabelle_lesen(skala_tabelle, {.g = g, .e = e});
            std::vector<std::tuple<int, int, Farbe>> striche;
            // Output strokes are told from other vertical lines by their start on the output zero
            // line and their width of 3. Only the end y_2 varies with the value.
            for (const auto& v : s.lw.linien())
                if (v.x1 < 330 && v.x1 == v.x2 && v.y1 == y_a && v.stift.breite == 3)
                    striche.emplace_back(v.x1, v.y2, v.stift.farbe);

            std::vector<std::tuple<int, int, Farbe>> erwartet;
            for (int k = 0; k <= 56; ++k) {
                // Step 56 has a column but no value yet, so its element must still be zero and its
                // stroke has no height.
                const long double a = k <= 55 ? faltung(p.g, p.e, k) : 0.0L;
                ASSERT_EQ(s.z.ausgang_werte[k], a) << "g" << g << " e" << e << " k=" << k;
                // The stroke at the current time takes the colour of the time mark, all others
                // that of the sum.
                erwartet.emplace_back(x_schritt(k), pixel_y(y_a, skala, a),
                                      k == 55 ? s.z.farben.zeitmarke : s.z.farben.summe);
            }
            EXPECT_EQ(striche, erwartet) << "g" << g << " e" << e;
        }
    }
}

namespace {

// What to draw, and the reading of the current time that the picture must then show.
struct Fall {
    bool kont, ea;
    int g, e, z;
    const char* ablesung;
};

// Positions shared by the checks below: scale of the rows, zero line of the output and column of
// the current time.
struct Erwartung {
    int skala, y_a, x_t;
};

void zeilen_pruefen(const Szene& s, const Fall& f, const Erwartung& w)
{
    const Abtastpaar p(f.g, f.e);
    const std::string e = f.ea ? "e" : "x";
    std::vector<std::pair<int, std::string>> namen, namen_erwartet;
    // Row labels share one column; the bound on y leaves out text in that column above the rows.
    for (const auto& t : s.lw.texte())
        if (t.x1 == x0 + 151 && t.y1 > 108) namen.emplace_back(t.y1, t.text);
    std::vector<Linie> beitraege, beitraege_erwartet;
    for (const auto& v : linien_links(s.lw, s.z.farben.beitrag)) beitraege.push_back(als_linie(v));

    // A row appears once its pulse has begun: at time 5 there are six rows, from time 6 on all
    // seven.
    for (int i = 0; i <= std::min(f.z, 6); ++i) {
        // Zero line of row i. With a scale of 38 the rows lie 43 pixels apart: 220, 263, 306 and
        // so on.
        const int y = 220 + i * (w.skala + 5);
        const std::string n = std::to_string(i);
        namen_erwartet.emplace_back(y - w.skala + 3, f.kont
                                                         ? " " + e + "(" + n + ")·g(t-" + n + ") "
                                                         : " " + e + "[" + n + "]·g[k-" + n + "] ");
        for (auto [x, text] : {std::pair(x0 - 8, "0"), std::pair(x0 + 278, f.kont ? "t" : "k")}) {
            const Vorgang* t = s.lw.text_bei(x, y + 5);
            ASSERT_NE(t, nullptr) << "row " << i;
            EXPECT_EQ(t->text, text) << "row " << i;
        }
        // The contribution is the response at the age of the pulse times the pulse height. At time
        // 5, row 2 uses g[16] and e[11].
        const int y_b = pixel_y(y, w.skala, p.g[5L * (f.z - i) + 1] * p.e[5L * i + 1]);
        // A contribution is one line of width 3 in continuous mode, but three lines of width 1
        // side by side in discrete mode, from x_t - 1 to x_t + 1.
        for (int dx = f.kont ? 0 : -1; dx <= (f.kont ? 0 : 1); ++dx)
            beitraege_erwartet.emplace_back(w.x_t + dx, y, w.x_t + dx, y_b, f.kont ? 3 : 1);
    }
    // Whole lists are compared, so an extra row or a row in the wrong order fails as well as a
    // missing one.
    EXPECT_EQ(namen, namen_erwartet);
    EXPECT_EQ(beitraege, beitraege_erwartet);
}

void zeitmarke_pruefen(const Szene& s, const Fall& f, const Erwartung& w)
{
    // Checked first, because the loop below would pass without comparing anything if no text stood
    // there.
    ASSERT_NE(s.lw.text_bei(x0 + 30, 112), nullptr);
    for (const auto& t : s.lw.texte()) {
        if (t.x1 == x0 + 30 && t.y1 == 112) {
            EXPECT_EQ(t.text, f.ablesung);
        }
    }

    // Arrow shaft solid, the line down through all rows dotted.
    const auto zeitmarke = linien_links(s.lw, s.z.farben.zeitmarke);
    // Both parts move with the scale: at 34 the shaft runs from 121 to 141 and the dotted line
    // from 146 to 760.
    const std::pair<Linie, Stiftstil> soll[] = {
        {{w.x_t, 155 - w.skala, w.x_t, 175 - w.skala, 3}, Stiftstil::durchgezogen},
        {{w.x_t, 180 - w.skala, w.x_t, 760, 1}, Stiftstil::punktiert},
    };
    // The two lines are looked for anywhere in the list, since the mark may consist of further
    // lines in the same colour.
    for (const auto& [l, stil] : soll)
        EXPECT_NE(std::find_if(
                      zeitmarke.begin(), zeitmarke.end(),
                      [&](const Vorgang& v) { return als_linie(v) == l && v.stift.stil == stil; }),
                  zeitmarke.end());

    // Only the grid and the current-time line are dotted; everything else is solid.
    for (const auto& v : s.lw.linien()) {
        if (v.x1 >= 330 || v.stift.stil != Stiftstil::punktiert) continue;
        // Grid lines may stand at any x but must share height and width; a dotted line in another
        // colour can only be that of the current time.
        if (v.stift.farbe == s.z.farben.raster)
            EXPECT_EQ(std::make_tuple(v.y1, v.y2, v.stift.breite),
                      std::make_tuple(175 - w.skala, 760, 1));
        else
            EXPECT_EQ(als_linie(v), soll[1].first) << "colour " << farbe_hex(v.stift.farbe);
    }
}

void ausgang_pruefen(const Szene& s, const Fall& f, const Erwartung& w)
{
    const Abtastpaar p(f.g, f.e);
    const Vorgang* name_a = s.lw.text_bei(x0 - 34, w.y_a - 20);
    ASSERT_NE(name_a, nullptr);
    EXPECT_EQ(name_a->text, std::string(f.ea ? "a" : "y") + (f.kont ? "(t)" : "[k]"));
    for (auto [x, text] : {std::pair(x0 - 10, "0"), std::pair(x0 + 278, f.kont ? "t" : "k")}) {
        const Vorgang* t = s.lw.text_bei(x, w.y_a + 5);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, text);
    }

    // The middle line of each stroke (of each bar, discrete) over the output zero line.
    std::vector<std::tuple<int, int, Farbe>> striche, striche_erwartet;
    // In discrete mode a bar has neighbours one pixel to each side. The remainder by 5 keeps only
    // the line on the step's own column.
    for (const auto& v : s.lw.linien())
        if (v.x1 < 330 && v.x1 == v.x2 && (v.x1 - x0 - 1) % 5 == 0 && v.y1 == w.y_a &&
            v.stift.breite == (f.kont ? 3 : 1))
            striche.emplace_back(v.x1, v.y2, v.stift.farbe);
    // Steps after the current time are expected too, as strokes without height on the zero line.
    for (int k = 0; k <= 56; ++k)
        striche_erwartet.emplace_back(
            x_schritt(k), pixel_y(w.y_a, w.skala, k <= f.z ? faltung(p.g, p.e, k) : 0.0L),
            k == f.z ? s.z.farben.zeitmarke : s.z.farben.summe);
    EXPECT_EQ(striche, striche_erwartet);
}

} // namespace

TEST(Superposition, ZeilenBeitraegeAblesungUndAusgangsstriche)
{
    // The times cover the first step, five with the last row still missing, six with all rows, and
    // the end. Both modes and both namings occur.
    const Fall faelle[] = {
        {true, true, 1, 1, 0, "Aktuelle Zeit t=0:  e(0)=1.000"},
        {true, true, 5, 4, 5, "Aktuelle Zeit t=5:  e(5)=-1.000"},
        {true, false, 3, 5, 6, "Aktuelle Zeit t=6:  x(6)=0.189"},
        {true, true, 2, 3, 55, "Aktuelle Zeit t=55:  e(55)=0.000"},
        {false, true, 1, 1, 0, "Aktuelle Zeit k=0:  e[0]=1.000"},
        {false, true, 4, 2, 5, "Aktuelle Zeit k=5:  e[5]=0.212"},
        {false, true, 6, 6, 6, "Aktuelle Zeit k=6:  e[6]=0.500"},
        {false, false, 5, 4, 55, "Aktuelle Zeit k=55:  x[55]=0.000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ablesung);
        BunteSzene s(f.kont, f.ea);
        s.schritte(f.g, f.e, f.z);
        // Scale and zero line depend on the pair and come from the same tables as the drawing, so
        // this test checks their use, not their values.
        const Erwartung w{tabelle_lesen(skala_tabelle, {.g = f.g, .e = f.e}),
                          tabelle_lesen(nulllinie_tabelle, {.g = f.g, .e = f.e}), x_schritt(f.z)};
        zeilen_pruefen(s, f, w);
        zeitmarke_pruefen(s, f, w);
        ausgang_pruefen(s, f, w);
    }
}

namespace {

// Where each row's operations begin (at its label), and where the last one ends.
std::vector<std::size_t> zeilenanfaenge(const std::vector<Vorgang>& ops)
{
    std::vector<std::size_t> anfang;
    for (std::size_t j = 0; j < ops.size(); ++j)
        if (ops[j].art == Vorgang::Art::text && ops[j].x1 == x0 + 151 && ops[j].y1 > 108)
            anfang.push_back(j);
    // The end of the recording closes the last row, so row i runs from anfang[i] up to, but not
    // including, anfang[i + 1].
    anfang.push_back(ops.size());
    return anfang;
}

} // namespace

TEST(Superposition, AntwortkurveUndBeitragInJederZeile)
{
    // At x_t the curve (or stem) shows g[5(z−i)]·P_i, the contribution one sample later,
    // g[5(z−i)+1]·P_i: equal for the step response 6, apart for the smooth response 2.
    // The curve is drawn over the contribution, the contribution over the stem; both
    // run on to x0 + 281.
    const int z = 8;
    for (int wahl_g : {6, 2}) {
        for (bool kont : {true, false}) {
            SCOPED_TRACE(std::string(kont ? "kontinuierlich g" : "diskret g") +
                         std::to_string(wahl_g));
            BunteSzene s(kont);
            s.schritte(wahl_g, 1, z);
            const Abtastpaar p(wahl_g, 1);
            const int skala = tabelle_lesen(skala_tabelle, {.g = wahl_g, .e = 1});
            const int x_t = x_schritt(z);
            const auto& ops = s.lw.vorgaenge;
            const auto anfang = zeilenanfaenge(ops);
            // Seven labels and the closing end; the loop below reads up to index 7.
            ASSERT_EQ(anfang.size(), 8u);
            int verschieden = 0;
            for (int i = 0; i <= 6; ++i) {
                const int y = 220 + i * (skala + 5);
                // Zero can stand for "not found": a row begins with its label, so no line of it
                // can have index 0.
                std::size_t beitrag = 0, an_x_t = 0;
                int y_beitrag = 0, y_kurve = 0, rechts = 0;
                for (std::size_t j = anfang[i]; j < anfang[i + 1]; ++j) {
                    const Vorgang& v = ops[j];
                    if (v.art != Vorgang::Art::linie || v.x1 >= 330) continue;
                    // The middle line only, as discrete mode draws two more beside it. Its place
                    // in the recording is kept to check the order of drawing.
                    if (v.stift.farbe == s.z.farben.beitrag && v.x1 == x_t)
                        beitrag = j, y_beitrag = v.y2;
                    if (v.stift.farbe != s.z.farben.antwort) continue;
                    // A piece of the curve is one pixel wide; a stem is vertical, starts on the
                    // zero line and stands on a step column. Other lines in the response colour
                    // are passed over.
                    const bool kurve = kont ? v.x2 == v.x1 + 1
                                            : v.x1 == v.x2 && v.y1 == y && (v.x1 - x0 - 1) % 5 == 0;
                    if (!kurve) continue;
                    rechts = std::max(rechts, v.x2);
                    if (v.x2 == x_t) an_x_t = j, y_kurve = v.y2;
                }
                ASSERT_NE(beitrag, 0u) << i;
                ASSERT_NE(an_x_t, 0u) << i;
                const long double puls = p.e[5L * i + 1];
                // In row 2 the curve is at g[30] and the contribution at g[31], both times e[11].
                EXPECT_EQ(y_kurve, pixel_y(y, skala, p.g[5L * (z - i)] * puls)) << "row " << i;
                EXPECT_EQ(y_beitrag, pixel_y(y, skala, p.g[5L * (z - i) + 1] * puls))
                    << "row " << i;
                // One comparison for both modes: the contribution comes before the curve when
                // continuous and after the stem when discrete.
                EXPECT_EQ(kont, beitrag < an_x_t) << "row " << i;
                EXPECT_EQ(rechts, x0 + 281) << "row " << i;
                verschieden += y_kurve != y_beitrag;
            }
            // A single row that differs is enough for response 2, as neighbouring samples may
            // round to the same pixel; for response 6 none may differ.
            EXPECT_EQ(verschieden > 0, wahl_g == 2);
        }
    }
}

TEST(Superposition, LetzterDarstellbarerSchrittUndUeberlauf)
{
    for (bool kont : {true, false}) {
        SCOPED_TRACE(kont ? "kontinuierlich" : "diskret");
        BunteSzene s(kont);
        s.schritte(3, 5, 55);
        // Step 56 is drawn directly after the steps up to 55; it is the last one that the output
        // array and the columns have room for.
        s.zeichnen(3, 5, 56);
        const Abtastpaar p(3, 5);
        EXPECT_EQ(s.z.ausgang_werte[56], faltung(p.g, p.e, 56));
        const auto beitraege = linien_links(s.lw, s.z.farben.beitrag);
        ASSERT_FALSE(beitraege.empty());
        // The first contribution belongs to row 0. Its column is 35 + 1 + 5 * 56 = 316, and in
        // discrete mode the leftmost of the three lines lies one pixel before it.
        EXPECT_EQ(beitraege.front().x1, kont ? 316 : 315);
        // Row 0 reads the response at 5 * 56 + 1 = 281, with 38 as the scale of this pair.
        EXPECT_EQ(beitraege.front().y2, pixel_y(220, 38, p.g[281] * p.e[1]));

        const long double vorher = s.z.ausgang_werte[56];
        // Emptied so that whatever is found afterwards was drawn by the failing call.
        s.lw.vorgaenge.clear();
        // Step 57 must be refused before the left view draws its contributions, sums, reading or
        // output name, and before the output changes.
        EXPECT_THROW(s.zeichnen(3, 5, 57), Bereichsfehler);
        EXPECT_EQ(s.z.ausgang_werte[56], vorher);
        EXPECT_TRUE(linien_links(s.lw, s.z.farben.beitrag).empty());
        EXPECT_TRUE(linien_links(s.lw, s.z.farben.summe).empty());
        EXPECT_EQ(s.lw.text_bei(x0 + 30, 112), nullptr);
        EXPECT_EQ(s.lw.text_bei(x0 - 34, 692 - 20), nullptr);
    }
}

TEST(Superposition, EingangsbildMitPulsen)
{
    // Signal 4 jumps from +1 to -1 between pulses 3 and 4; scale 30 for this pair.
    const struct Fall {
        bool kont;
        // The zero line is 180, so +1 ends at 150 and -1 at 210. Pulse 4 begins at x = 36 + 5 * 4
        // = 56 and points down; the jump is one slanted piece from 53 to 54.
        Linie linie;
    } faelle[] = {
        {true, {35, 180, 35, 150, 1}},    {true, {36, 180, 36, 150, 1}},
        {true, {56, 180, 56, 210, 1}},    {true, {67, 180, 67, 210, 1}},
        {true, {67, 180, 316, 180, 3}},   {true, {25, 180, 35, 180, 3}},
        {true, {53, 150, 54, 210, 1}},    {false, {10, 181, 10, 178, 1}},
        {false, {317, 181, 317, 178, 1}}, {false, {35, 180, 35, 150, 1}},
        {false, {67, 180, 67, 210, 1}},   {false, {316, 180, 316, 180, 1}},
    };
    for (const auto& f : faelle) {
        BunteSzene s(f.kont);
        s.schritte(5, 4, 0);
        std::vector<Linie> eingang;
        for (const auto& v : linien_links(s.lw, s.z.farben.eingang))
            eingang.push_back(als_linie(v));
        // Only the presence of the line is checked, not its place among the others.
        EXPECT_NE(std::find(eingang.begin(), eingang.end(), f.linie), eingang.end())
            << f.kont << " " << std::get<0>(f.linie) << "," << std::get<1>(f.linie);
    }
}

TEST(Superposition, SprungAufNullFaelltSenkrecht)
{
    // A signal that drops to exactly zero after sample 19; scale 34.
    const struct Fall {
        // Whether the signal is marked as having a jump, which decides how the fall to zero is
        // drawn.
        bool sprung;
        std::vector<Linie> abfall; // the curve from sample 19 to 22
    } faelle[] = {
        {true,
         {{53, 146, 54, 146, 1},
          {54, 146, 54, 180, 1},
          {54, 180, 56, 180, 1},
          {56, 180, 57, 180, 1}}},
        {false,
         {{53, 146, 54, 146, 1},
          {54, 146, 55, 180, 1},
          {55, 180, 56, 180, 1},
          {56, 180, 57, 180, 1}}},
    };
    for (const auto& f : faelle) {
        BunteSzene s(true);
        // The pass is set up by hand and only the input picture is drawn, so the samples below are
        // used instead of those of a signal from the list.
        Durchgang d{s.z, s.lw, {1, 1}, 0};
        // With the zero line at 180, a value of 1 lies at 180 - 34 = 146.
        d.skala_eingang = d.skala_ausgang = 34;
        d.sprung_flag = f.sprung;
        // Zeros first, then ones in samples 0 to 19; the other way round the fill would wipe out
        // the signal.
        s.z.signal_werte.fuellen(0.0L);
        for (long n = 0; n < 20; ++n) s.z.signal_werte[n] = 1.0L;
        eingangsbild_links_zeichnen(d);
        std::vector<Linie> kurve;
        for (const auto& v : linien_links(s.lw, s.z.farben.eingang)) kurve.push_back(als_linie(v));
        // The four pieces must follow one another without a gap. With the flag the fall is
        // vertical at x = 54, without it the line slants from 54 to 55.
        EXPECT_NE(std::search(kurve.begin(), kurve.end(), f.abfall.begin(), f.abfall.end()),
                  kurve.end())
            << f.sprung;
    }
}
