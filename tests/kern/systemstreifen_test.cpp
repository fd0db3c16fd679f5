/*
 * Draws scenes into a recorder instead of a window and compares what lands in the system strip
 * with tables of texts, lines and pens. Streifen does the common work: it sets up a Szene, draws
 * one whole pass and keeps the operations that im_streifen accepts, from which its methods pick
 * texts by font and lines by colour. Most tests build such a Streifen for a representation, a
 * naming and a chosen response. One test calls systemstreifen_zeichnen directly instead, because
 * it has to set the pen and font beforehand and look at them afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "render/bild.hpp"
#include "signals/signale.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

// The strip lies above the frame line y = 108 and left of the control column x = 928.
bool im_streifen(const Vorgang& v)
{
    // A text is judged by its start point alone, so a long one may run past the column and still
    // count. Lines and rectangles need both corners inside, and max makes the order of the corners
    // irrelevant; one that touches 108 or 928 is out.
    switch (v.art) {
    case Vorgang::Art::text: return v.y1 < 108 && v.x1 < 928;
    case Vorgang::Art::linie:
    case Vorgang::Art::rechteck: return std::max(v.y1, v.y2) < 108 && std::max(v.x1, v.x2) < 928;
    // An erase is left out, so it appears in neither the journal nor the lists compared below.
    case Vorgang::Art::loeschen: return false;
    }
    return false;
}

// One whole pass, and of it only what was drawn in the strip.
struct Streifen : Szene {
    // Filtered copies in drawing order, which copy_if keeps. The recorder lw of the base still
    // holds the whole pass.
    std::vector<Vorgang> vorgaenge;

    // The drawing has to come before the copy, or there would be nothing to filter. The defaults
    // for wahl_e and zeitindex can be arbitrary, since the last test here shows that the strip
    // does not depend on them.
    Streifen(bool kont, bool ea, int wahl_g, int wahl_e = 2, int zeitindex = 9) : Szene(kont, ea)
    {
        zeichnen(wahl_g, wahl_e, zeitindex);
        std::copy_if(lw.vorgaenge.begin(), lw.vorgaenge.end(), std::back_inserter(vorgaenge),
                     im_streifen);
    }

    std::vector<std::tuple<int, int, std::string>> texte(const std::string& schrift) const
    {
        std::vector<std::tuple<int, int, std::string>> r;
        for (const auto& v : vorgaenge)
            if (v.art == Vorgang::Art::text && v.schrift.name == schrift)
                r.emplace_back(v.x1, v.y1, v.text);
        return r;
    }

    // Puts the filtered operations into a fresh recorder to reuse its journal format, so two
    // strips can be compared as plain strings.
    std::string journal() const
    {
        Aufzeichnung a;
        a.vorgaenge = vorgaenge;
        return a.journal();
    }

    // The colour stands for the role of a line: axes and arrows in the text colour, input and
    // response each in their own.
    std::vector<Vorgang> linien(Farbe farbe) const
    {
        std::vector<Vorgang> r;
        for (const auto& v : vorgaenge)
            if (v.art == Vorgang::Art::linie && v.stift.farbe == farbe) r.push_back(v);
        return r;
    }
};

// The order matters: a Fall is used directly as index into Textzeile::text, so its values must
// follow the columns of the table.
enum Fall { kont_ea, kont_xy, diskret_ea, diskret_xy };
constexpr Fall alle_faelle[] = {kont_ea, kont_xy, diskret_ea, diskret_xy};

// One position with its wording in the four cases. In the row at 380, 27 the case diskret_ea,
// index 2, gives "E(z)".
struct Textzeile {
    int x, y;
    const char* text[4]; // by Fall
};

// Every Courier text of the strip in drawing order.
const Textzeile streifentexte[] = {
    {326, 42, {"t", "t", "[k]", "[k]"}},
    {135, 0, {"Eingangssignal", "Eingangssignal", "Eingangssignal", "Eingangssignal"}},
    {135,
     20,
     {"e(t) : Einheits-Impuls", "x(t) : Einheits-Impuls", "e[k] : Einheits-Impuls",
      "x[k] : Einheits-Impuls"}},
    {1, 21, {"e(t)", "x(t)", "e[k]", "x[k]"}},
    {326, 90, {"t", "t", "[k]", "[k]"}},
    {135, 45, {"Ausgangssignal", "Ausgangssignal", "Ausgangssignal", "Ausgangssignal"}},
    {135,
     65,
     {"a(t) = E I A = g(t)", "y(t) = E I A = g(t)", "a[k] = E I A = g[k]", "y[k] = E I A = g[k]"}},
    {1, 69, {"a(t)", "y(t)", "a[k]", "y[k]"}},
    {31, 91, {"0", "0", "0", "0"}},
    {380, 27, {"E(s)", "X(s)", "E(z)", "X(z)"}},
    {380, 59, {"e(t)", "x(t)", "e[k]", "x[k]"}},
    {600,
     27,
     {"A(s)= E(s) · G(s)    [ Produkt ]", "Y(s)= X(s) · G(s)    [ Produkt ]",
      "A(z)= E(z) · G(z)    [ Produkt ]", "Y(z)= X(z) · G(z)    [ Produkt ]"}},
    {600,
     59,
     {"a(t)= e(t) * g(t)    [ Faltung ]", "y(t)= x(t) * g(t)    [ Faltung ]",
      "a[k]= e[k] * g[k]    [ Faltung ]", "y[k]= x[k] * g[k]    [ Faltung ]"}},
    {435,
     4,
     {"Lineares System :    E I A = Einheits-Impuls-Antwort ",
      "Lineares System :    E I A = Einheits-Impuls-Antwort ",
      "Lineares System :    E I A = Einheits-Impuls-Antwort ",
      "Lineares System :    E I A = Einheits-Impuls-Antwort "}},
    {450, 32, {"Ü.-Fkt.:  G(s)", "Ü.-Fkt.:  G(s)", "Ü.-Fkt.:  G(z)", "Ü.-Fkt.:  G(z)"}},
    {450, 54, {"E I A  :  g(t)", "E I A  :  g(t)", "E I A  :  g[k]", "E I A  :  g[k]"}},
    {380,
     87,
     {"Faltungs-Integral:  a(t) = Integral { e(  ) · g(t-  ) } d  ",
      "Faltungs-Integral:  y(t) = Integral { x(  ) · g(t-  ) } d  ",
      "Faltungs-Summe:  a[k] = Summe { e[i] · g[k-i] }",
      "Faltungs-Summe:  y[k] = Summe { x[i] · g[k-i] }"}},
};

// These two turn a Fall back into the flags for Streifen: diskret_ea, for instance, gives false
// and true.
bool kont(Fall f) { return f == kont_ea || f == kont_xy; }
bool ea(Fall f) { return f == kont_ea || f == diskret_ea; }

} // namespace

TEST(Systemstreifen, TexteNachDarstellungUndBezeichnung)
{
    for (Fall f : alle_faelle) {
        const Streifen s(kont(f), ea(f), 1);
        std::vector<std::tuple<int, int, std::string>> soll;
        for (const auto& t : streifentexte) soll.emplace_back(t.x, t.y, t.text[f]);
        // The whole lists are compared, so a missing, an additional or a reordered text fails as
        // well.
        EXPECT_EQ(s.texte(schrift_courier), soll) << "Fall " << f;
    }
}

TEST(Systemstreifen, GriechischeBuchstabenNurImIntegral)
{
    // The Courier line of the convolution integral leaves three gaps of two spaces, after "e(",
    // after "t-" and after the last "d". The Greek letter is drawn into each separately, one pixel
    // higher at y = 86. In the Symbol font "t" appears as tau and "e" as epsilon, so the recorded
    // text is the plain letter.
    const std::vector<std::tuple<int, int, std::string>> tau{
        {704, 86, "t"}, {783, 86, "t"}, {838, 86, "t"}};
    const std::vector<std::tuple<int, int, std::string>> epsilon{
        {704, 86, "e"}, {783, 86, "e"}, {838, 86, "e"}};
    EXPECT_EQ(Streifen(true, true, 1).texte(schrift_symbol), tau);
    EXPECT_EQ(Streifen(true, false, 1).texte(schrift_symbol), epsilon);
    // The discrete sum runs over a Latin "i", so it needs no Symbol font.
    EXPECT_TRUE(Streifen(false, true, 1).texte(schrift_symbol).empty());
    EXPECT_TRUE(Streifen(false, false, 1).texte(schrift_symbol).empty());
}

TEST(Systemstreifen, HinterlaesstSchriftUndStift)
{
    for (bool kontinuierlich : {true, false}) {
        Szene s(kontinuierlich);
        // Colours and response values are filled in by hand, because this test goes straight to
        // the strip's drawing function. Both must be ready before that call.
        farbsatz_setzen(s.z, false);
        eia_berechnen(1, s.z.eia_werte);
        // Pen and font start with values that the strip must not leave behind, so the checks below
        // cannot pass merely because nothing was changed.
        s.lw.stift_setzen(0x123456, 3, Stiftstil::punktiert);
        s.lw.schrift.name = schrift_symbol;
        Durchgang d{s.z, s.lw, {1, 1}, 0};
        systemstreifen_zeichnen(d);

        EXPECT_EQ(s.lw.schrift.name, schrift_courier);
        EXPECT_EQ(s.lw.stift.farbe, s.z.farben.text);
        EXPECT_EQ(s.lw.stift.breite, 1);
        EXPECT_EQ(s.lw.stift.stil, Stiftstil::durchgezogen);
        // This must be an ASSERT, because front on an empty list is undefined.
        ASSERT_FALSE(s.lw.linien().empty());
        // The pen of the first line shows that the strip sets its own before drawing, and does not
        // just tidy up at the end.
        const auto erste = s.lw.linien().front();
        EXPECT_EQ(std::tie(erste.stift.farbe, erste.stift.breite, erste.stift.stil),
                  std::make_tuple(s.z.farben.text, 1, Stiftstil::durchgezogen));
    }
}

namespace {

enum Rolle { text, eingang, antwort };
// A row marked beide is checked in both representations, the others in one.
enum Wo { beide, nur_kont, nur_diskret };

// One expected line, start point first; a line drawn from the other end does not match. In the
// response plot the zero line is y = 90 and y grows downwards: 64 lies 26 pixels above it, 97 lies
// 7 below and 105 lies 15 below.
struct Strecke {
    Wo wo;
    int wahl_g;
    Rolle rolle;
    int breite;
    int x1, y1, x2, y2;
};

// Lines that must be there, with their pen; wahl_g decides the response samples.
constexpr Strecke strecken[] = {
    {beide, 1, text, 1, 35, 6, 35, 52}, // vertical axes, no arrowhead
    {beide, 1, text, 1, 35, 54, 35, 100},
    {beide, 1, text, 1, 15, 42, 326, 42}, // time axes with head
    {beide, 1, text, 1, 326, 90, 320, 84},
    {beide, 1, eingang, 3, 35, 42, 35, 16}, // unit impulse
    {beide, 1, text, 1, 380, 52, 430, 52},  // arrows into and out of the block
    {beide, 1, text, 1, 425, 57, 430, 52},
    {beide, 1, text, 1, 580, 52, 631, 52},
    {beide, 1, text, 1, 625, 48, 630, 52},
    {nur_kont, 1, eingang, 3, 25, 42, 316, 42},
    {nur_kont, 1, antwort, 3, 25, 90, 35, 90},
    {nur_kont, 1, antwort, 3, 35, 90, 35, 64},   // jump at time 0
    {nur_kont, 1, antwort, 3, 35, 64, 36, 65},   // first sample step
    {nur_kont, 1, antwort, 3, 315, 90, 316, 90}, // curve ends at x0 + 281
    {nur_kont, 6, antwort, 3, 44, 64, 45, 73},
    {nur_kont, 4, antwort, 3, 121, 97, 122, 97},  // below the zero line, not clipped
    {nur_diskret, 1, eingang, 1, 10, 43, 10, 40}, // ticks from k = -5 to 56
    {nur_diskret, 1, eingang, 1, 317, 43, 317, 40},
    {nur_diskret, 1, antwort, 1, 10, 91, 10, 88},
    {nur_diskret, 1, antwort, 1, 317, 91, 317, 88},
    {nur_diskret, 1, antwort, 1, 41, 90, 41, 68}, // k = 1 takes sample 6, not 5
    {nur_diskret, 6, antwort, 1, 35, 90, 35, 64}, // stem at k = 0, three lines wide
    {nur_diskret, 6, antwort, 1, 37, 90, 37, 64},
    {nur_diskret, 6, antwort, 1, 46, 90, 46, 73}, // k = 2 takes sample 11
    {nur_diskret, 6, antwort, 1, 56, 90, 56, 81},
    {nur_diskret, 5, antwort, 1, 81, 90, 81, 105},
};

} // namespace

TEST(Systemstreifen, AchsenPfeileUndKurven)
{
    for (const Strecke& s : strecken) {
        for (bool kontinuierlich : {true, false}) {
            if ((s.wo == nur_kont && !kontinuierlich) || (s.wo == nur_diskret && kontinuierlich))
                continue;
            // The scene is drawn anew for each row and representation, because the response shown
            // depends on the row's wahl_g.
            const Streifen st(kontinuierlich, true, s.wahl_g);
            const Farbe farbe = s.rolle == text      ? st.z.farben.text
                                : s.rolle == eingang ? st.z.farben.eingang
                                                     : st.z.farben.antwort;
            const auto linien = st.linien(farbe);
            // One exact match is enough, so further lines do not fail this test, and their order
            // is not checked here. Coordinates, width and style must all agree; the colour was
            // already settled by linien.
            const bool da = std::any_of(linien.begin(), linien.end(), [&](const Vorgang& v) {
                return std::tie(v.x1, v.y1, v.x2, v.y2, v.stift.breite, v.stift.stil) ==
                       std::make_tuple(s.x1, s.y1, s.x2, s.y2, s.breite, Stiftstil::durchgezogen);
            });
            EXPECT_TRUE(da) << (kontinuierlich ? "kont" : "diskret") << " g" << s.wahl_g << " "
                            << s.x1 << "," << s.y1 << " -> " << s.x2 << "," << s.y2;
        }
    }
}

TEST(Systemstreifen, AntwortkurveBeginntMitDemSprungBeiNull)
{
    const Streifen s(true, true, 1);
    const auto linien = s.linien(s.z.farben.antwort);
    // The loop below reads the first three entries, so a shorter list has to end the test here.
    ASSERT_GE(linien.size(), 3u);
    // The curve must be drawn in this order: along the zero line to time 0 at x = 35, straight up
    // by 26 pixels, then on to the next sample.
    const std::tuple<int, int, int, int> soll[] = {
        {25, 90, 35, 90}, {35, 90, 35, 64}, {35, 64, 36, 65}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::tie(linien[i].x1, linien[i].y1, linien[i].x2, linien[i].y2), soll[i]) << i;
}

TEST(Systemstreifen, DiskretOhneDickeNulllinien)
{
    const Streifen s(false, true, 1);
    for (const Vorgang& v : s.vorgaenge) {
        // The unit impulse from (35, 42) to (35, 16) is also drawn with width 3 in the discrete
        // case, so thick lines as such are allowed. They only have to be vertical, which rules out
        // the thick zero line from x = 25 to 316 that the continuous case draws.
        if (v.art == Vorgang::Art::linie && v.stift.breite == 3) {
            EXPECT_EQ(v.x1, v.x2) << "waagrechte dicke Linie bei y=" << v.y1;
        }
    }
}

TEST(Systemstreifen, SystemblockMitFensterfarbeGefuellt)
{
    const Streifen s(true, true, 3);
    // The search compares the art of each operation and stops at the first rectangle in the strip.
    const auto block = std::ranges::find(s.vorgaenge, Vorgang::Art::rechteck, &Vorgang::art);
    // Without a rectangle the iterator is the end and must not be dereferenced below.
    ASSERT_NE(block, s.vorgaenge.end());
    // The sides at x = 430 and 580 fit the arrows in the table above: one ends at 430, the other
    // starts at 580.
    EXPECT_EQ(std::tie(block->x1, block->y1, block->x2, block->y2, block->stift.breite),
              std::make_tuple(430, 27, 580, 77, 1));
    EXPECT_EQ(block->stift.farbe, s.z.farben.text);
    EXPECT_EQ(block->pinsel, s.z.farben.hintergrund);
}

TEST(Systemstreifen, EingangssignalUndZeitschrittAendernNichts)
{
    // Input choice and time index change together, from 1 and 0 to 6 and 55, while response 4
    // stays. Equal journals mean that the strip shows the unit impulse as its input whatever
    // signal is chosen.
    for (bool kontinuierlich : {true, false})
        EXPECT_EQ(Streifen(kontinuierlich, false, 4, 1, 0).journal(),
                  Streifen(kontinuierlich, false, 4, 6, 55).journal());
}
