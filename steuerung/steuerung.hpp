// The controller under every face: it owns the display state, including what a window shows
// only as its controls (the info display, the caption variants, the animation and its
// interval), and turns each user action into the new state and what the face must do. Its
// interface is plain values, so that a window and a web page drive it alike.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "anzeige/anzeigezustand.hpp"
#include "export/exportauftrag.hpp"
#include "render/rasterleinwand.hpp"
#include "steuerung/tasten.hpp"

namespace sigmora {

// The buttons, named after the window's controls.
enum class Knopf : std::uint8_t {
    uein,        // B_uein: next input signal
    eia,         // B_eia: next impulse response
    einzel,      // B_einzel: one time step
    start,       // B_start: animation on/off
    kontdisk,    // B_kontdisk: continuous/discrete
    bez,         // b_bez: e/a or x/y naming
    invert,      // B_invert: black or white background
    info_links,  // B_info_links
    info_rechts, // B_info_rechts
    zurueck,     // B_zurueck: ends the info display
    bmp,         // B_bmp: screen grab as a bitmap
    beenden,     // B_beenden
};
inline constexpr int knopf_anzahl = 12;
// The names of the window's controls, in the buttons' order.
inline constexpr std::array<const char*, knopf_anzahl> knopfnamen{
    "B_uein",   "B_eia",        "B_einzel",      "B_start",   "B_kontdisk", "b_bez",
    "B_invert", "B_info_links", "B_info_rechts", "B_zurueck", "B_bmp",      "B_beenden"};

// What one button shows.
struct Knopfbild {
    std::string text; // UTF-8, byte for byte the caption
    bool sichtbar = true;
    bool aktiv = true;
    bool operator==(const Knopfbild&) const = default;
};

// One part of the scene shown alone at the largest scale that fits, or the whole window.
enum class Lupe : std::uint8_t { aus, links, rechts, streifen };

// The part of the layout a Lupe enlarges, in layout pixels; empty for off.
struct Lupenteil {
    int x = 0, y = 0, breite = 0, hoehe = 0;
};
// The pointer sets the time only below this row: above it lie the selection and the strip.
inline constexpr int zeigbereich_oben = 108;
constexpr Lupenteil lupenteil(Lupe lupe)
{
    // Below the system strip the left view ends where the info memo of the left view
    // begins; the right view takes the middle with its folded response.
    constexpr int streifen_unten = zeigbereich_oben + 1;
    constexpr int mitte = 331;
    switch (lupe) {
    case Lupe::aus: return {};
    case Lupe::links: return {0, streifen_unten, mitte, bild_hoehe - streifen_unten};
    case Lupe::rechts:
        return {mitte, streifen_unten, szene_breite - mitte, bild_hoehe - streifen_unten};
    case Lupe::streifen: return {0, 0, szene_breite, streifen_unten};
    }
    return {};
}
// The ways a phone held upright shows a part, the whole part first: each a list of areas shown
// one below the other. A face takes a later way only where the earlier ones come out much
// smaller on its screen.
std::vector<std::vector<Lupenteil>> telefonansichten(Lupe lupe);

inline constexpr std::array<int, 5> intervalle_ms{100, 250, 500, 750, 1000};
inline constexpr int intervall_anfang = 2; // 500 ms

// Everything the face shows of the controls.
struct Bedienung {
    std::array<Knopfbild, knopf_anzahl> knoepfe;
    Infoseite info = Infoseite::keine; // which info memos cover the scene
    bool animation = false;            // the timer runs
    int intervall_index = intervall_anfang;
    int intervall_ms = intervalle_ms[intervall_anfang];
    Sprache sprache = Sprache::deutsch; // of every text the face shows
    Lupe lupe = Lupe::aus;              // with a part enlarged the face shows no controls
    bool operator==(const Bedienung&) const = default;

    const Knopfbild& operator[](Knopf k) const { return knoepfe[static_cast<std::size_t>(k)]; }
};

// Which render pass the face runs after an action. The pass itself finds a kept background
// by its key; a time step is a pass whose background part stays as it was.
enum class Durchlauf : std::uint8_t { keiner, ganz, zeitschritt };

// What the face does besides showing the controls and drawing.
enum class Folge : std::uint8_t {
    keine,
    bitmap_speichern,    // the screen grab's file dialog
    exportieren,         // the export dialog
    ueber_zeigen,        // the About box
    vollbild_umschalten, // full screen on or off
    schliessen,          // the window closes
    eigene_signale,      // the dialog of own signals
};

struct Wirkung {
    bool genommen = true; // false: the key was not the program's, let it pass on
    Durchlauf durchlauf = Durchlauf::keiner;
    Folge folge = Folge::keine;
    bool operator==(const Wirkung&) const = default;
};

// A pair's samples and output scale as the scene takes them, the own signals from the state:
// what an exercise series is drawn from, in every face and on the sheet alike.
Paarwerte paarwerte_im_zustand(const Anzeigezustand& z, int wahl_g, int wahl_e);

class Steuerung {
public:
    Steuerung();

    // The first picture once the face shows itself.
    Wirkung aktivieren();
    Wirkung knopf(Knopf k);
    // A key, whichever control has the focus; Esc is the program's only in full screen, where
    // it stops a running animation before it leaves full screen.
    Wirkung taste(Taste t, bool vollbild);
    // The pointer pressed or dragged at a point of the scene, in layout pixels at scale 1.
    Wirkung zeigen_auf(int x, int y);
    // The animation's timer ticked.
    Wirkung zeitschritt();
    // The interval list's entry 0..4; others are ignored.
    Wirkung intervall_waehlen(int index);
    // The language of every text; the scene is drawn anew, all else stays.
    Wirkung sprache_setzen(Sprache s);
    // The next enlarged part: off, left view, right view, system strip, off; not while the
    // info display covers the scene.
    Wirkung lupe_weiter();
    // An own input or response from a formula, chosen at once and shown from time 0; a bad
    // formula throws Formelfehler and leaves everything as it was.
    Wirkung eigenen_eingang_setzen(const std::string& formel);
    Wirkung eigene_antwort_setzen(const std::string& formel);
    // Forgets the own signal; where it was shown, signal 1 takes its place.
    Wirkung eigenen_eingang_entfernen();
    Wirkung eigene_antwort_entfernen();
    // Both own signals as a dialog accepted them, each from a formula or drawn, or none: what
    // changed is shown at once from time 0, a removed one gives way to signal 1; nothing
    // changed, nothing happens.
    Wirkung eigene_signale_uebernehmen(const std::optional<EigenesSignal>& e,
                                       const std::optional<EigenesSignal>& g);
    // The own signals kept from the last start: defined for the choice cycle, not chosen, so
    // the first picture is that of a fresh start.
    void eigene_signale_vorgeben(const std::optional<EigenesSignal>& e,
                                 const std::optional<EigenesSignal>& g);

    // The linked terms (Termanzeige), each drawn anew at once, none during the info display:
    // the term of input pulse `puls` highlighted (none: nullopt, and so is a pulse the count
    // lacks); the next or previous one (schritt +1 or −1), through none after the last and
    // before the first; finer pulses 7, 14, 28, 35, 7 (only in the continuous presentation:
    // the discrete signals have no values between); a count of pulszahlen (others ignored);
    // the unfolded slide; the swap.
    Wirkung term_setzen(std::optional<int> puls);
    Wirkung term_weiter(int schritt);
    Wirkung feiner();
    Wirkung pulse_setzen(int n);
    Wirkung ohne_umklappen_umschalten();
    Wirkung tauschen_umschalten();
    // The pointer over a term's place (layout pixels) while one of these functions is on: a
    // pulse, a row, a product or a term of the panel highlights that term. Not taken
    // elsewhere, so that a press there sets the time as ever.
    Wirkung term_zeigen(int x, int y);

    // Puts this controller into a job's state at one time step, by the same actions the
    // controls take, without drawing: what the window would show after them, captions too.
    void herstellen(const Exportauftrag& a, int zeit);

    // Time keys and the pointer on the pictures: off while the info display is shown.
    bool zeitwahl_moeglich() const { return info == Infoseite::keine; }

    const Anzeigezustand& zustand() const { return z; }
    // For the render pass, which fills in the samples and a[zeitindex], and for tests that
    // must set a state no action reaches.
    Anzeigezustand& zustand_fuer_durchgang() { return z; }

    Bedienung bedienung() const;

    // The learning functions (steuerung/steuerung_lernen.cpp), each off until turned on and only
    // one at a time; off again, the scene is the usual one. Their sentence is lernen().satz.
    const Lernzustand& lernen() const { return z.lernen; }
    // "Vorhersage zeichnen" on or off; on, the sketch starts empty.
    Wirkung vorhersage_umschalten();
    // A stroke of the pointer onto an output picture, points in layout pixels at scale 1: taken
    // onto the time steps it covers, smoothed, drawn over again in parts. Only where
    // im_ausgangsbild holds for its first point, and only while a sketch is asked for.
    Wirkung vorhersage_strich(const std::vector<std::pair<int, int>>& punkte);
    bool im_ausgangsbild(int x, int y) const;
    bool skizze_gefragt() const;
    // The sketch against a(t) now; at the end of a round this happens by itself.
    Wirkung vorhersage_vergleichen();
    // "Abstimmung" on or off: a new round of candidates at time 0, the animation stopped.
    Wirkung abstimmung_umschalten();
    // The reveal key: the vote's truth (and the animation builds it), the single step's
    // height, the sketch's comparison.
    Wirkung aufdecken();
    // "Wie hoch wird a(k)?" on or off; the height for the next step, dragged in layout pixels.
    Wirkung einzel_umschalten();
    Wirkung einzel_hoehe(int y);
    // An exercise series from a seed as typed; a bad seed leaves everything but the sentence.
    Wirkung aufgaben_starten(std::string_view saat, const Serienwahl& wahl = {});
    // The answer to the shown exercise as typed (a number, a letter; a sketch is judged as drawn).
    Wirkung aufgabe_antworten(std::string_view text);
    Wirkung aufgabe_weiter();
    Wirkung lernen_beenden();
    // The pointer pressed (beginn) or dragged at a layout point: where a learning function
    // asks for it, the sketch or the step's height; genommen false where it does not, and the
    // face then sets the time as usual.
    Wirkung lern_zeiger(int x, int y, bool beginn);
    // Where the vote's letter orders start; the faces set it from the clock at each start.
    void zufall_setzen(std::uint64_t saat) { z.lernen.zufall = saat; }

private:
    Anzeigezustand z;
    Infoseite info = Infoseite::keine;
    int intervall = intervall_anfang;
    Lupe lupe = Lupe::aus;
    // The caption variants in force; which one depends on the way the state was reached.
    const char* kontdisk_text;
    const char* start_text;
    const char* wahl_zusatz;

    static Wirkung zeichnen(Durchlauf art = Durchlauf::ganz) { return {true, art, Folge::keine}; }
    void zeit_zuruecksetzen();
    void manueller_schritt();
    Wirkung einzelschritt();
    Wirkung schritt_zurueck();
    Wirkung zeit_setzen(int zeit);
    Wirkung start_umschalten();
    Wirkung kontdisk_umschalten();
    Wirkung bezeichnung_umschalten();
    Wirkung hintergrund_umschalten();
    Wirkung infoanzeige_zeigen(Infoseite seite);
    Wirkung infoanzeige_beenden();
    // What the learning functions do after the time or the pair changed.
    void lernen_nach_zeit();
    void lernen_nach_wahl();
    Paarwerte paarwerte(int wahl_g, int wahl_e) const;
    std::pair<int, int> ausgangsmasse() const;
    void lernmodus_setzen(Lernmodus m);
    void abstimmungsrunde();
    void aufgabe_zeigen();
    std::vector<std::pair<int, int>> strich; // the stroke being drawn, in layout pixels
    bool strich_aktiv = false;
};

// The export job of what a face shows now: the pair (own signals with their samples), the
// time, presentation, scheme, naming, info display, the interval as the frame time, the
// language. File, format and area are the face's to set.
Exportauftrag auftrag_aus(const Steuerung& s);

} // namespace sigmora
