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
#include <string>
#include <vector>

#include "export/bitmapexport.hpp"
#include "export/exportname.hpp"
#include "export/rechenweg.hpp"
#include "render/bild.hpp"
#include "render/rasterleinwand.hpp"
#include "render/skalierteleinwand.hpp"
#include "render/terme.hpp"
#include "signals/eigenesignal.hpp"
#include "signals/formel.hpp"
#include "signals/signale.hpp"
#include "texts/sprache.hpp"
#include "web/gesicht.hpp"
#include "web/journal.hpp"
#include "zustand/pruefsummen.hpp"
#include "zustand/steuerung.hpp"
#include "zustand/tasten.hpp"

using namespace sigmora;

namespace {

struct Kern {
    Gesicht g;
    std::unique_ptr<Journalleinwand> lupenjournal;
    std::vector<int> rechtecke;
    std::string text; // the last string handed out
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> puffer;
    std::array<std::string, 4> memos_gesendet;
    std::string bedienung_gesendet;
};

Kern* kern = nullptr;

int ausfuehren(const Wirkung& w)
{
    kern->g.ausfuehren(w);
    return static_cast<int>(w.durchlauf) | static_cast<int>(w.folge) << 2 |
           (w.genommen ? 1 << 5 : 0);
}

// Every entry point: a failure becomes a message for the page instead of an abort.
template <class F> int sicher(F f)
{
    try {
        return f();
    } catch (const std::exception& e) {
        kern->text = e.what();
    } catch (...) {
        kern->text = "Unbekannter Fehler im Programmkern.";
    }
    return -1;
}

void json_text(std::string& aus, const std::string& s)
{
    aus += '"';
    for (const char c : s) {
        switch (c) {
        case '"': aus += "\\\""; break;
        case '\\': aus += "\\\\"; break;
        case '\n': aus += "\\n"; break;
        case '\r': aus += "\\n"; break;
        case '\t': aus += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char b[8];
                std::snprintf(b, sizeof b, "\\u%04x", c);
                aus += b;
            } else {
                aus += c;
            }
        }
    }
    aus += '"';
}

std::string farbe_css(Farbe f)
{
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF);
    return b;
}

Exportauftrag auftrag(Exportformat format)
{
    const Anzeigezustand& z = kern->g.steuerung.zustand();
    Exportauftrag a;
    a.format = format;
    a.wahl_e = z.wahl_e;
    a.wahl_g = z.wahl_g;
    if (z.wahl_e == wahl_eigen && z.eigen_e) a.e_formel = z.eigen_e->formel;
    if (z.wahl_g == wahl_eigen && z.eigen_g) a.g_formel = z.eigen_g->formel;
    a.zeit = z.zeitindex;
    a.kont_modus = z.kont_modus;
    a.hg_schwarz = z.hg_schwarz;
    a.bez_ea = z.bez_ea;
    a.info = kern->g.steuerung.bedienung().info;
    a.sprache = z.sprache;
    // What the linked terms show goes with the job, and so does the CSV's refinement.
    a.term = z.terme.term;
    a.pulse = z.terme.pulse;
    a.pulse_gegeben = z.terme.an();
    a.ohne_umklappen = z.terme.ohne_umklappen;
    a.tauschen = z.terme.tauschen;
    return a;
}

} // namespace

extern "C" {

// Creates the core and draws the first scene, in English when asked, as the window does.
EMSCRIPTEN_KEEPALIVE int sg_start(int englisch)
{
    if (!kern) kern = new Kern;
    return sicher([englisch] {
        if (englisch) kern->g.steuerung.sprache_setzen(Sprache::englisch);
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
    const Bedienung b = kern->g.steuerung.bedienung();
    const Anzeigezustand& z = kern->g.steuerung.zustand();
    std::string& j = kern->text;
    j = "{\"knoepfe\":[";
    for (std::size_t i = 0; i < b.knoepfe.size(); ++i) {
        if (i) j += ',';
        j += "{\"text\":";
        json_text(j, b.knoepfe[i].text);
        j += b.knoepfe[i].sichtbar ? ",\"sichtbar\":true" : ",\"sichtbar\":false";
        j += b.knoepfe[i].aktiv ? ",\"aktiv\":true}" : ",\"aktiv\":false}";
    }
    j += "],\"info\":" + std::to_string(static_cast<int>(b.info));
    j += b.animation ? ",\"animation\":true" : ",\"animation\":false";
    j += ",\"intervall_index\":" + std::to_string(b.intervall_index);
    j += ",\"intervall_ms\":" + std::to_string(b.intervall_ms);
    j += b.sprache == Sprache::englisch ? ",\"sprache\":\"en\"" : ",\"sprache\":\"de\"";
    j += ",\"lupe\":" + std::to_string(static_cast<int>(b.lupe));
    j += z.kont_modus ? ",\"kont\":true" : ",\"kont\":false";
    j += z.hg_schwarz ? ",\"schwarz\":true" : ",\"schwarz\":false";
    j += z.bez_ea ? ",\"ea\":true" : ",\"ea\":false";
    j += ",\"wahl_e\":" + std::to_string(z.wahl_e) + ",\"wahl_g\":" + std::to_string(z.wahl_g);
    j += ",\"hintergrund\":\"" + farbe_css(z.farben.hintergrund) + "\"";
    j += ",\"memofarbe\":\"" + farbe_css(z.farben.memo) + "\"";
    j += ",\"textfarbe\":\"" + farbe_css(z.farben.text) + "\"";
    // The memos only when they changed since last asked, or all is asked for: most steps
    // keep them, and they are most of the text.
    const Zeilenmemo* m[] = {&kern->g.links, &kern->g.rechts_o, &kern->g.rechts_m,
                             &kern->g.rechts_u};
    bool neu = alles != 0;
    for (std::size_t i = 0; i < 4; ++i) neu = neu || m[i]->text != kern->memos_gesendet[i];
    if (neu) {
        j += ",\"memos\":[";
        for (std::size_t i = 0; i < 4; ++i) {
            if (i) j += ',';
            json_text(j, m[i]->text);
            kern->memos_gesendet[i] = m[i]->text;
        }
        j += ']';
    }
    j += ",\"texte\":{";
    const char* worte[] = {"Intervall", "Timer-"};
    for (std::size_t i = 0; i < 2; ++i) {
        if (i) j += ',';
        json_text(j, worte[i]);
        j += ':';
        json_text(j, uebersetzt(worte[i], z.sprache));
    }
    j += '}';
    if (alles) {
        j += ",\"tasten\":[";
        bool erste = true;
        for (const Tastenzeile& t : tastentabelle) {
            // The page has no context menu of its own.
            if (t.wirkung == Tastenwirkung::menue) continue;
            if (!erste) j += ',';
            erste = false;
            json_text(j, tastenzeile(t, z.sprache));
        }
        j += "],\"ueber\":[";
        json_text(j, std::string("SIGMORA  -  ") +
                         uebersetzt("Faltung von Signalen Schritt für Schritt", z.sprache) +
                         "\nVersion " SIGMORA_VERSION);
        j += ',';
        json_text(
            j, uebersetzt("SIGMORA zeigt, wie das Ausgangssignal eines linearen, zeitinvarianten "
                          "Systems als Faltung des Eingangssignals mit der Impulsantwort "
                          "entsteht: links als Überlagerung der Antworten auf einzelne Impulse, "
                          "rechts durch Falten, Verschieben und Multiplizieren.\n\nTasten und "
                          "Maus:\n",
                          z.sprache));
        j += ']';
    }
    // The written sum of the current time, for the screen reader, while the terms are on.
    if (z.terme.an()) {
        const Faltungspaar p = faltungspaar(z.wahl_e, z.signal_werte, z.wahl_g, z.eia_werte);
        const Faltart art = z.terme.faltart();
        j += ",\"summe\":";
        json_text(j, summenzeile(pulssumme(p, z.terme.pulse, z.zeitindex, art), z.zeitindex, art,
                                 summenschrift(z), z.terme.term)
                         .text());
    }
    j += ",\"eigen_e\":";
    json_text(j, z.eigen_e ? z.eigen_e->formel : std::string());
    j += ",\"eigen_g\":";
    json_text(j, z.eigen_g ? z.eigen_g->formel : std::string());
    j += '}';
    if (!alles && j == kern->bedienung_gesendet) return nullptr;
    kern->bedienung_gesendet = j;
    return j.c_str();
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
    const BehaltenerDurchgang& d = kern->g.raster_durchgang();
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
        bild_zeichnen(z, j, kern->g.memos, z.paar(), z.zeitindex, true);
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
        const Exportauftrag a = auftrag(Exportformat::csv);
        Abtastwerte e, g;
        if (a.e_formel.empty())
            signal_berechnen(a.wahl_e, e);
        else
            e = eigener_eingang(a.e_formel).werte;
        if (a.g_formel.empty())
            eia_berechnen(a.wahl_g, g);
        else
            g = eigene_antwort(a.g_formel).werte;
        const Schreibweise sw{a.kont_modus, a.bez_ea, a.sprache};
        kern->text = pulswahl_gegeben(a)
                         ? rechenweg_csv(faltungspaar(a.e_formel.empty() ? a.wahl_e : 7, e,
                                                      a.g_formel.empty() ? a.wahl_g : 7, g),
                                         a.zeit, pulswahl(a), sw)
                         : rechenweg_csv(e, g, a.zeit, sw);
        return 0;
    });
    return r < 0 ? nullptr : kern->text.c_str();
}

// The offered file name of the state for an export format: 0 PNG, 4 CSV (as Exportformat).
EMSCRIPTEN_KEEPALIVE const char* sg_exportname(int format)
{
    kern->text = exportname(auftrag(static_cast<Exportformat>(format)));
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
