// Own signals on the page as in the window's dialog: for the input and the response a row
// with a formula read as it is typed, a preview that can be drawn into, a message, and
// "Übernehmen" for both at once. A drawing is rounded to the steps a link carries, so the
// link of the state restores exactly what was drawn.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "signals/eigenesignal.hpp"
#include "signals/zeichnung.hpp"
#include "sprache/sprache.hpp"
#include "steuerung/tasten.hpp"
#include "texts/formelmeldung.hpp"
#include "web/kern.hpp"

using namespace sigmora;
using namespace sigmora::web;

namespace sigmora::web {
void zeichnung_runden(EigenesSignal& s, bool antwort); // web/adresse.cpp
}

namespace {

struct Zeile {
    bool antwort = false;
    std::string formel;
    std::optional<EigenesSignal> signal;
    bool fehler = false;
    std::string meldung;
    Abtastwerte roh, vor_dem_strich;
    std::vector<Strichpunkt> strich;
};

Zeile zeilen[2];

Sprache sprache() { return gesicht().steuerung.zustand().sprache; }

Zeile* zeile(int welches) { return welches == 0 || welches == 1 ? &zeilen[welches] : nullptr; }

void meldung_setzen(Zeile& z)
{
    if (z.fehler) return;
    if (!z.signal)
        z.meldung = uebersetzt("Kein eigenes Signal: es gilt die Wahl 1 … 6.", sprache());
    else if (z.signal->skaliert)
        z.meldung = uebersetzt("Das Signal verlässt −1..1 und wird in −1..1 skaliert.", sprache());
    else if (z.signal->formel.empty())
        z.meldung = uebersetzt("gezeichnet", sprache());
    else
        z.meldung = uebersetzt("Die Formel ist gültig.", sprache());
}

void formel_lesen(Zeile& z, const std::string& formel)
{
    z.formel = formel;
    z.fehler = false;
    z.signal.reset();
    if (formel.find_first_not_of(" \t") != std::string::npos) {
        try {
            z.signal = z.antwort ? eigene_antwort(formel) : eigener_eingang(formel);
        } catch (const Formelfehler& f) {
            z.fehler = true;
            z.meldung = formelmeldung(f, sprache());
        }
    }
    meldung_setzen(z);
}

void zeichnung_uebernehmen(Zeile& z)
{
    z.roh = z.vor_dem_strich;
    const long bis = z.antwort ? anzahl_abtastwerte - 1 : letzte_eingangsprobe;
    strich_uebernehmen(z.strich, 0, bis, z.roh);
    z.formel.clear();
    z.fehler = false;
    z.signal.reset();
    try {
        z.signal = z.antwort ? gezeichnete_antwort(z.roh) : gezeichneter_eingang(z.roh);
        zeichnung_runden(*z.signal, z.antwort);
    } catch (const Formelfehler& f) {
        z.fehler = true;
        z.meldung = formelmeldung(f, sprache());
    }
    meldung_setzen(z);
}

} // namespace

extern "C" {

// Both rows as the state has its own signals now: a formula in its field, a drawing in its
// preview.
EMSCRIPTEN_KEEPALIVE int sg_zeilen_anfangen()
{
    return geschuetzt([] {
        const Anzeigezustand& a = gesicht().steuerung.zustand();
        const std::optional<EigenesSignal>* jetzt[] = {&a.eigen_e, &a.eigen_g};
        for (int i = 0; i < 2; ++i) {
            Zeile& z = zeilen[i];
            z = Zeile{};
            z.antwort = i == 1;
            z.signal = *jetzt[i];
            if (z.signal) {
                z.formel = z.signal->formel;
                if (z.formel.empty()) z.roh = z.signal->werte;
            }
            meldung_setzen(z);
        }
        return 0;
    });
}

// The formula of a row as typed: read at once, its message and preview follow.
EMSCRIPTEN_KEEPALIVE int sg_zeile_formel(int welches, const char* formel)
{
    Zeile* z = zeile(welches);
    if (!z) return 0;
    const std::string f = formel ? formel : "";
    return geschuetzt([z, &f] {
        formel_lesen(*z, f);
        return 0;
    });
}

// A stroke in a row's preview: art 0 begins it at the point, 1 goes on to the point, 2 ends
// it. x in samples (sample i at x = i), the value in units of amplitude 1. A drawing starts
// from what the preview shows; a formula gives way to it, and a new stroke replaces only
// what it passes over.
EMSCRIPTEN_KEEPALIVE int sg_zeile_strich(int welches, int art, double x, double wert)
{
    Zeile* z = zeile(welches);
    if (!z) return 0;
    return geschuetzt([z, art, x, wert] {
        const Strichpunkt p{static_cast<long double>(x), static_cast<long double>(wert)};
        if (art == 0) {
            if (!z->signal || !z->signal->formel.empty())
                z->roh = z->signal ? z->signal->werte : Abtastwerte{};
            z->vor_dem_strich = z->roh;
            z->strich = {p};
            zeichnung_uebernehmen(*z);
        } else if (art == 1 && !z->strich.empty()) {
            z->strich.push_back(p);
            zeichnung_uebernehmen(*z);
        } else {
            z->strich.clear();
        }
        return 0;
    });
}

EMSCRIPTEN_KEEPALIVE int sg_zeile_entfernen(int welches)
{
    Zeile* z = zeile(welches);
    if (!z) return 0;
    return geschuetzt([z] {
        formel_lesen(*z, "");
        z->roh = Abtastwerte{};
        return 0;
    });
}

// A row as JSON: the formula, whether it was refused, the message, and the samples the
// preview shows (null without a signal).
EMSCRIPTEN_KEEPALIVE const char* sg_zeile(int welches)
{
    std::string& j = ausgabe();
    const Zeile* z = zeile(welches);
    if (!z) return "null";
    j = "{\"formel\":";
    auto text = [&j](const std::string& s) {
        j += '"';
        for (const char c : s) {
            if (c == '"' || c == '\\') j += '\\';
            if (static_cast<unsigned char>(c) >= 0x20) j += c;
        }
        j += '"';
    };
    text(z->formel);
    j += z->fehler ? ",\"fehler\":true" : ",\"fehler\":false";
    j += ",\"meldung\":";
    text(z->meldung);
    j += ",\"werte\":";
    if (!z->signal) {
        j += "null";
    } else {
        j += '[';
        for (long i = 0; i < anzahl_abtastwerte; ++i) {
            if (i) j += ',';
            char b[32];
            std::snprintf(b, sizeof b, "%.6g", static_cast<double>(z->signal->werte[i]));
            j += b;
        }
        j += ']';
    }
    j += '}';
    return j.c_str();
}

// Both rows into the scene, as the dialog's "Übernehmen": what changed is shown from time 0.
// -1 with the message while a row holds a refused formula.
EMSCRIPTEN_KEEPALIVE int sg_zeilen_uebernehmen()
{
    return geschuetzt([] {
        for (const Zeile& z : zeilen) {
            if (z.fehler) {
                ausgabe() = uebersetzt(z.antwort ? "Impulsantwort" : "Eingang", sprache()) +
                            std::string(": ") + z.meldung;
                return -1;
            }
        }
        return wirkung_code(
            gesicht().steuerung.eigene_signale_uebernehmen(zeilen[0].signal, zeilen[1].signal));
    });
}

// The key rows the page's About box lists: the window's, without its context menu, and the
// own signals by E, a key no browser takes (Ctrl+E is its search).
EMSCRIPTEN_KEEPALIVE const char* sg_tastenzeilen()
{
    std::string& j = ausgabe();
    j = "[";
    bool erste = true;
    for (const Tastenzeile& t : tastentabelle) {
        if (t.wirkung == Tastenwirkung::menue) continue;
        std::string zeile = t.wirkung == Tastenwirkung::eigene_signale
                                ? std::string("E: ") + uebersetzt(t.text.data(), sprache())
                                : tastenzeile(t, sprache());
        if (!erste) j += ',';
        erste = false;
        j += '"';
        for (const char c : zeile) {
            if (c == '"' || c == '\\') j += '\\';
            j += c;
        }
        j += '"';
    }
    j += ']';
    return j.c_str();
}

} // extern "C"
