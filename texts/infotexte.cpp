#include "texts/infotexte.hpp"

#include <cstring>
#include <span>
#include <stdexcept>

namespace sigmora {

namespace {

// One memo line in both presentations. In the texts %e, %a and %v stand for
// zeichen_e, zeichen_a and name_var; "" is an empty line.
struct Zeile {
    const char* kont;
    const char* diskret;
};

constexpr Zeile links[] = {
    {"", ""},
    {"  Im oberen Bild auf der linken Seite wird das Eingangssignal  %e(%v)",
     "  Im oberen Bild auf der linken Seite wird das Eingangssignal  %e[i]"},
    {"  durch  n=7  schmale Rechtecke  ( \"Impulse\" )  angenähert, deren Höhen",
     "  bestehend aus  n=7  Impulsen dargestellt. Deren Höhen entsprechen"},
    {"  den Werten von %e zu den Zeitpunkten 0, 1, 2, 3, 4, 5 und 6 entsprechen.",
     "  den Werten von %e zu den diskreten Zeitpunkten 0, 1, 2, 3, 4, 5 und 6."},
    {"  Sie sind mit %e(0), %e(1), %e(2), %e(3), %e(4), %e(5) und %e(6) bezeichnet.",
     "  Sie sind mit %e[0], %e[1], %e[2], %e[3], %e[4], %e[5] und %e[6] bezeichnet."},
    {"", ""},
    {"  Die Zahl der \"Impulse\"  n  ist hier aus Platzgründen eingeschränkt.",
     "  Die Anzahl der Impulse  n  ist hier nur aus Platzgründen auf den"},
    {"  [ Exakte Lösung für n -> oo und per Integration statt Summation ]",
     "  Wert n=7 begrenzt und könnte theoretisch beliebig vergrößert werden."},
    {"", ""},
    {"  Mit \"Neue Zeit\"  oder  \"Start Animation\"  lässt sich die Zeit",
     "  Mit einer der Tasten  \"Schritt\"  oder  \"Start\"  lässt sich die Zeit"},
    {"  im Bereich  1<=t<=56   manuell oder automatisch schrittweise vergrößern.",
     "  im Bereich  1<=k<=56   manuell oder automatisch schrittweise vergrößern."},
    {"", ""},
    {"  Als Reaktionen auf die einzelnen \"Impulse\"  werden untereinander ",
     "  Als Reaktionen auf die einzelnen Impulse  werden untereinander "},
    {"  die sieben \"Impulsantworten\" als Funktionen der Zeit t dargestellt.",
     "  die sieben Impulsantworten als Funktionen der Zeit k dargestellt."},
    {"", ""},
    {"  Sie entstehen jeweils aus der  E I A  g(t)  durch",
     "  Sie entstehen jeweils aus der  E I A  g[k]  durch"},
    {"  1. eine Multiplikation mit den Momentanwerten  %e(0), ... , %e(6)",
     "  1. eine Multiplikation mit den Momentanwerten  %e[0], ... , %e[6]"},
    {"  2. eine Zeitverschiebung bis zur Wirkung der \"Impulse\"",
     "  2. eine Zeitverschiebung bis zur Wirkung der Impulse"},
    {"  und damit erhält man die folgenden Zeitfunktionen.",
     "  und damit erhält man die folgenden Zeitfunktionen."},
    {"", ""},
    {"    %e(0)·g(t-0)   ->    Antwort auf den 1. \"Impuls\"",
     "    %e[0]·g[k-0]   ->    Antwort auf den 1. Impuls"},
    {"    %e(1)·g(t-1)   ->    Antwort auf den 2. \"Impuls\"",
     "    %e[1]·g[k-1]   ->    Antwort auf den 2. Impuls"},
    {"    %e(2)·g(t-2)   ->    Antwort auf den 3. \"Impuls\"",
     "    %e[2]·g[k-2]   ->    Antwort auf den 3. Impuls"},
    {"    %e(3)·g(t-3)   ->    Antwort auf den 4. \"Impuls\"",
     "    %e[3]·g[k-3]   ->    Antwort auf den 4. Impuls"},
    {"    %e(4)·g(t-4)   ->    Antwort auf den 5. \"Impuls\"",
     "    %e[4]·g[k-4]   ->    Antwort auf den 5. Impuls"},
    {"    %e(5)·g(t-5)   ->    Antwort auf den 6. \"Impuls\"",
     "    %e[5]·g[k-5]   ->    Antwort auf den 6. Impuls"},
    {"    %e(6)·g(t-6)   ->    Antwort auf den 7. \"Impuls\"",
     "    %e[6]·g[k-6]   ->    Antwort auf den 7. Impuls"},
    {"", ""},
    {"  Summiert man alle Beiträge, die zur aktuellen Zeit t wirken,",
     "  Summiert man alle Beiträge, die zum aktuellen Zeitpunkt k wirken,"},
    {"  [ im Bild findet man diese Beiträge untereinander bei der Zeit t ]",
     "  [ im Bild findet man diese Beiträge untereinander bei der Zeit k ]"},
    {"  erhält man das angenäherte Ausgangssignal %a(t).",
     "  erhält man das Ausgangssignal %a[k]."},
    {"", ""},
    {"      %a(t) = Summe [über %v = 0 .. n-1 ] { %e(%v)·g(t-%v) }",
     "      %a[k] = Summe [über  i = 0 .. n-1 ] { %e[i]·g[k-i]}"},
    {"", ""},
    {"  Die Gesamtwirkung ermittelt man hier durch die Überlagerung",
     "  Die Gesamtwirkung ermittelt man hier durch die Überlagerung"},
    {"  (Superposition) der Einzelwirkungen aller \"Impulse\".",
     "  (Superposition) der Einzelwirkungen aller Impulse."},
};

constexpr Zeile rechts_o[] = {
    {"", ""},
    {"  Im oberen Bild auf der rechten Seite wird das Eingangssignal  %e(%v)",
     "  Im oberen Bild auf der rechten Seite wird das Eingangssignal  %e[i]"},
    {"  durch  n=7  schmale Rechtecke  ( \"Impulse\" )  angenähert, deren Höhen",
     "  dargestellt, das aus  n=7  Impulsen besteht. Deren Höhen entsprechen"},
    {"  den Werten von %e zu den Zeitpunkten 0,1,2,3,4,5 und 6 entsprechen.",
     "  den Werten von %e zu den Zeitpunkten 0,1,2,3,4,5 und 6."},
    {"  Sie sind mit %e(0), %e(1), %e(2), %e(3), %e(4), %e(5) und %e(6) bezeichnet.",
     "  Sie sind mit %e[0], %e[1], %e[2], %e[3], %e[4], %e[5] und %e[6] bezeichnet."},
    {"", ""},
    {"  Die Zahl der \"Impulse\"  n  ist hier aus Platzgründen eingeschränkt.",
     "  Die Anzahl der Impulse  n  ist hier nur aus Platzgründen auf den"},
    {"  [ Exakte Lösung für n -> oo und per Integration statt Summation ]",
     "  Wert n=7 begrenzt und könnte theoretisch beliebig vergrößert werden."},
    {"", ""},
    {"", ""},
    {"  Mit einer der Tasten  \"Schritt\"  oder  \"Start\"  lässt sich die Zeit",
     "  Mit einer der Tasten  \"Schritt\"  oder  \"Start\"  lässt sich die Zeit"},
    {"  im Bereich   1 <= t <= 56   schrittweise oder automatisch vergrößern.",
     "  im Bereich   1 <= k <= 56   schrittweise oder automatisch vergrößern."},
    {"", ""},
    {"  Zum Ausführen der Faltungsoperation ist es nötig, die  E I A  g(%v)",
     "  Zum Ausführen der Faltungsoperation ist es nötig, die  E I A  g[i]"},
};

constexpr Zeile rechts_m[] = {
    {"    1. umzuklappen [ zu \"falten\" ] und ", "    1. umzuklappen [ zu \"falten\" ] und "},
    {"       { man erhält so  g(-%v) }", "       { man erhält so  g[-i]  }"},
    {"    2. um  t  nach rechts zu verschieben", "    2. um  k  nach rechts zu verschieben"},
    {"       { man erhält so  g(t-%v) }.", "       { man erhält so  g[k-i] }."},
};

constexpr Zeile rechts_u[] = {
    {"", ""},
    {"", ""},
    {"  Das angenäherte Ausgangssignal %a(t) zur Zeit  t  erhält man, in dem",
     "  Das Ausgangssignal %a[k] zum Zeitpunkt  k  erhält man, in dem"},
    {"  in der umgeklappten und verschobenen  E I A  g(t-%v)  alle Beiträge",
     "  in der umgeklappten und verschobenen  E I A  g[k-i]  alle Beiträge"},
    {"  zu den Zeitpunkten  %v  mit den Momentanwerten  %e(%v)",
     "  zu den Zeitpunkten  i  mit den Momentanwerten  %e[i]"},
    {"  des Eingangssignals multipliziert und dann aufsummiert werden.",
     "  des Eingangssignals multipliziert und dann aufsummiert werden."},
    {"", ""},
    {"", ""},
    {"  Im unteren Bild ist diese Summe für alle Zeiten beginnend bei t=0",
     "  Im unteren Bild ist diese Summe für alle Zeiten beginnend bei k=0"},
    {"  bis zum aktuellen Zeitpunkt t dargestellt.",
     "  bis zum aktuellen Zeitpunkt k dargestellt."},
    {"", ""},
    {"  Die auszuführende Rechenvorschrift entspricht dem Faltungs-Integral",
     "  Die auszuführende Rechenvorschrift entspricht der Faltungs-Summe."},
    {"  wobei hier allerdings das Integral durch eine Summe angenähert ist.", "  "},
    {"", ""},
    {"      %a(t) = Summe [über %v = 0 .. n-1 ] { %e(%v)·g(t-%v) }\r",
     "      %a[k] = Summe [über  i = 0 .. n-1 ] { %e[i]·g[k-i] }\r"},
};

std::string einsetzen(const char* vorlage, const Anzeigezustand& z)
{
    std::string zeile;
    zeile.reserve(96);
    for (const char* p = vorlage; *p; ++p) {
        // The text up to the next placeholder in one piece.
        const char* ende = std::strchr(p, '%');
        if (!ende) ende = p + std::strlen(p);
        zeile.append(p, ende);
        p = ende;
        if (!*p) break;
        switch (*++p) {
        case 'e': zeile += als_text(z.zeichen_e); break;
        case 'a': zeile += als_text(z.zeichen_a); break;
        case 'v': zeile += z.name_var; break;
        default: throw std::logic_error("unbekannter Platzhalter in einem Infotext");
        }
    }
    return zeile;
}

void fuellen(Memo& memo, std::span<const Zeile> zeilen, const Anzeigezustand& z)
{
    memo.zeilen_loeschen();
    for (const Zeile& zeile : zeilen)
        memo.zeile_anfuegen(einsetzen(z.kont_modus ? zeile.kont : zeile.diskret, z));
}

} // namespace

void info_texte_fuellen(const Anzeigezustand& z, Memos& memos)
{
    fuellen(memos.links, links, z);
    fuellen(memos.rechts_o, rechts_o, z);
    fuellen(memos.rechts_m, rechts_m, z);
    fuellen(memos.rechts_u, rechts_u, z);
}

} // namespace sigmora
