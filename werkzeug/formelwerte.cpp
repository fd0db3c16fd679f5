// The verdict and the samples of formulas as own input and own response, one line each, for
// the desktop and for the page's core under Node: the two outputs must be the same.
//   sigmora_formelwerte             the table below
//   sigmora_formelwerte FORMEL ...  these formulas
// A sample is written as a mantissa of 40 bits and a power of two, so that no face's printf
// decides how much of a long double it shows, and the faces' last bits do not show.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "signals/eigenesignal.hpp"

using namespace sigmora;

namespace {

// Formulas whose values leave double's range on the way, or are still inside it, and the
// functions around them.
const char* const tabelle[] = {
    "t^200",
    "exp(15*t)",
    "10^400*exp(-t)",
    "exp(800)*sin(t)",
    "2^1100*exp(-t)",
    "1/10^4900",
    "exp(-800)*sin(t)",
    "10^(-400)*cos(t)",
    "(t-3)^301",
    "(-2)^t",
    "t^(-1000)*1/10^4000",
    "exp(t*t*t)",
    "exp(-t*t)*10^4900",
    "ln(10^4000)+t",
    "log(exp(9000)*t+1)",
    "ln(1/10^4900)*sin(t)",
    "2^(t*2000)",
    "0.5^(t*2000)",
    "sqrt(t)^(1/3)",
    "t^2/40",
    "(t/4)^(-3)*sprung(t-1)",
    "4^(t/2)",
    "t^0.5",
    "exp(t)-1",
    "exp(-t/3)*cos(2*t)",
    "0^t",
    "(t-1)^0",
    "exp(11356)*t",
    "exp(11357)*t",
    "10^4932*t",
    "10^4933*t",
};

std::string zahl(long double v)
{
    if (v == 0.0L) return std::signbit(v) ? "-0" : "0";
    int e = 0;
    auto m = static_cast<long long>(std::nearbyint(std::ldexp(std::frexp(v, &e), 40)));
    if (m == (1LL << 40) || m == -(1LL << 40)) m /= 2, ++e;
    return std::to_string(m) + "p" + std::to_string(e - 40);
}

template <class F> void zeile(const std::string& formel, const char* art, F abtasten)
{
    std::string aus = formel + " | " + art + ": ";
    try {
        const auto [werte, skaliert] = abtasten(formel);
        aus += skaliert ? "skaliert" : "ok";
        for (long i = 0; i < anzahl_abtastwerte; ++i) aus += " " + zahl(werte[i]);
    } catch (const Formelfehler& f) {
        aus += f.what();
    }
    std::puts(aus.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> formeln(argv + 1, argv + argc);
    if (formeln.empty()) formeln.assign(std::begin(tabelle), std::end(tabelle));
    for (const std::string& f : formeln) {
        zeile(f, "Eingang", [](const std::string& t) {
            const EigenesSignal e = eigener_eingang(t);
            return std::pair(e.werte, e.skaliert);
        });
        zeile(f, "Antwort",
              [](const std::string& t) { return std::pair(eigene_antwort(t).werte, false); });
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
