/*
 * Turns a formula text in t into a flat vector of operation nodes and evaluates that tree at a
 * given time. The constructor checks length, characters and emptiness first, so the reader meets
 * nothing but printable ASCII. The grammar rules call each other downwards from the comparison to
 * the single value; an operation's node is appended after its operands, and its index is handed
 * back up until the root's index lands in wurzel_. Evaluation walks down from that root and leaves
 * the object unchanged. Refusals in both phases leave as a Formelfehler.
 */
#include "signals/formel.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "signals/langemathe.hpp"
#include "signals/vorlage.hpp"

namespace sigmora {

namespace {

// Marks a German template for the English catalogue (texts/en.po), as sprache/sprache.hpp does
// above this layer.
constexpr const char* zu_uebersetzen(const char* deutsch) { return deutsch; }

// A position as the messages count it: characters from 1.
std::string stelle(std::size_t pos) { return std::to_string(pos + 1); }

} // namespace

const char* const formel_division_durch_null = zu_uebersetzen("Division durch null bei t = %1.");

// The base class is built before the members, so werte is still intact when the sentence is filled
// in and is moved only afterwards. The template is kept as a bare pointer and must outlive the
// exception; the callers here pass string literals.
Formelfehler::Formelfehler(const char* vorlage, std::vector<std::string> werte)
    : std::runtime_error(ausgefuellt(vorlage, werte)), vorlage_(vorlage), werte_(std::move(werte))
{
}

// The recursive descent over the text; each rule returns the index of the node it built.
class Formel::Leser {
public:
    Leser(const std::string& text, std::vector<Knoten>& knoten) : s(text), k(knoten) {}

    // Text left over after a complete expression is an error: "t)" stops at place 2 with the
    // bracket message, "t t" at place 3 with the general one.
    std::size_t ganz()
    {
        const std::size_t n = ausdruck();
        leer();
        if (pos < s.size()) {
            if (s[pos] == ')')
                fehler(zu_uebersetzen("Überzählige schließende Klammer an Stelle %1."),
                       {stelle(pos)});
            unerwartet();
        }
        return n;
    }

private:
    const std::string& s;
    // Grows while rules are running, so a reference to a node would dangle after the next append;
    // rules pass indices instead.
    std::vector<Knoten>& k;
    std::size_t pos = 0;
    int tiefe = 0;
    // Where the last number and the last exponent ended: a name or bracket right behind a
    // number multiplies it ("2t"), but not behind an exponent's ("e^2t").
    std::size_t zahl_ende = std::string::npos, hochzahl_ende = std::string::npos;

    // Static, so that Ebene can call it without going through a reader object.
    [[noreturn]] static void fehler(const char* vorlage, std::vector<std::string> werte)
    {
        throw Formelfehler(vorlage, std::move(werte));
    }

    // The end of the text is tested first, since the second message reads s[pos]. "t+" reports a
    // missing value at place 3.
    [[noreturn]] void unerwartet()
    {
        if (pos >= s.size())
            fehler(zu_uebersetzen("Die Formel endet zu früh: es fehlt ein Wert an Stelle %1."),
                   {stelle(pos)});
        fehler(zu_uebersetzen("Unerwartetes Zeichen »%1« an Stelle %2."),
               {std::string(1, s[pos]), stelle(pos)});
    }

    void leer()
    {
        while (pos < s.size() && s[pos] == ' ') ++pos;
    }

    // Skips spaces even when the token does not match, so after a failed try pos stands on the
    // next visible character. At the end of the text compare sees an empty remainder and the
    // result is false.
    bool nimm(const char* zeichen)
    {
        leer();
        const std::string z(zeichen);
        if (s.compare(pos, z.size(), z) != 0) return false;
        pos += z.size();
        return true;
    }

    // Operands not given stay 0, which is also a valid index. Evaluation must therefore follow
    // just the operands its operation has.
    std::size_t neu(Art art, std::size_t a = 0, std::size_t b = 0, std::size_t c = 0)
    {
        k.push_back(Knoten{art, 0.0L, a, b, c});
        return k.size() - 1;
    }

    // Guards the recursion: every parenthesis, sign and power passes through vorzeichen once.
    struct Ebene {
        Leser& l;
        explicit Ebene(Leser& leser) : l(leser)
        {
            // Counts nesting, not the total: 99 brackets around t give level 100 and pass, one
            // more is refused. When this throws, the destructor does not run and the count stays
            // raised, which no longer matters because the exception ends the parse.
            if (++l.tiefe > formel_hoechsttiefe)
                fehler(
                    zu_uebersetzen(
                        "Die Formel ist zu tief geschachtelt (mehr als %1 Ebenen) an Stelle %2."),
                    {std::to_string(formel_hoechsttiefe), stelle(l.pos)});
        }
        // Runs on every way out of vorzeichen, so neighbours such as the terms of a sum do not add
        // up.
        ~Ebene() { --l.tiefe; }
        Ebene(const Ebene&) = delete;
        Ebene& operator=(const Ebene&) = delete;
    };

    // Takes at most one comparison. In "1<t<2" the second "<" is left over and ganz refuses it at
    // place 4.
    std::size_t ausdruck()
    {
        const std::size_t links = summe();
        // Two-character operators first, so "<=" is not read as "<" followed by "=".
        static constexpr struct {
            const char* zeichen;
            Art art;
        } vergleiche[] = {{"<=", Art::kleiner_gleich}, {">=", Art::groesser_gleich},
                          {"==", Art::gleich},         {"!=", Art::ungleich},
                          {"<", Art::kleiner},         {">", Art::groesser}};
        for (const auto& v : vergleiche)
            if (nimm(v.zeichen)) return neu(v.art, links, summe());
        leer();
        // The table has already tried "==" and "!=", so a "=" or "!" still standing here is
        // incomplete, as in "t=1".
        if (pos < s.size() && (s[pos] == '=' || s[pos] == '!'))
            fehler(zu_uebersetzen("Unvollständiger Vergleich an Stelle %1 (gemeint ist wohl »==«, "
                                  "»!=«, »<=« oder »>=«)."),
                   {stelle(pos)});
        return links;
    }

    std::size_t summe()
    {
        // The node built so far becomes the left operand of the next one, which groups from the
        // left: 5-2-1 is (5-2)-1 = 2.
        std::size_t n = produkt();
        for (;;) {
            if (nimm("+"))
                n = neu(Art::plus, n, produkt());
            else if (nimm("-"))
                n = neu(Art::minus, n, produkt());
            else
                return n;
        }
    }

    std::size_t produkt()
    {
        // Factors are read through vorzeichen, so a sign may follow an operator ("2*-3") and a
        // power binds tighter than a silent product: 2t^2 is 2*(t^2).
        std::size_t n = vorzeichen();
        bool geteilt = false;
        for (;;) {
            if (nimm("*"))
                n = neu(Art::mal, n, vorzeichen());
            else if (nimm("/"))
                n = neu(Art::durch, n, vorzeichen());
            else if (stilles_mal(geteilt))
                n = neu(Art::mal, n, vorzeichen());
            else
                return n;
            // Holds just for the operation built last. "1/2t" is refused, while "1/2*3t" passes as
            // ((1/2)*3)*t because its latest node is a product.
            geteilt = k[n].art == Art::durch;
        }
    }

    // A number right before a name or an opening bracket, as "2t", "2(t+1)", "3sin(t)": a
    // product like "2*t". Behind an exponent ("e^2t") or a divisor ("1/2t") it would be
    // ambiguous, so it is refused there.
    bool stilles_mal(bool geteilt) const
    {
        // The failed tries for "*" and "/" have already skipped spaces, so "2 t" has pos = 2 but
        // zahl_ende = 1 and is no product. Before the first number zahl_ende is npos, which pos
        // never equals.
        if (pos != zahl_ende || pos >= s.size()) return false;
        const auto c = static_cast<unsigned char>(s[pos]);
        if (!std::isalpha(c) && c != '(') return false;
        if (pos == hochzahl_ende)
            fehler(zu_uebersetzen("Nach der Hochzahl an Stelle %1 fehlt »*« oder eine Klammer: "
                                  "etwa »e^(2*t)« oder »e^2*t«."),
                   {stelle(pos)});
        if (geteilt)
            fehler(zu_uebersetzen("Nach dem Teiler an Stelle %1 fehlt »*« oder eine Klammer: "
                                  "etwa »1/(2*t)« oder »1/2*t«."),
                   {stelle(pos)});
        return true;
    }

    // A minus takes the whole power behind it as its operand. A plus leaves no node, and signs may
    // repeat: 2--3 is 2-(-3) = 5.
    std::size_t vorzeichen()
    {
        const Ebene ebene(*this);
        if (nimm("-")) return neu(Art::negativ, vorzeichen());
        if (nimm("+")) return vorzeichen();
        return potenz();
    }

    std::size_t potenz()
    {
        const std::size_t basis = primaer();
        if (!nimm("^")) return basis;
        // Reading the exponent through vorzeichen admits a sign, as in 2^-1, and lets a further
        // power bind first: 2^3^2 is 2^9 = 512.
        const std::size_t n = neu(Art::hoch, basis, vorzeichen());
        // Equal only if the exponent ended in a plain number with nothing skipped since. After
        // "e^(2)" pos is past the bracket, so no mark is set.
        if (pos == zahl_ende) hochzahl_ende = pos;
        return n;
    }

    std::size_t primaer()
    {
        leer();
        if (pos >= s.size()) unerwartet();
        const char c = s[pos];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return zahl();
        if (std::isalpha(static_cast<unsigned char>(c))) return name();
        // Brackets leave no node of their own: the index of the inner expression is passed on, and
        // the tree's shape alone keeps the grouping.
        if (nimm("(")) {
            const std::size_t n = ausdruck();
            klammer_zu();
            return n;
        }
        unerwartet();
    }

    void klammer_zu()
    {
        if (nimm(")")) return;
        leer();
        // The message names the character found, except at the end of the text, where there is
        // none to read, and at a comma, which gets the plain message: "(1,2)" reports place 3.
        if (pos < s.size() && s[pos] != ',') unerwartet_statt_klammer();
        fehler(zu_uebersetzen("Fehlende Klammer an Stelle %1."), {stelle(pos)});
    }

    [[noreturn]] void unerwartet_statt_klammer()
    {
        fehler(zu_uebersetzen("Fehlende Klammer an Stelle %1 (dort steht »%2«)."),
               {stelle(pos), std::string(1, s[pos])});
    }

    std::size_t zahl()
    {
        const std::size_t anfang = pos;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
        if (pos < s.size() && s[pos] == '.') ++pos;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
        const std::string ziffern = s.substr(anfang, pos - anfang);
        // Digits may be missing on one side of the point, so "5." and ".5" are numbers; a point
        // alone is not.
        if (ziffern == ".")
            fehler(zu_uebersetzen("Ein Punkt ohne Ziffern an Stelle %1."), {stelle(anfang)});
        if (pos < s.size() && s[pos] == '.')
            fehler(zu_uebersetzen("Zweiter Dezimalpunkt in einer Zahl an Stelle %1."),
                   {stelle(pos)});
        exponent_ablehnen(anfang, ziffern);
        // Must be noted before anything skips spaces, because stilles_mal compares this place with
        // pos to see whether the next character touches the number.
        zahl_ende = pos;
        // strtold rounds the decimal to the nearest extended value, as i/5.0L does for t: a
        // boundary typed as 2.2 equals the time of sample 11 exactly.
        const std::size_t n = neu(Art::zahl);
        k[n].zahl = std::strtold(ziffern.c_str(), nullptr);
        return n;
    }

    // "2e-3" would read as 2 times e minus 3: a number with an exponent is refused, with the
    // way to write it.
    void exponent_ablehnen(std::size_t anfang, const std::string& ziffern) const
    {
        if (pos >= s.size() || (s[pos] != 'e' && s[pos] != 'E')) return;
        std::size_t i = pos + 1;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        // Without a digit behind it the e is no exponent: "2e" and "2e-t" go on as products with
        // the constant, and "2exp(t)" as one with the function.
        if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        // For "1.5e+3" this gives "+3", then "3", and the message suggests "1.5*10^3"; "2e-3"
        // keeps its minus and becomes "2*10^-3".
        std::string hoch = s.substr(pos + 1, i - pos - 1);
        if (hoch[0] == '+') hoch.erase(0, 1);
        fehler(zu_uebersetzen("Zahlen mit Exponent wie »%1« an Stelle %2 nimmt SIGMORA nicht "
                              "an: bitte »%3« schreiben."),
               {s.substr(anfang, i - anfang), stelle(anfang), ziffern + "*10^" + hoch});
    }

    std::size_t name()
    {
        // Takes letters, digits and underscores as one word, so "t2" is an unknown name and not t
        // times 2.
        const std::size_t anfang = pos;
        while (pos < s.size() &&
               (std::isalnum(static_cast<unsigned char>(s[pos])) || s[pos] == '_'))
            ++pos;
        const std::string wort = s.substr(anfang, pos - anfang);
        if (wort == "t") return neu(Art::zeit);
        // Constants become number nodes while parsing. They do not set zahl_ende, so no silent
        // product follows them, and a bracket behind one gets its own message.
        if (wort == "pi" || wort == "e") {
            const std::size_t n = neu(Art::zahl);
            k[n].zahl =
                wort == "pi" ? std::numbers::pi_v<long double> : std::numbers::e_v<long double>;
            leer();
            if (pos < s.size() && s[pos] == '(')
                fehler(zu_uebersetzen("»%1« an Stelle %2 ist eine Konstante, keine Funktion."),
                       {wort, stelle(anfang)});
            return n;
        }
        // Looked up before the bracket is required, so that a misspelt name is reported as unknown
        // even when no bracket follows.
        const Art art = funktion(wort, anfang);
        leer();
        if (pos >= s.size() || s[pos] != '(')
            fehler(zu_uebersetzen("Nach »%1« fehlt die öffnende Klammer an Stelle %2."),
                   {wort, stelle(pos)});
        ++pos;
        return argumente(art, wort, anfang);
    }

    // The German names and their English ones beside them, in either language; u(t) and
    // heaviside(t) are the step as English textbooks write it.
    static constexpr struct {
        const char* name;
        Art art;
    } funktionen[] = {{"exp", Art::exp},   {"sin", Art::sin},       {"cos", Art::cos},
                      {"tan", Art::tan},   {"sqrt", Art::sqrt},     {"abs", Art::abs},
                      {"ln", Art::ln},     {"log", Art::log},       {"min", Art::min},
                      {"max", Art::max},   {"sprung", Art::sprung}, {"rechteck", Art::rechteck},
                      {"wenn", Art::wenn}, {"step", Art::sprung},   {"rect", Art::rechteck},
                      {"if", Art::wenn},   {"u", Art::sprung},      {"heaviside", Art::sprung}};

    // Compares exactly, capitals included: "Sin" is refused, with "sin" offered as the nearest
    // name.
    Art funktion(const std::string& wort, std::size_t anfang) const
    {
        for (const auto& f : funktionen)
            if (wort == f.name) return f.art;
        if (const char* naechster = naechster_name(wort))
            fehler(zu_uebersetzen("Unbekannter Name »%1« an Stelle %2. Meinten Sie »%3«?"),
                   {wort, stelle(anfang), naechster});
        fehler(zu_uebersetzen("Unbekannter Name »%1« an Stelle %2."), {wort, stelle(anfang)});
    }

    // The known name nearest to an unknown one: the same but for capitals, or one edit away
    // (a letter wrong, missing, extra or two swapped) in a word of three letters or more, or two
    // in one of five or more; nullptr when none is that near.
    static const char* naechster_name(const std::string& wort)
    {
        std::string klein = wort;
        for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // By length: "sinus" has five letters and may be two edits away, which reaches "sin";
        // words of one or two letters must match apart from capitals, as "PI" does.
        const std::size_t erlaubt = klein.size() >= 5 ? 2 : klein.size() >= 3 ? 1 : 0;
        const char* bester = nullptr;
        // Starting one above the limit makes the strict comparison below accept distances up to
        // the limit, and a tie keeps the name tried first.
        std::size_t bester_abstand = erlaubt + 1;
        const auto pruefen = [&](const char* name) {
            const std::size_t d = abstand(klein, name);
            if (d < bester_abstand) {
                bester = name;
                bester_abstand = d;
            }
        };
        for (const auto& f : funktionen) pruefen(f.name);
        // These are not in the function table, since name handles them itself, but they may be
        // what was meant.
        for (const char* name : {"t", "pi", "e"}) pruefen(name);
        return bester;
    }

    // Edits from a to b: letters replaced, dropped, added, or two neighbours swapped.
    static std::size_t abstand(const std::string& a, const std::string& b)
    {
        // d[i][j] is the fewest edits from the first i letters of a to the first j of b. Each cell
        // needs its left, upper and diagonal neighbours, hence the order of the loops.
        std::vector<std::vector<std::size_t>> d(a.size() + 1,
                                                std::vector<std::size_t>(b.size() + 1));
        // Against an empty word every letter has to be dropped, or added in the row below.
        for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
        for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
        for (std::size_t i = 1; i <= a.size(); ++i)
            for (std::size_t j = 1; j <= b.size(); ++j) {
                const std::size_t ersetzen = d[i - 1][j - 1] + (a[i - 1] != b[j - 1]);
                d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, ersetzen});
                // Two swapped neighbours cost one edit, not two: "isn" is at distance 1 from
                // "sin".
                if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                    d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        return d[a.size()][b.size()];
    }

    // A function missing from these cases counts as taking one argument, so a new one with two or
    // three needs an entry here as well as in the table.
    static int stellenzahl(Art art)
    {
        switch (art) {
        case Art::min:
        case Art::max: return 2;
        case Art::rechteck:
        case Art::wenn: return 3;
        default: return 1;
        }
    }

    std::size_t argumente(Art art, const std::string& wort, std::size_t anfang)
    {
        std::size_t arg[3] = {0, 0, 0};
        int anzahl = 0;
        for (;;) {
            const std::size_t n = ausdruck();
            // Arguments beyond the third are parsed and counted but not stored, so the message can
            // give the real number: "max(1,2,3,4)" reports 4.
            if (anzahl < 3) arg[anzahl] = n;
            ++anzahl;
            if (!nimm(",")) break;
        }
        klammer_zu();
        const int soll = stellenzahl(art);
        if (anzahl != soll && soll == 1)
            fehler(zu_uebersetzen("»%1« an Stelle %2 braucht 1 Argument, nicht %3."),
                   {wort, stelle(anfang), std::to_string(anzahl)});
        if (anzahl != soll)
            fehler(zu_uebersetzen("»%1« an Stelle %2 braucht %3 Argumente, nicht %4."),
                   {wort, stelle(anfang), std::to_string(soll), std::to_string(anzahl)});
        return neu(art, arg[0], arg[1], arg[2]);
    }
};

Formel::Formel(std::string text) : text_(std::move(text))
{
    // Also bounds the depth of the tree: a long chain like 1+1+1 leans to the left and deepens
    // wert's recursion without raising tiefe.
    if (text_.size() > formel_hoechstlaenge)
        throw Formelfehler(zu_uebersetzen("Die Formel ist zu lang: %1 Zeichen, erlaubt sind %2."),
                           {std::to_string(text_.size()), std::to_string(formel_hoechstlaenge)});
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // Unsigned, so that bytes above 0x7f do not turn negative. The first such byte stops the
        // loop, and as one byte is one character up to there, the reported place is right even in
        // UTF-8 text.
        const auto c = static_cast<unsigned char>(text_[i]);
        if (c < 0x20 || c > 0x7e)
            throw Formelfehler(
                zu_uebersetzen(
                    "Unzulässiges Zeichen an Stelle %1: erlaubt sind nur Buchstaben ohne "
                    "Umlaute, Ziffern, Leerzeichen und + - * / ^ ( ) , . < > = !"),
                {stelle(i)});
    }
    if (text_.find_first_not_of(' ') == std::string::npos)
        throw Formelfehler(zu_uebersetzen("Die Formel ist leer."));
    // Holds references to both members and is needed only during construction; if it throws, no
    // Formel comes into being.
    Leser leser(text_, knoten_);
    wurzel_ = leser.ganz();
}

long double Formel::operator()(long double t) const
{
    long schritte = 0;
    return wert(wurzel_, t, schritte);
}

// The counter is not reset, so a caller can run one total over many samples.
long double Formel::operator()(long double t, long& schritte) const
{
    return wert(wurzel_, t, schritte);
}

// Counts one step per node visited: 2*t+1 takes five, for the sum, the product and three leaves.
long double Formel::wert(std::size_t n, long double t, long& schritte) const
{
    const Knoten& kn = knoten_.at(n);
    ++schritte;
    // The operands are calls, not values: nothing is evaluated until a case asks for it, which
    // lets wenn leave one branch untouched.
    const auto a = [&] { return wert(kn.a, t, schritte); };
    const auto b = [&] { return wert(kn.b, t, schritte); };
    const auto c = [&] { return wert(kn.c, t, schritte); };
    switch (kn.art) {
    case Art::zahl: return kn.zahl;
    case Art::zeit: return t;
    case Art::plus: return a() + b();
    case Art::minus: return a() - b();
    case Art::mal: return a() * b();
    case Art::durch: {
        // Named values fix the order, numerator first, and let the divisor be tested without
        // evaluating it twice. The test also catches negative zero.
        const long double zaehler = a();
        const long double nenner = b();
        if (nenner == 0.0L) throw Formelfehler(formel_division_durch_null);
        return zaehler / nenner;
    }
    case Art::hoch: return pow_formel(a(), b());
    case Art::negativ: return -a();
    case Art::kleiner: return a() < b() ? 1.0L : 0.0L;
    case Art::kleiner_gleich: return a() <= b() ? 1.0L : 0.0L;
    case Art::groesser: return a() > b() ? 1.0L : 0.0L;
    case Art::groesser_gleich: return a() >= b() ? 1.0L : 0.0L;
    case Art::gleich: return a() == b() ? 1.0L : 0.0L;
    case Art::ungleich: return a() != b() ? 1.0L : 0.0L;
    case Art::exp: return exp_formel(a());
    case Art::sin: return std::sin(a());
    case Art::cos: return std::cos(a());
    case Art::tan: return std::tan(a());
    case Art::sqrt: return std::sqrt(a());
    case Art::abs: return std::fabs(a());
    case Art::ln: return ln_formel(a());
    case Art::log: return log10_formel(a());
    // fmin and fmax ignore a NaN if the other operand is a number: min(sqrt(-1), 2) is 2.
    case Art::min: return std::fmin(a(), b());
    case Art::max: return std::fmax(a(), b());
    case Art::sprung: return a() >= 0.0L ? 1.0L : 0.0L;
    case Art::rechteck: {
        // Evaluated once, as it is compared twice. If the lower bound already fails, the upper one
        // is not evaluated and adds no steps.
        const long double x = a();
        return (b() <= x && x < c()) ? 1.0L : 0.0L;
    }
    case Art::wenn: return a() != 0.0L ? b() : c();
    }
    throw Formelfehler(zu_uebersetzen("Interner Fehler: unbekannte Rechenart in der Formel."));
}

// Five samples make one unit of time, so each remainder step is two tenths: i = 6 gives 1 and 1*2,
// "1.2". The sign is set apart because -1/5 is 0 in integers and "-0.2" would lose it.
std::string zeit_als_text(long i)
{
    const std::string zeichen = i < 0 ? "-" : "";
    const long betrag = i < 0 ? -i : i;
    return zeichen + std::to_string(betrag / 5) + "." + std::to_string(betrag % 5 * 2);
}

} // namespace sigmora
