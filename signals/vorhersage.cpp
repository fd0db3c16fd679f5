/*
 * Judges a sketched output against the true one and the curves of the named mistakes. vergleichen
 * takes the candidates with the truth in front, turns the sketch into a full curve, finds the
 * candidate with the smallest mean distance and derives the verdict from distances measured
 * relative to curve heights. merkmale separately extracts the visible features of a curve, such as
 * its start, extreme and sign changes.
 */
#include "signals/vorhersage.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sigmora {

namespace {

long double mittlerer_abstand(const Verlauf& a, const Verlauf& b)
{
    long double s = 0.0L;
    for (std::size_t k = 0; k < a.size(); ++k) s += std::fabs(a[k] - b[k]);
    return s / static_cast<long double>(a.size());
}

long double groesster_betrag(const Verlauf& v)
{
    long double m = 0.0L;
    for (long double x : v) m = std::max(m, std::fabs(x));
    return m;
}

} // namespace

Merkmale merkmale(const Verlauf& v, int skala)
{
    // Half a pixel: what rounds to no stroke at all.
    const long double null = 0.5L / static_cast<long double>(std::max(skala, 1));
    Merkmale m;
    int vorzeichen = 0;
    std::optional<int> letzter;
    for (int k = 0; k < verlauf_schritte; ++k) {
        const long double x = v[static_cast<std::size_t>(k)];
        // Strictly greater, so among equal extremes the earliest step is kept.
        if (std::fabs(x) > std::fabs(m.ausschlag)) m.ausschlag = x, m.ausschlag_bei = k;
        // Steps below half a pixel are passed over without resetting the sign. At scale 100 the
        // values 0.2, 0.001, -0.3 at steps 3 to 5 give one change, at step 5. The negated form
        // skips NaN too.
        if (!(std::fabs(x) >= null)) continue;
        if (!m.anfang) m.anfang = k;
        letzter = k;
        const int s = x > 0 ? 1 : -1;
        if (vorzeichen != 0 && s != vorzeichen) m.wechsel.push_back(k);
        vorzeichen = s;
    }
    // null_ab stays unset when nothing is visible or the curve is still visible at the last step.
    // null_genau then tells a true zero from a tail too small to draw.
    if (letzter && *letzter + 1 < verlauf_schritte) {
        m.null_ab = *letzter + 1;
        m.null_genau =
            std::all_of(v.begin() + *m.null_ab, v.end(), [](long double x) { return x == 0.0L; });
    }
    return m;
}

int Skizze::anzahl_gezeichnet() const
{
    return static_cast<int>(std::count(gezeichnet.begin(), gezeichnet.end(), true));
}

Verlauf Skizze::verlauf() const
{
    Verlauf v{};
    // Steps not drawn count as 0, so gaps in a sketch add to its distance from a curve that is not
    // 0 there.
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = gezeichnet[k] ? werte[k] : 0.0L;
    return v;
}

Vergleich vergleichen(const Skizze& s, const std::vector<Kandidat>& kandidaten, int skala)
{
    if (kandidaten.empty() || kandidaten.front().fehler != Fehlerart::keiner)
        throw std::invalid_argument("vergleichen: die Kandidaten beginnen nicht mit a(t)");
    Vergleich v;
    const Verlauf& wahr = kandidaten.front().werte;
    v.wahr = merkmale(wahr, skala);
    const int n = s.anzahl_gezeichnet();
    if (n == 0) return v;
    if (n < skizze_mindestens) {
        v.urteil = Urteil::zu_kurz;
        return v;
    }
    const Verlauf skizze = s.verlauf();
    v.skizze = merkmale(skizze, skala);
    v.abstand_wahr = mittlerer_abstand(skizze, wahr);
    v.abstand_naechster = v.abstand_wahr;
    const Verlauf* naechster = &wahr;
    for (const Kandidat& k : kandidaten) {
        const long double d = mittlerer_abstand(skizze, k.werte);
        // Strictly less: on a tie the earlier candidate wins, and so the truth before any mistake.
        if (d < v.abstand_naechster)
            v.abstand_naechster = d, v.naechster = k.fehler, naechster = &k.werte;
    }
    const long double hoehe = groesster_betrag(wahr);
    // A sketch shows an error when it is near that error's own curve at the curve's own height:
    // a low line is near every low candidate, but like none of them.
    const long double hoehe_fehler =
        std::max(groesster_betrag(*naechster), groesster_betrag(skizze));
    const auto [tief, hoch] = std::minmax_element(skizze.begin(), skizze.end());
    // The order decides: flatness comes first, and a sketch close to both the truth and a mistake
    // is given the mistake if that is nearer. For a true output of 0 throughout, the flat test
    // cannot hold, as no range is below 0.
    if (*hoch - *tief < flach_anteil * hoehe)
        v.urteil = Urteil::flach;
    else if (v.naechster != Fehlerart::keiner &&
             v.abstand_naechster <= fehler_anteil * std::min(hoehe, hoehe_fehler))
        v.urteil = Urteil::fehler;
    else if (v.abstand_wahr <= getroffen_anteil * hoehe)
        v.urteil = Urteil::getroffen;
    else
        v.urteil = Urteil::abweichend;
    return v;
}

} // namespace sigmora
