/*
 * Checks that one chosen term of the sum is highlighted in its expected places in the picture and
 * nowhere else. faelle supplies settings with factors worked out by hand, faktor puts these into
 * the panel's number format, and the first test sorts the recorded lines and texts of the
 * highlight colour into named places by their coordinates. The second test compares whole
 * recordings: with the term functions switched off again the picture must equal one drawn without
 * them, and finer pulses alone highlight nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "render/terme.hpp"
#include "signals/signale.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

// A factor as the panel writes it: two places, a decimal comma, negatives in brackets.
std::string faktor(long double v)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.2Lf", v);
    std::string t = s;
    // Indexes straight into t, so v must be finite: an infinity prints without a point to find.
    t[t.find('.')] = ',';
    // A value such as −0.004 rounds to -0.00; without this line it would come out in brackets like
    // a real negative.
    if (t == "-0,00") t = "0,00";
    return t[0] == '-' ? "(" + t + ")" : t;
}

struct Fall {
    int e, g, z, term, pulse;
    bool tauschen, kont;
    // The term's factors by hand, in the order the panel writes them.
    long double erster, zweiter;
    const char* symbolisch;
};

std::vector<Fall> faelle()
{
    // Index 0 stays unused so that signals keep their numbers 1 to 6. Time t sits at sample 1 +
    // 5·t: e(2) is e[1][11] and g(10) is g[1][51].
    Abtastwerte e[7], g[7];
    for (int n = 1; n <= 6; ++n) {
        signal_berechnen(n, e[n]);
        eia_berechnen(n, g[n]);
    }
    // Response 3 between its samples: x·e^(−x/20) over its largest sample value 20/e.
    const auto g3 = [](long double x) { return x * std::exp(-x / 20) / (20 * std::exp(-1.0L)); };
    return {
        {1, 1, 12, 2, 7, false, true, e[1][11], g[1][51], "e(2)·g(10)"},
        {4, 5, 17, 5, 7, false, true, e[4][26], g[5][61], "e(5)·g(12)"},
        {2, 6, 9, 0, 7, false, true, e[2][1], g[6][46], "e(0)·g(9)"},
        {6, 3, 30, 6, 7, false, true, e[6][31], g[3][121], "e(6)·g(24)"},
        {3, 4, 20, 3, 7, false, false, e[3][16], g[4][86], "e[3]·g[17]"},
        // Swapped, the right view meets the term at g's pulse t − i.
        {2, 6, 17, 2, 7, true, true, g[6][76], e[2][11], "g(15)·e(2)"},
        // 28 pulses: pulse 8 at τ = 2, its values a quarter sample late.
        {4, 3, 12, 8, 28, false, true, 1.0L, g3(60 - 10 + 0.25L), "e(2)·g(10)"},
    };
}

} // namespace

TEST(TermeImBild, HervorgehobenIstUeberallDerselbeTerm)
{
    for (const Fall& f : faelle()) {
        const std::string wo = std::to_string(f.e) + "/" + std::to_string(f.g) +
                               " t=" + std::to_string(f.z) + " Term " + std::to_string(f.term);
        Szene s(f.kont);
        // Highlighted operations are picked out by colour alone below, so nothing else in the
        // picture may share that colour.
        s.farben_unterscheiden();
        s.z.wahl_e = static_cast<std::uint8_t>(f.e);
        s.z.wahl_g = static_cast<std::uint8_t>(f.g);
        s.z.terme = {f.term, f.pulse, false, f.tauschen};
        // The response comes first here and the input second, while skala_tabelle is indexed input
        // first.
        s.schritte(f.g, f.e, f.z);
        const Farbe h = farbe_term(s.z);
        const int n = f.pulse, skala = skala_tabelle[f.e - 1][f.g - 1];
        const int x_links = puls_x(x0_links, n, f.term);
        // Swapped, the right view counts the pulses of g: at t = 17, term 2 of 7 pulses lies at 17
        // · 7 / 7 − 2 = 15.
        const int x_rechts = puls_x(x0_rechts, n, f.tauschen ? f.z * n / 7 - f.term : f.term);
        // There are rows for whole steps only, so finer pulses share them: pulse 8 of 28 belongs
        // to row 8 · 7 / 28 = 2.
        const int zeile = f.term * 7 / n, y_zeile = 220 + zeile * (skala + 5);
        const int x_t = x0_rechts + 1 + 5 * f.z;

        std::set<std::string> orte;
        for (const Vorgang& v : s.lw.linien()) {
            if (v.stift.farbe != h) continue;
            const int x = std::min(v.x1, v.x2), y = std::min(v.y1, v.y2),
                      y_bis = std::max(v.y1, v.y2);
            const auto nahe = [&](int soll, int um) { return std::abs(v.x1 - soll) <= um; };
            // The first matching place wins. The band for the upper pulses reaches skala pixels
            // either way from about y = 180, the height of a value of ±1.
            if (y_bis <= 181 + skala && y >= 180 - skala - 1 && nahe(x_links, 1)) {
                orte.insert("Puls links");
            } else if (y_bis <= 181 + skala && y >= 180 - skala - 1 && !f.tauschen &&
                       nahe(x_rechts, 1)) {
                orte.insert("Puls rechts");
            } else if (x < 335 && x >= x_links - 1 && y >= y_zeile - skala - 3 &&
                       y_bis <= y_zeile + skala + 3) {
                orte.insert("Zeile");
            } else if (x >= 596 && y >= 380 && y_bis <= 470 &&
                       (nahe(x_rechts, 3) || (y >= 436 && std::max(v.x1, v.x2) <= x_t + 1))) {
                // Accepted at the pulse itself or, from y = 436 down, anywhere up to the current
                // time.
                orte.insert("rechts");
            } else {
                // A stray line fails here, a missing place fails in the set comparison at the end;
                // the test needs both.
                ADD_FAILURE() << wo << ": hervorgehoben außerhalb des Terms: " << v.x1 << ","
                              << v.y1 << " – " << v.x2 << "," << v.y2;
            }
        }
        const std::string zahlen = faktor(f.erster) + "·" + faktor(f.zweiter);
        for (const Vorgang& v : s.lw.texte()) {
            if (v.schrift.farbe != h) continue;
            if (v.x1 >= tafel_x && v.y1 < tafel_y + tafel_hoehe) {
                EXPECT_TRUE(v.text == f.symbolisch || v.text == zahlen)
                    << wo << ": »" << v.text << "« statt " << f.symbolisch << " / " << zahlen;
                orte.insert(v.text == zahlen ? "Zahlen" : "Summe");
            } else if (v.text.rfind(f.kont ? "τ = " : "i = ", 0) == 0) {
                // rfind with position 0 is a prefix test; the number after the prefix is not
                // compared.
                orte.insert("τ");
            } else if (v.text.rfind(f.kont ? "t − τ = " : "k − i = ", 0) == 0) {
                orte.insert("t − τ");
            } else if (v.text != "so alt ist sie jetzt") {
                ADD_FAILURE() << wo << ": »" << v.text << "«";
            }
        }
        std::set<std::string> soll{"Puls links", "rechts", "Summe", "Zahlen", "τ", "t − τ"};
        if (!f.tauschen) soll.insert("Puls rechts");
        // A row is expected only for a pulse the time has reached, and row 6 is the last.
        if (zeile <= std::min(f.z, 6)) soll.insert("Zeile");
        EXPECT_EQ(orte, soll) << wo;
    }
}

TEST(TermeImBild, AusWieOhneUndKeinTermOhneHervorhebung)
{
    // Off again, the pass is the pass without the functions, operation for operation.
    Szene ohne, mit;
    ohne.schritte(5, 4, 17);
    mit.z.terme = {3, 28, true, true};
    mit.schritte(5, 4, 17);
    mit.z.terme = {};
    mit.schritte(5, 4, 17);
    // mit has drawn more than one pass and ohne just one, so equal journals also require that a
    // pass leaves nothing of the previous one in the record.
    EXPECT_EQ(mit.lw.journal(), ohne.lw.journal());
    // Finer pulses alone highlight nothing.
    Szene fein;
    fein.z.terme.pulse = 14;
    fein.schritte(2, 3, 9);
    for (const Vorgang& v : fein.lw.vorgaenge)
        EXPECT_NE(v.art == Vorgang::Art::text ? v.schrift.farbe : v.stift.farbe,
                  farbe_term(fein.z));
    // Both output pictures still show the stroke of the current step, at the sum's height.
    const int y_a = nulllinie_tabelle[2][1];
    // At step 9 the stroke stands 1 + 5 · 9 = 46 pixels into each view; the set counts a stroke
    // drawn twice once.
    std::set<int> striche;
    for (const Vorgang& v : fein.lw.linien())
        if (v.stift.farbe == fein.z.farben.zeitmarke && v.x1 == v.x2 && v.y1 == y_a &&
            v.y2 == pixel_y(y_a, skala_tabelle[2][1], fein.z.ausgang_werte[9]))
            striche.insert(v.x1);
    EXPECT_EQ(striche, (std::set<int>{x0_links + 46, x0_rechts + 46}));
}
