/*
 * Turns a seed into a reproducible series of curve exercises and judges the answers given to them.
 * `serie_erzeugen` runs one `Zufall` through the whole series; for each exercise it draws a pair,
 * fetches the samples and lets `einrichten` accept or reject them. An exercise carries its
 * candidate curves with the truth at index 0, and `loesung`, the letters and the judging functions
 * all rest on that position. Typed text passes through the reading functions first, which report
 * bad input as a value, so the judging functions work on numbers, letter indices and sketches.
 */
#include "signals/aufgaben.hpp"

#include <algorithm>
#include <cmath>

#include "signals/dezimal.hpp"

namespace sigmora {

// The state advances by an odd constant, so it takes 2^64 steps to repeat; the xor-shifts and odd
// multiplications below can each be undone, so different states never give the same output.
std::uint64_t Zufall::naechste()
{
    std::uint64_t x = (zustand += 0x9E3779B97F4A7C15ULL);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

int Zufall::bis(int n)
{
    // Returns without drawing, so the generator stays where it was. Drawing here as well would
    // shift every later number of the same seed.
    if (n <= 1) return 0;
    return static_cast<int>(naechste() % static_cast<std::uint64_t>(n));
}

namespace {

// Damm's quasigroup: every single wrong digit and every swap of neighbours changes the result.
constexpr int damm[10][10] = {{0, 3, 1, 7, 5, 9, 8, 6, 4, 2}, {7, 0, 9, 2, 1, 5, 4, 8, 6, 3},
                              {4, 2, 0, 6, 8, 7, 1, 3, 5, 9}, {1, 7, 5, 0, 9, 8, 3, 4, 2, 6},
                              {6, 1, 2, 3, 0, 4, 5, 9, 7, 8}, {3, 6, 7, 4, 2, 0, 9, 5, 8, 1},
                              {5, 8, 6, 9, 7, 2, 0, 1, 3, 4}, {8, 9, 4, 5, 3, 6, 2, 0, 1, 7},
                              {9, 4, 3, 8, 6, 1, 7, 2, 0, 5}, {2, 5, 8, 1, 4, 3, 6, 7, 9, 0}};

// Expects digits only, since each character indexes the table directly. For "12": damm[0][1] = 3,
// then damm[3][2] = 5, so the check digit is 5. Leading zeros change nothing because damm[0][0] is
// 0.
int damm_ueber(std::string_view ziffern)
{
    int z = 0;
    for (char c : ziffern) z = damm[z][c - '0'];
    return z;
}

// The result is a view into the caller's text and lives no longer than that text. Line breaks are
// not removed.
std::string_view ohne_rand(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool nur_ziffern(std::string_view s)
{
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long double groesster_betrag(const Verlauf& v)
{
    long double m = 0.0L;
    for (long double x : v) m = std::max(m, std::fabs(x));
    return m;
}

// The step of the largest value, the first of equals.
int groesster_bei(const Verlauf& v)
{
    // Compares signed values, so a deep negative swing is not the largest, whatever its magnitude.
    return static_cast<int>(std::max_element(v.begin(), v.end()) - v.begin());
}

// Fisher–Yates from the back, drawing size − 1 numbers. std::shuffle would not do: its result
// differs between standard libraries, and with it the series of a seed.
template <class T> void mischen(std::vector<T>& v, Zufall& z)
{
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
        std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(z.bis(i + 1))]);
}

// Whether a pair suits the kind of exercise; fills in what the kind needs.
bool einrichten(Aufgabe& a, Zufall& z)
{
    const Verlauf& w = a.wahr();
    const long double hoehe = groesster_betrag(w);
    // A curve that is zero throughout suits no kind, and the relative thresholds below need a
    // positive height.
    if (!(hoehe > 0.0L)) return false;
    switch (a.art) {
    case Aufgabenart::wert: {
        std::vector<int> zeiten;
        // Steps where the curve reaches less than a tenth of its height are left out, so the value
        // asked for stands clear of zero.
        for (int k = 1; k <= 45; ++k)
            if (std::fabs(w[static_cast<std::size_t>(k)]) >= 0.1L * hoehe) zeiten.push_back(k);
        if (zeiten.empty()) return false;
        a.zeit = zeiten[static_cast<std::size_t>(z.bis(static_cast<int>(zeiten.size())))];
        // Five percent of the height, rounded up to hundredths and at least 0.01: a height of 0.73
        // gives ceil(3.65) / 100 = 0.04.
        a.toleranz = std::max(0.01L, std::ceil(5.0L * hoehe) / 100.0L);
        return true;
    }
    case Aufgabenart::groesste: {
        const int p = groesster_bei(w);
        const long double spitze = w[static_cast<std::size_t>(p)];
        // Rejects curves that run almost wholly below zero, where the largest signed value is a
        // poor peak: with a height of 1, a maximum of 0.08 fails.
        if (!(spitze > 0.1L * hoehe)) return false;
        for (int k = 0; k < verlauf_schritte; ++k)
            if (std::abs(k - p) > 1 && w[static_cast<std::size_t>(k)] >= 0.98L * spitze)
                return false; // a plateau or two equal peaks: no clear answer
        a.toleranz = 1.0L;
        return true;
    }
    case Aufgabenart::null: a.toleranz = 1.0L; return wieder_null(w, a.skala).has_value();
    case Aufgabenart::auswahl: {
        // The truth and at least two wrong curves are needed for a choice.
        if (a.kandidaten.size() < 3) return false;
        std::vector<int> falsch;
        for (int i = 1; i < static_cast<int>(a.kandidaten.size()); ++i) falsch.push_back(i);
        mischen(falsch, z);
        // Three wrong ones at most: four letters A to D.
        a.buchstaben.assign(falsch.begin(),
                            falsch.begin() + std::min<std::ptrdiff_t>(std::ssize(falsch), 3));
        // Index 0 is the truth. Without the second shuffle it would always be the last letter. An
        // order of {3, 0, 1, 4} makes B the right answer.
        a.buchstaben.push_back(0);
        mischen(a.buchstaben, z);
        return true;
    }
    case Aufgabenart::skizze: return true;
    }
    return false;
}

} // namespace

int pruefziffer(std::uint32_t nummer) { return damm_ueber(std::to_string(nummer)); }

std::string saat_text(Saat s)
{
    return std::to_string(s.nummer) + "-" + std::to_string(pruefziffer(s.nummer));
}

Saatlesung saat_lesen(std::string_view text)
{
    const std::string_view t = ohne_rand(text);
    if (t.empty()) return {std::nullopt, Saatfehler::leer};
    // Splits at the first dash; a second one ends up in the check part and fails the digit test
    // there.
    const std::size_t strich = t.find('-');
    const std::string_view zahl = t.substr(0, strich);
    const std::string_view pruef = strich == std::string_view::npos ? "" : t.substr(strich + 1);
    if (!nur_ziffern(zahl) || (strich != std::string_view::npos && !nur_ziffern(pruef)))
        return {std::nullopt, Saatfehler::ungueltig};
    // Drops leading zeros but keeps the last digit: "0012" becomes "12", and "000", where no other
    // digit is found, becomes "0".
    const std::string_view ohne_nullen =
        zahl.substr(std::min(zahl.find_first_not_of('0'), zahl.size() - 1));
    // At most six digits means at most 999999, and this test must come before std::stoul, which
    // throws on a number too large for it.
    if (ohne_nullen.size() > 6) return {std::nullopt, Saatfehler::unbekannt};
    const auto nummer = static_cast<std::uint32_t>(std::stoul(std::string(ohne_nullen)));
    if (strich != std::string_view::npos &&
        (pruef.size() != 1 || pruef[0] - '0' != pruefziffer(nummer)))
        return {std::nullopt, Saatfehler::beschaedigt};
    return {Saat{nummer}, Saatfehler::keiner};
}

// Rebuilds the input in `s` as an optional '-', digits and at most one '.', the form
// `dezimal_lesen` takes. A leading '+' is dropped because std::from_chars does not accept it.
Zahllesung zahl_lesen(std::string_view text, bool komma)
{
    const std::string_view t = ohne_rand(text);
    if (t.empty()) return {std::nullopt, Zahlfehler::leer};
    std::string s;
    std::string_view rest = t;
    // Three bytes long in UTF-8, hence the lengths of 3 here and below.
    if (rest.substr(0, 3) == "\u2212") { // the typographic minus
        s += '-';
        rest.remove_prefix(3);
    } else if (rest.front() == '-' || rest.front() == '+') {
        if (rest.front() == '-') s += '-';
        rest.remove_prefix(1);
    }
    bool trenner = false, ziffer = false;
    // A second separator falls through to the last branch, so "1.234,5" is no number rather than a
    // guess at thousands.
    for (char c : rest) {
        if (c >= '0' && c <= '9') {
            s += c;
            ziffer = true;
        } else if ((c == '.' || c == ',') && !trenner) {
            if (c == ',' && !komma) return {std::nullopt, Zahlfehler::komma};
            s += '.';
            trenner = true;
        } else {
            return {std::nullopt, Zahlfehler::keine_zahl};
        }
    }
    if (!ziffer) return {std::nullopt, Zahlfehler::keine_zahl};
    // Fills in the missing side of the point: "3." becomes "3.0" and "-.5" becomes "-0.5".
    if (s.back() == '.') s += '0';
    if (s.front() == '.' || s.substr(0, 2) == "-.") s.insert(s.front() == '-' ? 1 : 0, "0");
    double v = 0.0;
    const auto [ende, ergebnis] =
        dezimal_lesen(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    // The isfinite test matters for the strtod path, which returns infinity for too many digits
    // without reporting an error.
    if (ergebnis != std::errc() || ende != s.data() + s.size() || !std::isfinite(v))
        return {std::nullopt, Zahlfehler::keine_zahl};
    return {static_cast<long double>(v), Zahlfehler::keiner};
}

std::optional<int> wieder_null(const Verlauf& v, int skala)
{
    const Merkmale m = merkmale(v, skala);
    if (!m.anfang) return std::nullopt;
    // Exactly zero: a decaying output that only fades below a pixel is never zero again.
    std::optional<int> k;
    for (int i = *m.anfang + 1; i < verlauf_schritte && !k; ++i)
        if (v[static_cast<std::size_t>(i)] == 0.0L) k = i;
    // The earlier of the two events counts: an exact zero at step 20 and a sign change at step 17
    // give 17.
    if (!m.wechsel.empty() && (!k || m.wechsel.front() < *k)) k = m.wechsel.front();
    return k;
}

std::optional<long double> Aufgabe::loesung() const
{
    switch (art) {
    case Aufgabenart::wert: return wahr()[static_cast<std::size_t>(zeit)];
    case Aufgabenart::groesste: return static_cast<long double>(groesster_bei(wahr()));
    case Aufgabenart::null:
        if (const auto k = wieder_null(wahr(), skala)) return static_cast<long double>(*k);
        return std::nullopt;
    case Aufgabenart::auswahl:
        for (std::size_t b = 0; b < buchstaben.size(); ++b)
            if (buchstaben[b] == 0) return static_cast<long double>(b);
        return std::nullopt;
    case Aufgabenart::skizze: return std::nullopt;
    }
    return std::nullopt;
}

std::vector<Aufgabe> serie_erzeugen(Saat saat, const Serienwahl& wahl, const Paarquelle& paare)
{
    // Everything random comes from this one generator, rejected attempts included. Adding,
    // removing or reordering a draw, or reordering `arten`, changes the series a seed stands for.
    Zufall z(saat.nummer);
    const int anzahl = std::clamp(wahl.anzahl, 1, groesste_anzahl);
    const std::vector<Aufgabenart> arten{Aufgabenart::wert, Aufgabenart::auswahl,
                                         Aufgabenart::groesste, Aufgabenart::skizze,
                                         Aufgabenart::null};
    std::vector<Aufgabenart> reihe;
    std::vector<Aufgabe> serie;
    while (static_cast<int>(serie.size()) < anzahl) {
        // Kinds are dealt from a shuffled set of five and refilled when it is empty, so five
        // exercises in a row from one set have five different kinds.
        if (reihe.empty()) {
            reihe = arten;
            mischen(reihe, z);
        }
        Aufgabe a;
        // The kind stays the same through the attempts; a new pair is drawn each time.
        for (int versuch = 0; versuch < 30; ++versuch) {
            // Clears what a rejected attempt may have left behind.
            a = Aufgabe{};
            a.art = reihe.back();
            a.wahl_g = 1 + z.bis(wahl.eigenes_g ? 7 : 6);
            a.wahl_e = 1 + z.bis(wahl.eigenes_e ? 7 : 6);
            a.kont_modus = z.bis(2) == 0;
            const Paarwerte p = paare(a.wahl_g, a.wahl_e);
            a.skala = p.skala;
            a.kandidaten = kandidaten(p.g, p.e, p.skala);
            if (einrichten(a, z)) break;
            // No suitable pair found: a sketch fits every pair.
            if (versuch == 29) a.art = Aufgabenart::skizze;
        }
        reihe.pop_back();
        serie.push_back(std::move(a));
    }
    return serie;
}

Bewertung zahl_bewerten(const Aufgabe& a, long double antwort)
{
    Bewertung b;
    b.antwort = antwort;
    const auto loesung = a.loesung();
    // For a choice the solution is a letter's index, which has no tolerance to compare with.
    if (!loesung || a.art == Aufgabenart::auswahl) return b;
    b.loesung = *loesung;
    // A hair over the tolerance for the decimals the answer was typed with.
    const long double spiel = a.toleranz + 1e-9L;
    b.richtig = std::fabs(antwort - *loesung) <= spiel;
    if (b.richtig) return b;
    for (std::size_t i = 1; i < a.kandidaten.size(); ++i) {
        const Verlauf& f = a.kandidaten[i].werte;
        std::optional<long double> dort;
        if (a.art == Aufgabenart::wert) dort = f[static_cast<std::size_t>(a.zeit)];
        if (a.art == Aufgabenart::groesste) dort = static_cast<long double>(groesster_bei(f));
        if (a.art == Aufgabenart::null)
            if (const auto k = wieder_null(f, a.skala)) dort = static_cast<long double>(*k);
        // The last condition skips a wrong curve whose own answer is too close to the truth to
        // explain the error. With solution 20, answer 22 and a margin of 1, a curve giving 21 is
        // passed over and one giving 23 is named; the first match wins.
        if (dort && std::fabs(antwort - *dort) <= spiel && std::fabs(*dort - *loesung) > spiel) {
            b.fehler = a.kandidaten[i].fehler;
            break;
        }
    }
    return b;
}

Bewertung buchstabe_bewerten(const Aufgabe& a, int buchstabe)
{
    Bewertung b;
    if (buchstabe < 0 || buchstabe >= static_cast<int>(a.buchstaben.size())) return b;
    // Two steps of lookup: the letter's index gives the candidate's index, which gives the curve.
    const Kandidat& k = a.kandidaten.at(
        static_cast<std::size_t>(a.buchstaben[static_cast<std::size_t>(buchstabe)]));
    b.richtig = k.fehler == Fehlerart::keiner;
    b.fehler = k.fehler;
    b.antwort = buchstabe;
    if (const auto l = a.loesung()) b.loesung = *l;
    return b;
}

Bewertung skizze_bewerten(const Aufgabe& a, const Skizze& s)
{
    Bewertung b;
    b.vergleich = vergleichen(s, a.kandidaten, a.skala);
    b.richtig = b.vergleich.urteil == Urteil::getroffen;
    // Other verdicts leave the error at `keiner`, so a sketch can be wrong without a named error.
    if (b.vergleich.urteil == Urteil::fehler) b.fehler = b.vergleich.naechster;
    return b;
}

std::optional<int> buchstabe_lesen(const Aufgabe& a, std::string_view text)
{
    const std::string_view t = ohne_rand(text);
    if (t.size() != 1) return std::nullopt;
    // Lower case ASCII letters lie 32 above upper case: 'b' (98) becomes 'B' (66), index 1.
    const char c = t[0] >= 'a' && t[0] <= 'z' ? static_cast<char>(t[0] - 32) : t[0];
    const int i = c - 'A';
    if (i < 0 || i >= static_cast<int>(a.buchstaben.size())) return std::nullopt;
    return i;
}

} // namespace sigmora
