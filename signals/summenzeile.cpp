/*
 * Writes a pulse sum as one line of text in three parts: the terms with their arguments, the same
 * terms with their numbers, and the result. summenzeile first chooses which terms to show, then
 * builds the line piece by piece, each written term tagged with its input pulse so that it can be
 * found again. Numbers pass through mit_stellen, which rounds them and sets the decimal separator.
 */
#include "signals/summenzeile.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "signals/dezimal.hpp"

namespace sigmora {

namespace {

std::string mit_stellen(long double v, int stellen, char komma)
{
    char puffer[64];
    const auto [ende, fehler] = dezimal_schreiben(puffer, puffer + sizeof puffer, v, stellen);
    if (fehler != std::errc()) throw std::runtime_error("Zahl passt nicht in den Puffer.");
    std::string s(puffer, ende);
    std::replace(s.begin(), s.end(), '.', komma);
    // A small negative value can round to "-0,00"; with no digit but 0 left, the minus is dropped.
    // "-0,01" keeps it.
    if (s[0] == '-' && s.find_first_not_of("-0,.") == std::string::npos) s.erase(0, 1);
    return s;
}

// A time as short as it is exact: 17, 0,5, 16,75 (the pulse times are multiples of 0.05).
std::string zeit_text(long double t, char komma)
{
    // Two places are always written first, so stripping zeros stops at the separator at the
    // latest: 10 becomes "10,00", then "10," and "10", never "1".
    std::string s = mit_stellen(t, 2, komma);
    while (s.back() == '0') s.pop_back();
    if (s.back() == komma) s.pop_back();
    return s;
}

std::string faktor(long double v, char komma)
{
    const std::string s = zeilenzahl(v, komma);
    // The sign is read from the rounded text: -0.5 gives "(-0,50)", while -0.001 gives "0,00"
    // without brackets.
    return s[0] == '-' ? "(" + s + ")" : s;
}

} // namespace

std::string zeilenzahl(long double v, char komma)
{
    return mit_stellen(v, summenzeile_stellen, komma);
}

std::string Summenzeile::text() const
{
    std::string s;
    for (const Zeilenstueck& st : stuecke) s += st.text;
    return s;
}

Summenzeile summenzeile(const Pulssumme& s, int z, Faltart art, const Summenschrift& schrift,
                        std::optional<int> hervorgehoben, int hoechstens)
{
    const char k = schrift.komma;
    const std::string auf = schrift.kont_modus ? "(" : "[", zu = schrift.kont_modus ? ")" : "]";
    const auto von = [&](const std::string& name, const std::string& arg) {
        return name + auf + arg + zu;
    };
    const long double t = static_cast<long double>(z);
    const std::string erster = art == Faltart::getauscht ? schrift.g : schrift.e;
    const std::string zweiter = art == Faltart::getauscht ? schrift.e : schrift.g;

    // Which terms are written; the others stand as "…" between them.
    const int anzahl = static_cast<int>(s.terme.size());
    // A set, so the indices come out in ascending order. With 10 terms of a folded sum, hoechstens
    // 4 and pulse 5 highlighted, it holds 0, 1, 5 and 9.
    std::set<int> zeigen;
    for (int i = 0; i < anzahl; ++i)
        if (anzahl <= hoechstens || i < 2 || i == anzahl - 1 ||
            (hervorgehoben && s.terme[static_cast<std::size_t>(i)].puls == *hervorgehoben))
            zeigen.insert(i);

    Summenzeile zeile;
    // Plain text joins a plain piece before it, while each term stays a piece of its own.
    const auto dazu = [&](std::string text, int puls = -1) {
        if (puls < 0 && !zeile.stuecke.empty() && zeile.stuecke.back().puls < 0)
            zeile.stuecke.back().text += text;
        else
            zeile.stuecke.push_back({std::move(text), puls});
    };
    const bool breite = s.n != pulse_normal;
    const std::string vor = breite ? zeit_text(s.breite, k) + "·[" : "";
    const std::string nach = breite ? "]" : "";
    // Run once for the arguments and once for the numbers, so both parts show the same terms and
    // gaps.
    const auto terme = [&](auto schreiben) {
        dazu(vor);
        int vorige = -1;
        for (int i : zeigen) {
            if (vorige >= 0)
                dazu(i == vorige + 1 ? " + " : " + … + ");
            else if (i > 0)
                dazu("… + ");
            const Term& term = s.terme[static_cast<std::size_t>(i)];
            dazu(schreiben(term), term.puls);
            vorige = i;
        }
        if (vorige >= 0 && vorige < anzahl - 1) dazu(" + …");
        // An unfolded sum at z = 20 has no pulse at or after z and reads "a(20) = 0 = 0 = 0,00".
        if (anzahl == 0) dazu("0");
        dazu(nach);
    };

    dazu(von(schrift.a, zeit_text(t, k)) + " = ");
    terme([&](const Term& term) {
        const long double arg2 = art == Faltart::ohne_umklappen ? term.tau - t : t - term.tau;
        return von(erster, zeit_text(term.tau, k)) + "·" + von(zweiter, zeit_text(arg2, k));
    });
    dazu(" = ");
    terme([&](const Term& term) { return faktor(term.erster, k) + "·" + faktor(term.zweiter, k); });
    // Taken from the unrounded sum, so adding up the printed two-place factors may give a slightly
    // different result.
    dazu(" = " + zeilenzahl(s.summe, k));
    return zeile;
}

} // namespace sigmora
