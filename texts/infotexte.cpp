/*
 * Writes the explanatory text into four memos, one table of lines per memo. Each line goes through
 * the same steps: the column for the continuous or discrete presentation is picked, the German
 * template is translated as a whole, the placeholders are filled with the state's current names,
 * and the result is appended to the memo. Translation has to come before filling, because the
 * catalogue is searched by the exact template text. The code keeps no state of its own, so the
 * memos follow a change of presentation, language or naming only when info_texte_fuellen runs
 * again.
 */
#include "texts/infotexte.hpp"

#include <cstring>
#include <span>
#include <stdexcept>

namespace sigmora {

namespace {

// One memo line in both presentations. In the texts %e, %a and %v stand for
// zeichen_e, zeichen_a and name_var (and %g, in the English ones, for zeichen_g); "" is an
// empty line.
struct Zeile {
    // Shown while kont_modus is set. Neither column may be left out of a row: the missing pointer
    // would be null, and uebersetzt and einsetzen read through it. A blank line needs an explicit
    // "".
    const char* kont;
    // Shown otherwise. The German texts here write the indices i and k out, so among them %v
    // occurs only in the kont column.
    const char* diskret;
};

// The columns are two separate running texts that share only their line count, and a sentence may
// break differently in each: in the discrete one "auf den" runs on into "Wert n=7 begrenzt", where
// the continuous one has a bracketed remark. Reword a column by reading it downwards. The seven
// response lines match the seven terms of the sum: for t=3 these run from e(0)·g(3) to e(6)·g(-3).
constexpr Zeile links[] = {
    {"", ""},
    {zu_uebersetzen("  Im oberen Bild auf der linken Seite wird das Eingangssignal  %e(%v)"),
     zu_uebersetzen("  Im oberen Bild auf der linken Seite wird das Eingangssignal  %e[i]")},
    {zu_uebersetzen("  durch  n=7  schmale Rechtecke  ( \"Impulse\" )  angenähert, deren Höhen"),
     zu_uebersetzen("  bestehend aus  n=7  Impulsen dargestellt. Deren Höhen entsprechen")},
    {zu_uebersetzen("  den Werten von %e zu den Zeitpunkten 0, 1, 2, 3, 4, 5 und 6 entsprechen."),
     zu_uebersetzen("  den Werten von %e zu den diskreten Zeitpunkten 0, 1, 2, 3, 4, 5 und 6.")},
    {zu_uebersetzen(
         "  Sie sind mit %e(0), %e(1), %e(2), %e(3), %e(4), %e(5) und %e(6) bezeichnet."),
     zu_uebersetzen(
         "  Sie sind mit %e[0], %e[1], %e[2], %e[3], %e[4], %e[5] und %e[6] bezeichnet.")},
    {"", ""},
    {zu_uebersetzen("  Die Zahl der \"Impulse\"  n  ist hier aus Platzgründen eingeschränkt."),
     zu_uebersetzen("  Die Anzahl der Impulse  n  ist hier nur aus Platzgründen auf den")},
    {zu_uebersetzen("  [ Exakte Lösung für n -> oo und per Integration statt Summation ]"),
     zu_uebersetzen("  Wert n=7 begrenzt und könnte theoretisch beliebig vergrößert werden.")},
    {"", ""},
    {zu_uebersetzen("  Mit \"Neue Zeit\"  oder  \"Start Animation\"  lässt sich die Zeit"),
     zu_uebersetzen("  Mit einer der Tasten  \"Schritt\"  oder  \"Start\"  lässt sich die Zeit")},
    {zu_uebersetzen("  im Bereich  1<=t<=56   manuell oder automatisch schrittweise vergrößern."),
     zu_uebersetzen("  im Bereich  1<=k<=56   manuell oder automatisch schrittweise vergrößern.")},
    {"", ""},
    {zu_uebersetzen("  Als Reaktionen auf die einzelnen \"Impulse\"  werden untereinander "),
     zu_uebersetzen("  Als Reaktionen auf die einzelnen Impulse  werden untereinander ")},
    {zu_uebersetzen("  die sieben \"Impulsantworten\" als Funktionen der Zeit t dargestellt."),
     zu_uebersetzen("  die sieben Impulsantworten als Funktionen der Zeit k dargestellt.")},
    {"", ""},
    {zu_uebersetzen("  Sie entstehen jeweils aus der  E I A  g(t)  durch"),
     zu_uebersetzen("  Sie entstehen jeweils aus der  E I A  g[k]  durch")},
    {zu_uebersetzen("  1. eine Multiplikation mit den Momentanwerten  %e(0), ... , %e(6)"),
     zu_uebersetzen("  1. eine Multiplikation mit den Momentanwerten  %e[0], ... , %e[6]")},
    {zu_uebersetzen("  2. eine Zeitverschiebung bis zur Wirkung der \"Impulse\""),
     zu_uebersetzen("  2. eine Zeitverschiebung bis zur Wirkung der Impulse")},
    {zu_uebersetzen("  und damit erhält man die folgenden Zeitfunktionen."),
     zu_uebersetzen("  und damit erhält man die folgenden Zeitfunktionen.")},
    {"", ""},
    {zu_uebersetzen("    %e(0)·g(t-0)   ->    Antwort auf den 1. \"Impuls\""),
     zu_uebersetzen("    %e[0]·g[k-0]   ->    Antwort auf den 1. Impuls")},
    {zu_uebersetzen("    %e(1)·g(t-1)   ->    Antwort auf den 2. \"Impuls\""),
     zu_uebersetzen("    %e[1]·g[k-1]   ->    Antwort auf den 2. Impuls")},
    {zu_uebersetzen("    %e(2)·g(t-2)   ->    Antwort auf den 3. \"Impuls\""),
     zu_uebersetzen("    %e[2]·g[k-2]   ->    Antwort auf den 3. Impuls")},
    {zu_uebersetzen("    %e(3)·g(t-3)   ->    Antwort auf den 4. \"Impuls\""),
     zu_uebersetzen("    %e[3]·g[k-3]   ->    Antwort auf den 4. Impuls")},
    {zu_uebersetzen("    %e(4)·g(t-4)   ->    Antwort auf den 5. \"Impuls\""),
     zu_uebersetzen("    %e[4]·g[k-4]   ->    Antwort auf den 5. Impuls")},
    {zu_uebersetzen("    %e(5)·g(t-5)   ->    Antwort auf den 6. \"Impuls\""),
     zu_uebersetzen("    %e[5]·g[k-5]   ->    Antwort auf den 6. Impuls")},
    {zu_uebersetzen("    %e(6)·g(t-6)   ->    Antwort auf den 7. \"Impuls\""),
     zu_uebersetzen("    %e[6]·g[k-6]   ->    Antwort auf den 7. Impuls")},
    {"", ""},
    {zu_uebersetzen("  Summiert man alle Beiträge, die zur aktuellen Zeit t wirken,"),
     zu_uebersetzen("  Summiert man alle Beiträge, die zum aktuellen Zeitpunkt k wirken,")},
    {zu_uebersetzen("  [ im Bild findet man diese Beiträge untereinander bei der Zeit t ]"),
     zu_uebersetzen("  [ im Bild findet man diese Beiträge untereinander bei der Zeit k ]")},
    {zu_uebersetzen("  erhält man das angenäherte Ausgangssignal %a(t)."),
     zu_uebersetzen("  erhält man das Ausgangssignal %a[k].")},
    {"", ""},
    {zu_uebersetzen("      %a(t) = Summe [über %v = 0 .. n-1 ] { %e(%v)·g(t-%v) }"),
     zu_uebersetzen("      %a[k] = Summe [über  i = 0 .. n-1 ] { %e[i]·g[k-i]}")},
    {"", ""},
    {zu_uebersetzen("  Die Gesamtwirkung ermittelt man hier durch die Überlagerung"),
     zu_uebersetzen("  Die Gesamtwirkung ermittelt man hier durch die Überlagerung")},
    {zu_uebersetzen("  (Superposition) der Einzelwirkungen aller \"Impulse\"."),
     zu_uebersetzen("  (Superposition) der Einzelwirkungen aller Impulse.")},
};

// The last row stops in the middle of a sentence that rechts_m carries on, so its closing words
// and the two numbered steps there have to be changed together. The opening rows resemble those of
// links but differ in places, and each distinct string is a catalogue key of its own, down to the
// spaces: "0,1,2,3" and "0, 1, 2, 3" need two entries.
constexpr Zeile rechts_o[] = {
    {"", ""},
    {zu_uebersetzen("  Im oberen Bild auf der rechten Seite wird das Eingangssignal  %e(%v)"),
     zu_uebersetzen("  Im oberen Bild auf der rechten Seite wird das Eingangssignal  %e[i]")},
    {zu_uebersetzen("  durch  n=7  schmale Rechtecke  ( \"Impulse\" )  angenähert, deren Höhen"),
     zu_uebersetzen("  dargestellt, das aus  n=7  Impulsen besteht. Deren Höhen entsprechen")},
    {zu_uebersetzen("  den Werten von %e zu den Zeitpunkten 0,1,2,3,4,5 und 6 entsprechen."),
     zu_uebersetzen("  den Werten von %e zu den Zeitpunkten 0,1,2,3,4,5 und 6.")},
    {zu_uebersetzen(
         "  Sie sind mit %e(0), %e(1), %e(2), %e(3), %e(4), %e(5) und %e(6) bezeichnet."),
     zu_uebersetzen(
         "  Sie sind mit %e[0], %e[1], %e[2], %e[3], %e[4], %e[5] und %e[6] bezeichnet.")},
    {"", ""},
    {zu_uebersetzen("  Die Zahl der \"Impulse\"  n  ist hier aus Platzgründen eingeschränkt."),
     zu_uebersetzen("  Die Anzahl der Impulse  n  ist hier nur aus Platzgründen auf den")},
    {zu_uebersetzen("  [ Exakte Lösung für n -> oo und per Integration statt Summation ]"),
     zu_uebersetzen("  Wert n=7 begrenzt und könnte theoretisch beliebig vergrößert werden.")},
    {"", ""},
    {"", ""},
    {zu_uebersetzen("  Mit einer der Tasten  \"Schritt\"  oder  \"Start\"  lässt sich die Zeit"),
     zu_uebersetzen("  Mit einer der Tasten  \"Schritt\"  oder  \"Start\"  lässt sich die Zeit")},
    {zu_uebersetzen("  im Bereich   1 <= t <= 56   schrittweise oder automatisch vergrößern."),
     zu_uebersetzen("  im Bereich   1 <= k <= 56   schrittweise oder automatisch vergrößern.")},
    {"", ""},
    {zu_uebersetzen("  Zum Ausführen der Faltungsoperation ist es nötig, die  E I A  g(%v)"),
     zu_uebersetzen("  Zum Ausführen der Faltungsoperation ist es nötig, die  E I A  g[i]")},
};

// The two steps by example, with u as the variable and t=3: g(-u) has its value g(0) at u=0 and
// g(2) at u=-2; moved right by 3, g(3-u) has g(0) at u=3 and g(2) at u=1.
constexpr Zeile rechts_m[] = {
    {zu_uebersetzen("    1. umzuklappen [ zu \"falten\" ] und "),
     zu_uebersetzen("    1. umzuklappen [ zu \"falten\" ] und ")},
    {zu_uebersetzen("       { man erhält so  g(-%v) }"),
     zu_uebersetzen("       { man erhält so  g[-i]  }")},
    {zu_uebersetzen("    2. um  t  nach rechts zu verschieben"),
     zu_uebersetzen("    2. um  k  nach rechts zu verschieben")},
    {zu_uebersetzen("       { man erhält so  g(t-%v) }."),
     zu_uebersetzen("       { man erhält so  g[k-i] }.")},
};

// The single "  " fills the discrete column where the continuous sentence needs one more line,
// which keeps the rows below it level. The \r that ends the last row is part of the catalogue key,
// and einsetzen copies it like ordinary text.
constexpr Zeile rechts_u[] = {
    {"", ""},
    {"", ""},
    {zu_uebersetzen("  Das angenäherte Ausgangssignal %a(t) zur Zeit  t  erhält man, in dem"),
     zu_uebersetzen("  Das Ausgangssignal %a[k] zum Zeitpunkt  k  erhält man, in dem")},
    {zu_uebersetzen("  in der umgeklappten und verschobenen  E I A  g(t-%v)  alle Beiträge"),
     zu_uebersetzen("  in der umgeklappten und verschobenen  E I A  g[k-i]  alle Beiträge")},
    {zu_uebersetzen("  zu den Zeitpunkten  %v  mit den Momentanwerten  %e(%v)"),
     zu_uebersetzen("  zu den Zeitpunkten  i  mit den Momentanwerten  %e[i]")},
    {zu_uebersetzen("  des Eingangssignals multipliziert und dann aufsummiert werden."),
     zu_uebersetzen("  des Eingangssignals multipliziert und dann aufsummiert werden.")},
    {"", ""},
    {"", ""},
    {zu_uebersetzen("  Im unteren Bild ist diese Summe für alle Zeiten beginnend bei t=0"),
     zu_uebersetzen("  Im unteren Bild ist diese Summe für alle Zeiten beginnend bei k=0")},
    {zu_uebersetzen("  bis zum aktuellen Zeitpunkt t dargestellt."),
     zu_uebersetzen("  bis zum aktuellen Zeitpunkt k dargestellt.")},
    {"", ""},
    {zu_uebersetzen("  Die auszuführende Rechenvorschrift entspricht dem Faltungs-Integral"),
     zu_uebersetzen("  Die auszuführende Rechenvorschrift entspricht der Faltungs-Summe.")},
    {zu_uebersetzen("  wobei hier allerdings das Integral durch eine Summe angenähert ist."), "  "},
    {"", ""},
    {zu_uebersetzen("      %a(t) = Summe [über %v = 0 .. n-1 ] { %e(%v)·g(t-%v) }\r"),
     zu_uebersetzen("      %a[k] = Summe [über  i = 0 .. n-1 ] { %e[i]·g[k-i] }\r")},
};

// Walks the template once, copying plain stretches and swapping each % pair for a name. With "x"
// for zeichen_e and "u" for name_var, "%e(%v)" yields "x", then "(" and "u", then ")", so "x(u)".
// Inserted names are not scanned again, so a % inside one would stay as it is.
std::string einsetzen(const char* vorlage, const Anzeigezustand& z)
{
    std::string zeile;
    // Only a starting capacity that spares regrowth for lines of usual length; longer ones still
    // fit.
    zeile.reserve(96);
    // After a replacement p stands on the placeholder's letter, and this increment steps past it.
    for (const char* p = vorlage; *p; ++p) {
        // The text up to the next placeholder in one piece.
        const char* ende = std::strchr(p, '%');
        if (!ende) ende = p + std::strlen(p);
        zeile.append(p, ende);
        p = ende;
        // The plain text ran to the terminator; without this stop the switch would read beyond it.
        if (!*p) break;
        switch (*++p) {
        case 'e': zeile += als_text(z.zeichen_e); break;
        case 'a': zeile += als_text(z.zeichen_a); break;
        case 'g': zeile += als_text(z.zeichen_g); break; // the English texts name the response
        case 'v': zeile += z.name_var; break;
        // Also reached by a % at the very end, where the letter read is the terminator, and by
        // "%%", as there is no escape for a literal percent sign. Throwing keeps the loop from
        // stepping past the end. A bad template shows up only when its line is filled in the
        // presentation and language that use it.
        default: throw std::logic_error("unbekannter Platzhalter in einem Infotext");
        }
    }
    return zeile;
}

// Appends one line per row in table order, blank ones included. If einsetzen throws, the memo has
// received just the lines before the faulty one.
void fuellen(Memo& memo, std::span<const Zeile> zeilen, const Anzeigezustand& z)
{
    // Without clearing first, a further call would add the text below the old one.
    memo.zeilen_loeschen();
    for (const Zeile& zeile : zeilen)
        memo.zeile_anfuegen(
            einsetzen(uebersetzt(z.kont_modus ? zeile.kont : zeile.diskret, z.sprache), z));
}

} // namespace

// The three right-hand memos together carry one continuous text. An exception from a template
// passes to the caller, with the earlier memos already rewritten and the later ones not yet
// touched.
void info_texte_fuellen(const Anzeigezustand& z, Memos& memos)
{
    fuellen(memos.links, links, z);
    fuellen(memos.rechts_o, rechts_o, z);
    fuellen(memos.rechts_m, rechts_m, z);
    fuellen(memos.rechts_u, rechts_u, z);
}

} // namespace sigmora
