#include "signals/langemathe.hpp"

#include <cmath>
#include <limits>

namespace sigmora {

namespace {

constexpr long double ln10 = 2.30258509299404568401799145468436420760110148862877297603333L;
constexpr long double wurzel_halb = 0.707106781186547524400844362104849039284835937688474036588L;
// ln 2 in three parts, the first two of 40 bits: k·ln2_hoch and k·ln2_mitte are exact for
// every k an exponent takes, also in the x87's 64 bits.
constexpr long double ln2_hoch = 0xB17217F7D1p-40L;
constexpr long double ln2_mitte = 0xCF79ABC9E3p-80L;
constexpr long double ln2_rest = 0xB39803F2F6AF40F34326p-160L;
constexpr long double unendlich = std::numeric_limits<long double>::infinity();
constexpr long double keine_zahl = std::numeric_limits<long double>::quiet_NaN();
constexpr long double genauigkeit = std::numeric_limits<long double>::epsilon() / 4;

long double quadrierend(long double basis, unsigned long n)
{
    long double p = 1.0L;
    for (; n > 0; n /= 2) {
        if (n % 2 == 1) p *= basis;
        if (n > 1) basis *= basis;
    }
    return p;
}

bool ganz(long double y) { return std::trunc(y) == y; }
bool ungerade(long double y) { return ganz(y) && !ganz(y / 2); }

} // namespace

long double exp_lang(long double x)
{
    if (std::isnan(x)) return x;
    // Beyond these the value is out of long double's range: above its largest, below its
    // smallest subnormal.
    if (x > 11357.0L) return unendlich;
    if (x < -11440.0L) return 0.0L;
    // x = k·ln 2 + r with |r| <= ln 2 / 2; the series of e^r, then e^x = 2^k · e^r.
    const long double k = std::nearbyint(x / (ln2_hoch + ln2_mitte));
    const long double r = ((x - k * ln2_hoch) - k * ln2_mitte) - k * ln2_rest;
    long double summe = 1.0L, glied = 1.0L;
    for (int n = 1; n < 60; ++n) {
        glied *= r / n;
        summe += glied;
        if (std::fabs(glied) <= genauigkeit * summe) break;
    }
    // In two halves, so that a subnormal result is rounded once.
    const int e = static_cast<int>(k);
    return std::ldexp(std::ldexp(summe, e / 2), e - e / 2);
}

long double ln_lang(long double x)
{
    if (std::isnan(x)) return x;
    if (x < 0.0L) return keine_zahl;
    if (x == 0.0L) return -unendlich;
    if (std::isinf(x)) return x;
    // x = 2^e · m with √½ <= m < √2; ln m = 2·artanh s with s = (m − 1)/(m + 1), |s| < 0.172.
    int e = 0;
    long double m = std::frexp(x, &e);
    if (m < wurzel_halb) {
        m *= 2.0L;
        --e;
    }
    const long double s = (m - 1.0L) / (m + 1.0L);
    const long double s2 = s * s;
    long double potenz = s, summe = s;
    for (int n = 3; n < 200; n += 2) {
        potenz *= s2;
        const long double glied = potenz / n;
        summe += glied;
        if (std::fabs(glied) <= genauigkeit * std::fabs(summe)) break;
    }
    const long double k = e;
    return k * ln2_hoch + (k * ln2_mitte + (k * ln2_rest + 2.0L * summe));
}

long double log10_lang(long double x) { return ln_lang(x) / ln10; }

long double pow_lang(long double x, long double y)
{
    // The cases C gives pow, in its order.
    if (y == 0.0L || x == 1.0L) return 1.0L;
    if (std::isnan(x) || std::isnan(y)) return keine_zahl;
    if (x == -1.0L && std::isinf(y)) return 1.0L;
    const bool negativ = std::signbit(x) && ungerade(y);
    if (x == 0.0L) {
        const long double betrag = y < 0.0L ? unendlich : 0.0L;
        return negativ ? -betrag : betrag;
    }
    if (x < 0.0L && !std::isinf(x) && !std::isinf(y) && !ganz(y)) return keine_zahl;
    const long double a = std::fabs(x);
    long double betrag;
    if (ganz(y) && std::fabs(y) <= 65536.0L && !std::isinf(a)) {
        // By squaring: exact where the value fits (t^2, 2^-400), a few roundings elsewhere. A
        // negative power is 1/a^n, or (1/a)^n where a^n leaves the range and its inverse not.
        const auto n = static_cast<unsigned long>(std::fabs(y));
        betrag = quadrierend(a, n);
        if (y < 0.0L) betrag = std::isinf(betrag) ? quadrierend(1.0L / a, n) : 1.0L / betrag;
    } else if (std::isinf(y))
        betrag = (a < 1.0L) == (y < 0.0L) ? unendlich : 0.0L;
    else if (std::isinf(a))
        betrag = y < 0.0L ? 0.0L : unendlich;
    else
        betrag = exp_lang(y * ln_lang(a));
    return negativ ? -betrag : betrag;
}

namespace {

// Whether the platform's functions reach beyond double: e^800, 10^400 and ln 10^-4000 are
// inf, inf and −inf where they compute in double.
bool platform_genuegt()
{
    static const bool genuegt = std::isfinite(std::exp(800.0L)) &&
                                std::isfinite(std::pow(10.0L, 400.0L)) &&
                                std::isfinite(std::log(std::pow(10.0L, -4000.0L))) &&
                                std::isfinite(std::log10(std::exp(-9000.0L)));
    return genuegt;
}

} // namespace

long double exp_formel(long double x) { return platform_genuegt() ? std::exp(x) : exp_lang(x); }
long double ln_formel(long double x) { return platform_genuegt() ? std::log(x) : ln_lang(x); }
long double log10_formel(long double x)
{
    return platform_genuegt() ? std::log10(x) : log10_lang(x);
}
long double pow_formel(long double x, long double y)
{
    return platform_genuegt() ? std::pow(x, y) : pow_lang(x, y);
}

} // namespace sigmora
