// The controller at table speed: each action's new state, what the controls show, which pass
// runs and what follows, without a window. The render pass runs onto a recording canvas
// where the controller asks for it, as a face would, so that a[] is what the window has.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "render/bild.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"
#include "steuerung/steuerung.hpp"
#include "tests/support/aufzeichnung.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

// The controller with the render pass a face runs after each action.
struct Gesicht {
    Steuerung s;
    // Emptied before a pass is drawn, so it holds the operations of the last pass alone.
    Aufzeichnung lw;
    Memosatz memos;
    // Counts the passes tun() has run; a test compares it before and after a step to show that
    // nothing was drawn.
    long durchgaenge = 0;

    // Activation goes through tun() too, so a pass it asks for has been drawn before the first
    // action of a test.
    Gesicht() { tun(s.aktivieren()); }
    // Carries out the pass that the effect asks for and hands the effect back unchanged for the
    // test to check. An action called on s directly, without tun(), leaves the output values
    // without their pass.
    Wirkung tun(Wirkung w)
    {
        if (w.durchlauf != Durchlauf::keiner) {
            lw.vorgaenge.clear();
            ++durchgaenge;
            // The pass gets the writable state, because drawing is what brings the output values
            // up to the time index.
            Anzeigezustand& z = s.zustand_fuer_durchgang();
            bild_zeichnen(z, lw, memos.memos, z.paar(), z.zeitindex);
        }
        return w;
    }
    Wirkung knopf(Knopf k) { return tun(s.knopf(k)); }
    // Unless a test says otherwise the key arrives in a window; this matters for Esc, whose effect
    // depends on the full screen.
    Wirkung taste(Taste t, bool vollbild = false) { return tun(s.taste(t, vollbild)); }
    const Anzeigezustand& z() const { return s.zustand(); }
    std::string text(Knopf k) const { return s.bedienung()[k].text; }
    // a[0..z] as stepping computes them, zero beyond.
    void ausgang_pruefen() const
    {
        // Both signals are sampled afresh from the selection, so the expected sums do not lean on
        // anything the passes left behind. This serves the built-in signals; own ones keep their
        // samples in the state.
        Abtastwerte g, e;
        eia_berechnen(z().wahl_g, g);
        signal_berechnen(z().wahl_e, e);
        // Runs one past the last time index, 55, so there is still an element that must be zero at
        // the end. At time 3, k = 0..3 must equal the sum exactly and k = 4..56 must be zero.
        for (int k = 0; k <= 56; ++k)
            EXPECT_EQ(z().ausgang_werte[k], k <= z().zeitindex ? faltungssumme(g, e, k) : 0.0L)
                << k;
    }
};

constexpr int merkstelle = 50; // an output element no pass in these tests writes

} // namespace

// Each row sets up a fresh controller, fires one event and checks the state after it. No render
// pass runs here: the effect is only compared, so a cleared output value is the controller's doing
// and not that of a drawing.
TEST(Steuerung, ZustandsautomatVonZeitUndAnimation)
{
    struct Fall {
        const char* name;
        bool anim_vorher;
        int z_vorher;
        std::function<Wirkung(Steuerung&)> ereignis;
        bool anim_nachher;
        int z_nachher;
        // Whether the event wipes the output values, read off at the one element merkstelle.
        bool geloescht;
        Durchlauf durchlauf;
    };
    // Turns a button into an event for the table. The inner lambda holds k by value, since it is
    // called long after this one has returned.
    const auto knopf = [](Knopf k) { return [k](Steuerung& s) { return s.knopf(k); }; };
    // Changing a signal, the mode, the names or the background sends time back to 0, wipes the
    // output and asks for a whole pass, while the animation keeps its state. A tick goes 54 to 55
    // and keeps the output, then 55 to 0 and wipes it. A single step stops the animation and stays
    // at 55 without wiping.
    const Fall faelle[] = {
        {"Start aus", false, 7, knopf(Knopf::start), true, 7, false, Durchlauf::keiner},
        {"Start an", true, 7, knopf(Knopf::start), false, 7, false, Durchlauf::keiner},
        {"Tick", true, 54, [](Steuerung& s) { return s.zeitschritt(); }, true, 55, false,
         Durchlauf::zeitschritt},
        {"Tick 55", true, 55, [](Steuerung& s) { return s.zeitschritt(); }, true, 0, true,
         Durchlauf::zeitschritt},
        {"Einzel", true, 12, knopf(Knopf::einzel), false, 13, false, Durchlauf::zeitschritt},
        {"Einzel 55", false, 55, knopf(Knopf::einzel), false, 55, false, Durchlauf::zeitschritt},
        {"Eingang", true, 9, knopf(Knopf::uein), true, 0, true, Durchlauf::ganz},
        {"EIA", false, 9, knopf(Knopf::eia), false, 0, true, Durchlauf::ganz},
        {"kont/disk", true, 9, knopf(Knopf::kontdisk), true, 0, true, Durchlauf::ganz},
        {"Namen", false, 9, knopf(Knopf::bez), false, 0, true, Durchlauf::ganz},
        {"Hintergrund", true, 9, knopf(Knopf::invert), true, 0, true, Durchlauf::ganz},
        {"Intervall", true, 9, [](Steuerung& s) { return s.intervall_waehlen(0); }, true, 9, false,
         Durchlauf::keiner},
        {"Info links", true, 9, knopf(Knopf::info_links), true, 9, false, Durchlauf::keiner},
        {"Info rechts", false, 9, knopf(Knopf::info_rechts), false, 9, false, Durchlauf::keiner},
        {"Zurück", true, 9,
         [](Steuerung& s) {
             // The info display has to be open before it can be closed; just the effect of the
             // closing button is returned and checked.
             s.knopf(Knopf::info_rechts);
             return s.knopf(Knopf::zurueck);
         },
         true, 0, true, Durchlauf::zeitschritt},
        {"Bitmap", true, 9, knopf(Knopf::bmp), true, 9, false, Durchlauf::keiner},
        {"Beenden", true, 9, knopf(Knopf::beenden), true, 9, false, Durchlauf::keiner},
    };
    for (const auto& fall : faelle) {
        Steuerung s;
        s.aktivieren();
        // The button toggles, so one press on a new controller means running.
        if (fall.anim_vorher) s.knopf(Knopf::start);
        // Time is written straight into the state rather than stepped to, which keeps the
        // animation flag and the output as they were set up. The table's values, at most 55, fit
        // the narrow type.
        s.zustand_fuer_durchgang().zeitindex = static_cast<std::uint8_t>(fall.z_vorher);
        // A mark that is not zero: if it is still there after the event, the output was not wiped.
        s.zustand_fuer_durchgang().ausgang_werte[merkstelle] = 7.0L;
        const Wirkung w = fall.ereignis(s);
        EXPECT_EQ(s.zustand().anim_laeuft, fall.anim_nachher) << fall.name;
        // The running flag is kept in the state and shown again in the controls; the two must
        // agree after any event of the table.
        EXPECT_EQ(s.bedienung().animation, fall.anim_nachher) << fall.name;
        EXPECT_EQ(s.zustand().zeitindex, fall.z_nachher) << fall.name;
        // Compares two truth values, so a row with false demands that the mark has survived, not
        // merely that nothing is checked.
        EXPECT_EQ(s.zustand().ausgang_werte[merkstelle] == 0.0L, fall.geloescht) << fall.name;
        EXPECT_EQ(w.durchlauf, fall.durchlauf) << fall.name;
        EXPECT_TRUE(w.genommen) << fall.name;
    }
}

// Covers what the controller cannot do itself and hands to the face, such as saving, closing or
// switching full screen. An effect that is not taken tells the face to let the key go on to
// others.
TEST(Steuerung, FolgenFuerDasGesicht)
{
    const struct {
        const char* name;
        std::function<Wirkung(Steuerung&)> ereignis;
        // In the order taken, pass, consequence; the three are compared together, so an unexpected
        // pass fails a row as much as a wrong consequence.
        Wirkung erwartet;
    } faelle[] = {
        {"Bitmap",
         [](Steuerung& s) { return s.knopf(Knopf::bmp); },
         {true, Durchlauf::keiner, Folge::bitmap_speichern}},
        {"Beenden",
         [](Steuerung& s) { return s.knopf(Knopf::beenden); },
         {true, Durchlauf::keiner, Folge::schliessen}},
        {"F1",
         [](Steuerung& s) { return s.taste(Taste::f1, false); },
         {true, Durchlauf::keiner, Folge::ueber_zeigen}},
        {"Strg+S",
         [](Steuerung& s) { return s.taste(Taste::strg_s, false); },
         {true, Durchlauf::keiner, Folge::exportieren}},
        {"F11",
         [](Steuerung& s) { return s.taste(Taste::f11, false); },
         {true, Durchlauf::keiner, Folge::vollbild_umschalten}},
        {"Esc im Vollbild",
         [](Steuerung& s) { return s.taste(Taste::esc, true); },
         {true, Durchlauf::keiner, Folge::vollbild_umschalten}},
        {"Esc im Fenster geht weiter",
         [](Steuerung& s) { return s.taste(Taste::esc, false); },
         {false, Durchlauf::keiner, Folge::keine}},
        {"fremde Taste geht weiter",
         [](Steuerung& s) { return s.taste(Taste::keine, false); },
         {false, Durchlauf::keiner, Folge::keine}},
        {"Pos1 bei Zeit 0",
         [](Steuerung& s) { return s.taste(Taste::pos1, false); },
         {true, Durchlauf::zeitschritt, Folge::keine}},
        {"zurück bei Zeit 0",
         [](Steuerung& s) { return s.taste(Taste::links, false); },
         {true, Durchlauf::keiner, Folge::keine}},
    };
    // The last two rows need a controller at time 0: Pos1 draws there all the same, while a step
    // back is taken but draws nothing.
    for (const auto& fall : faelle) {
        Steuerung s;
        s.aktivieren();
        EXPECT_EQ(fall.ereignis(s), fall.erwartet) << fall.name;
    }
}

// Selections run from 1 to 6 and wrap. Three clicks take the response from 1 to 4, and six more
// come round to 4 again.
TEST(Steuerung, SechsKlicksBringenDieselbeWahlZurueck)
{
    Gesicht g;
    for (int i = 0; i < 3; ++i) g.knopf(Knopf::eia);
    EXPECT_EQ(g.z().wahl_g, 4);
    for (int i = 0; i < 6; ++i) g.knopf(Knopf::eia);
    EXPECT_EQ(g.z().wahl_g, 4);
    // Five clicks take the input from 1 to 6, the next one wraps to 1.
    for (int i = 0; i < 5; ++i) g.knopf(Knopf::uein);
    EXPECT_EQ(g.z().wahl_e, 6);
    g.knopf(Knopf::uein);
    EXPECT_EQ(g.z().wahl_e, 1);
}

TEST(Steuerung, EinzelschritteBisFuenfundfuenfzigOhneLoeschen)
{
    Gesicht g;
    for (int i = 0; i < 55; ++i) g.knopf(Knopf::einzel);
    EXPECT_EQ(g.z().zeitindex, 55);
    // Kept aside before the extra step, which runs a pass again at the same time index.
    const long double a54 = g.z().ausgang_werte[54];
    const long double a55 = g.z().ausgang_werte[55];
    // Makes sure the comparison below is not zero against zero, which would hold even after a
    // wipe.
    EXPECT_NE(a54, 0.0L);
    // At 55 the step no longer advances but still draws, so the last two output values must come
    // out of that pass unchanged.
    g.knopf(Knopf::einzel);
    EXPECT_EQ(g.z().zeitindex, 55);
    EXPECT_EQ(g.z().ausgang_werte[54], a54);
    EXPECT_EQ(g.z().ausgang_werte[55], a55);
}

TEST(Steuerung, IntervalleDerListe)
{
    Steuerung s;
    EXPECT_EQ(s.bedienung().intervall_ms, 500);
    // Started first, so the loop can show that choosing another interval does not stop the
    // animation.
    s.knopf(Knopf::start);
    const int erwartet[] = {100, 250, 500, 750, 1000};
    for (int i = 0; i < 5; ++i) {
        s.intervall_waehlen(i);
        EXPECT_EQ(s.bedienung().intervall_index, i);
        EXPECT_EQ(s.bedienung().intervall_ms, erwartet[i]);
        EXPECT_TRUE(s.bedienung().animation);
    }
    // One below and one above the valid indices 0..4: both are ignored, and the 1000 ms of index 4
    // chosen last stay in force.
    for (int falsch : {-1, 5}) {
        s.intervall_waehlen(falsch);
        EXPECT_EQ(s.bedienung().intervall_ms, 1000) << falsch;
    }
}

// The captions depend on the way to a state and not on the state alone, down to the number of
// spaces. Start has one spacing on a new controller, another after a single step has stopped the
// animation and a third after the button itself has stopped it.
TEST(Steuerung, BeschriftungsfolgenDerUmschalter)
{
    struct Schritt {
        Knopf knopf; // pressed before the captions are read
        const char* kontdisk;
        const char* uein;
        const char* eia;
        const char* start;
        const char* invert;
    };
    // The rows build on one another: each holds the captions after its own press and all presses
    // above it, so a row put in or moved changes what the later ones must expect.
    const Schritt folge[] = {
        {Knopf::beenden, "Zeitdiskrete    Signale        zeichnen", " Wahl  e ( t )",
         " Wahl  g ( t )", "      Start       Animation", "Hintergrund        weiß"},
        {Knopf::bez, "kont -> disk", " Wahl  x ( t )", " Wahl  g ( t )",
         "      Start       Animation", "Hintergrund        weiß"},
        {Knopf::kontdisk, "Zeitkontin.      Signale        zeichnen", " Wahl  x [ i ]",
         " Wahl  g [ i ]", "      Start       Animation", "Hintergrund        weiß"},
        {Knopf::bez, "disk -> kont", " Wahl  e [ k ]", " Wahl  g [ k ]",
         "      Start       Animation", "Hintergrund        weiß"},
        {Knopf::kontdisk, "Zeitdiskrete     Signale        zeichnen", " Wahl  e ( t )",
         " Wahl  g ( t )", "      Start       Animation", "Hintergrund        weiß"},
        {Knopf::start, "Zeitdiskrete     Signale        zeichnen", " Wahl  e ( t )",
         " Wahl  g ( t )", "    Stop       Animation", "Hintergrund        weiß"},
        {Knopf::einzel, "Zeitdiskrete     Signale        zeichnen", " Wahl  e ( t )",
         " Wahl  g ( t )", "    Start         Animation", "Hintergrund        weiß"},
        {Knopf::start, "Zeitdiskrete     Signale        zeichnen", " Wahl  e ( t )",
         " Wahl  g ( t )", "    Stop       Animation", "Hintergrund        weiß"},
        {Knopf::start, "Zeitdiskrete     Signale        zeichnen", " Wahl  e ( t )",
         " Wahl  g ( t )", "    Start       Animation", "Hintergrund        weiß"},
        {Knopf::invert, "Zeitdiskrete     Signale        zeichnen", " Wahl  e ( t )",
         " Wahl  g ( t )", "    Start       Animation", "Hintergrund      schwarz"},
        {Knopf::invert, "Zeitdiskrete     Signale        zeichnen", " Wahl  e ( t )",
         " Wahl  g ( t )", "    Start       Animation", "Hintergrund        weiß"},
    };
    Steuerung s;
    for (std::size_t i = 0; i < std::size(folge); ++i) {
        const Schritt& f = folge[i];
        // The first row shows the untouched controller, so the button named there is not pressed.
        if (i > 0) s.knopf(f.knopf);
        const Bedienung b = s.bedienung();
        // Adds the row number to a failure, as the same captions recur in several rows.
        SCOPED_TRACE(i);
        EXPECT_EQ(b[Knopf::kontdisk].text, f.kontdisk);
        EXPECT_EQ(b[Knopf::uein].text, f.uein);
        EXPECT_EQ(b[Knopf::eia].text, f.eia);
        EXPECT_EQ(b[Knopf::start].text, f.start);
        EXPECT_EQ(b[Knopf::invert].text, f.invert);
    }
    // The captions that never change.
    const Bedienung b = s.bedienung();
    EXPECT_EQ(b[Knopf::einzel].text, "Neue Zeit:       t : = t + 1");
    EXPECT_EQ(b[Knopf::bez].text, "e(t) <--> x(t)  a(t) <--> y(t)");
    EXPECT_EQ(b[Knopf::bmp].text, "    Bild als          Bitmap        speichern   ");
    EXPECT_EQ(b[Knopf::beenden].text, "Programm      beenden");
    EXPECT_EQ(b[Knopf::info_links].text, "Info links");
    EXPECT_EQ(b[Knopf::info_rechts].text, "Info rechts");
    EXPECT_EQ(b[Knopf::zurueck].text, "Infoanzeige     beenden");
}

// Presses each toggle twice and reads names or colours after both, so a value that changes one way
// but not back is found.
TEST(Steuerung, NamenUndFarbenFolgenDenUmschaltern)
{
    Steuerung s;
    s.knopf(Knopf::bez);
    EXPECT_EQ(s.zustand().zeichen_var, u'e');
    EXPECT_EQ(s.zustand().name_var, "epsilon");
    s.knopf(Knopf::bez);
    EXPECT_EQ(s.zustand().zeichen_a, u'a');
    EXPECT_EQ(s.zustand().name_var, "tau");
    // Background and drawing colours change together: the input is 0x0000FF on 0xFFFFFF and
    // 0x00FFFF again after the second press.
    s.knopf(Knopf::invert);
    EXPECT_EQ(s.zustand().farben.hintergrund, 0xFFFFFFu);
    EXPECT_EQ(s.zustand().farben.eingang, 0x0000FFu);
    EXPECT_EQ(s.zustand().farben.memo, 0xF0F0F0u);
    s.knopf(Knopf::invert);
    EXPECT_EQ(s.zustand().farben.memo, 0x303030u);
    EXPECT_EQ(s.zustand().farben.beitrag, 0xFF00FFu);
    EXPECT_EQ(s.zustand().farben.eingang, 0x00FFFFu);
}

TEST(Steuerung, InfoanzeigeDecktAbUndSperrtUmschalter)
{
    for (const Knopf seite : {Knopf::info_links, Knopf::info_rechts}) {
        Steuerung s;
        // Started beforehand, so that the display is opened over a running animation.
        s.knopf(Knopf::start);
        s.knopf(seite);
        const Bedienung b = s.bedienung();
        EXPECT_EQ(b.info, seite == Knopf::info_links ? Infoseite::links : Infoseite::rechts);
        EXPECT_FALSE(b[Knopf::info_links].sichtbar || b[Knopf::info_rechts].sichtbar);
        EXPECT_TRUE(b[Knopf::zurueck].sichtbar);
        // None of the three toggles may be active. In the loop below the other buttons must be
        // both active and visible, so the scene can still be changed behind the memos.
        EXPECT_FALSE(b[Knopf::kontdisk].aktiv || b[Knopf::bez].aktiv || b[Knopf::invert].aktiv);
        for (Knopf k :
             {Knopf::uein, Knopf::eia, Knopf::einzel, Knopf::start, Knopf::bmp, Knopf::beenden})
            EXPECT_TRUE(b[k].aktiv && b[k].sichtbar);
        EXPECT_TRUE(b.animation); // the animation goes on behind the memos
        EXPECT_EQ(s.zeitschritt().durchlauf, Durchlauf::zeitschritt);
        // Ticks go on, but choosing a time by key or pointer is locked until the display is
        // closed.
        EXPECT_FALSE(s.zeitwahl_moeglich());

        s.knopf(Knopf::zurueck);
        const Bedienung n = s.bedienung();
        EXPECT_EQ(n.info, Infoseite::keine);
        EXPECT_TRUE(n[Knopf::info_links].sichtbar && n[Knopf::info_rechts].sichtbar);
        EXPECT_FALSE(n[Knopf::zurueck].sichtbar);
        EXPECT_TRUE(n[Knopf::kontdisk].aktiv && n[Knopf::bez].aktiv && n[Knopf::invert].aktiv);
        EXPECT_TRUE(s.zeitwahl_moeglich());
    }
}

TEST(Steuerung, TastenSchrittVorZurueckAnfangEnde)
{
    // The expected time is the one after the whole sequence. "Pfeil links" goes 0, 1, 0 and stays
    // at 0; "Ende, vor" stays at 55.
    const struct {
        const char* name;
        std::vector<Taste> folge;
        int zeit;
    } faelle[] = {
        {"Bild runter", {Taste::bild_ab, Taste::bild_ab, Taste::rechts}, 3},
        {"zurück", {Taste::bild_ab, Taste::bild_ab, Taste::bild_auf}, 1},
        {"Pfeil links", {Taste::bild_ab, Taste::links, Taste::links}, 0},
        {"Ende", {Taste::ende}, 55},
        {"Ende, zurück", {Taste::ende, Taste::bild_auf}, 54},
        {"Ende, vor", {Taste::ende, Taste::bild_ab}, 55},
        {"Pos1", {Taste::ende, Taste::pos1}, 0},
        {"unbenutzt", {Taste::keine, Taste::f1, Taste::strg_s}, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Gesicht g;
        g.knopf(Knopf::eia); // pair 1/2, a response that is not the impulse
        for (Taste t : fall.folge) g.taste(t);
        EXPECT_EQ(g.z().zeitindex, fall.zeit);
        // A jump must leave the same output as stepping: Ende has to fill 0..55 at once, and the
        // step back from there to 54 has to leave element 55 zero again.
        g.ausgang_pruefen();
    }
}

TEST(Steuerung, ZeittastenUndZeigerNichtBeiInfoanzeige)
{
    Gesicht g;
    g.taste(Taste::bild_ab);
    g.taste(Taste::bild_ab);
    g.knopf(Knopf::info_links);
    // Read after the display has opened, so any pass counted later comes from the keys or the
    // pointer.
    const long vorher = g.durchgaenge;
    for (Taste t : {Taste::bild_ab, Taste::ende, Taste::pos1, Taste::links})
        EXPECT_TRUE(g.taste(t).genommen);
    // With the display closed this point would set time 12; here time must stay at the 2 reached
    // by the two steps above.
    EXPECT_EQ(g.tun(g.s.zeigen_auf(36 + 5 * 12, 400)).durchlauf, Durchlauf::keiner);
    EXPECT_EQ(g.z().zeitindex, 2);
    EXPECT_EQ(g.durchgaenge, vorher);
}

TEST(Steuerung, F5StartetUndHaeltDieAnimation)
{
    Gesicht g;
    g.taste(Taste::f5);
    EXPECT_TRUE(g.s.bedienung().animation);
    g.taste(Taste::f5);
    EXPECT_FALSE(g.s.bedienung().animation);
    // A manual step stops a running animation, as the single-step button does.
    g.taste(Taste::f5);
    g.taste(Taste::bild_ab);
    EXPECT_FALSE(g.s.bedienung().animation);
    // The spacing is that of a stop by single step, not that of a stop by the Start button.
    EXPECT_EQ(g.text(Knopf::start), "    Start         Animation");
}

// In full screen Esc first stops a running animation and asks to leave only when none is running.
// A presenter that sends F5 and Esc in turn therefore starts and stops the animation without
// dropping out of full screen.
TEST(Steuerung, PresenterMitF5UndEscVerlaesstDasVollbildNicht)
{
    // Per key: is the animation running after it, and does the face leave full screen?
    struct Schritt {
        Taste taste;
        bool animation;
        bool verlassen;
    };
    const struct {
        const char* name;
        std::vector<Schritt> folge;
    } faelle[] = {
        {"F5 zuerst",
         {{Taste::f5, true, false},
          {Taste::esc, false, false},
          {Taste::f5, true, false},
          {Taste::esc, false, false}}},
        {"Esc bei stehender Animation verlässt", {{Taste::esc, false, true}}},
        {"zweites Esc verlässt",
         {{Taste::f5, true, false}, {Taste::esc, false, false}, {Taste::esc, false, true}}},
        {"Einzelschritt hält an, Esc verlässt",
         {{Taste::f5, true, false}, {Taste::rechts, false, false}, {Taste::esc, false, true}}},
    };
    for (const auto& fall : faelle) {
        Gesicht g;
        // One controller takes the whole sequence, since the meaning of Esc depends on the keys
        // before it.
        for (const Schritt& schritt : fall.folge) {
            const Wirkung w = g.taste(schritt.taste, true);
            // Esc counts as taken in both roles, so the face must not handle it a second time.
            EXPECT_TRUE(w.genommen) << fall.name;
            EXPECT_EQ(g.s.bedienung().animation, schritt.animation) << fall.name;
            EXPECT_EQ(w.folge == Folge::vollbild_umschalten, schritt.verlassen) << fall.name;
        }
    }
    // In a window Esc is not the program's, whether or not the animation runs.
    Gesicht g;
    g.taste(Taste::f5);
    EXPECT_FALSE(g.taste(Taste::esc).genommen);
    EXPECT_TRUE(g.s.bedienung().animation);
}

TEST(Steuerung, LupeReihumUndZeittastenWieZuvor)
{
    Gesicht g;
    // Four states in a ring. The fifth press comes back to the left view, which stays enlarged for
    // the events that follow.
    const Lupe reihe[] = {Lupe::links, Lupe::rechts, Lupe::streifen, Lupe::aus, Lupe::links};
    for (Lupe soll : reihe) {
        const Wirkung w = g.taste(Taste::l);
        EXPECT_TRUE(w.genommen);
        EXPECT_EQ(w.durchlauf, Durchlauf::ganz);
        EXPECT_EQ(g.s.bedienung().lupe, soll);
    }
    // The time keys, the pointer and the animation work under the enlarged part.
    const struct {
        const char* name;
        std::function<Wirkung(Gesicht&)> ereignis;
        int zeit;
    } faelle[] = {
        {"vor", [](Gesicht& h) { return h.taste(Taste::rechts); }, 1},
        {"Ende", [](Gesicht& h) { return h.taste(Taste::ende); }, 55},
        {"zurück", [](Gesicht& h) { return h.taste(Taste::links); }, 54},
        {"Zeiger", [](Gesicht& h) { return h.tun(h.s.zeigen_auf(36 + 5 * 12, 400)); }, 12},
        {"Tick", [](Gesicht& h) { return h.tun(h.s.zeitschritt()); }, 13},
    };
    // The events run one after another on the same controller, so the times build up: 0 to 1, to
    // 55, back to 54, to 12 by the pointer and to 13 by the tick.
    for (const auto& fall : faelle) {
        fall.ereignis(g);
        EXPECT_EQ(g.z().zeitindex, fall.zeit) << fall.name;
        EXPECT_EQ(g.s.bedienung().lupe, Lupe::links) << fall.name;
    }
    // Checks the output after jumps both ways, where values left over from time 55 would show up
    // beyond 13.
    g.ausgang_pruefen();
    // The info buttons are not shown under it, so they do nothing there.
    g.knopf(Knopf::info_rechts);
    EXPECT_EQ(g.s.bedienung().info, Infoseite::keine);

    // Not while the info display covers the scene.
    Gesicht h;
    h.knopf(Knopf::info_links);
    EXPECT_EQ(h.taste(Taste::l), Wirkung{});
    EXPECT_EQ(h.s.bedienung().lupe, Lupe::aus);
}

TEST(Steuerung, ZeigerSetztDieZeitUnterDemPunkt)
{
    // Time is the distance from a view's left edge, 36 or 631, over 5, rounded to nearest: x = 100
    // gives 64 / 5 = 12.8, so 13, and x = 783 gives 152 / 5 = 30.4, so 30. At x = 920 the 57.8 is
    // held at 55. Heights 109 and 714 still count, 108 and 715 do not; a point that does not count
    // leaves the new controller at 0.
    const struct {
        int x, y, zeit;
    } faelle[] = {
        {36 + 5 * 12, 400, 12}, {631 + 5 * 30 + 2, 600, 30},
        {20, 300, 0},           {920, 300, 55},
        {460, 300, 0},          {100, 60, 0},
        {100, 108, 0},          {100, 109, 13},
        {100, 714, 13},         {100, 715, 0},
        {14, 300, 0},           {15, 300, 0},
    };
    for (const auto& f : faelle) {
        Gesicht g;
        g.tun(g.s.zeigen_auf(f.x, f.y));
        EXPECT_EQ(g.z().zeitindex, f.zeit) << f.x << "," << f.y;
        g.ausgang_pruefen();
    }
}

// Building a scene from a job must end where the buttons end, captions included, although those
// depend on the way taken.
TEST(Steuerung, HerstellenWieDieKnoepfe)
{
    Exportauftrag a;
    a.wahl_e = 4;
    a.wahl_g = 2;
    a.kont_modus = false;
    a.bez_ea = false;
    a.hg_schwarz = false;
    a.info = Infoseite::rechts;
    Steuerung s;
    s.herstellen(a, 17);
    Steuerung k;
    // The order matters: the info display locks the three toggles, so it is opened after them, and
    // the changes of mode and signal reset time, so the steps come last. Three clicks take the
    // input from 1 to 4, one takes the response to 2.
    for (Knopf knopf : {Knopf::kontdisk, Knopf::bez, Knopf::invert, Knopf::uein, Knopf::uein,
                        Knopf::uein, Knopf::eia, Knopf::info_rechts})
        k.knopf(knopf);
    for (int i = 0; i < 17; ++i) k.knopf(Knopf::einzel);
    EXPECT_EQ(s.bedienung(), k.bedienung());
    // The pair names the response first and the input second.
    EXPECT_EQ(s.zustand().paar(), (Paar{2, 4}));
    EXPECT_EQ(s.zustand().zeitindex, 17);
    EXPECT_FALSE(s.zustand().kont_modus || s.zustand().bez_ea || s.zustand().hg_schwarz);
    // Once more from there: the info display closes and opens again, the rest stays.
    s.herstellen(a, 3);
    EXPECT_EQ(s.bedienung().info, Infoseite::rechts);
    EXPECT_EQ(s.zustand().zeitindex, 3);
    // The second run starts with the toggles already as the job wants them, so it must not flip
    // them back.
    EXPECT_EQ(s.bedienung()[Knopf::kontdisk].text, "disk -> kont");
}

// The job of what a face shows brings a fresh controller to the same scene, own signals and
// info display included, and its samples are those the state draws.
TEST(Steuerung, AuftragAusDemZustandStelltIhnWiederHer)
{
    // The ways cover the untouched scene, built-in signals with all toggles changed, own formulas
    // for both signals at the last time, and an own response that is defined but not selected.
    const std::function<void(Steuerung&)> wege[] = {
        [](Steuerung&) {},
        [](Steuerung& s) {
            // The info display comes last, because the toggles do nothing while it is open.
            for (Knopf k : {Knopf::kontdisk, Knopf::bez, Knopf::invert, Knopf::uein, Knopf::eia,
                            Knopf::eia, Knopf::einzel, Knopf::einzel, Knopf::info_links})
                s.knopf(k);
            // Index 4 is 1000 ms, unlike the default of 500, so the check of the picture time
            // below can tell a carried value from a preset one.
            s.intervall_waehlen(4);
        },
        [](Steuerung& s) {
            s.sprache_setzen(Sprache::englisch);
            s.eigenen_eingang_setzen("exp(-t/3)*cos(2*t)");
            s.eigene_antwort_setzen("rechteck(t, 1, 3)");
            s.taste(Taste::ende, false);
        },
        [](Steuerung& s) {
            s.eigene_antwort_setzen("t");
            s.knopf(Knopf::eia); // the own response defined, signal 1 shown
            s.knopf(Knopf::info_rechts);
        },
    };
    for (std::size_t i = 0; i < std::size(wege); ++i) {
        Steuerung s;
        s.aktivieren();
        wege[i](s);
        const Exportauftrag a = auftrag_aus(s);
        EXPECT_EQ(a.bildzeit_ms, s.bedienung().intervall_ms) << i;
        Steuerung t;
        // The time is passed beside the job, so the one stored in the job has to be handed over
        // explicitly.
        t.herstellen(a, a.zeit);
        EXPECT_EQ(t.bedienung().info, s.bedienung().info) << i;
        EXPECT_EQ(t.bedienung().sprache, s.bedienung().sprache) << i;
        const Anzeigezustand &soll = s.zustand(), &ist = t.zustand();
        EXPECT_EQ(ist.paar(), soll.paar()) << i;
        EXPECT_EQ(ist.zeitindex, soll.zeitindex) << i;
        EXPECT_TRUE(ist.kont_modus == soll.kont_modus && ist.hg_schwarz == soll.hg_schwarz &&
                    ist.bez_ea == soll.bez_ea)
            << i;
        // An own signal is carried over just when it is selected. On the last way the response is
        // defined but signal 1 is shown, so the rebuilt state must hold none.
        EXPECT_EQ(ist.eigen_e, soll.wahl_e == wahl_eigen ? soll.eigen_e : std::nullopt) << i;
        EXPECT_EQ(ist.eigen_g, soll.wahl_g == wahl_eigen ? soll.eigen_g : std::nullopt) << i;

        // The job's samples are checked against the state s, not the rebuilt t: own signals by
        // their stored samples, built-in ones by computing them again.
        const Signalpaar p = abtastwerte_aus(a);
        Abtastwerte e, g;
        if (soll.wahl_e == wahl_eigen)
            e = soll.eigen_e->werte;
        else
            signal_berechnen(soll.wahl_e, e);
        if (soll.wahl_g == wahl_eigen)
            g = soll.eigen_g->werte;
        else
            eia_berechnen(soll.wahl_g, g);
        EXPECT_TRUE(p.e == e && p.g == g) << i;
    }
    // A formula of the command line is sampled as the window samples its own signal.
    Exportauftrag a;
    a.wahl_e = a.wahl_g = wahl_eigen;
    a.e_formel = "exp(-t/3)*cos(2*t)";
    a.g_formel = "rechteck(t, 1, 3)";
    const Signalpaar p = abtastwerte_aus(a);
    EXPECT_TRUE(p.e == eigener_eingang(a.e_formel).werte);
    EXPECT_TRUE(p.g == eigene_antwort(a.g_formel).werte);
}

TEST(Tastentabelle, JedeTasteInEinerZeileUndDieWirkungDerSteuerung)
{
    // Relies on the keys being numbered without gaps from 1 to Taste::t; a key placed after t
    // would not be visited.
    for (int i = 1; i <= static_cast<int>(Taste::t); ++i) {
        const auto t = static_cast<Taste>(i);
        int zeilen = 0;
        // A row can name two keys, and both places are counted: a missing key gives 0, one that is
        // listed twice gives 2.
        for (const Tastenzeile& z : tastentabelle) zeilen += (z.erste == t) + (z.zweite == t);
        EXPECT_EQ(zeilen, 1) << i;
        // Every key of the table is the program's: the controller takes it (Esc in full screen);
        // B and "." only while a learning function is on.
        if (t == Taste::b || t == Taste::punkt) continue;
        // A new controller for each key, so that none depends on what an earlier one switched on
        // or opened.
        Steuerung s;
        EXPECT_TRUE(s.taste(t, true).genommen) << i;
    }
    EXPECT_FALSE(tastenwirkung(Taste::keine));
    EXPECT_EQ(tastenzeile(tastentabelle[0]), "Bild ↓ / Pfeil rechts: ein Zeitschritt vor");
}

// Holds the key table in the readme to the one in the code, so a change to either has to be made
// in both.
TEST(Tastentabelle, DieReadmeZeigtDieTabelle)
{
    std::ifstream datei(README_DATEI);
    // Stops here if the file cannot be opened, rather than report an empty table as a difference.
    ASSERT_TRUE(datei) << README_DATEI;
    std::vector<std::string> zeilen;
    bool drin = false;
    for (std::string zeile; std::getline(datei, zeile);) {
        if (zeile == "| Taste / Maus | Wirkung |") {
            drin = true;
            continue;
        }
        // Skips the text before the heading and the separator under it.
        if (!drin || zeile == "|---|---|") continue;
        // The first empty line ends the table. If the heading is not found, no row is collected
        // and the comparison fails.
        if (zeile.empty()) break;
        zeilen.push_back(zeile);
    }
    std::vector<std::string> soll;
    for (const Tastenzeile& z : tastentabelle)
        soll.push_back("| " + std::string(z.tasten) + " | " + std::string(z.text) + " |");
    // Rows must agree in text and in order, spaces and bars included.
    EXPECT_EQ(zeilen, soll);
}
