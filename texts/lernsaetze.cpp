/*
 * Turns finished results (the features of a signal, the verdict on a sketch, the judging of an
 * answer, an input error) into sentences for the learner. Text that mentions the signals goes
 * through satz, which translates the German template, writes letters, time variable and brackets
 * in the notation asked for, and fills in the values last. Messages about seeds, numbers and
 * letters need no notation and go straight to uebersetzt. Larger sentences are built from smaller
 * ones: bewertung_text hands a sketch to vergleichssatz, which appends merkmalsatz. The only
 * shared data is a constant table of error texts, indexed by Fehlerart.
 */
#include "texts/lernsaetze.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "signals/dezimal.hpp"
#include "signals/vorlage.hpp"

namespace sigmora {

namespace {

// The text in the language with %e, %a, %g the letters, %t the time (t or k), %v the
// integration variable (τ or i), %( and %) the brackets, then %1 … the values.
std::string satz(const char* deutsch, const Schreibweise& w,
                 std::initializer_list<std::string_view> werte = {})
{
    // The German text, placeholders included, is the lookup key, so translation has to come before
    // any replacement. A translation may then place %a or %1 wherever its own word order wants
    // them.
    const std::string vorlage = uebersetzt(deutsch, w.sprache);
    std::string s;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        // '\0' stands for "no placeholder here" and leads to the default branch. A '%' as the very
        // last character also ends up there and is copied as it is.
        const char c = i + 1 < vorlage.size() && vorlage[i] == '%' ? vorlage[i + 1] : '\0';
        std::string ersatz;
        switch (c) {
        case 'e': ersatz = als_text(w.e); break;
        case 'a': ersatz = als_text(w.a); break;
        case 'g': ersatz = als_text(w.g); break;
        case 't': ersatz = w.kont ? "t" : "k"; break;
        case 'v': ersatz = w.kont ? "τ" : "i"; break;
        case '(': ersatz = w.kont ? "(" : "["; break;
        case ')': ersatz = w.kont ? ")" : "]"; break;
        // The continue belongs to the for loop and skips the extra ++i below, so "%1" passes
        // through one character at a time. In continuous notation "%a%(%1%) = %2" becomes "a(%1) =
        // %2", which ausgefuellt can then fill.
        default: s += vorlage[i]; continue;
        }
        s += ersatz;
        // Steps over the code letter after the '%', which would otherwise be copied into the text
        // as well.
        ++i;
    }
    // Values go in only after the loop, so a '%' inside a value is never read as a notation code
    // by it.
    return ausgefuellt(s, std::span(werte.begin(), werte.size()));
}

// What the user typed, quoted as the program's messages quote it, shortened at a character.
std::string zitat(std::string_view s, Sprache sp)
{
    // Counted in bytes, not characters, so the cut can fall inside a UTF-8 sequence.
    constexpr std::size_t hoechstens = 40;
    std::string t(s.substr(0, hoechstens));
    if (s.size() > hoechstens) {
        // A byte of the form 10xxxxxx continues a character, so the cut moves back to that
        // character's first byte. With "ü" in bytes 39 and 40, s[40] is a continuation byte, ende
        // becomes 39 and the whole "ü" is dropped. The size check above guarantees that s[ende]
        // exists.
        std::size_t ende = hoechstens;
        while (ende > 0 && (static_cast<unsigned char>(s[ende]) & 0xC0) == 0x80) --ende;
        t = std::string(s.substr(0, ende)) + "…";
    }
    // Nothing the user cannot see: control bytes become '?'.
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return sp == Sprache::englisch ? "“" + t + "”" : "»" + t + "«";
}

std::string ganz(int k) { return std::to_string(k); }

// The fields hold untranslated German templates and have to pass through satz before they are
// shown. Opening and reason carry no final punctuation, because the callers set them into longer
// sentences.
struct Fehlertexte {
    const char* name;
    const char* anfang; // "Ihr Verlauf gleicht …"
    const char* grund;  // "… die Impulsantwort wurde nicht umgeklappt"
};

// The enum value is the index, so the rows must stay in the order of Fehlerart, and a new error
// needs its row at the matching place. The first row is the true output: its name consists of
// placeholders alone, and it has no opening or reason.
const Fehlertexte& fehlertexte(Fehlerart f)
{
    static const std::array<Fehlertexte, 6> t{{
        {"%a%(%t%)", "", ""},
        {zu_uebersetzen("nicht umgeklappt"), zu_uebersetzen("Ihr Verlauf gleicht der Korrelation"),
         zu_uebersetzen("die Impulsantwort wurde nicht umgeklappt")},
        {zu_uebersetzen("falsch verschoben"),
         zu_uebersetzen("Ihr Verlauf gleicht %g%(%t + %v%) statt %g%(%t - %v%)"),
         zu_uebersetzen("die Impulsantwort wurde in die falsche Richtung verschoben")},
        {zu_uebersetzen("Produkt %e·%g"),
         zu_uebersetzen("Ihr Verlauf gleicht dem Produkt %e%(%t%)·%g%(%t%)"),
         zu_uebersetzen("die Signale wurden multipliziert statt gefaltet")},
        {zu_uebersetzen("ungewichtet"),
         zu_uebersetzen("Ihr Verlauf gleicht der Summe der verschobenen Impulsantworten ohne "
                        "Gewichte"),
         zu_uebersetzen("jede Antwort zählt mit der Höhe ihres Impulses")},
        {zu_uebersetzen("falsche Länge"), zu_uebersetzen("Ihr Verlauf endet mit dem Eingang"),
         zu_uebersetzen("%a%(%t%) dauert so lange wie Eingang und Impulsantwort zusammen")},
    }};
    // at() throws for a value beyond the table instead of reading past its end. The table is
    // static, so the returned reference stays valid.
    return t.at(static_cast<std::size_t>(f));
}

// "12", "12 und 30", "12, 30 und 41".
std::string aufgezaehlt(const std::vector<std::string>& teile, const Schreibweise& w)
{
    std::string s;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // The separator is written before each part except the first, and " und " only before the
        // last. One part therefore stands alone, and no parts give an empty text.
        if (i > 0) s += i + 1 == teile.size() ? satz(zu_uebersetzen(" und "), w) : ", ";
        s += teile[i];
    }
    return s;
}

// Counts from zero: 0 gives "A", 3 gives "D". The index has to lie within 0 to 25 to yield a
// letter.
std::string buchstabe(int i) { return std::string(1, static_cast<char>('A' + i)); }

} // namespace

Schreibweise schreibweise(const Anzeigezustand& z) { return schreibweise(z, z.kont_modus); }

Schreibweise schreibweise(const Anzeigezustand& z, bool kont)
{
    // The order must follow the fields of Schreibweise. The three letters share one type, so
    // swapping two of them would still compile and would mislabel the signals.
    return {z.sprache, z.zeichen_e, z.zeichen_a, z.zeichen_g, kont};
}

std::string zahl_text(long double v, int stellen, Sprache s)
{
    std::array<char, 64> puffer{};
    const auto [ende, fehler] =
        dezimal_schreiben(puffer.data(), puffer.data() + puffer.size(), v, stellen);
    std::string t = fehler == std::errc() ? std::string(puffer.data(), ende) : "?";
    // No "-0,00": what rounds to zero is zero.
    if (t.front() == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
    // Has to follow the check for a negative zero, which looks for a point: -0.004 with two
    // decimals is written "-0.00", loses its sign there and becomes "0,00" here.
    if (s == Sprache::deutsch) std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

std::string fehlername(Fehlerart f, const Schreibweise& w) { return satz(fehlertexte(f).name, w); }

std::string fehlersatz(Fehlerart f, const Schreibweise& w)
{
    if (f == Fehlerart::keiner) return {};
    const Fehlertexte& t = fehlertexte(f);
    return satz(t.anfang, w) + ": " + satz(t.grund, w) + ".";
}

std::string merkmalsatz(const Merkmale& m, const Schreibweise& w)
{
    // Without a first nonzero step there is nothing further to describe, and the lines below
    // dereference m.anfang.
    if (!m.anfang) return satz(zu_uebersetzen("%a%(%t%) bleibt null."), w);
    // Only the first part names the signal; the later ones are bare predicates that lean on it. It
    // must stay in front when parts are added.
    std::vector<std::string> teile{
        satz(zu_uebersetzen("%a%(%t%) beginnt bei %t = %1"), w, {ganz(*m.anfang)}),
        satz(zu_uebersetzen("hat den größten Ausschlag bei %t = %1 (%2)"), w,
             {ganz(m.ausschlag_bei), zahl_text(m.ausschlag, 2, w.sprache)})};
    // The positions are joined into one value first, so this list has its own "und" inside the
    // part, apart from the one that joins the whole sentence.
    if (!m.wechsel.empty()) {
        std::vector<std::string> stellen;
        for (int k : m.wechsel) stellen.push_back(ganz(k));
        teile.push_back(satz(zu_uebersetzen("wechselt das Vorzeichen bei %t = %1"), w,
                             {aufgezaehlt(stellen, w)}));
    }
    // Tested first because both other branches dereference null_ab. null_genau then separates an
    // output that really is zero from one that merely can't be told from zero in the picture.
    if (!m.null_ab)
        teile.push_back(satz(zu_uebersetzen("ist bis zum Bildrand nicht wieder null"), w));
    else if (m.null_genau)
        teile.push_back(satz(zu_uebersetzen("ist ab %t = %1 null"), w, {ganz(*m.null_ab)}));
    else
        teile.push_back(satz(zu_uebersetzen("ist ab %t = %1 im Bild nicht mehr von null zu "
                                            "unterscheiden"),
                             w, {ganz(*m.null_ab)}));
    return aufgezaehlt(teile, w) + ".";
}

std::string vergleichssatz(const Vergleich& v, const Schreibweise& w)
{
    std::string s;
    // An empty or too short sketch returns at once with a request to draw. The other verdicts only
    // set the opening and go on to the description of the true output below.
    switch (v.urteil) {
    case Urteil::leer:
        return satz(zu_uebersetzen("Noch keine Vorhersage: zeichnen Sie %a%(%t%) in das "
                                   "Ausgangsbild."),
                    w);
    case Urteil::zu_kurz:
        return satz(zu_uebersetzen("Die Skizze ist zu kurz: zeichnen Sie den ganzen Verlauf von "
                                   "%a%(%t%), mindestens über %1 Zeitschritte."),
                    w, {ganz(skizze_mindestens)});
    case Urteil::flach:
        s = satz(zu_uebersetzen("Ihre Skizze ist eine flache Linie, %a%(%t%) nicht."), w);
        break;
    case Urteil::getroffen:
        s = satz(zu_uebersetzen("Gut vorhergesagt: Ihr Verlauf folgt %a%(%t%)."), w);
        break;
    case Urteil::fehler: s = fehlersatz(v.naechster, w); break;
    case Urteil::abweichend:
        s = satz(zu_uebersetzen("Ihr Verlauf weicht von %a%(%t%) ab, gleicht aber keinem der "
                                "bekannten Fehler."),
                 w);
        break;
    }
    s += " " + merkmalsatz(v.wahr, w);
    // One step of difference is tolerated: peaks at 6 and 7 pass without remark, 6 and 8 add the
    // sentence. A flat sketch is left out, as it has no peak worth locating.
    if (v.urteil != Urteil::flach && std::abs(v.skizze.ausschlag_bei - v.wahr.ausschlag_bei) > 1)
        s +=
            " " + satz(zu_uebersetzen("Ihre Skizze hat den größten Ausschlag bei %t = %1 (%2)."), w,
                       {ganz(v.skizze.ausschlag_bei), zahl_text(v.skizze.ausschlag, 2, w.sprache)});
    return s;
}

std::string saatfehler_text(Saatfehler f, std::string_view eingabe, Sprache s)
{
    // Produced by saat_text rather than typed in, so the example shown is in the form the program
    // itself writes.
    const std::string beispiel = saat_text(Saat{4711});
    switch (f) {
    case Saatfehler::keiner: return {};
    case Saatfehler::leer:
        return uebersetzt("Die Aufgabensaat fehlt: bitte eine Zahl von 0 bis 999999 angeben, "
                          "etwa %1.",
                          s, {zitat(beispiel, s)});
    case Saatfehler::ungueltig:
        return uebersetzt("%1 ist keine Aufgabensaat: erwartet wird eine Zahl von 0 bis 999999, "
                          "etwa %2 oder mit Prüfziffer %3.",
                          s, {zitat(eingabe, s), zitat("4711", s), zitat(beispiel, s)});
    case Saatfehler::unbekannt:
        return uebersetzt("Die Aufgabensaat %1 gibt es nicht: Saaten gehen von 0 bis 999999.", s,
                          {zitat(eingabe, s)});
    case Saatfehler::beschaedigt:
        return uebersetzt("Die Aufgabensaat %1 ist beschädigt: die Prüfziffer nach dem Strich "
                          "passt nicht zur Zahl. Bitte die Saat noch einmal genau abschreiben.",
                          s, {zitat(eingabe, s)});
    }
    // Reached only by a value outside the enum. As the switch has no default, a compiler can warn
    // when a new enumerator lacks its message.
    return {};
}

std::string zahlfehler_text(Zahlfehler f, std::string_view eingabe, Sprache s)
{
    switch (f) {
    case Zahlfehler::keiner: return {};
    case Zahlfehler::leer: return uebersetzt("Bitte eine Zahl eingeben, etwa 1,5.", s, {});
    case Zahlfehler::keine_zahl:
        return uebersetzt("%1 ist keine Zahl: erwartet wird etwa 1,5 oder -0,25.", s,
                          {zitat(eingabe, s)});
    case Zahlfehler::komma:
        return uebersetzt("%1: bitte das Dezimalzeichen als Komma oder Punkt schreiben, etwa 1,5.",
                          s, {zitat(eingabe, s)});
    }
    return {};
}

std::string buchstabenfehler_text(const Aufgabe& a, std::string_view eingabe, Sprache s)
{
    // Four letters give n = 4 and "A bis D". The minimum of 1 keeps an empty list from asking for
    // the character before 'A'.
    const int n = std::max<int>(1, static_cast<int>(a.buchstaben.size()));
    return uebersetzt("%1 ist keiner der Buchstaben A bis %2.", s,
                      {zitat(eingabe, s), buchstabe(n - 1)});
}

std::string aufgabe_frage(const Aufgabe& a, const Schreibweise& w0)
{
    Schreibweise w = w0;
    // The exercise keeps the presentation it was set in, whatever the caller's notation says: a
    // discrete one reads a[k] even while the display is continuous. The other exercise texts below
    // do the same.
    w.kont = a.kont_modus;
    switch (a.art) {
    case Aufgabenart::wert:
        return satz(zu_uebersetzen("Wert von %a%(%t%) bei %t = %1 (auf ±%2 genau)?"), w,
                    {ganz(a.zeit), zahl_text(a.toleranz, 2, w.sprache)});
    case Aufgabenart::skizze: return satz(zu_uebersetzen("Skizzieren Sie %a%(%t%)."), w);
    case Aufgabenart::groesste:
        return satz(zu_uebersetzen("Wo ist %a%(%t%) am größten?"), w) + " " +
               satz(zu_uebersetzen("(%t auf ±1 genau)"), w);
    case Aufgabenart::null:
        return satz(zu_uebersetzen("Wann ist %a%(%t%) wieder null?"), w) + " " +
               satz(zu_uebersetzen("(%t auf ±1 genau)"), w);
    case Aufgabenart::auswahl:
        return satz(zu_uebersetzen("Welche Kurve ist %a%(%t%)?"), w) + " " +
               satz(zu_uebersetzen("(A bis %1)"), w,
                    {buchstabe(static_cast<int>(a.buchstaben.size()) - 1)});
    }
    return {};
}

std::string aufgabe_paar(const Aufgabe& a, const Schreibweise& w0)
{
    Schreibweise w = w0;
    w.kont = a.kont_modus;
    const auto nummer = [&](int n) {
        // An own signal has no number a reader could look up, so the word replaces it.
        return n == wahl_eigen ? std::string(uebersetzt("eigen", w.sprache)) : ganz(n);
    };
    return satz(a.kont_modus
                    ? zu_uebersetzen("Eingang %e%(%t%) Nr. %1, Impulsantwort %g%(%t%) Nr. %2, "
                                     "zeitkontinuierlich")
                    : zu_uebersetzen("Eingang %e%(%t%) Nr. %1, Impulsantwort %g%(%t%) Nr. %2, "
                                     "zeitdiskret"),
                w, {nummer(a.wahl_e), nummer(a.wahl_g)});
}

std::string loesung_text(const Aufgabe& a, const Schreibweise& w0)
{
    Schreibweise w = w0;
    w.kont = a.kont_modus;
    const auto l = a.loesung();
    switch (a.art) {
    case Aufgabenart::wert:
        return satz("%a%(%1%) = %2", w, {ganz(a.zeit), zahl_text(*l, 2, w.sprache)});
    case Aufgabenart::groesste:
    // The time is a whole step and is printed without decimals; with no solution the text stays
    // empty.
    case Aufgabenart::null: return l ? satz("%t = %1", w, {ganz(static_cast<int>(*l))}) : "";
    case Aufgabenart::auswahl: return l ? buchstabe(static_cast<int>(*l)) : "";
    case Aufgabenart::skizze: return merkmalsatz(merkmale(a.wahr(), a.skala), w);
    }
    return {};
}

std::string bewertung_text(const Aufgabe& a, const Bewertung& b, const Schreibweise& w0)
{
    Schreibweise w = w0;
    w.kont = a.kont_modus;
    const auto z = [&](long double v) { return zahl_text(v, 2, w.sprache); };
    // Times and letter indices share the long double fields of Bewertung with real values, so a
    // time is rounded back to a whole step before printing.
    const auto k = [](long double v) { return ganz(static_cast<int>(std::lround(v))); };
    // A time typed as a whole number stays one.
    const auto zeit = [&](long double v) { return v == std::round(v) ? k(v) : z(v); };
    std::string s;
    switch (a.art) {
    // Returns directly because vergleichssatz already names the error; the closing sentence at the
    // end would repeat it.
    case Aufgabenart::skizze: return vergleichssatz(b.vergleich, w);
    case Aufgabenart::wert:
        s = b.richtig
                ? satz(zu_uebersetzen("Richtig: %a%(%1%) = %2."), w, {ganz(a.zeit), z(b.loesung)})
                : satz(zu_uebersetzen("Nicht ganz: %a%(%1%) = %2; Sie sagen %3, %4 daneben."), w,
                       {ganz(a.zeit), z(b.loesung), z(b.antwort),
                        z(std::fabs(b.antwort - b.loesung))});
        break;
    case Aufgabenart::groesste:
        s = b.richtig ? satz(zu_uebersetzen("Richtig: %a%(%t%) ist bei %t = %1 am größten."), w,
                             {k(b.loesung)})
                      : satz(zu_uebersetzen("Nicht ganz: %a%(%t%) ist bei %t = %1 am größten, "
                                            "nicht bei %t = %2."),
                             w, {k(b.loesung), zeit(b.antwort)});
        break;
    case Aufgabenart::null:
        s = b.richtig ? satz(zu_uebersetzen("Richtig: %a%(%t%) ist bei %t = %1 wieder null."), w,
                             {k(b.loesung)})
                      : satz(zu_uebersetzen("Nicht ganz: %a%(%t%) ist bei %t = %1 wieder null, "
                                            "nicht bei %t = %2."),
                             w, {k(b.loesung), zeit(b.antwort)});
        break;
    case Aufgabenart::auswahl: {
        const std::string richtig = buchstabe(static_cast<int>(b.loesung));
        if (b.richtig) return satz(zu_uebersetzen("Richtig: %1 ist %a%(%t%)."), w, {richtig});
        // Here the error is the one the chosen curve shows, and it is explained within the
        // sentence. This case therefore returns too, instead of reaching the general remark below.
        const Fehlertexte& t = fehlertexte(b.fehler);
        return satz(zu_uebersetzen("Nicht ganz: %a%(%t%) ist %1. %2 ist „%3“: %4."), w,
                    {richtig, buchstabe(static_cast<int>(b.antwort)), fehlername(b.fehler, w),
                     satz(t.grund, w)});
    }
    }
    // Applies to value, maximum and zero questions. A wrong answer that matches no known error
    // gets no explanation.
    if (!b.richtig && b.fehler != Fehlerart::keiner)
        s += " " + satz(zu_uebersetzen("Das ergibt der Fehler „%1“: %2."), w,
                        {fehlername(b.fehler, w), satz(fehlertexte(b.fehler).grund, w)});
    return s;
}

std::string zusammenfassung(const std::vector<Bewertung>& bewertungen, const Schreibweise& w)
{
    const auto richtig = std::count_if(bewertungen.begin(), bewertungen.end(),
                                       [](const Bewertung& b) { return b.richtig; });
    std::string s = satz(zu_uebersetzen("%1 von %2 richtig."), w,
                         {std::to_string(richtig), std::to_string(bewertungen.size())});
    // The ordered map settles ties: max_element returns the first of equal counts, which is the
    // error with the lowest enum value. An unordered container would make that choice arbitrary.
    std::map<Fehlerart, int> zahl;
    for (const Bewertung& b : bewertungen)
        if (!b.richtig && b.fehler != Fehlerart::keiner) ++zahl[b.fehler];
    // The most frequent, the first named error among equals.
    const auto haeufigster = std::max_element(
        zahl.begin(), zahl.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    // With no named errors the map is empty, max_element returns end(), and the summary stops
    // after the count.
    if (haeufigster != zahl.end())
        s += " " + satz(zu_uebersetzen("Am häufigsten: „%1“ (%2-mal)."), w,
                        {fehlername(haeufigster->first, w), std::to_string(haeufigster->second)});
    return s;
}

std::string abstimmungsfrage(int anzahl, const Schreibweise& w)
{
    // anzahl is a count, so the last letter is at anzahl - 1: four curves give "A bis D".
    return satz(zu_uebersetzen("Welche Kurve ist %a%(%t%)?"), w) + " " +
           satz(zu_uebersetzen("(A bis %1)"), w, {buchstabe(anzahl - 1)}) + " " +
           satz(zu_uebersetzen("Aufdecken mit B oder Punkt."), w);
}

std::string abstimmungsloesung(int b, const Schreibweise& w)
{
    // Takes a zero-based index, unlike the question, which takes a count: 2 gives "C".
    return satz(zu_uebersetzen("%1 ist %a%(%t%)."), w, {buchstabe(b)});
}

std::string einzelfrage(int zeit, const Schreibweise& w)
{
    return satz(zu_uebersetzen("Wie hoch wird %a%(%1%)?"), w, {ganz(zeit)}) + " " +
           satz(zu_uebersetzen("Ziehen Sie die Höhe im Ausgangsbild, dann aufdecken mit B oder "
                               "Punkt."),
                w);
}

std::string einzelgewaehlt(int zeit, long double hoehe, const Schreibweise& w)
{
    return satz(zu_uebersetzen("Ihre Vorhersage: %a%(%1%) = %2."), w,
                {ganz(zeit), zahl_text(hoehe, 2, w.sprache)});
}

std::string einzelsatz(int zeit, long double hoehe, long double wahr, const Schreibweise& w)
{
    // Positive when the guess is too high. The sign picks the wording below, so the distance
    // itself is printed as an absolute value.
    const long double d = hoehe - wahr;
    const std::string a = zahl_text(wahr, 2, w.sprache), h = zahl_text(hoehe, 2, w.sprache),
                      ab = zahl_text(std::fabs(d), 2, w.sprache);
    // Half a unit of the second decimal: a smaller gap would be printed as 0,00 above or below. A
    // guess of 2.713 against 2.71 counts as exact, while 2.50 is reported as 0,21 below.
    if (std::fabs(d) < 0.005L)
        return satz(zu_uebersetzen("%a%(%1%) = %2: genau getroffen."), w, {ganz(zeit), a});
    return satz(d > 0 ? zu_uebersetzen("%a%(%1%) = %2; Ihre Vorhersage %3 liegt %4 darüber.")
                      : zu_uebersetzen("%a%(%1%) = %2; Ihre Vorhersage %3 liegt %4 darunter."),
                w, {ganz(zeit), a, h, ab});
}

std::string aufgabe_kopf(int index, int anzahl, const std::string& saat, Sprache s)
{
    // index counts from zero, so index 1 of 6 reads "Aufgabe 2 von 6". The text ends in a colon
    // and a blank, ready for the question to follow, and a translation has to keep that ending.
    return uebersetzt("Aufgabe %1 von %2 (Saat %3): ", s,
                      {std::to_string(index + 1), std::to_string(anzahl), saat});
}

} // namespace sigmora
