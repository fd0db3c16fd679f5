// Own signals in the scene: the choice cycle, the pass's samples and scale, and the output
// strokes against a convolution sum evaluated apart from the program's sampling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "render/bild.hpp"
#include "render/eigeneskala.hpp"
#include "signals/eigenesignal.hpp"
#include "steuerung/steuerung.hpp"
#include "tests/support/eingebaute_formeln.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

// The choice number of an own signal; in the cycle strings further down it appears as 7.
constexpr int w7 = wahl_eigen;

// Sample i of a formula as input (0 after t = 6.6, divided by the largest magnitude over 1)
// or as response (divided by the largest magnitude), evaluated here from the formula alone.
long double unabhaengig(const Formel& f, long i, bool antwort)
{
    // The last sample index: 33 / 5 is t = 6.6 for the input, 281 / 5 is t = 56.2 for the
    // response.
    const long ende = antwort ? 281 : 33;
    if (i > ende) return 0.0L;
    long double m = 0.0L;
    for (long j = 0; j <= ende; ++j) m = std::max(m, std::fabs(f(static_cast<long double>(j) / 5)));
    // An input is only ever shrunk, so "0" is divided by 1 and not by 0. A response has no such
    // floor and must differ from 0 at some sample.
    if (!antwort) m = std::max(m, 1.0L);
    return f(static_cast<long double>(i) / 5) / m;
}

} // namespace

TEST(EigenesBild, AusgangsstricheSindDieFaltungssumme)
{
    const struct {
        const char* e;
        const char* g;
    } faelle[] = {
        {"1", "exp(-t/3)*cos(2*t)"},
        {"3*sin(t)", "sprung(t - 1)*exp(-(t - 1))"},
        {"wenn(t < 3, t, 6 - t)", "rechteck(t, 0, 2.5) - 0.5*rechteck(t, 2.5, 9)"},
        {"-1", "1"},
        {"0", "exp(-t)"},
    };
    for (const auto& f : faelle) {
        Szene s(true);
        s.z.eigen_e = eigener_eingang(f.e);
        s.z.eigen_g = eigene_antwort(f.g);
        s.schritte(w7, w7, 55);
        const Durchgang d = s.vorbereiten(w7, w7, 55);
        const int y_a = d.nulllinie_ausgang;
        EXPECT_LE(d.skala_eingang, 46);
        const Ausgangsbild bild =
            ausgangsbild_eigen(s.z.signal_werte, s.z.eia_werte, d.skala_eingang);

        std::vector<std::tuple<int, int>> striche;
        for (const auto& v : s.lw.linien())
            if (v.x1 < 330 && v.x1 == v.x2 && v.y1 == y_a && v.stift.breite == 3)
                striche.emplace_back(v.x1, v.y2);
        std::vector<std::tuple<int, int>> erwartet;
        const Formel fe(f.e), fg(f.g);
        for (int k = 0; k <= 55; ++k) {
            // a[k] = Σ_{i=0}^{min(k,6)} g[5(k − i) + 1] · e[5i + 1]
            long double a = 0.0L;
            for (int i = 0; i <= std::min(k, 6); ++i)
                a += unabhaengig(fg, 5L * (k - i) + 1, true) * unabhaengig(fe, 5L * i + 1, false);
            EXPECT_NEAR(static_cast<double>(s.z.ausgang_werte[k]), static_cast<double>(a), 1e-15)
                << f.e << " / " << f.g << " k=" << k;
            // The whole output stays in its picture below the rows and the middle picture.
            const int y = pixel_y(y_a, d.skala_ausgang, a);
            EXPECT_GE(y, bild.oben) << f.e << " / " << f.g << " k=" << k;
            EXPECT_LE(y, bild.unten) << f.e << " / " << f.g << " k=" << k;
            erwartet.emplace_back(x0_links + 1 + 5 * k, y);
        }
        erwartet.emplace_back(x0_links + 1 + 5 * 56, y_a);
        EXPECT_EQ(striche, erwartet) << f.e << " / " << f.g;
    }
}

namespace {

// The pass at step `zeit` with the output of the steps before it, as the window draws it.
void nach_schritten(Szene& s, Paar wahl, int zeit)
{
    s.z.wahl_g = static_cast<std::uint8_t>(wahl.g);
    s.z.wahl_e = static_cast<std::uint8_t>(wahl.e);
    verlauf_berechnen(s.z, zeit - 1);
    s.zeichnen(wahl.g, wahl.e, zeit);
}

} // namespace

TEST(EigenesBild, EingebauteVonHandGetipptWieDieEingebautenGezeichnet)
{
    // Own signals whose samples are the built-in ones', in place of one or both of a pair:
    // every stroke as the built-in pair's, within a pixel; the texts name the formulas.
    for (bool kont : {true, false})
        for (int n_e = 1; n_e <= 6; ++n_e)
            for (int n_g = 1; n_g <= 6; ++n_g) {
                Szene eingebaut(kont);
                eingebaut.farben_unterscheiden();
                nach_schritten(eingebaut, {n_g, n_e}, 55);
                const std::vector<Vorgang> vorbild = eingebaut.lw.linien();
                const Durchgang d_vorbild = eingebaut.vorbereiten(n_g, n_e, 55);
                for (Paar wahl : {Paar{w7, w7}, Paar{n_g, w7}, Paar{w7, n_e}}) {
                    Szene s(kont);
                    s.farben_unterscheiden();
                    s.z.eigen_e = eigener_eingang(eingaenge_von_hand[n_e - 1]);
                    s.z.eigen_g = eigene_antwort(antworten_von_hand[n_g - 1]);
                    nach_schritten(s, wahl, 55);
                    const std::string fall = "e" + std::to_string(n_e) + " g" +
                                             std::to_string(n_g) + (kont ? " kont" : " disk") +
                                             " Wahl " + std::to_string(wahl.e) + "/" +
                                             std::to_string(wahl.g);
                    const Durchgang d = s.vorbereiten(wahl.g, wahl.e, 55);
                    EXPECT_EQ(d.skala_eingang, d_vorbild.skala_eingang) << fall;
                    EXPECT_EQ(d.skala_ausgang, d_vorbild.skala_ausgang) << fall;
                    EXPECT_EQ(d.nulllinie_ausgang, d_vorbild.nulllinie_ausgang) << fall;
                    const std::vector<Vorgang> linien = s.lw.linien();
                    ASSERT_EQ(linien.size(), vorbild.size()) << fall;
                    int abweichend = 0;
                    for (std::size_t i = 0; i < linien.size(); ++i) {
                        const Vorgang &a = linien[i], &b = vorbild[i];
                        const bool gleich =
                            a.stift.farbe == b.stift.farbe && a.stift.breite == b.stift.breite &&
                            std::abs(a.x1 - b.x1) <= 1 && std::abs(a.y1 - b.y1) <= 1 &&
                            std::abs(a.x2 - b.x2) <= 1 && std::abs(a.y2 - b.y2) <= 1;
                        if (!gleich && abweichend++ < 3)
                            ADD_FAILURE() << fall << ": Strich " << i << " (" << a.x1 << "," << a.y1
                                          << ")-(" << a.x2 << "," << a.y2 << ") statt (" << b.x1
                                          << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
                    }
                }
            }
}

TEST(EigenesBild, ZeilenInIhremBandUndAusgangFuelltSeinBild)
{
    // Own pairs of every kind: rows with and without negative parts, outputs that cancel to
    // a little, that are negative only, that come from a small input.
    const struct {
        const char *e, *g;
    } faelle[] = {
        {"0.75*sin(pi*t/6.6)", "exp(-t/3)*cos(2*t)"},
        {"1", "exp(-t/3)*cos(2*t)"},
        {"3*sin(t)", "sprung(t - 1)*exp(-(t - 1))"},
        {"wenn(t < 3, t, 6 - t)", "rechteck(t, 0, 2.5) - 0.5*rechteck(t, 2.5, 9)"},
        {"-1", "1"},
        {"t/6.6", "-exp(-t/4)"},
        {"0.02", "exp(-t/7)"},
        {"1 - 2*sprung(t - 2)", "exp(-t/5)*sin(t)"},
        {"sin(2*pi*t/6.6)", "exp(-t/2)"},
        {"0.5", "exp(-t/10)*sin(t/4)"}, // the samples of a built-in response, an own input
    };
    for (bool kont : {true, false})
        for (const auto& f : faelle)
            for (Paar wahl : {Paar{w7, w7}, Paar{4, w7}, Paar{w7, 2}}) {
                Szene s(kont);
                s.farben_unterscheiden();
                s.z.eigen_e = eigener_eingang(f.e);
                s.z.eigen_g = eigene_antwort(f.g);
                nach_schritten(s, wahl, 55);
                const std::string fall = std::string(f.e) + " / " + f.g +
                                         (kont ? " kont" : " disk") + " Wahl " +
                                         std::to_string(wahl.e) + "/" + std::to_string(wahl.g);
                const Farbsatz& c = s.z.farben;
                const int y_a = s.vorbereiten(wahl.g, wahl.e, 55).nulllinie_ausgang;
                // The output: one stroke per step from its zero line, in both views.
                int aus_oben = y_a - 20, aus_unten = y_a; // with its name above the zero line
                // The rows' zero lines in order, and the curves' ends after each.
                std::vector<int> achsen{180};
                std::vector<std::vector<int>> kurven(1);
                int darueber = 0; // the lowest point of anything above the output
                for (const Vorgang& v : s.lw.vorgaenge) {
                    // The views' texts, not those of the boxes between them.
                    if (v.art == Vorgang::Art::text && v.y1 > 190 && v.y1 < y_a - 25 &&
                        (v.x1 < 330 || v.x1 > 590))
                        darueber = std::max(darueber, v.y1 + 15);
                    if (v.art != Vorgang::Art::linie) continue;
                    const Farbe farbe = v.stift.farbe;
                    const bool links = v.x1 < 330 && v.x2 < 330;
                    if ((farbe == c.summe || farbe == c.zeitmarke) && v.x1 == v.x2 &&
                        v.y1 >= y_a - 1 && v.y1 <= y_a + 1 && v.y2 != v.y1) {
                        aus_oben = std::min(aus_oben, v.y2);
                        aus_unten = std::max(aus_unten, v.y2);
                        continue;
                    }
                    if (farbe == c.text && v.y1 == v.y2 && v.x1 == x0_links - 20 && v.y1 > 200 &&
                        v.y1 < y_a) {
                        achsen.push_back(v.y1);
                        kurven.emplace_back();
                        darueber = std::max(darueber, v.y1 + 6);
                        continue;
                    }
                    if (farbe == c.antwort || farbe == c.beitrag) {
                        const int tief = std::max(v.y1, v.y2) + v.stift.breite / 2;
                        darueber = std::max(darueber, tief);
                        if (links && achsen.size() > 1) {
                            kurven.back().push_back(v.y1);
                            kurven.back().push_back(v.y2);
                        }
                    }
                }
                ASSERT_EQ(achsen.size(), 8u) << fall;
                // Each row's curve above the zero line of the row below it, the last one's
                // above the output picture; and below the row above it (the first row may
                // reach over the input's zero line, as the built-in pairs' do).
                achsen.push_back(aus_oben);
                for (std::size_t i = 1; i < 8; ++i)
                    for (int y : kurven[i]) {
                        if (i > 1) {
                            ASSERT_GT(y, achsen[i - 1]) << fall << " Zeile " << i - 1;
                        }
                        ASSERT_LT(y, achsen[i + 1]) << fall << " Zeile " << i - 1;
                    }
                // The output picture: from below all that stands above it to the scene's
                // bottom rows; the output reaches over 60 % of it and stays inside.
                const int bild = 706 - darueber;
                EXPECT_GT(aus_oben, darueber) << fall;
                EXPECT_LE(aus_unten, 706) << fall;
                EXPECT_GE(aus_unten - aus_oben, bild * 6 / 10)
                    << fall << ": Ausgang " << aus_oben << ".." << aus_unten << ", Bild "
                    << darueber << "..706";
            }
}

TEST(EigenesBild, EigenesAnStelleJedesEingebautenPartners)
{
    // An own response with built-in inputs and the other way round: samples from the state.
    Szene s(false);
    s.z.eigen_g = eigene_antwort("exp(-t/8)");
    s.z.eigen_e = eigener_eingang("sin(pi*t/6.6)");
    // The first argument chooses the response and the second the input, so each built-in signal 1
    // to 6 is paired once with an own response and once with an own input.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_NO_THROW(s.zeichnen(w7, n, 3)) << n;
        // A single sample is enough to tell whether the pass took its values from the own signal
        // or from a built-in one.
        EXPECT_EQ(s.z.eia_werte[5], s.z.eigen_g->werte[5]);
        EXPECT_NO_THROW(s.zeichnen(n, w7, 3)) << n;
        EXPECT_EQ(s.z.signal_werte[5], s.z.eigen_e->werte[5]);
        EXPECT_TRUE(s.vorbereiten(n, w7, 0).sprung_flag == false);
    }
    // With no own signal set, choosing one must be refused on either side.
    Szene ohne(true);
    EXPECT_THROW(ohne.zeichnen(w7, 1, 0), Bereichsfehler);
    EXPECT_THROW(ohne.zeichnen(1, w7, 0), Bereichsfehler);
}

TEST(EigenesBild, WahlknoepfeZeigenEigenNurWennFestgelegt)
{
    // Presses one button eight times and strings together the choices reached. Eight presses go
    // once round a cycle of seven and one step further, so the wrap is visible.
    const auto folge = [](Steuerung& s, Knopf k) {
        std::string r;
        for (int i = 0; i < 8; ++i) {
            s.knopf(k);
            r += std::to_string(k == Knopf::uein ? s.zustand().wahl_e : s.zustand().wahl_g);
        }
        return r;
    };
    // Without an own signal the choice starts at 1 and wraps from 6 to 1. Setting one selects 7 at
    // once, so the first press already leads to 1 and the seventh back to 7.
    const struct {
        const char* e;
        const char* g;
        const char* folge_e;
        const char* folge_g;
    } faelle[] = {
        {nullptr, nullptr, "23456123", "23456123"},
        {"t", nullptr, "12345671", "23456123"},
        {nullptr, "exp(-t)", "23456123", "12345671"},
        {"t", "exp(-t)", "12345671", "12345671"},
    };
    for (const auto& f : faelle) {
        Steuerung s;
        s.aktivieren();
        if (f.e) {
            EXPECT_EQ(s.eigenen_eingang_setzen(f.e).durchlauf, Durchlauf::ganz);
        }
        if (f.g) {
            EXPECT_EQ(s.eigene_antwort_setzen(f.g).durchlauf, Durchlauf::ganz);
        }
        // Both cycles are read from one controller: pressing the input button must leave the
        // response's choice alone, or the second string would start elsewhere.
        EXPECT_EQ(folge(s, Knopf::uein), f.folge_e) << (f.e ? f.e : "-");
        EXPECT_EQ(folge(s, Knopf::eia), f.folge_g) << (f.g ? f.g : "-");
    }
}

TEST(EigenesBild, FalscheFormelAendertNichts)
{
    Steuerung s;
    s.aktivieren();
    s.eigene_antwort_setzen("exp(-t)");
    // This press and the next move the controller away from its starting state, to input 2 and
    // time 1, so an unwanted reset would be noticed.
    s.knopf(Knopf::uein);
    s.knopf(Knopf::einzel);
    const Bedienung vorher = s.bedienung();
    EXPECT_THROW(s.eigene_antwort_setzen("exp(-t"), Formelfehler);
    // Zero everywhere has no largest magnitude to divide by.
    EXPECT_THROW(s.eigene_antwort_setzen("0*t"), Formelfehler);
    // The pole at t = 1 falls exactly on a sample, 5 / 5.
    EXPECT_THROW(s.eigenen_eingang_setzen("1/(t-1)"), Formelfehler);
    EXPECT_EQ(s.bedienung(), vorher);
    EXPECT_EQ(s.zustand().paar(), (Paar{w7, 2}));
    EXPECT_EQ(s.zustand().zeitindex, 1);
    EXPECT_EQ(s.zustand().eigen_g->formel, "exp(-t)");
    EXPECT_FALSE(s.zustand().eigen_e.has_value());

    // Removing the shown own signal falls back to signal 1 from time 0.
    s.eigene_antwort_entfernen();
    // Only the response falls back; the built-in input 2 stays chosen.
    EXPECT_EQ(s.zustand().paar(), (Paar{1, 2}));
    EXPECT_EQ(s.zustand().zeitindex, 0);
}

TEST(EigenesBild, HerstellenErreichtEigen)
{
    Steuerung s;
    s.eigenen_eingang_setzen("t/6.6");
    // Moves the choice off the own input while the signal stays defined, so herstellen has to
    // choose it again. The job carries no formula at this point.
    s.knopf(Knopf::uein);
    Exportauftrag a;
    a.wahl_e = w7;
    a.wahl_g = 3;
    s.herstellen(a, 5);
    // The pair names the response first and the input second.
    EXPECT_EQ(s.zustand().paar(), (Paar{3, w7}));
    EXPECT_EQ(s.zustand().zeitindex, 5);

    // A fresh controller takes the job's formulas, as an export from the command line does.
    a.e_formel = "t/6.6";
    a.g_formel = "exp(-t)";
    a.wahl_g = w7;
    // Has no own signals yet, so choice 7 on both sides works only if the formulas are taken over
    // before the choice is applied.
    Steuerung frisch;
    frisch.herstellen(a, 7);
    EXPECT_EQ(frisch.zustand().paar(), (Paar{w7, w7}));
    EXPECT_EQ(frisch.zustand().zeitindex, 7);
    EXPECT_EQ(frisch.zustand().eigen_e->formel, "t/6.6");
    EXPECT_EQ(frisch.zustand().eigen_g->formel, "exp(-t)");
}

TEST(EigenesBild, FormelOderGezeichnetInKaestenUndStreifen)
{
    // Cutting depends on the place: the left box shows 21 characters of a formula, the right box
    // 18 and the strip 22, the ellipsis included. The short formula has exactly 18 and just fits
    // the right box; the long one is cut everywhere.
    const std::string lang = "exp(-t/3)*cos(2*t) + 0.25*sin(7*t)";
    const std::string kurz = "exp(-t/3)*cos(2*t)";
    // The left box's blank row names the input, the right box's the response, the strip's
    // response line the response; nullptr: the built-in row stands there.
    const struct {
        std::optional<std::string> e, g; // formula; "" for a drawn signal
        Sprache sprache;
        const char* links;
        const char* rechts;
        const char* streifen;
    } faelle[] = {
        {"t/6.6", kurz, Sprache::deutsch, "< e(t) = t/6.6                ",
         "  g(t) = exp(-t/3)*cos(2*t) >", "g(t) = exp(-t/3)*cos(2*t)"},
        {lang, lang, Sprache::deutsch, "< e(t) = exp(-t/3)*cos(2*t) +…",
         "  g(t) = exp(-t/3)*cos(2*t… >", "g(t) = exp(-t/3)*cos(2*t) + …"},
        {"", "", Sprache::deutsch, "< e(t) = gezeichnet           ",
         "  g(t) = gezeichnet         >", "g(t) = gezeichnet"},
        {"", "", Sprache::englisch, "< x(t) = drawn                ",
         "  h(t) = drawn              >", "h(t) = drawn"},
        {lang, std::nullopt, Sprache::englisch, "< x(t) = exp(-t/3)*cos(2*t) +…", nullptr, nullptr},
        {std::nullopt, kurz, Sprache::deutsch, nullptr, "  g(t) = exp(-t/3)*cos(2*t) >",
         "g(t) = exp(-t/3)*cos(2*t)"},
    };
    for (const auto& f : faelle) {
        Szene s(true);
        if (f.sprache == Sprache::englisch) {
            // Must be set before drawing. The labels change with the language, from e, g and a to
            // x, h and y.
            s.z.sprache = Sprache::englisch;
            bezeichnung_setzen(s.z, true);
        }
        // An empty formula stands for a drawn signal, which gets samples but no formula text; one
        // value other than 0 is enough here.
        const auto eigen = [](const std::string& formel, bool antwort) {
            if (!formel.empty()) return antwort ? eigene_antwort(formel) : eigener_eingang(formel);
            EigenesSignal gezeichnet;
            gezeichnet.werte[3] = 0.5L;
            return gezeichnet;
        };
        if (f.e) s.z.eigen_e = eigen(*f.e, false);
        if (f.g) s.z.eigen_g = eigen(*f.g, true);
        // A side without an own signal shows the built-in 2, whose rows and labels must stay as
        // they are.
        s.zeichnen(f.g ? w7 : 2, f.e ? w7 : 2, 4);
        const std::string fall = f.e.value_or("-") + " / " + f.g.value_or("-");
        const Vorgang* links = s.lw.text_bei(340, 259);
        const Vorgang* rechts = s.lw.text_bei(350, 520);
        const Vorgang* streifen = s.lw.text_bei(135, 65);
        // The three pointers are used right below, so a text that was not drawn has to end the
        // test here.
        ASSERT_TRUE(links && rechts && streifen) << fall;
        EXPECT_EQ(links->text, f.links ? f.links : "<                             ") << fall;
        EXPECT_EQ(rechts->text, f.rechts ? f.rechts : "                            >") << fall;
        // The choice labels end inside the picture, 1018 pixels wide, 8 pixels a character.
        for (const auto& [y, eigen] :
             {std::pair{35, f.e.has_value()}, std::pair{90, f.g.has_value()}}) {
            const Vorgang* nr = s.lw.text_bei(940, y);
            ASSERT_TRUE(nr) << fall;
            const std::string erwartet = f.sprache == Sprache::englisch ? "[ own ]" : "[ eigen ]";
            if (eigen) {
                EXPECT_EQ(nr->text, erwartet) << fall;
            }
            // Checked for built-in labels too. From x = 940 there is room for 78 pixels, so nine
            // characters: "[ eigen ]" ends at 1012.
            EXPECT_LE(940 + 8 * static_cast<int>(nr->text.size()), 1018) << nr->text;
        }
        EXPECT_EQ(streifen->text, f.streifen                       ? f.streifen
                                  : f.sprache == Sprache::englisch ? "y(t) = IR = h(t)"
                                                                   : "a(t) = E I A = g(t)")
            << fall;
    }
}

TEST(EigenesBild, DialogErgebnisUebernehmen)
{
    // What the dialog accepted, against the state before: the new signal is shown from time 0,
    // a removed one gives way to 1, an unchanged pair does nothing.
    const EigenesSignal e = eigener_eingang("t/6.6");
    const EigenesSignal g = eigene_antwort("exp(-t)");
    const struct {
        const char* fall;
        // The signals before the dialog, then those it returned. In the pairs that follow, the
        // response stands first.
        std::optional<EigenesSignal> e_vorher, g_vorher, e, g;
        Paar wahl_vorher, wahl_nachher;
        bool zeichnen;
    } faelle[] = {
        {"neu", std::nullopt, std::nullopt, e, g, {3, 2}, {w7, w7}, true},
        {"nur g neu", e, std::nullopt, e, g, {3, 2}, {w7, 2}, true},
        {"unverändert", e, g, e, g, {3, 2}, {3, 2}, false},
        {"gezeigtes entfernt", e, g, std::nullopt, g, {w7, w7}, {w7, 1}, true},
        {"nicht gezeigtes entfernt", e, g, e, std::nullopt, {3, 2}, {3, 2}, true},
    };
    for (const auto& f : faelle) {
        Steuerung s;
        s.aktivieren();
        // The state before is written directly, because the setters would change the choice and
        // the time on their own.
        auto& z = s.zustand_fuer_durchgang();
        z.eigen_e = f.e_vorher, z.eigen_g = f.g_vorher;
        z.wahl_g = static_cast<std::uint8_t>(f.wahl_vorher.g);
        z.wahl_e = static_cast<std::uint8_t>(f.wahl_vorher.e);
        // Any value other than 0 would do; it separates a reset of the time from a time left
        // alone.
        z.zeitindex = 9;
        const Wirkung w = s.eigene_signale_uebernehmen(f.e, f.g);
        // Removing a signal that is not shown still asks for a whole pass from time 0, although
        // the pair stays the same; only an unchanged pair of signals asks for none.
        EXPECT_EQ(w.durchlauf, f.zeichnen ? Durchlauf::ganz : Durchlauf::keiner) << f.fall;
        EXPECT_EQ(s.zustand().paar(), f.wahl_nachher) << f.fall;
        EXPECT_EQ(s.zustand().zeitindex, f.zeichnen ? 0 : 9) << f.fall;
        EXPECT_EQ(s.zustand().eigen_e, f.e) << f.fall;
        EXPECT_EQ(s.zustand().eigen_g, f.g) << f.fall;
    }
    // Ctrl+E opens the dialog.
    Steuerung s;
    EXPECT_EQ(s.taste(Taste::strg_e, false).folge, Folge::eigene_signale);
}
