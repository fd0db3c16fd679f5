// The controller under every face: it owns the display state, including what a window shows
// only as its controls (the info display, the caption variants, the animation and its
// interval), and turns each user action into the new state and what the face must do. Its
// interface is plain values, so that a window and a web page drive it alike.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "export/kommandozeile.hpp"
#include "zustand/anzeigezustand.hpp"
#include "zustand/tasten.hpp"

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

// What one button shows.
struct Knopfbild {
    std::string text; // UTF-8, byte for byte the caption
    bool sichtbar = true;
    bool aktiv = true;
    bool operator==(const Knopfbild&) const = default;
};

// One part of the scene shown alone at the largest scale that fits, or the whole window.
enum class Lupe : std::uint8_t { aus, links, rechts, streifen };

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

// The pointer sets the time only below this row: above it lie the selection and the strip.
inline constexpr int zeigbereich_oben = 108;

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
};

} // namespace sigmora
