/*
 * Checks the sampled signals and impulse responses against fixed values, then the index and
 * rounding rules they are used with. The table tests refill one Abtastwerte array for probe after
 * probe, so a calculation must leave nothing behind from the signal before it. Out-of-range
 * indexes, signal numbers and rounding results are expected to raise Bereichsfehler.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "signals/signale.hpp"

using namespace sigmora;

namespace {

struct Probe {
    int nummer;
    long i;
    long double erwartet;
    long double toleranz; // 0: exact
};

} // namespace

TEST(Impulsantworten, WerteNachNormierung)
{
    // Steps are probed on both sides: response 6 holds 0.667 from sample 10 to 19 and 0.333 from
    // 20 to 28. The tolerances are half of the last decimal written, 5e-7 for six places and 5e-9
    // for eight.
    const Probe proben[] = {
        {1, 0, 1.0L, 0},
        {1, 281, 0.000889L, 5e-7L},
        {2, 0, 1.0L, 0},
        {2, 281, 0.00000079L, 5e-9L},
        {3, 0, 0.0L, 0},
        {3, 20, 1.0L, 0},
        {3, 5, 0.529250L, 5e-7L},
        {4, 24, 1.0L, 0},
        {4, 87, -0.284571L, 5e-7L},
        {5, 14, 1.0L, 0},
        {5, 45, -0.591712L, 5e-7L},
        {5, 50, -0.534039L, 5e-7L},
        {6, 9, 1.0L, 0},
        {6, 10, 0.667L, 0},
        {6, 19, 0.667L, 0},
        {6, 20, 0.333L, 0},
        {6, 28, 0.333L, 0},
        {6, 29, 0.0L, 0},
    };
    Abtastwerte g;
    for (const auto& p : proben) {
        eia_berechnen(p.nummer, g);
        // Exact rows compare in long double; EXPECT_NEAR works in double, hence the casts in the
        // other branch.
        if (p.toleranz == 0)
            EXPECT_EQ(g[p.i], p.erwartet) << "g" << p.nummer << "[" << p.i << "]";
        else
            EXPECT_NEAR(static_cast<double>(g[p.i]), static_cast<double>(p.erwartet),
                        static_cast<double>(p.toleranz))
                << "g" << p.nummer << "[" << p.i << "]";
    }
}

TEST(Impulsantworten, ExtremaLiegenWoAngegeben)
{
    // The most negative sample of the oscillating responses: value and place.
    const struct {
        int nummer;
        long stelle;
    } tiefst[] = {{4, 87}, {5, 45}};
    Abtastwerte g;
    for (auto [nummer, stelle] : tiefst) {
        eia_berechnen(nummer, g);
        long arg = 0;
        // The strict comparison keeps the first place if the minimum occurs twice. The values at
        // these places are checked in the test above.
        for (long i = 1; i < anzahl_abtastwerte; ++i)
            if (g[i] < g[arg]) arg = i;
        EXPECT_EQ(arg, stelle) << nummer;
    }
}

TEST(Eingangssignale, WerteUndSprungFlag)
{
    // The neighbouring probes pin the jumps: signal 4 turns from 1 to -1 between samples 18 and
    // 19, signal 6 is raised from 11 to 21.
    const Probe proben[] = {
        {2, 0, 1.0L, 0},   {2, 33, 0.0L, 0},  {3, 0, 0.0L, 0},  {3, 33, 1.0L, 0}, {4, 18, 1.0L, 0},
        {4, 19, -1.0L, 0}, {4, 33, -1.0L, 0}, {6, 10, 0.5L, 0}, {6, 11, 1.0L, 0}, {6, 21, 1.0L, 0},
        {6, 22, 0.5L, 0},  {6, 33, 0.5L, 0},  {1, 33, 1.0L, 0}, {5, 0, 0.0L, 0},
    };
    Abtastwerte e;
    for (const auto& p : proben) {
        signal_berechnen(p.nummer, e);
        EXPECT_EQ(e[p.i], p.erwartet) << "e" << p.nummer << "[" << p.i << "]";
    }
    for (int n = 1; n <= 6; ++n) {
        // The returned flag is false for signal 5 alone.
        EXPECT_EQ(signal_berechnen(n, e), n != 5) << n;
        // Sample 33 is the last that may differ from zero. ASSERT stops at the first stray value
        // instead of reporting hundreds.
        for (long i = 34; i < anzahl_abtastwerte; ++i) ASSERT_EQ(e[i], 0.0L) << n << "/" << i;
    }
}

TEST(Abtastwerte, ZugriffAusserhalbWirftBereichsfehler)
{
    Abtastwerte a;
    // Valid indexes run from 0 to 281.
    EXPECT_NO_THROW(a[281]);
    EXPECT_THROW(a[282], Bereichsfehler);
    EXPECT_THROW(a[-1], Bereichsfehler);
    EXPECT_THROW(eia_berechnen(7, a), Bereichsfehler);
}

TEST(Abtastwerte, RundungHalbZurGeradenUndGepruefteUmwandlung)
{
    EXPECT_EQ(gerundet(2, 0.25L), 0); // 0.5 → 0
    EXPECT_EQ(gerundet(2, 0.75L), 2); // 1.5 → 2
    EXPECT_EQ(gerundet(2, -0.75L), -2);
    // Pixel rows grow downwards, so the amplitude is taken off the zero line: 180 - 34 = 146.
    EXPECT_EQ(pixel_y(180, 34, 1.0L), 146);
    EXPECT_THROW(gerundet(34, 1e12L), Bereichsfehler);
    // NaN fails every ordered comparison, so a check that only looks for values beyond the limits
    // would let it through.
    EXPECT_THROW(gerundet(34, __builtin_nanl("")), Bereichsfehler);

    // As rint rounds, across halves, signs, the fine grain of extended precision and the edges
    // of the int range.
    const long double faelle[] = {
        2.5L,          3.5L,           -2.5L,          -3.5L,    0.4999999999L,  -0.5L,
        1e-30L,        -1e-30L,        1234.5L,        -1234.5L, 0x1p30L + 0.5L, 2147483647.4L,
        2147483647.5L, -2147483648.4L, -2147483648.5L, 0.1L * 3, 1.0L / 3};
    for (long double x : faelle) {
        const long double r = std::rint(x);
        // The range applies after rounding: 2147483647.4 still fits, 2147483647.5 rounds up to
        // 2147483648 and must throw, while -2147483648.5 goes to the even -2147483648 and fits.
        if (r >= INT_MIN && r <= INT_MAX)
            EXPECT_EQ(gerundet(1, x), static_cast<int>(r)) << static_cast<double>(x);
        else
            EXPECT_THROW(gerundet(1, x), Bereichsfehler) << static_cast<double>(x);
    }
}
