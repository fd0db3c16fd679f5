// exp, ln and pow of our own, which the page uses where its C library computes in double: on the
// desktop they must give what the platform's long double functions give.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "signals/eigenesignal.hpp"
#include "signals/langemathe.hpp"

using namespace sigmora;

namespace {

// Tests exp_lang, ln_lang, log10_lang and pow_lang directly, then whole formulas built on such
// extreme values. The direct test compares results with the standard library's through wie, at
// ordinary arguments, range edges and special values. The formula test builds two signals, one
// from a formula with huge or tiny intermediate values and one from a tame counterpart, and
// compares their samples. The edges suit a long double with a 15-bit exponent.
constexpr long double eps = std::numeric_limits<long double>::epsilon();
constexpr long double inf = std::numeric_limits<long double>::infinity();
constexpr long double kz = std::numeric_limits<long double>::quiet_NaN();

// Equal as pow returns it: the same class, sign and value; within `ulps` where finite.
::testing::AssertionResult wie(long double eigen, long double platform, long double ulps)
{
    // Two NaNs match whatever their sign bits. Zeros and infinities get no tolerance, and -0 does
    // not match +0. The bound is relative, so for a result near 1e-4940 it underflows to zero and
    // only equality passes.
    const bool gleich =
        (std::isnan(eigen) && std::isnan(platform)) ||
        (std::signbit(eigen) == std::signbit(platform) &&
         (eigen == platform || (std::isfinite(platform) && platform != 0.0L &&
                                std::fabs(eigen - platform) <= ulps * eps * std::fabs(platform))));
    if (gleich) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "eigen " << eigen << ", Plattform " << platform;
}

} // namespace

TEST(LangeMathe, GleichtDenFunktionenDerPlattform)
{
    // With a largest value near 1.19e4932, whose logarithm is about 11356.52, 11356.5 stays finite
    // and 11357 overflows. Below, -11355 is still normal, -11390 gives a subnormal and -11500
    // gives zero.
    for (long double x :
         {0.0L,      -0.0L,     1e-30L,   -1e-30L,   0.2L,     -0.5L,    1.0L,     2.5L,
          -7.25L,    37.0L,     800.0L,   -800.0L,   11356.0L, 11356.5L, 11357.0L, -11355.0L,
          -11390.0L, -11500.0L, 20000.0L, -20000.0L, inf,      -inf,     kz})
        EXPECT_TRUE(wie(exp_lang(x), std::exp(x), 2)) << "exp " << x;
    for (long double x : {0.0L, -0.0L, -1.0L, 1e-4940L, 1e-4900L, 1e-30L, 0.3L, 1.0L, 1.5L, 2.0L,
                          10.0L, 1e300L, 1e4900L, inf, kz})
        EXPECT_TRUE(wie(ln_lang(x), std::log(x), 2)) << "ln " << x;
    for (long double x : {1e-4900L, 0.001L, 1.0L, 7.0L, 1000.0L, 1e4000L})
        EXPECT_TRUE(wie(log10_lang(x), std::log10(x), 2)) << "log " << x;
    // Beside finite powers stand the rule cases: 2^16384 overflows, 0.5^16400 is subnormal, -2^0.2
    // is NaN, while 1^NaN and NaN^0 are both 1.
    const struct {
        long double x, y;
    } potenzen[] = {
        {6.6L, 200.0L},    {56.2L, 200.0L},   {10.0L, 400.0L},  {2.0L, 1100.0L},  {10.0L, 4900.0L},
        {10.0L, -4900.0L}, {10.0L, -4940.0L}, {0.5L, 16400.0L}, {2.0L, 16384.0L}, {3.3L, -3.0L},
        {-3.0L, 301.0L},   {-3.0L, 300.0L},   {-8.0L, 3.0L},    {-2.0L, 0.2L},    {4.0L, 0.5L},
        {2.0L, 0.5L},      {0.2L, 1.0L / 3},  {1e-300L, 20.0L}, {7.0L, 65537.0L}, {1.0001L, 1e6L},
        {0.0L, 0.0L},      {0.0L, 2.0L},      {0.0L, -2.0L},    {-0.0L, 3.0L},    {-0.0L, -3.0L},
        {-0.0L, 0.5L},     {-0.0L, -0.5L},    {1.0L, kz},       {kz, 0.0L},       {kz, 1.0L},
        {2.0L, kz},        {-1.0L, inf},      {-1.0L, -inf},    {0.5L, inf},      {0.5L, -inf},
        {2.0L, inf},       {2.0L, -inf},      {-2.0L, inf},     {inf, 0.5L},      {inf, -0.5L},
        {-inf, 3.0L},      {-inf, 2.0L},      {-inf, -3.0L},    {-inf, 0.5L},     {-inf, -2.0L},
    };
    // A small error in y*ln(x) becomes a relative error of the power, so large exponents need more
    // room than the 2 used above.
    for (const auto& [x, y] : potenzen)
        EXPECT_TRUE(wie(pow_lang(x, y), std::pow(x, y), 64)) << "pow " << x << " " << y;
    // Where the value fits, a whole power is exact, as t^2 on the desktop.
    EXPECT_EQ(pow_lang(0.2L, 2.0L), 0.2L * 0.2L);
    EXPECT_EQ(pow_lang(2.0L, -400.0L), std::ldexp(1.0L, -400));
    EXPECT_EQ(exp_lang(0.0L), 1.0L);
    EXPECT_EQ(ln_lang(1.0L), 0.0L);
}

TEST(LangeMathe, FormelnJenseitsVonDouble)
{
    // Each formula leaves double's range on the way; its samples are those of the formula
    // beside it, which stays inside.
    const struct {
        // The counterpart may differ by a positive constant factor, but not in sign: ln(1/10^4900)
        // is about -11283, hence the minus in -sin(t)/sin(1.6). In the last row both formulas give
        // -1 at t = 0.
        const char *formel, *gleich;
        bool eingang;
    } faelle[] = {
        {"t^200", "(t/6.6)^200", true},
        {"t^200", "(t/56.2)^200", false},
        {"exp(15*t)", "exp(15*(t-6.6))", true},
        {"exp(15*t)", "exp(15*(t-56.2))", false},
        {"10^400*exp(-t)", "exp(-t)", true},
        {"exp(800)*sin(t)", "sin(t)/sin(1.6)", true},
        {"exp(800)*sin(t)", "sin(t)/sin(33.0)", false},
        {"2^1100*exp(-t)", "exp(-t)", false},
        {"1/10^4900", "1", false},
        {"exp(-800)*sin(t)", "sin(t)/sin(33.0)", false},
        {"ln(1/10^4900)*sin(t)", "-sin(t)/sin(1.6)", true},
        {"log(10^4000*t+1)/4000 - 1", "log(t+10^-4000)/4000", false},
    };
    for (const auto& f : faelle) {
        const EigenesSignal eigen =
            f.eingang ? eigener_eingang(f.formel) : eigene_antwort(f.formel);
        const EigenesSignal gleich =
            f.eingang ? eigener_eingang(f.gleich) : eigene_antwort(f.gleich);
        // ASSERT_NEAR compares in double, where 1e-15 is a few rounding units near 1. The first
        // miss ends the whole test, so later formulas go unchecked.
        for (long i = 0; i < anzahl_abtastwerte; ++i)
            ASSERT_NEAR(eigen.werte[i], gleich.werte[i], 1e-15L)
                << f.formel << (f.eingang ? " Eingang" : " Antwort") << " Probe " << i;
    }
}
