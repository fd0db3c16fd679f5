/*
 * Turns the argument list into an Aufruf: open the window, show help or version, or carry out a
 * checked export order. The wanted language is found first, because each problem ends the reading
 * at once with an Aufruffehler in that language. Then one pass sorts the options into a map from
 * name to value, guided by the option table, and auftrag_lesen checks values and combinations and
 * fills the order. The help text at the end takes its list of formats from the format table.
 */
#include "export/kommandozeile.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>

#include "signals/dezimal.hpp"
#include "signals/eigenesignal.hpp"
#include "signals/integral.hpp"
#include "texts/formelmeldung.hpp"
#include "texts/lernsaetze.hpp"

namespace sigmora {

namespace {

// Only exportieren is tested through the table, when --export is absent. The clash of --vollbild
// with --export is checked by name in kommandozeile_lesen.
enum class Geltung { fenster, exportieren, beide };

struct Option {
    // Views a string literal, so it can serve as a map key for as long as the program runs.
    std::string_view name;
    bool mit_wert;
    Geltung geltung;
};

// A row here only makes the reader accept the option and know whether a value follows. Its effect
// and its checks are in auftrag_lesen, and blatt_lesen refuses it for a sheet unless it is named
// there. --help and --version have no row because they are answered before the table is used.
constexpr Option optionen[] = {
    {"--vollbild", false, Geltung::fenster},     {"--export", true, Geltung::exportieren},
    {"--e", true, Geltung::exportieren},         {"--g", true, Geltung::exportieren},
    {"--zeit", true, Geltung::exportieren},      {"--diskret", false, Geltung::exportieren},
    {"--weiss", false, Geltung::exportieren},    {"--xy", false, Geltung::exportieren},
    {"--info", true, Geltung::exportieren},      {"--breite", true, Geltung::exportieren},
    {"--skala", true, Geltung::exportieren},     {"--fenster", false, Geltung::exportieren},
    {"--ersetzen", false, Geltung::exportieren}, {"--bildzeit", true, Geltung::exportieren},
    {"--sprache", true, Geltung::beide},         {"--e-formel", true, Geltung::exportieren},
    {"--g-formel", true, Geltung::exportieren},  {"--term", true, Geltung::exportieren},
    {"--pulse", true, Geltung::exportieren},     {"--ohne-umklappen", false, Geltung::exportieren},
    {"--tauschen", false, Geltung::exportieren}, {"--aufgabe", true, Geltung::beide},
    {"--anzahl", true, Geltung::exportieren},
};

// A formula may begin with "-" or "--" ("--t"): the argument after a formula option is its
// formula, never an option.
bool nimmt_formel(std::string_view arg) { return arg == "--e-formel" || arg == "--g-formel"; }

// Which arguments are the formula of the option before them.
std::vector<bool> formelstellen(const std::vector<std::string>& argumente)
{
    // Looking at the previous flag keeps a formula from being taken for an option: in "--e-formel
    // --e-formel --diskret" the second argument is the formula, so --diskret is an option again.
    // The form with "=" does not match and marks nothing, since it carries its formula itself.
    std::vector<bool> formel(argumente.size(), false);
    for (std::size_t i = 1; i < argumente.size(); ++i)
        formel[i] = !formel[i - 1] && nimmt_formel(argumente[i - 1]);
    return formel;
}

// The messages speak the language --sprache asks for; it is looked for before anything else
// is read, so that every message of the call is in it.
class Leser {
public:
    explicit Leser(Sprache sprache) : sp(sprache) {}

    // Being noreturn, it lets callers use a checked value right after the test without an else
    // branch.
    [[noreturn]] void fehler(const std::string& satz) const { throw Aufruffehler(satz, sp); }

    // Long arguments are shortened in messages, at a character boundary.
    std::string zitat(std::string_view s) const
    {
        // Counted in bytes, without the quotation marks. If byte 60 continues a character, the cut
        // moves back to that character's first byte: a two-byte letter at bytes 59 and 60 gives
        // ende 59 and is left out whole.
        constexpr std::size_t hoechstens = 60;
        const bool englisch = sp == Sprache::englisch;
        const std::string auf = englisch ? "“" : "»", zu = englisch ? "”" : "«";
        if (s.size() <= hoechstens) return auf + std::string(s) + zu;
        std::size_t ende = hoechstens;
        while (ende > 0 && (static_cast<unsigned char>(s[ende]) & 0xC0) == 0x80) --ende;
        return auf + std::string(s.substr(0, ende)) + "…" + zu;
    }

    int ganzzahl_im_bereich(std::string_view option, std::string_view wert, int von, int bis,
                            const char* zusatz = "");
    double skala_lesen(std::string_view wert);
    void datei_pruefen(Exportauftrag& a, const std::string& wert);
    void formel_pruefen(std::string_view option, const std::string& formel,
                        EigenesSignal (*abtasten)(const std::string&));
    Exportauftrag auftrag_lesen(const std::map<std::string_view, std::string>& werte);
    Saat saat_pruefen(const std::string& wert);
    void blatt_lesen(Exportauftrag& a, const std::map<std::string_view, std::string>& werte);

    // Public because kommandozeile_lesen translates its own messages with it.
    const Sprache sp;
};

// Why an argument cannot be shown or used as text, or nullptr: invalid UTF-8 (overlong forms
// and surrogates included) and control characters, also those of Latin-1 (U+0080..U+009F).
const char* ungueltiger_text(std::string_view s)
{
    // Both reasons are returned in German and only marked for translation; the caller puts them
    // through uebersetzt when it builds the message.
    const char* steuerzeichen = zu_uebersetzen("ein Steuerzeichen");
    const char* kein_utf8 = zu_uebersetzen("Bytes, die kein gültiges UTF-8 sind");
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Tab and line break fall under this too, so a formula cannot span lines.
        if (b < 0x20 || b == 0x7F) return steuerzeichen;
        if (b < 0x80) {
            ++i;
            continue;
        }
        int folge;
        char32_t c;
        // The first byte tells how many bytes follow and gives the top bits of the code point. C0
        // and C1 could only begin overlong forms and F5 upwards only values above U+10FFFF, so
        // they end in the error branch, as does a stray continuation byte.
        if (b >= 0xC2 && b <= 0xDF) {
            folge = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            folge = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            folge = 3;
            c = b & 0x07;
        } else {
            return kein_utf8;
        }
        // Must come before the loop, which reads up to s[i + folge]; a character cut off at the
        // end of the argument stops here.
        if (i + folge >= s.size()) return kein_utf8;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return kein_utf8;
            // Each following byte adds six bits: for C3 A9, c starts as 3 and becomes 0xC0 | 0x29
            // = 0xE9, which is "é".
            c = (c << 6) | (f & 0x3F);
        }
        // Indexed by the number of following bytes. E0 80 80 decodes to 0, below the 0x800 that
        // three bytes must reach, and is refused as overlong.
        const char32_t kleinster[] = {0, 0x80, 0x800, 0x10000};
        if (c < kleinster[folge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kein_utf8;
        if (c >= 0x80 && c <= 0x9F) return steuerzeichen;
        i += folge + 1;
    }
    return nullptr;
}

// The whole text must be the number: "3x" leaves ende before the end, and from_chars takes neither
// a leading space nor a plus sign. On overflow it leaves wert unchanged, so the sign decides which
// limit is returned; the range check then reports it like any other number that is too large or
// too small.
std::optional<long> ganzzahl(std::string_view s)
{
    long wert = 0;
    const auto [ende, ergebnis] = std::from_chars(s.data(), s.data() + s.size(), wert);
    if (s.empty() || ergebnis == std::errc::invalid_argument || ende != s.data() + s.size())
        return std::nullopt;
    // Too many digits for a long is simply out of range.
    if (ergebnis == std::errc::result_out_of_range) return s[0] == '-' ? LONG_MIN : LONG_MAX;
    return wert;
}

int Leser::ganzzahl_im_bereich(std::string_view option, std::string_view wert, int von, int bis,
                               const char* zusatz)
{
    // Both bounds are allowed values. The cast below loses nothing, because by then the number
    // lies between two ints. zusatz is a further hint for the message, still in German, and is
    // translated here.
    const std::optional<long> n = ganzzahl(wert);
    if (!n || *n < von || *n > bis)
        fehler(uebersetzt("»%1« erwartet eine ganze Zahl von %2 bis %3%4, nicht %5.", sp,
                          {option, std::to_string(von), std::to_string(bis),
                           *zusatz ? uebersetzt(zusatz, sp) : "", zitat(wert)}));
    return static_cast<int>(*n);
}

double Leser::skala_lesen(std::string_view wert)
{
    // A German decimal comma is as welcome as the point.
    std::string text(wert);
    // Replaces every comma, so "1,5" reads as 1.5, while "1,5,2" becomes "1.5.2", which is not one
    // number to its end and is refused below.
    std::replace(text.begin(), text.end(), ',', '.');
    double s = 0.0;
    const auto [ende, ergebnis] =
        dezimal_lesen(text.data(), text.data() + text.size(), s, std::chars_format::fixed);
    const bool zahl = !text.empty() && ergebnis == std::errc() && ende == text.data() + text.size();
    // Written as a negated range so that a NaN, for which each comparison is false, is refused as
    // well.
    if (!zahl || !(s >= kleinste_skala && s <= groesste_skala))
        fehler(uebersetzt("»--skala« erwartet eine Zahl von 0.25 bis 8, nicht %1.", sp,
                          {zitat(wert)}));
    return s;
}

// Checks from the whole path down to the extension and sets datei and format only when all has
// passed. It does not look at the disk, so whether the file exists plays no part here.
void Leser::datei_pruefen(Exportauftrag& a, const std::string& wert)
{
    if (wert.empty()) fehler(uebersetzt("Bei »--export« fehlt der Dateiname.", sp, {}));
    // PATH_MAX counts the closing null byte, hence the strict limit and the PATH_MAX - 1 in the
    // message.
    if (wert.size() >= PATH_MAX)
        fehler(uebersetzt("Der Pfad bei »--export« ist zu lang: %1 Bytes, höchstens %2.", sp,
                          {std::to_string(wert.size()), std::to_string(PATH_MAX - 1)}));
    const std::filesystem::path pfad(wert);
    for (const auto& teil : pfad)
        if (teil.native().size() > NAME_MAX)
            fehler(
                uebersetzt("Ein Name im Pfad bei »--export« ist zu lang: %1 Bytes, höchstens %2.",
                           sp, {std::to_string(teil.native().size()), std::to_string(NAME_MAX)}));
    // "bilder/" has an empty last part and ".." names a directory; neither leaves a name to write
    // to.
    const std::string name = pfad.filename().string();
    if (name.empty() || name == "." || name == "..")
        fehler(uebersetzt("Bei »--export« fehlt der Dateiname: %1 nennt ein Verzeichnis.", sp,
                          {zitat(wert)}));
    // For std::filesystem a name such as ".png" is all stem, so it has no extension and gets the
    // message below.
    const std::string endung = pfad.extension().string();
    const std::string moeglich = endungen([](const Formatzeile&) { return true; }, sp);
    if (endung.empty())
        fehler(
            uebersetzt("%1 hat keine Dateiendung; möglich sind %2.", sp, {zitat(name), moeglich}));
    // The extension still begins with its dot, which the table leaves out. It is not empty here,
    // so substr(1) cannot throw.
    const Formatzeile* zeile = format_zur_endung(std::string_view(endung).substr(1));
    if (!zeile)
        fehler(uebersetzt("Die Dateiendung %1 kennt SIGMORA nicht; möglich sind %2.", sp,
                          {zitat(endung), moeglich}));
    a.datei = pfad;
    a.format = zeile->format;
}

// The formula must give a signal as the window would accept it.
void Leser::formel_pruefen(std::string_view option, const std::string& formel,
                           EigenesSignal (*abtasten)(const std::string&))
{
    // The sampled signal is dropped; the call only serves to provoke a Formelfehler, which becomes
    // a message that names the option. The order keeps the formula as text.
    try {
        abtasten(formel);
    } catch (const Formelfehler& f) {
        fehler(uebersetzt("»%1«: %2", sp, {option, formelmeldung(f, sp)}));
    }
}

Saat Leser::saat_pruefen(const std::string& wert)
{
    // Shared by the window start and the exercise sheet, so both accept the same seeds and answer
    // a wrong one with the same words.
    const Saatlesung l = saat_lesen(wert);
    if (!l.saat) fehler(uebersetzt("»--aufgabe«: %1", sp, {saatfehler_text(l.fehler, wert, sp)}));
    return *l.saat;
}

// An exercise sheet: the seed chooses signals, presentation and times; the page is paper.
void Leser::blatt_lesen(Exportauftrag& a, const std::map<std::string_view, std::string>& werte)
{
    if (a.format != Exportformat::pdf)
        fehler(uebersetzt("Ein Aufgabenblatt ist eine PDF-Datei: »--aufgabe« geht beim Export nur "
                          "mit .pdf.",
                          sp, {}));
    // A list of what is allowed, not of what is forbidden: a new option is refused for sheets
    // until it is added here. The map is sorted, so with several wrong options the message names
    // the first in order of characters.
    for (const auto& [name, wert] : werte)
        if (name != "--export" && name != "--aufgabe" && name != "--anzahl" &&
            name != "--ersetzen" && name != "--sprache" && name != "--xy")
            fehler(uebersetzt("%1 gilt nicht für ein Aufgabenblatt: die Saat wählt Signale und "
                              "Zeiten.",
                              sp, {zitat(name)}));
    a.aufgabe = saat_pruefen(werte.at("--aufgabe"));
    // Without --anzahl the order keeps its default number.
    if (werte.count("--anzahl"))
        a.anzahl = ganzzahl_im_bereich("--anzahl", werte.at("--anzahl"), 1, groesste_anzahl);
    a.bez_ea = !werte.count("--xy");
    a.ersetzen = werte.count("--ersetzen") > 0;
}

// Expects --export in the map, which the caller has checked. The file comes first because its
// format decides the later checks; those on the format come last, when the order is complete.
Exportauftrag Leser::auftrag_lesen(const std::map<std::string_view, std::string>& werte)
{
    Exportauftrag a;
    datei_pruefen(a, werte.at("--export"));
    // A sheet has its own rules and leaves here, so none of the checks below apply to it.
    if (werte.count("--aufgabe")) {
        blatt_lesen(a, werte);
        return a;
    }
    if (werte.count("--anzahl"))
        fehler(uebersetzt("»--anzahl« gilt nur zusammen mit »--aufgabe SAAT«.", sp, {}));
    const auto gegeben = [&](std::string_view name) { return werte.count(name) > 0; };
    // at() throws on a name that was not given, so it is asked only after gegeben.
    const auto wert = [&](std::string_view name) -> const std::string& { return werte.at(name); };
    const auto schliessen_sich_aus = [&](std::string_view x, std::string_view y) {
        fehler(uebersetzt("%1 und %2 schließen sich aus.", sp, {zitat(x), zitat(y)}));
    };

    // Only the six built-in signals can be chosen by number. 7 is refused because it marks an own
    // formula inside the order, as exportname also reads it.
    if (gegeben("--e")) a.wahl_e = ganzzahl_im_bereich("--e", wert("--e"), 1, 6);
    if (gegeben("--g")) a.wahl_g = ganzzahl_im_bereich("--g", wert("--g"), 1, 6);
    if (gegeben("--e-formel")) {
        // Refused even when the formula itself would be fine, since two options would then set the
        // same signal.
        if (gegeben("--e")) schliessen_sich_aus("--e", "--e-formel");
        formel_pruefen("--e-formel", wert("--e-formel"), eigener_eingang);
        a.e_formel = wert("--e-formel");
        a.wahl_e = 7;
    }
    if (gegeben("--g-formel")) {
        if (gegeben("--g")) schliessen_sich_aus("--g", "--g-formel");
        formel_pruefen("--g-formel", wert("--g-formel"), eigene_antwort);
        a.g_formel = wert("--g-formel");
        a.wahl_g = 7;
    }
    if (gegeben("--zeit")) {
        if (wert("--zeit") == "alle")
            a.alle_zeiten = true;
        else
            a.zeit = ganzzahl_im_bereich("--zeit", wert("--zeit"), 0, 55,
                                         zu_uebersetzen(" oder »alle«"));
    }
    a.kont_modus = !gegeben("--diskret");
    a.hg_schwarz = !gegeben("--weiss");
    a.bez_ea = !gegeben("--xy");
    if (gegeben("--info")) {
        if (wert("--info") == "links")
            a.info = Infoseite::links;
        else if (wert("--info") == "rechts")
            a.info = Infoseite::rechts;
        else
            fehler(uebersetzt("»--info« erwartet »links« oder »rechts«, nicht %1.", sp,
                              {zitat(wert("--info"))}));
    }
    // Set before the width is used, so that bereich_breite() below is asked with the final choice
    // of picture area.
    if (gegeben("--fenster")) a.bereich = Bildbereich::fenster;
    if (gegeben("--breite") && gegeben("--skala")) schliessen_sich_aus("--breite", "--skala");
    if (gegeben("--breite")) {
        a.breite = ganzzahl_im_bereich("--breite", wert("--breite"), kleinste_breite,
                                       groesste_breite, zu_uebersetzen(" (Pixel)"));
        // The order keeps the width and the scale that follows from it: if bereich_breite() is
        // 928, --breite 1856 gives 2.0. --skala cannot overwrite this, as the two options exclude
        // each other.
        a.skala = static_cast<double>(*a.breite) / a.bereich_breite();
    }
    if (gegeben("--skala")) a.skala = skala_lesen(wert("--skala"));
    if (gegeben("--pulse")) {
        const std::optional<long> n = ganzzahl(wert("--pulse"));
        // The clamp comes before the cast because a huge number could wrap to a valid one:
        // 4294967303 is 2^32 + 7 and would become 7 as an int. Clamped it is 100, which is
        // refused.
        if (!n || !pulszahl_gueltig(static_cast<int>(std::clamp(*n, -1L, 100L))))
            fehler(uebersetzt("»--pulse« erwartet 7, 14, 28 oder 35, nicht %1.", sp,
                              {zitat(wert("--pulse"))}));
        a.pulse = static_cast<int>(*n);
        a.pulse_gegeben = true;
        // Giving the normal number together with --diskret is allowed; only another number is
        // refused.
        if (!a.kont_modus && a.pulse != pulse_normal)
            fehler(uebersetzt("»--pulse %1« geht nur zeitkontinuierlich: zeitdiskrete Signale "
                              "haben keine Werte zwischen ihren sieben.",
                              sp, {wert("--pulse")}));
    }
    // Must follow --pulse, whose number sets the upper bound: with --pulse 14 the terms run from 0
    // to 13, without it to the default number less one.
    if (gegeben("--term"))
        a.term = ganzzahl_im_bereich("--term", wert("--term"), 0, a.pulse - 1,
                                     zu_uebersetzen(" (Impuls; mit »--pulse N« bis N − 1)"));
    a.ohne_umklappen = gegeben("--ohne-umklappen");
    a.tauschen = gegeben("--tauschen");
    a.ersetzen = gegeben("--ersetzen");
    if (gegeben("--bildzeit"))
        a.bildzeit_ms = ganzzahl_im_bereich("--bildzeit", wert("--bildzeit"), kuerzeste_bildzeit,
                                            laengste_bildzeit, zu_uebersetzen(" (Millisekunden)"));

    // What the format can show.
    const Formatzeile& zeile = formatzeile(a.format);
    const std::string format(zeile.kurzname);
    // These options would have no effect on a file of numbers, so they are refused instead of
    // being passed over silently.
    if (!zeile.bild) {
        for (std::string_view bild_option :
             {"--weiss", "--info", "--fenster", "--breite", "--skala", "--term"})
            if (gegeben(bild_option))
                fehler(uebersetzt("»%1« gilt nur für Bilder; eine %2-Datei enthält nur Zahlen.", sp,
                                  {bild_option, format}));
    }
    if (!zeile.bildzeit && gegeben("--bildzeit"))
        fehler(uebersetzt("»--bildzeit« gilt nur für %1.", sp,
                          {dateiarten([](const Formatzeile& z) { return z.bildzeit; }, sp)}));
    // "--zeit alle" merely repeats what such a format does and is accepted; a single step is an
    // error. alle_zeiten has to be set here because the next check reads it.
    if (zeile.schritte == Schrittumfang::alle) {
        if (gegeben("--zeit") && !a.alle_zeiten)
            fehler(uebersetzt(
                "Eine %1-Datei zeigt immer alle Zeitschritte; »--zeit %2« geht damit nicht.", sp,
                {format, wert("--zeit")}));
        a.alle_zeiten = true;
    }
    // This covers formats that always hold all steps as well as those where --zeit alle was asked
    // for.
    if (!zeile.bild && a.alle_zeiten && pulswahl_gegeben(a))
        fehler(uebersetzt("»--pulse«, »--tauschen« und »--ohne-umklappen« gelten bei einer "
                          "%1-Datei nur für einen Zeitschritt (»--zeit Z«).",
                          sp, {format}));
    if (a.alle_zeiten && zeile.schritte == Schrittumfang::einer)
        fehler(uebersetzt(
            "»--zeit alle« geht nur mit %1; eine %2-Datei zeigt einen Zeitschritt.", sp,
            {dateiarten([](const Formatzeile& z) { return z.schritte != Schrittumfang::einer; },
                        sp),
             format}));
    return a;
}

// The language --sprache asks for, wherever it stands; nothing when it is not given or wrong.
std::optional<Sprache> gewuenschte_sprache(const std::vector<std::string>& argumente)
{
    // The last mention wins, and a wrong one clears an earlier good one: "--sprache en --sprache
    // xx" gives nothing. That does no harm to the strict reading, which refuses the repetition
    // anyway. Formulas are skipped, so one that looks like this option does not change the
    // language.
    std::optional<Sprache> sprache;
    const std::vector<bool> formel = formelstellen(argumente);
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (formel[i]) continue;
        if (arg == "--sprache" && i + 1 < argumente.size())
            sprache = sprache_aus_kuerzel(argumente[i + 1]);
        else if (arg.rfind("--sprache=", 0) == 0)
            sprache = sprache_aus_kuerzel(std::string_view(arg).substr(10));
    }
    return sprache;
}

} // namespace

// The order of steps matters: language, readable text, help, version, the options one by one, and
// last their combinations. Help and version therefore answer even when other options are wrong,
// but not when an argument holds unreadable text.
Aufruf kommandozeile_lesen(const std::vector<std::string>& argumente)
{
    Leser l(gewuenschte_sprache(argumente).value_or(Sprache::deutsch));
    // Runs before any argument is quoted in a message. The number in the message counts from 1, as
    // the program name is not in the list.
    for (std::size_t i = 0; i < argumente.size(); ++i)
        if (const char* grund = ungueltiger_text(argumente[i]))
            l.fehler(uebersetzt("Das %1. Argument enthält %2; bitte nur lesbaren Text verwenden.",
                                l.sp, {std::to_string(i + 1), uebersetzt(grund, l.sp)}));

    Aufruf aufruf;
    const std::vector<bool> formel = formelstellen(argumente);
    // Looks at every position except formulas, so -h counts even where another option expects its
    // value.
    const auto kommt_vor = [&](std::string_view kurz, std::string_view lang) {
        for (std::size_t i = 0; i < argumente.size(); ++i)
            if ((argumente[i] == kurz || argumente[i] == lang) && !formel[i]) return true;
        return false;
    };
    if (kommt_vor("-h", "--help")) {
        aufruf.art = Startart::hilfe;
        // The help speaks the language asked for, whatever else is wrong.
        aufruf.sprache = gewuenschte_sprache(argumente);
        return aufruf;
    }
    if (kommt_vor("-V", "--version")) {
        aufruf.art = Startart::version;
        return aufruf;
    }

    std::map<std::string_view, std::string> werte;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        // An option needs two dashes and at least one more character. "-x" and a bare "--" are
        // reported as unknown options, while "-" or "bild.png" are unexpected arguments.
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            if (arg.size() > 1 && arg[0] == '-')
                l.fehler(uebersetzt("Unbekannte Option %1.", l.sp, {l.zitat(arg)}));
            l.fehler(uebersetzt("Unerwartetes Argument %1; Optionen beginnen mit »--«.", l.sp,
                                {l.zitat(arg)}));
        }
        // Only the first "=" separates, so "--e-formel=wenn(t==1, 1, 0)" keeps its "==". Without
        // one, gleich is npos and substr returns the whole argument.
        const std::size_t gleich = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, gleich);
        // The plain forms have returned above, so here a value must be attached, as in "--help=x".
        if (name == "--help" || name == "--version")
            l.fehler(uebersetzt("%1 nimmt keinen Wert an.", l.sp, {l.zitat(name)}));
        const auto option = std::find_if(std::begin(optionen), std::end(optionen),
                                         [&](const Option& o) { return o.name == name; });
        if (option == std::end(optionen))
            l.fehler(uebersetzt("Unbekannte Option %1.", l.sp, {l.zitat(name)}));
        // "--e 3 --e=4" is caught too, because both spellings share one key.
        if (werte.count(option->name))
            l.fehler(uebersetzt("%1 ist doppelt angegeben.", l.sp, {l.zitat(name)}));
        std::string wert;
        if (gleich != std::string::npos) {
            if (!option->mit_wert)
                l.fehler(uebersetzt("%1 nimmt keinen Wert an.", l.sp, {l.zitat(name)}));
            wert = arg.substr(gleich + 1);
        } else if (option->mit_wert) {
            // A following option is no value: "--export --e 3" lacks the file name.
            if (i + 1 == argumente.size() ||
                (argumente[i + 1].compare(0, 2, "--") == 0 && !nimmt_formel(name)))
                l.fehler(uebersetzt("Bei %1 fehlt der Wert.", l.sp, {l.zitat(name)}));
            // Moves the index past the value, so that the loop does not read it as an option. Only
            // a leading "--" counts as an option above: "--zeit -5" takes -5 as its value and gets
            // the message about the range.
            wert = argumente[++i];
        }
        // The key is the view from the table. An option without a value stores an empty text, so
        // its presence is asked with count, not by its content.
        werte[option->name] = wert;
    }

    // Read again strictly: the first search passed over a wrong code, and this message is then in
    // German. With no --sprache at all the field stays empty, which lets the caller tell "not
    // given" from "German".
    if (const auto w = werte.find("--sprache"); w != werte.end()) {
        aufruf.sprache = sprache_aus_kuerzel(w->second);
        if (!aufruf.sprache)
            l.fehler(uebersetzt("»--sprache« erwartet »de« oder »en«, nicht %1.", l.sp,
                                {l.zitat(w->second)}));
    }
    const bool exportieren = werte.count("--export") > 0;
    if (exportieren && werte.count("--vollbild"))
        l.fehler(uebersetzt("%1 und %2 schließen sich aus.", l.sp,
                            {l.zitat("--vollbild"), l.zitat("--export")}));
    if (!exportieren) {
        // Without --export only options marked fenster or beide may remain: --vollbild, --sprache
        // and --aufgabe.
        for (const auto& [name, wert] : werte)
            for (const Option& o : optionen)
                if (o.name == name && o.geltung == Geltung::exportieren)
                    l.fehler(uebersetzt("%1 gilt nur zusammen mit »--export DATEI«.", l.sp,
                                        {l.zitat(name)}));
        aufruf.vollbild = werte.count("--vollbild") > 0;
        if (const auto w = werte.find("--aufgabe"); w != werte.end())
            aufruf.aufgabe = l.saat_pruefen(w->second);
        return aufruf;
    }
    aufruf.art = Startart::exportieren;
    aufruf.auftrag = l.auftrag_lesen(werte);
    // auftrag_lesen leaves the language alone, so it is set here; gespeichert_satz later reads it
    // from the order.
    aufruf.auftrag.sprache = aufruf.sprache.value_or(Sprache::deutsch);
    return aufruf;
}

// Drops argv[0], the program name; with argc 0 the list is simply empty.
Aufruf kommandozeile_lesen(int argc, const char* const* argv)
{
    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i) argumente.emplace_back(argv[i]);
    return kommandozeile_lesen(argumente);
}

namespace {

// One line per format, the first after "--export DATEI", the others below it.
std::string formatzeilen(Sprache sprache)
{
    // 23 columns is the width of "  --export DATEI       " in the help text, so the formats stand
    // below each other. Changing that line means changing this number.
    const std::string einzug(23, ' ');
    std::string s;
    for (const Formatzeile& z : exportformate) {
        if (!s.empty()) s += ",\n" + einzug;
        // Translated before the line breaks are widened, so that the text looked up is exactly the
        // one in the table.
        std::string hilfe = uebersetzt(std::string(z.hilfe), sprache);
        // Further lines of a format start under its text, not under its extension: for "png" that
        // is 3 + 2 more columns, for the dot and the space, 28 in all.
        const std::string umbruch = "\n" + einzug + std::string(z.endung.size() + 2, ' ');
        // umbruch itself begins with a line break, so the search must go on behind it; otherwise
        // it would find the same one again without end.
        for (std::size_t p = 0; (p = hilfe.find('\n', p)) != std::string::npos; p += umbruch.size())
            hilfe.replace(p, 1, umbruch);
        s += "." + std::string(z.endung) + " " + hilfe;
    }
    return s + "\n";
}

} // namespace

// The text is translated in pieces because the format lines, the list of extensions and the key
// lines are put in between. Each German piece is what uebersetzt is given to look up, so a change
// of wording concerns the translation too.
std::string aufrufhilfe(Sprache sprache, const std::string& tastenzeilen)
{
    const std::string alle =
        endungen([](const Formatzeile& z) { return z.schritte != Schrittumfang::einer; }, sprache);
    std::string s = uebersetzt(
        "SIGMORA – Lehrprogramm zur Faltung\n"
        "\n"
        "Aufruf:\n"
        "  sigmora [--vollbild]               das Fenster öffnen\n"
        "  sigmora --export DATEI [OPTIONEN]  ein Bild, eine Animation oder den Rechenweg\n"
        "                                     speichern, ohne Fenster\n"
        "  sigmora --help, -h                 diese Hilfe\n"
        "  sigmora --version, -V              die Versionsnummer\n"
        "\n"
        "Fenster:\n"
        "  --vollbild           im Vollbild starten, etwa für eine Vorführung\n"
        "\n"
        "Export (das Format folgt aus der Dateiendung):\n"
        "  --export DATEI       ",
        sprache);
    s += formatzeilen(sprache);
    // The ranges and defaults in these pieces are written out, not taken from constants such as
    // groesste_breite or laengste_bildzeit, so they have to be changed by hand with them.
    s += uebersetzt(
        "  --e N                Eingangssignal 1 bis 6 (sonst 1)\n"
        "  --g N                Impulsantwort 1 bis 6 (sonst 1)\n"
        "  --e-formel \"F\"       eigenes Eingangssignal als Formel in t statt --e, etwa\n"
        "                       \"rechteck(t, 1, 3)\"; gilt für 0 <= t <= 6.6\n"
        "  --g-formel \"F\"       eigene Impulsantwort als Formel in t statt --g, etwa\n"
        "                       \"exp(-t/3)*cos(2*t)\"\n"
        "                       Formeln: + - * / ^ ( ), Zahlen mit Punkt, pi, e, exp sin cos\n"
        "                       tan sqrt abs ln log min max, sprung(x), rechteck(x, a, b),\n"
        "                       wenn(bedingung, a, b) mit < <= > >= == !=; ebenso englisch\n"
        "                       step(x), u(x), heaviside(x), rect(x, a, b), if(…);\n"
        "                       2t ist 2*t\n"
        "  --zeit Z             Zeitschritt 0 bis 55 (sonst 0)\n"
        "  --zeit alle          alle Zeitschritte; nur für ",
        sprache);
    // Continues the line begun with "nur für ", which is why the piece before ends without a line
    // break and the next one starts with one.
    s += alle;
    s += uebersetzt(
        "\n"
        "  --pulse N            7, 14, 28 oder 35 Impulse statt 7 (nur zeitkontinuierlich); die\n"
        "                       CSV-Datei nennt dazu den exakten Wert des Faltungsintegrals\n"
        "  --term I             den Term des Impulses I (ab 0) überall hervorheben\n"
        "  --ohne-umklappen     g auch ohne Umklappen verschieben, gestrichelt, mit der\n"
        "                       Korrelation, die das ergibt\n"
        "  --tauschen           e falten statt g: a = g * e, mit demselben Ergebnis",
        sprache);
    s += uebersetzt(
        "\n"
        "  --diskret            zeitdiskret statt zeitkontinuierlich\n"
        "  --weiss              weißer statt schwarzer Hintergrund\n"
        "  --xy                 Namen x/y statt e/a\n"
        "  --info links         den Infotext über dem linken Bild zeigen\n"
        "  --info rechts        den Infotext über dem rechten Bild zeigen\n"
        "  --fenster            das ganze Fenster (1018 × 715 Pixel) statt der Szene\n"
        "                       (928 × 715 Pixel)\n"
        "  --skala S            Vergrößerung 0.25 bis 8 (sonst 1)\n"
        "  --breite PIXEL       Bildbreite 100 bis 8000 Pixel, statt --skala\n"
        "  --bildzeit MS        Anzeigedauer je Bild im GIF, 20 bis 10000 Millisekunden\n"
        "                       (sonst 200)\n"
        "  --ersetzen           eine vorhandene Datei ersetzen; sonst bleibt sie, wie sie ist,\n"
        "                       und der Export bricht ab\n"
        "  --sprache de|en      Sprache der Texte: deutsch (sonst) oder englisch; gilt auch\n"
        "                       für das Fenster, dort nur für diesen Start\n"
        "  Ein Wert kann auch mit = folgen: --e=3.\n"
        "\n"
        "Beispiele:\n"
        "  sigmora --export faltung.gif --e 3 --g 2 --weiss\n"
        "  sigmora --export schritt12.csv --e 2 --g 5 --zeit 12 --diskret\n"
        "\n"
        "Rückgabewert: 0 erledigt, 1 Export gescheitert, 2 fehlerhafter Aufruf.\n"
        "\n"
        "Tasten im Fenster:\n",
        sprache);
    // Supplied by the caller and inserted as it is, so it must already be in the right language
    // and end its last line.
    s += tastenzeilen;
    s += uebersetzt(
        "\n"
        "Aufgabenserien:\n"
        "  sigmora --aufgabe SAAT      das Fenster mit der Aufgabenserie der Saat öffnen; "
        "dieselbe\n"
        "                              Saat gibt überall dieselben Aufgaben, auch auf der Seite\n"
        "                              mit ?aufgabe=SAAT\n"
        "  sigmora --export blatt.pdf --aufgabe SAAT [--anzahl N] [--xy]\n"
        "                              ein Aufgabenblatt mit N Aufgaben (1 bis 20, sonst 6) und\n"
        "                              einer Lösungsseite als PDF\n"
        "  SAAT ist eine Zahl von 0 bis 999999, auch mit Prüfziffer wie 4711-8.\n",
        sprache);
    return s;
}

std::string version_text() { return std::string("SIGMORA ") + SIGMORA_VERSION + "\n"; }

} // namespace sigmora
