/*
 * Checks how formulas become sampled signals, as inputs over t = 0 to 6.6 and as impulse responses
 * over the whole grid up to 56.2. A Formel is parsed first and then handed to eingang_abtasten or
 * antwort_abtasten; the samples are compared with the built-in signals or with worked values. An
 * input is scaled only when it leaves -1 to 1, while a response is brought to a largest magnitude
 * of 1. Formulas without usable values end in a Formelfehler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "signals/eigenesignal.hpp"
#include "signals/signale.hpp"
#include "tests/support/eingebaute_formeln.hpp"
#include "texts/formelmeldung.hpp"

using namespace sigmora;

namespace {

// The largest height of amplitude 1 in the scene (render/bild.hpp's scale table).
constexpr int groesste_skala = 46;

void gleich_bis_auf_ein_pixel(const Abtastwerte& eigen, const Abtastwerte& eingebaut,
                              const std::string& was)
{
    // A tiny numeric difference near a rounding border can shift the result by one pixel, hence
    // the tolerance of 1. ASSERT_LE leaves only this helper at the first deviation; the calling
    // test goes on.
    for (long i = 0; i < anzahl_abtastwerte; ++i)
        for (int skala = 1; skala <= groesste_skala; ++skala)
            ASSERT_LE(std::abs(gerundet(skala, eigen[i]) - gerundet(skala, eingebaut[i])), 1)
                << was << " Probe " << i << " Skala " << skala;
}

} // namespace

TEST(EigeneSignale, EingebauteVonHandGetipptGebenIhreBilder)
{
    for (int n = 1; n <= 6; ++n) {
        Abtastwerte e;
        const bool sprung = signal_berechnen(n, e);
        const auto eigen = eingang_abtasten(Formel(eingaenge_von_hand[n - 1]));
        gleich_bis_auf_ein_pixel(eigen.werte, e, "e" + std::to_string(n));
        EXPECT_EQ(eigen.sprung_flag, sprung) << "e" << n;
        EXPECT_FALSE(eigen.skaliert) << "e" << n;

        Abtastwerte g;
        eia_berechnen(n, g);
        gleich_bis_auf_ein_pixel(antwort_abtasten(Formel(antworten_von_hand[n - 1])), g,
                                 "g" + std::to_string(n));
    }
}

TEST(EigeneSignale, SprungregelGibtDieAntwortenDerEingebauten)
{
    for (int n = 1; n <= 6; ++n) {
        Abtastwerte e;
        EXPECT_EQ(hat_spruenge(e), false);
        const bool sprung = signal_berechnen(n, e);
        EXPECT_EQ(hat_spruenge(e), sprung) << "e" << n;
    }
    // A steep slope must not count as a jump: sin(3*pi*t/6.6) changes by up to about 0.29 between
    // samples. The end counts too: abs(t - 3.3)/3.3 has no jump inside, but stands at 1 when the
    // input stops at 6.6.
    const struct {
        const char* formel;
        bool sprung;
    } faelle[] = {
        {"sin(3*pi*t/6.6)", false}, // steep, but smooth
        {"(t/6.6)^2 * (1 - t/6.6)", false},
        {"0.03", false}, // an edge too small to show
        {"sin(pi*t/6.6) + 0.3*sprung(t - 3)", true},
        {"wenn(t < 1, t, 1)", true}, // rises smoothly, falls to 0 at the end
        {"abs(t - 3.3)/3.3", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(eingang_abtasten(Formel(f.formel)).sprung_flag, f.sprung) << f.formel;
}

TEST(EigeneSignale, EingangNurAusserhalbSkaliertUndDanachNull)
{
    const auto innen = eingang_abtasten(Formel("-1 + t/3.3"));
    EXPECT_FALSE(innen.skaliert);
    EXPECT_EQ(innen.werte[0], -1.0L);
    EXPECT_EQ(innen.werte[33], 1.0L);
    EXPECT_EQ(innen.werte[34], 0.0L);

    // Runs from 2 down to -4.6, so all samples are divided by 4.6 and the first becomes about
    // 0.43. The expected divisor is computed from zeit_der_probe(33) because the comparison is
    // exact.
    const auto aussen = eingang_abtasten(Formel("2 - t"));
    EXPECT_TRUE(aussen.skaliert);
    EXPECT_EQ(aussen.werte[0], 2.0L / -(2.0L - zeit_der_probe(33)));
    EXPECT_EQ(aussen.werte[33], -1.0L);
    for (long i = 34; i < anzahl_abtastwerte; ++i) ASSERT_EQ(aussen.werte[i], 0.0L) << i;
}

TEST(EigeneSignale, AntwortAufGroesstenBetragEinsNormiert)
{
    // The largest magnitude is 3, at t = 0. Dividing by it keeps the sign, so g[0] is -1 and
    // sample 5, at t = 1, is -exp(-1).
    const auto g = antwort_abtasten(Formel("-3*exp(-t)"));
    EXPECT_EQ(g[0], -1.0L);
    EXPECT_LT(std::fabs(g[5] + std::exp(-1.0L)), 1e-18L);
    // Small responses are raised as well, here from 0.001 to 1.
    EXPECT_EQ(antwort_abtasten(Formel("0.001"))[281], 1.0L);
}

TEST(EigeneSignale, UnbrauchbareWerteWerdenAbgewiesen)
{
    // A sum of n terms t takes 2n - 1 operations a sample: 125 terms stay within the budget of
    // 250 a sample over the grid, 126 do not; a heavy branch taken at a few samples only does.
    const auto summe = [](int n) {
        std::string s = "t";
        for (int i = 1; i < n; ++i) s += "+t";
        return s;
    };
    // 150 terms take 299 operations, more than 250, but t < 3 holds only for samples 0 to 14: 15 *
    // 299 = 4485 fits into the 8500 of an input. The budget is a total, not a limit per sample.
    const std::string schwer = "wenn(t < 3, " + summe(150) + ", 0)";
    // The message names the first failing sample: sqrt(3 - t) still works at 3.0 and fails at 3.2.
    // exp(t^3) fails at 22.6 because 22.6^3 is about 11543, and an 80-bit long double overflows
    // beyond an exponent of about 11356.
    const struct {
        std::string formel;
        bool antwort; // false: as input
        const char* meldung;
        const char* englisch;
    } faelle[] = {
        {"1/(t - 2)", false, "Division durch null bei t = 2.0.", "Division by zero at t = 2.0."},
        {"1/(t - 40)", true, "Division durch null bei t = 40.0.", "Division by zero at t = 40.0."},
        {"1/(t - 40)", false, "", ""}, // the input ends at 6.6
        {"ln(t)", false, "Die Formel hat bei t = 0.0 keinen endlichen Wert.",
         "The formula has no finite value at t = 0.0."},
        {"sqrt(3 - t)", true, "Die Formel hat bei t = 3.2 keinen endlichen Wert.",
         "The formula has no finite value at t = 3.2."},
        {"exp(t^3)", true, "Die Formel hat bei t = 22.6 keinen endlichen Wert.",
         "The formula has no finite value at t = 22.6."},
        {"0", true, "Die Impulsantwort ist überall null; es gibt nichts zu normieren.",
         "The impulse response is zero everywhere; there is nothing to normalise."},
        {"sprung(t - 60)", true, "Die Impulsantwort ist überall null; es gibt nichts zu normieren.",
         "The impulse response is zero everywhere; there is nothing to normalise."},
        {"0", false, "", ""}, // a silent input is allowed: the output is zero
        {summe(125), true, "", ""},
        {summe(125), false, "", ""},
        {summe(126), true,
         "Die Formel braucht zu viele Rechenschritte: mehr als 70500 für 282 "
         "Abtastwerte.",
         "The formula takes too many steps to evaluate: more than 70500 for 282 samples."},
        {summe(126), false,
         "Die Formel braucht zu viele Rechenschritte: mehr als 8500 für 34 "
         "Abtastwerte.",
         "The formula takes too many steps to evaluate: more than 8500 for 34 samples."},
        {schwer, true, "", ""},
        {schwer, false, "", ""},
    };
    for (const auto& f : faelle) {
        // Parsed outside the try block, so a parse error ends the test and cannot pass for the
        // expected sampling error.
        const Formel formel(f.formel);
        std::string meldung, englisch;
        try {
            if (f.antwort)
                antwort_abtasten(formel);
            else
                eingang_abtasten(formel);
        } catch (const Formelfehler& fehler) {
            meldung = fehler.what();
            englisch = formelmeldung(fehler, Sprache::englisch);
        }
        EXPECT_EQ(meldung, f.meldung) << f.formel << (f.antwort ? " als g" : " als e");
        EXPECT_EQ(englisch, f.englisch) << f.formel << (f.antwort ? " als g" : " als e");
    }
}
