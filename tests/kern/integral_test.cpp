#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <sstream>

#include "export/rechenweg.hpp"
#include "signals/eigenesignal.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/integral.hpp"
#include "signals/signale.hpp"
#include "signals/summenzeile.hpp"

using namespace sigmora;

namespace {

// a(t) by hand for the rectangle e = 1 on [0, 6.6]: with G the integral of g from 0,
// a(t) = G(t) − G(t − min(t, 6.6)).
long double mit_rechteck(long double t, const std::function<long double(long double)>& G)
{
    return G(t) - G(t - std::min(t, 6.6L));
}

const long double eul = std::exp(1.0L);

} // namespace

TEST(Faltungsintegral, GleichDenGeschlossenenFormen)
{
    // Time constants in time units: response 1 is exp(−t/8), 2 exp(−t/4), 3 (t/4)·e^(1−t/4).
    const auto G1 = [](long double s) { return 8 * (1 - std::exp(-s / 8)); };
    const auto G2 = [](long double s) { return 4 * (1 - std::exp(-s / 4)); };
    const auto G3 = [](long double s) { return eul * (4 - (s + 4) * std::exp(-s / 4)); };
    // The staircase: 1 on [0, 2), 0.667 on [2, 4), 0.333 on [4, 5.8).
    const auto G6 = [](long double s) {
        if (s < 2) return s;
        if (s < 4) return 2 + 0.667L * (s - 2);
        return 2 + 2 * 0.667L + 0.333L * (std::min(s, 5.8L) - 4);
    };
    // The rising ramp τ/6.6 with exp(−t/4): e^(−t/4)/6.6 · [4e^(u/4)(u − 4) + 16], u = min(t, 6.6).
    const auto rampe_g2 = [](long double t) {
        const long double u = std::min(t, 6.6L);
        return std::exp(-t / 4) / 6.6L * (4 * std::exp(u / 4) * (u - 4) + 16);
    };
    // An own input drawn as ones is the rectangle too, joined by straight lines.
    Abtastwerte einsen;
    einsen.fuellen(0.0L);
    for (long i = 0; i <= letzte_eingangsprobe; ++i) einsen[i] = 1.0L;
    Abtastwerte g1;
    eia_berechnen(1, g1);
    const Faltungspaar eigen = faltungspaar(7, gezeichneter_eingang(einsen).werte, 1, g1);

    const struct {
        const char* name;
        Faltungspaar paar;
        std::function<long double(long double)> a;
    } faelle[] = {
        {"Rechteck, exp(-t/8)", faltungspaar(1, 1),
         [&](long double t) { return mit_rechteck(t, G1); }},
        {"Rechteck, exp(-t/4)", faltungspaar(1, 2),
         [&](long double t) { return mit_rechteck(t, G2); }},
        {"Rechteck, t·exp(-t/4)", faltungspaar(1, 3),
         [&](long double t) { return mit_rechteck(t, G3); }},
        {"Rechteck, Treppe", faltungspaar(1, 6),
         [&](long double t) { return mit_rechteck(t, G6); }},
        {"Rampe, exp(-t/4)", faltungspaar(3, 2), rampe_g2},
        {"eigene Einsen, exp(-t/8)", eigen, [&](long double t) { return mit_rechteck(t, G1); }},
    };
    for (const auto& f : faelle)
        for (long double t : {0.0L, 0.1L, 1.0L, 2.0L, 3.3L, 5.9L, 6.6L, 7.0L, 10.7L, 17.0L, 55.0L})
            EXPECT_NEAR(faltungsintegral(f.paar, t), f.a(t), 1e-12L) << f.name << " bei t = " << t;
}

TEST(Faltungsintegral, ZeitAusserhalbAbgelehnt)
{
    const Faltungspaar p = faltungspaar(1, 1);
    for (long double t : {-0.1L, 56.5L, std::nanl("")})
        EXPECT_THROW(faltungsintegral(p, t), Bereichsfehler) << t;
    EXPECT_THROW(faltungssumme_exakt(p, 57), Bereichsfehler);
    EXPECT_THROW(pulssumme(p, 8, 3), Bereichsfehler);
    EXPECT_THROW(pulssumme(p, 7, -1), Bereichsfehler);
}

TEST(Pulssumme, SiebenImpulseSindDieSummeDerSzene)
{
    for (int we = 1; we <= 6; ++we)
        for (int wg = 1; wg <= 6; ++wg) {
            Abtastwerte e, g;
            signal_berechnen(we, e);
            eia_berechnen(wg, g);
            const Faltungspaar p = faltungspaar(we, e, wg, g);
            for (int z = 0; z <= 56; ++z) {
                const Pulssumme s = pulssumme(p, 7, z);
                ASSERT_EQ(s.terme.size(), static_cast<std::size_t>(std::min(z, 6) + 1));
                for (const Term& t : s.terme) EXPECT_EQ(t.beitrag, beitrag(g, e, z, t.j));
                // Bit for bit: the CSV's sum and the scene's output stroke stay as they were.
                EXPECT_EQ(s.summe, faltungssumme(g, e, z)) << we << wg << " z=" << z;
                // In the discrete presentation the seven values are the whole sequence.
                EXPECT_NEAR(faltungssumme_exakt(p, z), s.summe, 1e-15L);
            }
        }
}

TEST(Pulssumme, FeinereImpulseNaehernDasIntegral)
{
    // The largest difference from the integral over the steps the scene shows.
    const auto abstand = [](const Faltungspaar& p, int n) {
        const auto a = pulsausgang(p, n, Faltart::gefaltet);
        const auto exakt = exakter_ausgang(p, true);
        long double m = 0;
        for (std::size_t z = 0; z <= 55; ++z) m = std::max(m, std::fabs(a[z] - exakt[z]));
        return m;
    };
    for (int we = 1; we <= 6; ++we)
        for (int wg = 1; wg <= 6; ++wg) {
            const Faltungspaar p = faltungspaar(we, wg);
            const long double d7 = abstand(p, 7), d14 = abstand(p, 14), d28 = abstand(p, 28),
                              d35 = abstand(p, 35);
            // Jumps of input or response land differently in each grid; still every finer
            // grid is closer than the seven pulses, and the sample grid by half at least.
            EXPECT_LT(d14, d7) << we << wg;
            EXPECT_LT(d28, d7) << we << wg;
            EXPECT_LT(d35, d7 / 2) << we << wg;
            // The half sine has no jump: each refinement comes closer, a doubling by about half.
            if (we == 5) {
                EXPECT_LT(d14, 0.55L * d7) << wg;
                EXPECT_LT(d28, 0.55L * d14) << wg;
                EXPECT_LT(d35, d28) << wg;
            }
        }
}

TEST(Pulssumme, OhneUmklappenIstDieKorrelation)
{
    for (int we : {1, 2, 4, 6})
        for (int wg : {3, 5, 6}) {
            const Faltungspaar p = faltungspaar(we, wg);
            for (int n : pulszahlen) {
                const long double d = 7.0L / n; // the pulse width in time units
                for (int z : {0, 1, 3, 6, 7, 20}) {
                    // c(t) = Σ_m Δτ·e(t + mΔτ)·g(mΔτ) over the lags m >= 0, each value taken
                    // 1/5 of a width late, written here by the lag instead of the pulse.
                    long double c = 0;
                    for (int m = 0; z + m * d < 7; ++m) {
                        const long double x = 5 * (z + m * d);
                        c += d * p.e(x + d) * p.g(5 * m * d + d);
                    }
                    EXPECT_NEAR(pulssumme(p, n, z, Faltart::ohne_umklappen).summe, c, 1e-15L)
                        << we << wg << " n=" << n << " z=" << z;
                }
            }
        }
    // Asymmetric pairs show the difference: the falling ramp meets the falling staircase.
    const Faltungspaar p = faltungspaar(2, 6);
    EXPECT_NE(pulssumme(p, 7, 3).summe, pulssumme(p, 7, 3, Faltart::ohne_umklappen).summe);
    EXPECT_EQ(pulssumme(p, 7, 8, Faltart::ohne_umklappen).terme.size(), 0u);
}

TEST(Pulssumme, GetauschtGleichGefaltet)
{
    for (int we = 1; we <= 6; ++we)
        for (int wg = 1; wg <= 6; ++wg) {
            const Faltungspaar p = faltungspaar(we, wg);
            for (int n : pulszahlen)
                for (int z = 0; z <= 56; z += 5) {
                    const Pulssumme a = pulssumme(p, n, z),
                                    b = pulssumme(p, n, z, Faltart::getauscht);
                    EXPECT_NEAR(b.summe, a.summe, 1e-15L) << we << wg << " n=" << n << " z=" << z;
                    // The same products, g's pulse j meeting e's pulse puls.
                    for (const Term& t : b.terme) {
                        if (t.puls >= n) {
                            EXPECT_EQ(t.produkt, 0.0L);
                            continue;
                        }
                        const Term& u = a.terme[static_cast<std::size_t>(t.puls)];
                        EXPECT_EQ(t.produkt, u.produkt) << we << wg << " n=" << n << " z=" << z;
                    }
                }
        }
}

namespace {

// The numbers of a line or a CSV row, with a decimal comma or point.
std::vector<long double> zahlen(const std::string& text, char komma)
{
    const std::regex zahl(komma == ',' ? "-?[0-9]+,[0-9]+" : "-?[0-9]+\\.[0-9]+");
    std::vector<long double> v;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), zahl);
         it != std::sregex_iterator(); ++it) {
        std::string s = it->str();
        std::replace(s.begin(), s.end(), ',', '.');
        v.push_back(std::stold(s));
    }
    return v;
}

std::vector<std::vector<std::string>> csv_zeilen(const std::string& csv, char trenner)
{
    std::vector<std::vector<std::string>> t;
    std::istringstream s(csv.substr(3));
    for (std::string zeile; std::getline(s, zeile);) {
        std::vector<std::string> felder;
        std::size_t anfang = 0;
        for (std::size_t p; (p = zeile.find(trenner, anfang)) != std::string::npos; anfang = p + 1)
            felder.push_back(zeile.substr(anfang, p - anfang));
        felder.push_back(zeile.substr(anfang));
        t.push_back(felder);
    }
    return t;
}

} // namespace

TEST(Summenzeile, ZahlenGleichDerCsvDesSchritts)
{
    const struct {
        int e, g, z, n;
        bool tauschen, kont;
        Sprache sprache;
    } faelle[] = {
        {1, 1, 17, 7, false, true, Sprache::deutsch},
        {4, 5, 3, 7, false, true, Sprache::deutsch},
        {2, 6, 12, 14, false, true, Sprache::deutsch},
        {5, 4, 30, 28, true, true, Sprache::englisch},
        {6, 3, 9, 35, false, true, Sprache::englisch},
        {4, 2, 5, 7, true, false, Sprache::deutsch},
        {3, 5, 40, 7, false, false, Sprache::englisch},
    };
    for (const auto& f : faelle) {
        const Faltungspaar p = faltungspaar(f.e, f.g);
        const Faltart art = f.tauschen ? Faltart::getauscht : Faltart::gefaltet;
        const Pulssumme s = pulssumme(p, f.n, f.z, art);
        const bool en = f.sprache == Sprache::englisch;
        const char komma = en ? '.' : ',';
        Summenschrift schrift{en ? "x" : "e", en ? "h" : "g", en ? "y" : "a", f.kont, komma};
        const std::string zeile = summenzeile(s, f.z, art, schrift).text();
        const std::string csv =
            rechenweg_csv(p, f.z, {f.n, f.tauschen, false}, {f.kont, true, f.sprache});
        const auto t = csv_zeilen(csv, en ? ',' : ';');
        // Header, one row per term, the sum and the exact value.
        ASSERT_EQ(t.size(), s.terme.size() + 3) << csv;
        std::vector<long double> aus_csv;
        for (std::size_t i = 1; i <= s.terme.size(); ++i) {
            const auto& r = t[i];
            aus_csv.push_back(zahlen(r[r.size() - 3], komma).at(0));
            aus_csv.push_back(zahlen(r[r.size() - 2], komma).at(0));
        }
        aus_csv.push_back(zahlen(t[s.terme.size() + 1].back(), komma).at(0));
        // The line: the numbers after the first " = ", the pulse width aside.
        std::string rechts = zeile.substr(zeile.find(" = ", zeile.find(" = ") + 3) + 3);
        if (f.n != 7) rechts = rechts.substr(rechts.find('[') + 1);
        const auto aus_zeile = zahlen(rechts, komma);
        ASSERT_EQ(aus_zeile.size(), aus_csv.size()) << zeile << "\n" << csv;
        // Two places against four: each within half the line's last place of the CSV's.
        for (std::size_t i = 0; i < aus_zeile.size(); ++i)
            EXPECT_NEAR(aus_zeile[i], aus_csv[i], 0.00505L) << i << ": " << zeile << "\n" << csv;
        const std::string a =
            std::string(en ? "y" : "a") + (f.kont ? "(" : "[") + std::to_string(f.z);
        EXPECT_EQ(zeile.rfind(a, 0), 0u) << zeile;
        EXPECT_EQ(t.back()[0], std::string(en ? "exact " : "exakt ") + a + (f.kont ? ")" : "]"));
    }
}

TEST(Summenzeile, SoGeschrieben)
{
    const Faltungspaar p = faltungspaar(4, 5);
    const Summenschrift de, en{"x", "h", "y", true, '.'};
    const struct {
        int n, z;
        Faltart art;
        const Summenschrift& schrift;
        std::optional<int> hervor;
        int hoechstens;
        const char* text;
    } faelle[] = {
        {7, 3, Faltart::gefaltet, de, std::nullopt, 1000,
         "a(3) = e(0)·g(3) + e(1)·g(2) + e(2)·g(1) + e(3)·g(0) = 1,00·0,98 + 1,00·0,95 + "
         "1,00·0,65 + 1,00·0,13 = 2,71"},
        {7, 3, Faltart::getauscht, en, std::nullopt, 1000,
         "y(3) = h(0)·x(3) + h(1)·x(2) + h(2)·x(1) + h(3)·x(0) = 0.13·1.00 + 0.65·1.00 + "
         "0.95·1.00 + 0.98·1.00 = 2.71"},
        {7, 20, Faltart::gefaltet, de, 4, 3,
         "a(20) = e(0)·g(20) + e(1)·g(19) + … + e(4)·g(16) + … + e(6)·g(14) = 1,00·(-0,15) + "
         "1,00·(-0,05) + … + (-1,00)·0,32 + … + (-1,00)·0,29 = -0,84"},
        {14, 1, Faltart::gefaltet, de, std::nullopt, 1000,
         "a(1) = 0,5·[e(0)·g(1) + e(0,5)·g(0,5) + e(1)·g(0)] = 0,5·[1,00·0,61 + 1,00·0,36 + "
         "1,00·0,06] = 0,52"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(summenzeile(pulssumme(p, f.n, f.z, f.art), f.z, f.art, f.schrift, f.hervor,
                              f.hoechstens)
                      .text(),
                  f.text);
    // The highlighted term is a piece of its own, in both halves of the line.
    const Summenzeile z = summenzeile(pulssumme(p, 7, 20), 20, Faltart::gefaltet, de, 4, 3);
    const auto n = std::count_if(z.stuecke.begin(), z.stuecke.end(),
                                 [](const Zeilenstueck& s) { return s.puls == 4; });
    EXPECT_EQ(n, 2);
}

TEST(RechenwegPulse, SiebenWieBisherMitExaktUndGetauschtGleicheSumme)
{
    const auto summenzeile_von = [](const std::string& csv) {
        const std::size_t s = csv.find("Summe ");
        return csv.substr(s, csv.find('\n', s) - s);
    };
    for (int we = 1; we <= 6; ++we)
        for (int wg = 1; wg <= 6; ++wg) {
            const Faltungspaar p = faltungspaar(we, wg);
            for (bool kont : {true, false})
                for (int z = 0; z <= 55; ++z) {
                    const Schreibweise sw{kont, true};
                    const std::string bisher = rechenweg_csv(we, wg, z, sw);
                    const std::string neu = rechenweg_csv(p, z, {}, sw);
                    // Today's table, then the exact value.
                    ASSERT_EQ(neu.substr(0, bisher.size()), bisher);
                    const std::string a =
                        std::string(kont ? "(" : "[") + std::to_string(z) + (kont ? ")" : "]");
                    EXPECT_EQ(neu.substr(bisher.size(), 10 + a.size()), "exakt a" + a + ";;;");
                    if (!kont) continue;
                    for (int n : pulszahlen)
                        EXPECT_EQ(summenzeile_von(rechenweg_csv(p, z, {n, true, false}, sw)),
                                  summenzeile_von(rechenweg_csv(p, z, {n, false, false}, sw)))
                            << we << wg << " n=" << n << " z=" << z;
                }
        }
    const Faltungspaar p = faltungspaar(1, 1);
    EXPECT_THROW(rechenweg_csv(p, 56, {}, {}), std::out_of_range);
    EXPECT_THROW(rechenweg_csv(p, 3, {9, false, false}, {}), std::out_of_range);
    EXPECT_THROW(rechenweg_csv(p, 3, {14, false, false}, {false, true}), std::out_of_range);
    // The unfolded output comes as one more row.
    const std::string csv = rechenweg_csv(faltungspaar(2, 6), 2, {7, false, true}, {});
    EXPECT_NE(csv.find("\nohne Umklappen a(2);;;"), std::string::npos) << csv;
}
