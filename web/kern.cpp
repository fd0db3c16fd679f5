// The web edition's core: the controller, the render pass and the raster canvas behind a few
// plain C functions the page calls. Texts go out as UTF-8 JSON, pictures as the canvas's
// pixel buffer or, at any other scale, as a journal of device operations the page replays.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "export/bitmapexport.hpp"
#include "export/exportname.hpp"
#include "export/rechenweg.hpp"
#include "render/bild.hpp"
#include "render/rasterleinwand.hpp"
#include "render/skalierteleinwand.hpp"
#include "render/terme.hpp"
#include "signals/formel.hpp"
#include "sprache/sprache.hpp"
#include "steuerung/pruefsummen.hpp"
#include "steuerung/steuerung.hpp"
#include "steuerung/tasten.hpp"
#include "web/gesicht.hpp"
#include "web/journal.hpp"
#include "web/kern.hpp"

using namespace sigmora;

namespace {

struct Kern {
    Seitengesicht g;
    std::unique_ptr<Journalleinwand> lupenjournal;
    std::vector<int> rechtecke;
    std::string text; // the last string handed out
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> puffer;
    std::array<std::string, 4> memos_gesendet;
    std::string bedienung_gesendet;
    struct Stand;
    std::unique_ptr<Stand> stand_gesendet; // what the last JSON of sg_bedienung was made of
    std::optional<Sprache> worte_gesendet; // the language of the words last handed out
};

// Everything sg_bedienung writes but the memos, to tell without writing it whether anything
// changed: most time steps change nothing of it, and the JSON took a tenth of a step.
struct Kern::Stand {
    Bedienung b;
    bool kont, schwarz, ea;
    int wahl_e, wahl_g;
    Farbe hintergrund, memo, text;
    std::string summe; // with the linked terms on, the written sum of the time
    Lernmodus lernen;
    std::string satz, saat, eigen_e, eigen_g;
    bool operator==(const Stand&) const = default;
};

Kern* kern = nullptr;

// The answer of every action, as the page reads it by the layout sg_tabellen() gives.
constexpr int durchlauf_maske = 3, folge_schieben = 2, folge_maske = 7, genommen_bit = 1 << 5;

int ausfuehren(const Wirkung& w)
{
    kern->g.ausfuehren(w);
    return static_cast<int>(w.durchlauf) | static_cast<int>(w.folge) << folge_schieben |
           (w.genommen ? genommen_bit : 0);
}

// Every entry point: a failure becomes a message for the page instead of an abort.
template <class F> int sicher(F f) { return web::geschuetzt(f); }

// JSON as text for the page; a byte that is no UTF-8 becomes U+FFFD instead of an error.
const char* ausgeben(const nlohmann::json& j)
{
    kern->text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return kern->text.c_str();
}

std::string farbe_css(Farbe f) { return farbname(f); }

// The page's own words beside the scene, by the id of the element that shows them.
constexpr struct {
    const char* id;
    const char* text;
} seitenworte[] = {
    {"sprache_text", "Sprache / Language"},
    {"vollbild", zu_uebersetzen("Vollbild (F11)")},
    {"link_kopieren", zu_uebersetzen("Link kopieren")},
    {"herunterladen_text", zu_uebersetzen("Herunterladen")},
    {"png_szene", zu_uebersetzen("Szene als PNG")},
    {"png_fenster", zu_uebersetzen("Fenster als PNG")},
    {"csv", zu_uebersetzen("Rechenweg als CSV")},
    {"bmp", "Bitmap (BMP)"},
    {"eigene_text", zu_uebersetzen("Eigene Signale")},
    {"formel_e_text", zu_uebersetzen("Eingang e(t) =")},
    {"formel_g_text", zu_uebersetzen("Impulsantwort g(t) =")},
    {"formeln", zu_uebersetzen("Übernehmen")},
    {"formel_hinweis", zu_uebersetzen("Die Formeln stehen danach in der Adresse der Seite: ein "
                                      "Link zum Weitergeben.")},
    {"ueber", zu_uebersetzen("Über SIGMORA (F1)")},
    {"neustart", zu_uebersetzen("SIGMORA neu starten")},
    {"beendet_text", zu_uebersetzen("SIGMORA ist beendet.")},
    {"ueber_lizenz", zu_uebersetzen("Lizenz: GNU General Public License, Version 3 oder später "
                                    "(GPL-3.0-or-later).")},
    {"lernen_text", zu_uebersetzen("Lernen")},
    {"lern_vorhersage", zu_uebersetzen("Vorhersage (V)")},
    {"lern_abstimmung", zu_uebersetzen("Abstimmung (A)")},
    {"lern_einzel", zu_uebersetzen("Nächster Schritt? (H)")},
    {"lern_aufdecken", zu_uebersetzen("Aufdecken (B)")},
    {"lern_starten", zu_uebersetzen("Aufgaben (Saat)")},
    {"lern_antworten", zu_uebersetzen("Antworten")},
    {"lern_weiter", zu_uebersetzen("Nächste Aufgabe")},
    {"lern_beenden", zu_uebersetzen("Beenden")},
    {"terme_text", zu_uebersetzen("Terme, Umklappen, Feiner")},
    {"term_vor", zu_uebersetzen("Nächster Term (Pfeil runter)")},
    {"feiner", zu_uebersetzen("Feiner (F)")},
    {"ohne_umklappen", zu_uebersetzen("Ohne Umklappen (U)")},
    {"tauschen", zu_uebersetzen("Tauschen (T)")},
};

// Words the page puts together itself: the screen reader's line and the formula's example.
constexpr const char* satzworte[] = {"Intervall", "Timer-", zu_uebersetzen("Zeit "), "eigen",
                                     zu_uebersetzen("z. B. ")};

// The browser's names of the keys the program knows; with Ctrl only S, the export.
constexpr struct {
    const char* name;
    Taste taste;
} browsertasten[] = {
    {"PageDown", Taste::bild_ab},
    {"PageUp", Taste::bild_auf},
    {"ArrowRight", Taste::rechts},
    {"ArrowLeft", Taste::links},
    {"Home", Taste::pos1},
    {"End", Taste::ende},
    {"F1", Taste::f1},
    {"F5", Taste::f5},
    {"F11", Taste::f11},
    {"Escape", Taste::esc},
    {"l", Taste::l},
    {"L", Taste::l},
    // The own signals by E alone: Ctrl+E, the window's key, is the browser's search.
    {"e", Taste::strg_e},
    {"E", Taste::strg_e},
    {"v", Taste::v},
    {"V", Taste::v},
    {"a", Taste::a},
    {"A", Taste::a},
    {"h", Taste::h},
    {"H", Taste::h},
    {"b", Taste::b},
    {"B", Taste::b},
    {".", Taste::punkt},
    // The linked terms: the arrows move the highlighted term, F, U and T as in the window.
    {"ArrowDown", Taste::runter},
    {"ArrowUp", Taste::hoch},
    {"f", Taste::f},
    {"F", Taste::f},
    {"u", Taste::u},
    {"U", Taste::u},
    {"t", Taste::t},
    {"T", Taste::t},
};
constexpr struct {
    const char* name;
    Taste taste;
} browsertasten_strg[] = {{"s", Taste::strg_s}, {"S", Taste::strg_s}};

} // namespace

namespace sigmora::web {
Gesicht& gesicht() { return kern->g; }
std::string& ausgabe() { return kern->text; }
int wirkung_code(const Wirkung& w) { return ausfuehren(w); }
} // namespace sigmora::web

extern "C" {

// Creates the core and draws the first scene, in English when asked, as the window does.
EMSCRIPTEN_KEEPALIVE int sg_start(int englisch)
{
    if (!kern) kern = new Kern;
    return sicher([englisch] {
        if (englisch) kern->g.steuerung.sprache_setzen(Sprache::englisch);
        // The vote's letters in another order at every visit, not only from round to round.
        kern->g.steuerung.zufall_setzen(static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) ^
                                        static_cast<std::uint64_t>(emscripten_random() * 1e15));
        return ausfuehren(kern->g.steuerung.aktivieren());
    });
}

EMSCRIPTEN_KEEPALIVE int sg_knopf(int k)
{
    return sicher([k] {
        if (k < 0 || k >= knopf_anzahl) return 0;
        return ausfuehren(kern->g.steuerung.knopf(static_cast<Knopf>(k)));
    });
}

EMSCRIPTEN_KEEPALIVE int sg_taste(int t, int vollbild)
{
    return sicher([t, vollbild] {
        // Every key of the table, up to the linked terms' T, which is the last.
        if (t <= 0 || t > static_cast<int>(Taste::t)) return 0;
        return ausfuehren(kern->g.steuerung.taste(static_cast<Taste>(t), vollbild != 0));
    });
}

EMSCRIPTEN_KEEPALIVE int sg_zeigen_auf(int x, int y)
{
    return sicher([x, y] { return ausfuehren(kern->g.steuerung.zeigen_auf(x, y)); });
}

// A tap or the pointer over a term's place while the linked terms are on; not taken (bit 32
// clear) elsewhere, where a tap sets the time as ever.
EMSCRIPTEN_KEEPALIVE int sg_term_zeigen(int x, int y)
{
    return sicher([x, y] { return ausfuehren(kern->g.steuerung.term_zeigen(x, y)); });
}

// The pointer where a learning function asks for it (the sketch, the step's height); without
// the taken bit (32) the page sets the time as usual.
EMSCRIPTEN_KEEPALIVE int sg_lern_zeiger(int x, int y, int beginn)
{
    return sicher(
        [x, y, beginn] { return ausfuehren(kern->g.steuerung.lern_zeiger(x, y, beginn != 0)); });
}

// The side bar's learning buttons: 0 end, 1 prediction, 2 vote, 3 single step, 4 reveal,
// 5 next exercise.
EMSCRIPTEN_KEEPALIVE int sg_lernen(int was)
{
    return sicher([was] {
        Steuerung& s = kern->g.steuerung;
        switch (was) {
        case 0: return ausfuehren(s.lernen_beenden());
        case 1: return ausfuehren(s.vorhersage_umschalten());
        case 2: return ausfuehren(s.abstimmung_umschalten());
        case 3: return ausfuehren(s.einzel_umschalten());
        case 4: return ausfuehren(s.aufdecken());
        case 5: return ausfuehren(s.aufgabe_weiter());
        }
        return 0;
    });
}

// An exercise series from a seed (?aufgabe=, the side bar); -1 with the message in sg_text()
// for a seed the core refuses, and nothing else changes.
EMSCRIPTEN_KEEPALIVE int sg_aufgabe(const char* saat)
{
    const std::string t = saat ? saat : "";
    return sicher([&t] {
        const int code = ausfuehren(kern->g.steuerung.aufgaben_starten(t));
        if (kern->g.steuerung.lernen().modus == Lernmodus::aufgaben) return code;
        kern->text = kern->g.steuerung.lernen().satz;
        return -1;
    });
}

// The answer to the shown exercise as typed; a sketch is judged as drawn.
EMSCRIPTEN_KEEPALIVE int sg_antwort(const char* text)
{
    const std::string t = text ? text : "";
    return sicher([&t] { return ausfuehren(kern->g.steuerung.aufgabe_antworten(t)); });
}

EMSCRIPTEN_KEEPALIVE int sg_zeitschritt()
{
    return sicher([] { return ausfuehren(kern->g.steuerung.zeitschritt()); });
}

EMSCRIPTEN_KEEPALIVE int sg_intervall(int i)
{
    return sicher([i] { return ausfuehren(kern->g.steuerung.intervall_waehlen(i)); });
}

EMSCRIPTEN_KEEPALIVE int sg_sprache(int englisch)
{
    return sicher([englisch] {
        return ausfuehren(
            kern->g.steuerung.sprache_setzen(englisch ? Sprache::englisch : Sprache::deutsch));
    });
}

// An own input (welches 0) or response (1) from a formula, or none for an empty formula;
// -1 with the message in sg_text() for a formula the core refuses.
EMSCRIPTEN_KEEPALIVE int sg_eigen(int welches, const char* formel)
{
    const std::string f = formel ? formel : "";
    return sicher([welches, &f] {
        Steuerung& s = kern->g.steuerung;
        if (f.empty())
            return ausfuehren(welches == 0 ? s.eigenen_eingang_entfernen()
                                           : s.eigene_antwort_entfernen());
        return ausfuehren(welches == 0 ? s.eigenen_eingang_setzen(f) : s.eigene_antwort_setzen(f));
    });
}

// The last text handed out: a message, JSON, CSV or a name; its length in bytes.
EMSCRIPTEN_KEEPALIVE const char* sg_text() { return kern->text.c_str(); }
EMSCRIPTEN_KEEPALIVE int sg_text_laenge() { return static_cast<int>(kern->text.size()); }

// Everything the page shows besides the scene and the time, as JSON; with `alles` also the
// memos whether changed or not, the key table and the About text. Without `alles` null when
// nothing changed since last asked, as on most time steps: the page then has nothing to do.
EMSCRIPTEN_KEEPALIVE const char* sg_bedienung(int alles)
{
    using nlohmann::json;
    const Bedienung b = kern->g.steuerung.bedienung();
    const Anzeigezustand& z = kern->g.steuerung.zustand();
    const Lernzustand& l = kern->g.steuerung.lernen();
    // The written sum of the current time, for the screen reader, while the terms are on.
    std::string summe;
    if (z.terme.an()) {
        const Faltungspaar p = faltungspaar(z.wahl_e, z.signal_werte, z.wahl_g, z.eia_werte);
        const Faltart art = z.terme.faltart();
        summe = summenzeile(pulssumme(p, z.terme.pulse, z.zeitindex, art), z.zeitindex, art,
                            summenschrift(z), z.terme.term)
                    .text();
    }
    Kern::Stand stand{b,
                      z.kont_modus,
                      z.hg_schwarz,
                      z.bez_ea,
                      z.wahl_e,
                      z.wahl_g,
                      z.farben.hintergrund,
                      z.farben.memo,
                      z.farben.text,
                      summe,
                      l.modus,
                      l.satz,
                      l.modus == Lernmodus::aufgaben ? saat_text(l.serie.saat) : std::string(),
                      z.eigen_e ? z.eigen_e->formel : std::string(),
                      z.eigen_g ? z.eigen_g->formel : std::string()};
    bool memos_gleich = true;
    for (std::size_t i = 0; i < 4; ++i)
        memos_gleich = memos_gleich && kern->g.texte[i].text == kern->memos_gesendet[i];
    if (!alles && memos_gleich && kern->stand_gesendet && *kern->stand_gesendet == stand &&
        kern->worte_gesendet == z.sprache)
        return nullptr;
    kern->stand_gesendet = std::make_unique<Kern::Stand>(std::move(stand));
    json j;
    json& knoepfe = j["knoepfe"] = json::array();
    for (const Knopfbild& k : b.knoepfe)
        knoepfe.push_back({{"text", k.text}, {"sichtbar", k.sichtbar}, {"aktiv", k.aktiv}});
    j["info"] = static_cast<int>(b.info);
    j["animation"] = b.animation;
    j["intervall_index"] = b.intervall_index;
    j["intervall_ms"] = b.intervall_ms;
    j["sprache"] = kuerzel(b.sprache);
    j["lupe"] = static_cast<int>(b.lupe);
    j["kont"] = z.kont_modus;
    j["schwarz"] = z.hg_schwarz;
    j["ea"] = z.bez_ea;
    j["wahl_e"] = z.wahl_e;
    j["wahl_g"] = z.wahl_g;
    j["hintergrund"] = farbe_css(z.farben.hintergrund);
    j["memofarbe"] = farbe_css(z.farben.memo);
    j["textfarbe"] = farbe_css(z.farben.text);
    // The memos only when they changed since last asked, or all is asked for: most steps
    // keep them, and they are most of the text.
    bool neu = alles != 0;
    for (std::size_t i = 0; i < 4; ++i)
        neu = neu || kern->g.texte[i].text != kern->memos_gesendet[i];
    if (neu) {
        json& memos = j["memos"] = json::array();
        for (std::size_t i = 0; i < 4; ++i) {
            memos.push_back(kern->g.texte[i].text);
            kern->memos_gesendet[i] = kern->g.texte[i].text;
        }
    }
    // The page's words only when all is asked for or the language changed.
    if (alles || !kern->worte_gesendet || *kern->worte_gesendet != z.sprache) {
        json& texte = j["texte"] = json::object();
        for (const char* w : satzworte) texte[w] = uebersetzt(w, z.sprache);
        json& worte = j["worte"] = json::object();
        for (const auto& w : seitenworte) worte[w.id] = uebersetzt(w.text, z.sprache);
        kern->worte_gesendet = z.sprache;
    }
    if (alles) {
        json& tasten = j["tasten"] = json::array();
        for (const Tastenzeile& t : tastentabelle)
            // The page has no context menu of its own.
            if (t.wirkung != Tastenwirkung::menue) tasten.push_back(tastenzeile(t, z.sprache));
        j["ueber"] = {
            std::string("SIGMORA  -  ") +
                uebersetzt("Faltung von Signalen Schritt für Schritt", z.sprache) +
                "\nVersion " SIGMORA_VERSION,
            uebersetzt("SIGMORA zeigt, wie das Ausgangssignal eines linearen, zeitinvarianten "
                       "Systems als Faltung des Eingangssignals mit der Impulsantwort "
                       "entsteht: links als Überlagerung der Antworten auf einzelne Impulse, "
                       "rechts durch Falten, Verschieben und Multiplizieren.\n\nTasten und "
                       "Maus:\n",
                       z.sprache)};
    }
    if (z.terme.an()) j["summe"] = summe;
    // The learning function in force and its sentence, which the scene also shows; the running
    // series' seed, for the page's address: a link hands the same series on.
    j["lernen"] = static_cast<int>(l.modus);
    j["lernsatz"] = l.satz;
    j["saat"] = l.modus == Lernmodus::aufgaben ? saat_text(l.serie.saat) : std::string();
    j["eigen_e"] = z.eigen_e ? z.eigen_e->formel : std::string();
    j["eigen_g"] = z.eigen_g ? z.eigen_g->formel : std::string();
    ausgeben(j);
    if (!alles && kern->text == kern->bedienung_gesendet) return nullptr;
    kern->bedienung_gesendet = kern->text;
    return kern->text.c_str();
}

// The tables the page needs of the core, once: the buttons in the controller's order, the
// browser's keys as the controller's, the layout of an action's answer, what may follow,
// the parts the Lupe enlarges (x, y, width, height in layout pixels; null for off) and the
// ways a phone held upright shows them.
EMSCRIPTEN_KEEPALIVE const char* sg_tabellen()
{
    using nlohmann::json;
    json j;
    j["knoepfe"] = knopfnamen;
    json& tasten = j["tasten"] = json::object();
    for (const auto& t : browsertasten) tasten[t.name] = static_cast<int>(t.taste);
    json& strg = j["strg_tasten"] = json::object();
    for (const auto& t : browsertasten_strg) strg[t.name] = static_cast<int>(t.taste);
    j["antwort"] = {{"durchlauf", durchlauf_maske},
                    {"folge_schieben", folge_schieben},
                    {"folge", folge_maske},
                    {"genommen", genommen_bit}};
    j["folgen"] = {{"bitmap_speichern", static_cast<int>(Folge::bitmap_speichern)},
                   {"exportieren", static_cast<int>(Folge::exportieren)},
                   {"ueber_zeigen", static_cast<int>(Folge::ueber_zeigen)},
                   {"vollbild_umschalten", static_cast<int>(Folge::vollbild_umschalten)},
                   {"schliessen", static_cast<int>(Folge::schliessen)},
                   {"eigene_signale", static_cast<int>(Folge::eigene_signale)}};
    json& bereiche = j["lupenbereiche"] = json::array();
    for (const Lupe l : {Lupe::aus, Lupe::links, Lupe::rechts, Lupe::streifen}) {
        if (l == Lupe::aus) {
            bereiche.push_back(nullptr);
            continue;
        }
        const Lupenteil r = lupenteil(l);
        bereiche.push_back({r.x, r.y, r.breite, r.hoehe});
    }
    // A phone held upright: for the left view, the right view and the strip their ways to be
    // shown, the whole first, each a list of areas one below the other.
    json& telefon = j["telefonansichten"] = json::object();
    for (const auto& [name, l] :
         {std::pair{"links", Lupe::links}, std::pair{"rechts", Lupe::rechts},
          std::pair{"streifen", Lupe::streifen}}) {
        json& wege = telefon[name] = json::array();
        for (const std::vector<Lupenteil>& weg : telefonansichten(l)) {
            json& flaechen = wege.emplace_back(json::array());
            for (const Lupenteil& r : weg) flaechen.push_back({r.x, r.y, r.breite, r.hoehe});
        }
    }
    // Asked for before sg_start: its text lives apart from the core's.
    static std::string text;
    text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int sg_zeit() { return kern->g.steuerung.zustand().zeitindex; }

// The raster canvas: words as bytes R, G, B, A, spanne() words from one row to the next.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* sg_pixel()
{
    const std::uint32_t* p = kern->g.raster.pixel();
    sicher([&p] {
        p = kern->g.raster_aktuell().pixel();
        return 0;
    });
    return p;
}
EMSCRIPTEN_KEEPALIVE int sg_spanne() { return kern->g.raster.spanne(); }

// After a pass on the kept background: n, then n rectangles x1, y1, x2, y2; n = -1 when the
// whole picture changed.
EMSCRIPTEN_KEEPALIVE const int* sg_veraendert()
{
    std::vector<int>& r = kern->rechtecke;
    r.assign(1, -1);
    const BehaltenerDurchgang& d = kern->g.raster_durchgang;
    if (kern->g.massstab() == 1.0 && d.nur_bereich()) {
        // Cut to the picture, which putImageData takes as it is.
        r[0] = 0;
        for (const Leinwand::Rechteck& k : d.veraendert()) {
            const int x1 = std::max(k.x1, 0), y1 = std::max(k.y1, 0);
            const int x2 = std::min(k.x2, bild_breite), y2 = std::min(k.y2, bild_hoehe);
            if (x1 >= x2 || y1 >= y2) continue;
            r.insert(r.end(), {x1, y1, x2, y2});
            ++r[0];
        }
    }
    return r.data();
}

// Draws at s device pixels per layout pixel from now on: the journal of the page's canvas.
EMSCRIPTEN_KEEPALIVE int sg_massstab(double s)
{
    return sicher([s] {
        if (!(s > 0.1 && s < 16)) return 0;
        kern->g.massstab_setzen(s);
        return 1;
    });
}

// Forgets every kept picture and draws the whole scene anew, as after a change of scale.
EMSCRIPTEN_KEEPALIVE int sg_neu()
{
    return sicher([] {
        kern->g.neu();
        return 1;
    });
}

// The enlarged part (the Lupe): the whole layout at s device pixels per layout pixel,
// shifted so that layout point (x, y) lands on device pixel (0, 0), in a journal of its own
// without kept pictures. Returns its length; sg_lupenjournal() the numbers.
EMSCRIPTEN_KEEPALIVE int sg_lupe(double s, int x, int y)
{
    return sicher([s, x, y] {
        if (!(s > 0.1 && s < 32)) return 0;
        kern->lupenjournal.reset(new Journalleinwand(
            Massstab{s, -std::round(x * s), -std::round(y * s)}, bild_breite, bild_hoehe));
        Journalleinwand& j = *kern->lupenjournal;
        j.stift = kern->g.raster.stift;
        j.schrift = kern->g.raster.schrift;
        j.pinsel = kern->g.raster.pinsel;
        Anzeigezustand& z = kern->g.steuerung.zustand_fuer_durchgang();
        Memos m = kern->g.memos();
        bild_zeichnen(z, j, m, z.paar(), z.zeitindex, true);
        return static_cast<int>(j.eintraege().size());
    });
}
EMSCRIPTEN_KEEPALIVE const double* sg_lupenjournal()
{
    return kern->lupenjournal ? kern->lupenjournal->eintraege().data() : nullptr;
}

// The journal of the last pass at a scale other than 1, and its length in numbers.
EMSCRIPTEN_KEEPALIVE const double* sg_journal()
{
    return kern->g.journal() ? kern->g.journal()->eintraege().data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int sg_journal_laenge()
{
    return kern->g.journal() ? static_cast<int>(kern->g.journal()->eintraege().size()) : 0;
}

// Device size of the journal's picture.
EMSCRIPTEN_KEEPALIVE int sg_geraet_breite()
{
    return kern->g.journal() ? kern->g.journal()->geraetefeld().x2 : bild_breite;
}
EMSCRIPTEN_KEEPALIVE int sg_geraet_hoehe()
{
    return kern->g.journal() ? kern->g.journal()->geraetefeld().y2 : bild_hoehe;
}

// The worked numbers of the step as the desktop's CSV export writes them.
EMSCRIPTEN_KEEPALIVE const char* sg_csv()
{
    const int r = sicher([] {
        Exportauftrag a = auftrag_aus(kern->g.steuerung);
        a.format = Exportformat::csv;
        const Signalpaar p = abtastwerte_aus(a);
        const Schreibweise sw{a.kont_modus, a.bez_ea, a.sprache};
        kern->text = pulswahl_gegeben(a)
                         ? rechenweg_csv(faltungspaar_aus(a, p), a.zeit, pulswahl(a), sw)
                         : rechenweg_csv(p.e, p.g, a.zeit, sw);
        return 0;
    });
    return r < 0 ? nullptr : kern->text.c_str();
}

// The offered file name of the state for an export format: 0 PNG, 4 CSV (as Exportformat).
EMSCRIPTEN_KEEPALIVE const char* sg_exportname(int format)
{
    Exportauftrag a = auftrag_aus(kern->g.steuerung);
    a.format = static_cast<Exportformat>(format);
    kern->text = exportname(a);
    return kern->text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* sg_bitmap_name(int nummer)
{
    kern->text = bitmap_dateiname(nummer);
    return kern->text.c_str();
}

// Room for n pixels the page writes, for sg_bmp.
EMSCRIPTEN_KEEPALIVE std::uint32_t* sg_puffer(int n)
{
    kern->puffer.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    return kern->puffer.data();
}

// The puffer's breite × hoehe 0xAARRGGBB pixels as a BMP file, as the desktop writes it.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* sg_bmp(int breite, int hoehe)
{
    kern->bytes =
        bmp_kodieren(breite, hoehe, kern->puffer.data(), static_cast<std::size_t>(breite));
    return kern->bytes.data();
}
EMSCRIPTEN_KEEPALIVE int sg_bytes_laenge() { return static_cast<int>(kern->bytes.size()); }

// The hash of the puffer's breite × hoehe pixels, row by row, as the desktop's guard hashes
// its picture: for the browser tests, which hash what the page's canvas shows.
EMSCRIPTEN_KEEPALIVE const char* sg_puffer_hash(int breite, int hoehe)
{
    if (kern->puffer.size() < static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe))
        return "";
    const std::uint64_t h = bild_hash(kern->puffer.data(), breite, hoehe, breite);
    char t[20];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(h));
    kern->text = t;
    return kern->text.c_str();
}

} // extern "C"
