// The page's address: the whole state as parameters, read from a link (also one written by
// hand) and written for one. Formulas are read in the formula language: "+" is a plus, not a
// blank as in form encoding. A bad value gets a message naming its parameter and is passed
// over; the rest of the link still takes effect.
#include <emscripten/emscripten.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/kommandozeile.hpp"
#include "signals/eigenesignal.hpp"
#include "sprache/sprache.hpp"
#include "steuerung/steuerung.hpp"
#include "texts/formelmeldung.hpp"
#include "web/kern.hpp"

using namespace sigmora;
using namespace sigmora::web;

namespace {

// The parameters in the order a link lists them and the state takes them.
// "aufgabe", the seed of an exercise series, the page starts itself once the rest is read.
constexpr std::array<std::string_view, 13> parameter{
    "sprache", "paar", "zeit", "darstellung", "schema", "namen",  "info",
    "lupe",    "e",    "g",    "ez",          "gz",     "aufgabe"};

std::string meldungen; // of the last address read, one a line

// The page's own messages (web/seite/*.js), which it has translated by sg_uebersetzt.
[[maybe_unused]] constexpr const char* seitentexte[] = {
    zu_uebersetzen("Eingang"),
    zu_uebersetzen("Impulsantwort"),
    zu_uebersetzen("Die Schrift LiberationMono-Regular.ttf ließ sich nicht laden; die "
                   "vergrößerte Szene zeigt eine Ersatzschrift."),
    zu_uebersetzen("Der Browser hat das Vollbild abgelehnt. Vollbild gibt es nur nach einem "
                   "Klick oder einer Taste auf der Seite."),
    zu_uebersetzen("Dieser Browser kennt kein Vollbild für Seiten."),
    zu_uebersetzen("Der Link steht in der Zwischenablage."),
    zu_uebersetzen("Linkes Bild"),
    zu_uebersetzen("Rechtes Bild"),
    zu_uebersetzen("Streifen"),
    zu_uebersetzen("Lupe"),
    zu_uebersetzen("Mehr …"),
    zu_uebersetzen("Schließen"),
    zu_uebersetzen("Lupe (L)"),
    zu_uebersetzen("Timer-Intervall"),
    zu_uebersetzen("Der Browser gibt die Zwischenablage nicht frei: der Link steht markiert im "
                   "Feld darüber, zum Kopieren mit Strg+C."),
};

Sprache sprache() { return gesicht().steuerung.zustand().sprache; }

void melden(const char* deutsch, std::initializer_list<std::string_view> werte)
{
    if (!meldungen.empty()) meldungen += '\n';
    meldungen += uebersetzt(deutsch, sprache(), werte);
}

int hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool utf8_gueltig(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t folge = 0;
        if (c >= 0xC2 && c <= 0xDF)
            folge = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            folge = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            folge = 3;
        else if (c >= 0x80)
            return false;
        if (i + folge >= s.size() && folge > 0) return false;
        for (std::size_t k = 1; k <= folge; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += folge + 1;
    }
    return true;
}

// %XX decoded, "+" kept; nothing for a broken escape or bytes that are no UTF-8.
std::optional<std::string> dekodiert(std::string_view roh)
{
    std::string s;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] != '%') {
            s += roh[i];
            continue;
        }
        if (i + 2 >= roh.size() || hex(roh[i + 1]) < 0 || hex(roh[i + 2]) < 0) return std::nullopt;
        s += static_cast<char>(hex(roh[i + 1]) * 16 + hex(roh[i + 2]));
        i += 2;
    }
    if (!utf8_gueltig(s)) return std::nullopt;
    return s;
}

// For a link: letters, digits and - _ . ~ * as they are, every other byte as %XX.
std::string kodiert(std::string_view s)
{
    static constexpr char ziffern[] = "0123456789ABCDEF";
    std::string k;
    for (const char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~' || c == '*') {
            k += c;
        } else {
            k += '%';
            k += ziffern[u >> 4];
            k += ziffern[u & 15];
        }
    }
    return k;
}

// A drawn signal in a link: two characters of base64url for each sample, its value in steps
// of 1/2047 (the samples are within −1..1 once taken over), after one letter for whether
// the input was scaled into −1..1. The page rounds a drawing to these steps when it takes
// it over, so a link restores exactly the signal shown.
constexpr char zeichen64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr long double stufen = 2047.0L;

int wert64(char c)
{
    for (int i = 0; i < 64; ++i)
        if (zeichen64[i] == c) return i;
    return -1;
}

long proben(bool antwort) { return antwort ? anzahl_abtastwerte : letzte_eingangsprobe + 1; }

} // namespace

namespace sigmora::web {

// A drawn signal's samples on the link's steps, its jump flag found anew from them.
void zeichnung_runden(EigenesSignal& s, bool antwort)
{
    for (long i = 0; i < proben(antwort); ++i) {
        const long double v = std::fmax(-1.0L, std::fmin(1.0L, s.werte[i]));
        s.werte[i] = std::nearbyint(v * stufen) / stufen;
    }
    if (!antwort) s.sprung_flag = hat_spruenge(s.werte);
}

std::string zeichnung_kodiert(const EigenesSignal& s, bool antwort)
{
    std::string k(1, s.skaliert ? 's' : 'n');
    for (long i = 0; i < proben(antwort); ++i) {
        const long double v = std::fmax(-1.0L, std::fmin(1.0L, s.werte[i]));
        const int n = static_cast<int>(std::nearbyint(v * stufen)) + 2048;
        k += zeichen64[n >> 6];
        k += zeichen64[n & 63];
    }
    return k;
}

std::optional<EigenesSignal> zeichnung_dekodiert(std::string_view k, bool antwort)
{
    if (k.size() != static_cast<std::size_t>(1 + 2 * proben(antwort)) ||
        (k[0] != 's' && k[0] != 'n'))
        return std::nullopt;
    EigenesSignal s;
    s.skaliert = !antwort && k[0] == 's';
    for (long i = 0; i < proben(antwort); ++i) {
        const int a = wert64(k[static_cast<std::size_t>(1 + 2 * i)]);
        const int b = wert64(k[static_cast<std::size_t>(2 + 2 * i)]);
        if (a < 0 || b < 0) return std::nullopt;
        const int n = a * 64 + b - 2048;
        if (n < -2047 || n > 2047) return std::nullopt;
        s.werte[i] = static_cast<long double>(n) / stufen;
    }
    if (antwort) {
        long double groesste = 0;
        for (long i = 0; i < anzahl_abtastwerte; ++i)
            groesste = std::fmax(groesste, std::fabs(s.werte[i]));
        if (groesste != 1.0L) return std::nullopt; // a response is normalised to exactly 1
    } else {
        s.sprung_flag = hat_spruenge(s.werte);
    }
    return s;
}

} // namespace sigmora::web

namespace {

std::optional<int> ganzzahl(std::string_view s, int von, int bis)
{
    if (s.empty() || s.size() > 3) return std::nullopt;
    int n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < von || n > bis) return std::nullopt;
    return n;
}

void falscher_wert(std::string_view name, std::string_view erwartet, std::string_view wert)
{
    melden(zu_uebersetzen(
               "Der Parameter »%1« der Adresse erwartet %2, nicht »%3«; er wird übergangen."),
           {name, uebersetzt(std::string(erwartet), sprache()), wert});
}

} // namespace

extern "C" {

// Puts the state a page address names (its part after "?") on the face; sg_text() holds
// the messages, one a line, empty when all was good. The face draws the whole scene anew.
EMSCRIPTEN_KEEPALIVE int sg_adresse_lesen(const char* anfrage)
{
    const std::string roh = anfrage ? anfrage : "";
    meldungen.clear();
    const int code = geschuetzt([&roh] {
        std::array<std::optional<std::string>, parameter.size()> werte;
        // What the parameters' names and codes tell, said once the link's language is known.
        std::vector<std::pair<const char*, std::string>> vorab;
        std::size_t anfang = 0;
        while (anfang <= roh.size()) {
            std::size_t ende = roh.find('&', anfang);
            if (ende == std::string::npos) ende = roh.size();
            const std::string_view teil = std::string_view(roh).substr(anfang, ende - anfang);
            anfang = ende + 1;
            if (teil.empty()) continue;
            const std::size_t gleich = teil.find('=');
            const auto name = dekodiert(teil.substr(0, gleich));
            const auto wert = gleich == std::string_view::npos ? std::optional<std::string>("")
                                                               : dekodiert(teil.substr(gleich + 1));
            if (!name || !wert) {
                const std::string zitat = utf8_gueltig(teil) ? std::string(teil) : "?";
                vorab.emplace_back(
                    zu_uebersetzen(
                        "Der Teil »%1« der Adresse ist nicht richtig kodiert und wird übergangen."),
                    zitat);
                continue;
            }
            std::size_t i = 0;
            while (i < parameter.size() && parameter[i] != *name) ++i;
            if (i == parameter.size()) {
                vorab.emplace_back(
                    zu_uebersetzen(
                        "Unbekannter Parameter »%1« in der Adresse; er wird übergangen. Bekannt "
                        "sind sprache, paar, zeit, darstellung, schema, namen, info, lupe, e, g, "
                        "ez, gz und aufgabe."),
                    *name);
                continue;
            }
            if (werte[i])
                vorab.emplace_back(
                    zu_uebersetzen(
                        "Der Parameter »%1« steht mehrfach in der Adresse; es gilt der letzte."),
                    *name);
            werte[i] = *wert;
        }
        auto wert = [&werte](std::string_view name) -> const std::optional<std::string>& {
            std::size_t i = 0;
            while (parameter[i] != name) ++i;
            return werte[i];
        };

        Steuerung& s = gesicht().steuerung;
        const Anzeigezustand& z = s.zustand();
        Exportauftrag a;
        a.sprache = z.sprache;
        if (const auto& v = wert("sprache")) {
            if (const auto sp = sprache_aus_kuerzel(*v))
                a.sprache = *sp;
            else
                melden(zu_uebersetzen(
                           "Unbekannte Sprache »%1« in der Adresse (Parameter »sprache«); erlaubt "
                           "sind de und en."),
                       {*v});
        }
        // The messages from here on in the language of the link.
        s.sprache_setzen(a.sprache);
        for (const auto& [text, wert] : vorab) melden(text, {wert});

        // Own signals first: the pair may name them.
        const struct {
            const char *formel, *zeichnung, *art;
            bool antwort;
        } eigene[] = {{"e", "ez", zu_uebersetzen("Eingang"), false},
                      {"g", "gz", zu_uebersetzen("Impulsantwort"), true}};
        for (const auto& ei : eigene) {
            std::optional<EigenesSignal> sig;
            const auto& f = wert(ei.formel);
            const auto& zg = wert(ei.zeichnung);
            if (f && zg && !f->empty())
                melden(zu_uebersetzen("%1 und %2 schließen sich aus."), {ei.formel, ei.zeichnung});
            if (f && !f->empty()) {
                try {
                    sig = ei.antwort ? eigene_antwort(*f) : eigener_eingang(*f);
                } catch (const Formelfehler& fe) {
                    melden(
                        zu_uebersetzen("%1: %2 (Parameter »%3« der Adresse)"),
                        {uebersetzt(ei.art, sprache()), formelmeldung(fe, sprache()), ei.formel});
                }
            } else if (zg && !zg->empty()) {
                sig = zeichnung_dekodiert(*zg, ei.antwort);
                if (!sig)
                    falscher_wert(ei.zeichnung,
                                  zu_uebersetzen("ein gezeichnetes Signal, wie es "
                                                 "»Link kopieren« schreibt"),
                                  zg->size() > 40 ? zg->substr(0, 40) + "…" : *zg);
            }
            if (sig) (ei.antwort ? a.g_eigen : a.e_eigen) = sig;
        }
        // Without a pair, an own signal in the link is the one shown, as after "Übernehmen".
        a.wahl_e = a.e_eigen ? wahl_eigen : 1;
        a.wahl_g = a.g_eigen ? wahl_eigen : 1;
        if (const auto& v = wert("paar")) {
            const std::size_t strich = v->find('/');
            const auto e = ganzzahl(std::string_view(*v).substr(0, strich), 1, wahl_eigen);
            const auto g = strich == std::string::npos
                               ? std::nullopt
                               : ganzzahl(std::string_view(*v).substr(strich + 1), 1, wahl_eigen);
            if (!e || !g) {
                falscher_wert("paar",
                              zu_uebersetzen("Eingang/Impulsantwort, je 1 bis 6 oder 7 "
                                             "für ein eigenes Signal (etwa 4/3)"),
                              *v);
            } else if ((*e == wahl_eigen && !a.e_eigen) || (*g == wahl_eigen && !a.g_eigen)) {
                melden(
                    zu_uebersetzen(
                        "Der Parameter »paar« der Adresse wählt mit 7 ein eigenes Signal, das die "
                        "Adresse nicht angibt (mit »e«, »g«, »ez« oder »gz«); er wird übergangen."),
                    {});
            } else {
                a.wahl_e = *e;
                a.wahl_g = *g;
            }
        }
        int zeit = 0;
        if (const auto& v = wert("zeit")) {
            if (const auto t = ganzzahl(*v, 0, 55))
                zeit = *t;
            else
                falscher_wert("zeit", zu_uebersetzen("eine ganze Zahl von 0 bis 55"), *v);
        }
        const auto wahl = [](const std::optional<std::string>& v, const char* name, const char* ja,
                             const char* nein, const char* erwartet, bool& ziel) {
            if (!v) return;
            if (*v == ja)
                ziel = true;
            else if (*v == nein)
                ziel = false;
            else
                falscher_wert(name, erwartet, *v);
        };
        wahl(wert("darstellung"), "darstellung", "kontinuierlich", "diskret",
             zu_uebersetzen("»kontinuierlich« oder »diskret«"), a.kont_modus);
        wahl(wert("schema"), "schema", "schwarz", "weiss", zu_uebersetzen("»schwarz« oder »weiss«"),
             a.hg_schwarz);
        wahl(wert("namen"), "namen", "ea", "xy", zu_uebersetzen("»ea« oder »xy«"), a.bez_ea);
        if (const auto& v = wert("info")) {
            if (*v == "links")
                a.info = Infoseite::links;
            else if (*v == "rechts")
                a.info = Infoseite::rechts;
            else
                falscher_wert("info", zu_uebersetzen("»links« oder »rechts«"), *v);
        }
        int lupe = 0;
        if (const auto& v = wert("lupe")) {
            if (*v == "links")
                lupe = 1;
            else if (*v == "rechts")
                lupe = 2;
            else if (*v == "streifen")
                lupe = 3;
            else
                falscher_wert("lupe", zu_uebersetzen("»links«, »rechts« oder »streifen«"), *v);
            if (lupe && a.info != Infoseite::keine) {
                melden(
                    zu_uebersetzen(
                        "Der Parameter »lupe« der Adresse gilt nicht zusammen mit »info«; er wird "
                        "übergangen."),
                    {});
                lupe = 0;
            }
        }
        // The own signals a link does not name stay those of the page.
        if (!a.e_eigen && z.eigen_e) a.e_eigen = z.eigen_e;
        if (!a.g_eigen && z.eigen_g) a.g_eigen = z.eigen_g;
        s.herstellen(a, zeit);
        while (static_cast<int>(s.bedienung().lupe) != lupe) s.lupe_weiter();
        return wirkung_code(Wirkung{true, Durchlauf::ganz, Folge::keine});
    });
    if (code < 0) {
        if (!meldungen.empty()) meldungen += '\n';
        meldungen += ausgabe();
    }
    ausgabe() = meldungen;
    return code;
}

// The address of the state shown: the part after "?" of a link that opens the page there.
// The language always (a visitor's own choice would win otherwise), the rest where it is not
// what a fresh page shows.
EMSCRIPTEN_KEEPALIVE const char* sg_adresse()
{
    const Steuerung& s = gesicht().steuerung;
    const Anzeigezustand& z = s.zustand();
    const Bedienung b = s.bedienung();
    std::string& a = ausgabe();
    a = std::string("sprache=") + kuerzel(z.sprache);
    const int e_standard = z.eigen_e ? wahl_eigen : 1, g_standard = z.eigen_g ? wahl_eigen : 1;
    if (z.wahl_e != e_standard || z.wahl_g != g_standard)
        a += "&paar=" + std::to_string(z.wahl_e) + "%2F" + std::to_string(z.wahl_g);
    if (z.zeitindex != 0) a += "&zeit=" + std::to_string(z.zeitindex);
    if (!z.kont_modus) a += "&darstellung=diskret";
    if (!z.hg_schwarz) a += "&schema=weiss";
    if (!z.bez_ea) a += "&namen=xy";
    if (b.info == Infoseite::links) a += "&info=links";
    if (b.info == Infoseite::rechts) a += "&info=rechts";
    constexpr const char* lupen[] = {"", "links", "rechts", "streifen"};
    if (b.lupe != Lupe::aus) a += std::string("&lupe=") + lupen[static_cast<int>(b.lupe)];
    const std::optional<EigenesSignal>* eigene[] = {&z.eigen_e, &z.eigen_g};
    for (int i = 0; i < 2; ++i) {
        const auto& sig = *eigene[i];
        if (!sig) continue;
        if (!sig->formel.empty())
            a += std::string(i ? "&g=" : "&e=") + kodiert(sig->formel);
        else
            a += std::string(i ? "&gz=" : "&ez=") + zeichnung_kodiert(*sig, i == 1);
    }
    if (z.lernen.modus == Lernmodus::aufgaben) a += "&aufgabe=" + saat_text(z.lernen.serie.saat);
    return a.c_str();
}

// A German text of the page in the page's language, with %1 … filled from the values, which
// stand after it each behind a byte 0x1F. The page's own messages come from the catalogue
// this way, as the window's do.
EMSCRIPTEN_KEEPALIVE const char* sg_uebersetzt(const char* text)
{
    const std::string t = text ? text : "";
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = t.find('\x1f', anfang);
        teile.push_back(
            t.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    const std::string muster = uebersetzt(teile[0], sprache());
    std::vector<std::string_view> werte(teile.begin() + 1, teile.end());
    std::string& a = ausgabe();
    a = ausgefuellt(muster, werte);
    return a.c_str();
}

} // extern "C"
