/*
 * Holds the program's state and changes it in answer to buttons, keys, pointing and the
 * animation's steps. A handler alters the state and the captions and returns a Wirkung, from which
 * the face learns which pass to draw and what follows; the drawing itself is the face's. Changes
 * of signal, mode, naming or colours go through zeit_zuruecksetzen, while moves in time ask for
 * the time-step pass. bedienung() derives the controls from the state on each call, and herstellen
 * and auftrag_aus carry the state from and to an export job.
 */
#include "steuerung/steuerung.hpp"

#include <algorithm>
#include <optional>

#include "export/kommandozeile.hpp"
#include "render/bild.hpp"

namespace sigmora {

namespace {

// Every caption the buttons show, in every mode. Runs of blanks decide where a caption
// wraps inside its 80-pixel button; the odd spacing, and the different captions of the
// same state (three "Start Animation", "kont -> disk" after renaming), are intended.
namespace aufschrift {
// Each text is also its key in the catalogue, blanks included: the first two captions differ by a
// single blank and need an entry each. A blank changed only here would leave the English face with
// the German caption.
constexpr const char* kontdisk_anfang = zu_uebersetzen("Zeitdiskrete    Signale        zeichnen");
constexpr const char* kontdisk_diskret = zu_uebersetzen("Zeitdiskrete     Signale        zeichnen");
constexpr const char* kontdisk_kontinuierlich =
    zu_uebersetzen("Zeitkontin.      Signale        zeichnen");
constexpr const char* kontdisk_umbenannt_kont = zu_uebersetzen("kont -> disk");
constexpr const char* kontdisk_umbenannt_disk = zu_uebersetzen("disk -> kont");
constexpr const char* einzel = zu_uebersetzen("Neue Zeit:       t : = t + 1");
constexpr const char* start_anfang = zu_uebersetzen("      Start       Animation");
constexpr const char* start_nach_einzel = zu_uebersetzen("    Start         Animation");
constexpr const char* start = zu_uebersetzen("    Start       Animation");
constexpr const char* stop = zu_uebersetzen("    Stop       Animation");
constexpr const char* hintergrund_weiss = zu_uebersetzen("Hintergrund        weiß");
constexpr const char* hintergrund_schwarz = zu_uebersetzen("Hintergrund      schwarz");
constexpr const char* bitmap = zu_uebersetzen("    Bild als          Bitmap        speichern   ");
constexpr const char* bezeichnung = zu_uebersetzen("e(t) <--> x(t)  a(t) <--> y(t)");
constexpr const char* beenden = zu_uebersetzen("Programm      beenden");
constexpr const char* info_rechts = zu_uebersetzen("Info rechts");
constexpr const char* info_links = zu_uebersetzen("Info links");
constexpr const char* info_beenden = zu_uebersetzen("Infoanzeige     beenden");
constexpr const char* wahl = zu_uebersetzen(" Wahl  ");
constexpr const char* zusatz_t = " ( t )";
constexpr const char* zusatz_i = " [ i ]";
constexpr const char* zusatz_k = " [ k ]";
} // namespace aufschrift

std::string wahltext(char16_t zeichen, const char* zusatz, Sprache sprache)
{
    // Letter and suffix are added after the translation, so the catalogue needs just the one word.
    return uebersetzt(aufschrift::wahl, sprache) + als_text(zeichen) + zusatz;
}

// 1 … 6, then the own signal where there is one, then 1 again.
std::uint8_t naechste_wahl(std::uint8_t w, bool eigen_da)
{
    if (w == 6 && eigen_da) return wahl_eigen;
    return w >= 6 ? 1 : w + 1;
}

// The step under a point of either view's pictures, below the system strip.
std::optional<int> schritt_unter(int x, int y)
{
    if (y <= zeigbereich_oben || y >= bereich_hoehe) return std::nullopt;
    for (int x0 : {ansicht_links.x0, ansicht_rechts.x0}) {
        // Each view takes points from 20 pixels left of its time 0 to 291 right of it, and the
        // clamp pulls the margins onto the end steps. At x0 + 291 the division gives 58, which
        // becomes 55; at x0 + 4 it gives 1, as step 1 at x0 + 6 is nearer than step 0 at x0 + 1.
        if (x < x0 - 20 || x > x0 + 291) continue;
        // Step k stands at x0 + 1 + 5k; the nearest one wins.
        return std::clamp((x - (x0 + 1) + 2) / 5, 0, 55);
    }
    return std::nullopt;
}

} // namespace

// Each outer entry is one way to show the part, each inner list the pieces that make it up: the
// right part offers two views of one piece, the strip one view of two pieces.
std::vector<std::vector<Lupenteil>> telefonansichten(Lupe lupe)
{
    const Lupenteil t = lupenteil(lupe);
    switch (lupe) {
    case Lupe::aus: return {};
    case Lupe::links: return {{t}};
    case Lupe::rechts: {
        // Its plots alone, from their names 34 pixels left of time 0, right of the middle's
        // boxes: the folded response's tail past them stays out. On a phone the whole width
        // shrinks the view to two thirds of the left one.
        constexpr int plots = x0_rechts - 40;
        // The width is counted from the new left edge, so the right edge stays where the whole
        // part has it.
        return {{t}, {{plots, t.y, t.x + t.breite - plots, t.hoehe}}};
    }
    case Lupe::streifen: {
        // Wider than a phone is high: in two halves, one below the other.
        const int h = t.breite / 2;
        // The second half takes what the first leaves, so an odd width loses no pixel: 801 becomes
        // 400 and 401.
        return {{{t.x, t.y, h, t.hoehe}, {t.x + h, t.y, t.breite - h, t.hoehe}}};
    }
    }
    return {};
}

Steuerung::Steuerung()
    : kontdisk_text(aufschrift::kontdisk_anfang), start_text(aufschrift::start_anfang),
      wahl_zusatz(aufschrift::zusatz_t)
{
}

Bedienung Steuerung::bedienung() const
{
    Bedienung b;
    auto setzen = [&](Knopf k, const std::string& text, bool sichtbar = true, bool aktiv = true) {
        b.knoepfe[static_cast<std::size_t>(k)] = {uebersetzt(text, z.sprache), sichtbar, aktiv};
    };
    // An open info display locks the mode, naming and scheme buttons, while stepping, animation
    // and the signal choices stay active. This only reports the lock: knopf() does not check it,
    // so a face must ask `aktiv` before it passes a click on.
    const bool frei = info == Infoseite::keine;
    setzen(Knopf::uein, wahltext(z.zeichen_e, wahl_zusatz, z.sprache));
    setzen(Knopf::eia, wahltext(z.zeichen_g, wahl_zusatz, z.sprache));
    setzen(Knopf::einzel, aufschrift::einzel);
    setzen(Knopf::start, start_text);
    setzen(Knopf::kontdisk, kontdisk_text, true, frei);
    setzen(Knopf::bez, aufschrift::bezeichnung, true, frei);
    setzen(Knopf::invert,
           z.hg_schwarz ? aufschrift::hintergrund_weiss : aufschrift::hintergrund_schwarz, true,
           frei);
    setzen(Knopf::info_links, aufschrift::info_links, frei);
    // A learning function's sentence covers the lower middle box and its button.
    setzen(Knopf::info_rechts, aufschrift::info_rechts, frei && z.lernen.modus == Lernmodus::aus);
    setzen(Knopf::zurueck, aufschrift::info_beenden, !frei);
    setzen(Knopf::bmp, aufschrift::bitmap);
    setzen(Knopf::beenden, aufschrift::beenden);
    b.info = info;
    b.sprache = z.sprache;
    b.animation = z.anim_laeuft;
    b.intervall_index = intervall;
    // intervall_waehlen turns away indices outside the table, which keeps this access in range.
    b.intervall_ms = intervalle_ms[static_cast<std::size_t>(intervall)];
    b.lupe = lupe;
    return b;
}

void Steuerung::zeit_zuruecksetzen()
{
    // The stored output belongs to the signals and mode it was computed for, so it goes together
    // with the time; otherwise old values would stand in the new curve.
    ausgang_loeschen(z);
    z.zeitindex = 0;
    lernen_nach_wahl();
}

void Steuerung::manueller_schritt()
{
    // Stepping by hand ends a running animation, and the start button's caption must follow, or it
    // would go on offering to stop.
    z.anim_laeuft = false;
    start_text = aufschrift::start_nach_einzel;
}

Wirkung Steuerung::aktivieren()
{
    // Own signals set beforehand stay stored; only the choices go to 1, and the choice buttons
    // still reach them after 6.
    ausgang_loeschen(z);
    z.wahl_g = 1;
    z.wahl_e = 1;
    z.zeitindex = 0;
    return zeichnen();
}

Wirkung Steuerung::knopf(Knopf k)
{
    switch (k) {
    case Knopf::uein:
        z.wahl_e = naechste_wahl(z.wahl_e, z.eigen_e.has_value());
        zeit_zuruecksetzen();
        return zeichnen();
    case Knopf::eia:
        z.wahl_g = naechste_wahl(z.wahl_g, z.eigen_g.has_value());
        zeit_zuruecksetzen();
        return zeichnen();
    case Knopf::einzel: return einzelschritt();
    case Knopf::start: return start_umschalten();
    case Knopf::kontdisk: return kontdisk_umschalten();
    case Knopf::bez: return bezeichnung_umschalten();
    case Knopf::invert: return hintergrund_umschalten();
    case Knopf::info_links: return infoanzeige_zeigen(Infoseite::links);
    case Knopf::info_rechts: return infoanzeige_zeigen(Infoseite::rechts);
    case Knopf::zurueck: return infoanzeige_beenden();
    case Knopf::bmp: return {true, Durchlauf::keiner, Folge::bitmap_speichern};
    case Knopf::beenden: return {true, Durchlauf::keiner, Folge::schliessen};
    }
    return {};
}

Wirkung Steuerung::einzelschritt()
{
    manueller_schritt();
    // Stays at 55 and does not wrap, unlike the animation's zeitschritt. A step at 55 still stops
    // the animation and asks for a pass.
    z.zeitindex = z.zeitindex + 1 > 55 ? 55 : z.zeitindex + 1;
    lernen_nach_zeit();
    return zeichnen(Durchlauf::zeitschritt);
}

Wirkung Steuerung::schritt_zurueck()
{
    // At time 0 this returns before manueller_schritt, so a running animation goes on.
    if (z.zeitindex == 0) return {};
    manueller_schritt();
    // As if stepping had stopped one step earlier: a[z] was not yet computed then.
    z.ausgang_werte[z.zeitindex] = 0.0L;
    z.zeitindex = z.zeitindex - 1;
    lernen_nach_zeit();
    return zeichnen(Durchlauf::zeitschritt);
}

Wirkung Steuerung::zeit_setzen(int zeit)
{
    manueller_schritt();
    // Stepping would have computed the earlier output values one by one; a jump has to fill them
    // in, for time 55 up to step 54. The cast below does not check the range, so callers must pass
    // 0 to 55.
    verlauf_berechnen(z, zeit - 1);
    z.zeitindex = static_cast<std::uint8_t>(zeit);
    lernen_nach_zeit();
    return zeichnen(Durchlauf::zeitschritt);
}

Wirkung Steuerung::start_umschalten()
{
    z.anim_laeuft = !z.anim_laeuft;
    start_text = z.anim_laeuft ? aufschrift::stop : aufschrift::start;
    // No pass is asked for: the face learns of the change through the animation flag and caption
    // in bedienung().
    return {};
}

Wirkung Steuerung::kontdisk_umschalten()
{
    z.kont_modus = !z.kont_modus;
    // The button names the mode a click leads to, not the present one: in continuous mode it
    // offers the discrete signals.
    kontdisk_text =
        z.kont_modus ? aufschrift::kontdisk_diskret : aufschrift::kontdisk_kontinuierlich;
    wahl_zusatz = z.kont_modus ? aufschrift::zusatz_t : aufschrift::zusatz_i;
    // The discrete signals have no values between their seven.
    if (!z.kont_modus) pulse_setzen(pulse_normal);
    zeit_zuruecksetzen();
    return zeichnen();
}

Wirkung Steuerung::bezeichnung_umschalten()
{
    bezeichnung_setzen(z, !z.bez_ea);
    zeit_zuruecksetzen();
    // After any renaming, back to the first names too, the button keeps this short caption until
    // the mode is next switched. Likewise the discrete suffix is [ k ] here but [ i ] after a mode
    // switch.
    kontdisk_text =
        z.kont_modus ? aufschrift::kontdisk_umbenannt_kont : aufschrift::kontdisk_umbenannt_disk;
    wahl_zusatz = z.kont_modus ? aufschrift::zusatz_t : aufschrift::zusatz_k;
    return zeichnen();
}

Wirkung Steuerung::hintergrund_umschalten()
{
    farbsatz_setzen(z, !z.hg_schwarz);
    zeit_zuruecksetzen();
    return zeichnen();
}

Wirkung Steuerung::infoanzeige_zeigen(Infoseite seite)
{
    // The info buttons are hidden under an enlarged part.
    if (lupe != Lupe::aus) return {};
    info = seite;
    // The scene is left as it is; the open display reaches the face through bedienung().
    return {};
}

Wirkung Steuerung::infoanzeige_beenden()
{
    info = Infoseite::keine;
    zeit_zuruecksetzen();
    // The scene under the memos is the one kept: only the time parts change.
    return zeichnen(Durchlauf::zeitschritt);
}

Wirkung Steuerung::taste(Taste t, bool vollbild)
{
    const auto wirkung = tastenwirkung(t);
    // {false} passes a key on as not the program's. It is also the answer to Esc outside full
    // screen and to the menu key below, so that others can take them.
    if (!wirkung) return {false};
    switch (*wirkung) {
    case Tastenwirkung::vor: return zeitwahl_moeglich() ? einzelschritt() : Wirkung{};
    case Tastenwirkung::zurueck: return zeitwahl_moeglich() ? schritt_zurueck() : Wirkung{};
    case Tastenwirkung::anfang: return zeitwahl_moeglich() ? zeit_setzen(0) : Wirkung{};
    case Tastenwirkung::ende: return zeitwahl_moeglich() ? zeit_setzen(55) : Wirkung{};
    case Tastenwirkung::animation: return start_umschalten();
    case Tastenwirkung::ueber: return {true, Durchlauf::keiner, Folge::ueber_zeigen};
    case Tastenwirkung::exportieren: return {true, Durchlauf::keiner, Folge::exportieren};
    case Tastenwirkung::lupe: return lupe_weiter();
    case Tastenwirkung::vollbild: return {true, Durchlauf::keiner, Folge::vollbild_umschalten};
    case Tastenwirkung::vollbild_verlassen:
        if (!vollbild) return {false};
        // Presenter remotes send F5 and Esc in turn from one button: that pair starts and
        // stops the animation and never leaves full screen by accident.
        if (z.anim_laeuft) return start_umschalten();
        return {true, Durchlauf::keiner, Folge::vollbild_umschalten};
    case Tastenwirkung::zeit_zeigen:
    case Tastenwirkung::eigene_signale: return {true, Durchlauf::keiner, Folge::eigene_signale};
    case Tastenwirkung::term_vor: return term_weiter(1);
    case Tastenwirkung::term_zurueck: return term_weiter(-1);
    case Tastenwirkung::feiner: return feiner();
    case Tastenwirkung::ohne_umklappen: return ohne_umklappen_umschalten();
    case Tastenwirkung::tauschen: return tauschen_umschalten();
    case Tastenwirkung::vorhersage: return vorhersage_umschalten();
    case Tastenwirkung::abstimmung: return abstimmung_umschalten();
    case Tastenwirkung::einzelvorhersage: return einzel_umschalten();
    case Tastenwirkung::aufdecken:
        // Without a learning function the key is not the program's.
        if (z.lernen.modus == Lernmodus::aus) return {false};
        return aufdecken();
    case Tastenwirkung::menue: break;
    }
    return {false};
}

Wirkung Steuerung::zeigen_auf(int x, int y)
{
    if (!zeitwahl_moeglich()) return {};
    const auto k = schritt_unter(x, y);
    // Moving within the same step asks for nothing, so it neither draws again nor stops the
    // animation; reaching another step does both.
    if (k && *k != z.zeitindex) return zeit_setzen(*k);
    return {};
}

Wirkung Steuerung::zeitschritt()
{
    z.zeitindex = z.zeitindex + 1;
    // The animation runs round: 55 + 1 is 56, which goes back to 0 with the output cleared. The
    // running flag is left alone, so the next round follows by itself.
    if (z.zeitindex > 55) zeit_zuruecksetzen();
    lernen_nach_zeit();
    return zeichnen(Durchlauf::zeitschritt);
}

Wirkung Steuerung::sprache_setzen(Sprache s)
{
    if (s == z.sprache) return {};
    // Time, choices and animation stay; the letters follow the language's textbooks.
    z.sprache = s;
    // The naming itself does not change; it is set again after z.sprache so that the letters are
    // chosen for the new language.
    bezeichnung_setzen(z, z.bez_ea);
    return zeichnen();
}

Wirkung Steuerung::intervall_waehlen(int index)
{
    // An index outside the table is ignored and the interval stays.
    if (index >= 0 && index < static_cast<int>(intervalle_ms.size())) intervall = index;
    return {};
}

Wirkung Steuerung::lupe_weiter()
{
    if (!zeitwahl_moeglich()) return {};
    switch (lupe) {
    case Lupe::aus: lupe = Lupe::links; break;
    case Lupe::links: lupe = Lupe::rechts; break;
    case Lupe::rechts: lupe = Lupe::streifen; break;
    case Lupe::streifen: lupe = Lupe::aus; break;
    }
    // The face shows the part anew, enlarged or in the whole window again.
    return zeichnen();
}

Wirkung Steuerung::eigenen_eingang_setzen(const std::string& formel)
{
    // Built before the choice moves, so an exception from the formula leaves choice and time as
    // they were.
    z.eigen_e = eigener_eingang(formel);
    z.wahl_e = wahl_eigen;
    zeit_zuruecksetzen();
    return zeichnen();
}

Wirkung Steuerung::eigene_antwort_setzen(const std::string& formel)
{
    z.eigen_g = eigene_antwort(formel);
    z.wahl_g = wahl_eigen;
    zeit_zuruecksetzen();
    return zeichnen();
}

Wirkung Steuerung::eigenen_eingang_entfernen()
{
    z.eigen_e.reset();
    // With another input on show the picture does not depend on the removed one, so time and scene
    // stay. Otherwise the choice has to leave wahl_eigen, which no longer has a signal behind it.
    if (z.wahl_e != wahl_eigen) return {};
    z.wahl_e = 1;
    zeit_zuruecksetzen();
    return zeichnen();
}

Wirkung Steuerung::eigene_antwort_entfernen()
{
    z.eigen_g.reset();
    if (z.wahl_g != wahl_eigen) return {};
    z.wahl_g = 1;
    zeit_zuruecksetzen();
    return zeichnen();
}

Wirkung Steuerung::eigene_signale_uebernehmen(const std::optional<EigenesSignal>& e,
                                              const std::optional<EigenesSignal>& g)
{
    // Compared before the assignment below overwrites the old signals. Taking over the same pair
    // again keeps the time and asks for no pass.
    const bool e_neu = e != z.eigen_e, g_neu = g != z.eigen_g;
    if (!e_neu && !g_neu) return {};
    z.eigen_e = e;
    z.eigen_g = g;
    // A new own signal is shown; a removed one gives way to signal 1, another choice stays.
    if (e_neu) z.wahl_e = e ? wahl_eigen : (z.wahl_e == wahl_eigen ? 1 : z.wahl_e);
    // With the own response removed, a choice of 3 stays 3, while wahl_eigen becomes 1.
    if (g_neu) z.wahl_g = g ? wahl_eigen : (z.wahl_g == wahl_eigen ? 1 : z.wahl_g);
    zeit_zuruecksetzen();
    return zeichnen();
}

void Steuerung::eigene_signale_vorgeben(const std::optional<EigenesSignal>& e,
                                        const std::optional<EigenesSignal>& g)
{
    // Stores the signals without choosing them or touching the time, and asks for no pass; the
    // choice buttons offer them after 6.
    z.eigen_e = e;
    z.eigen_g = g;
}

void Steuerung::herstellen(const Exportauftrag& a, int zeit)
{
    // Brings the state to the job's by the same toggles the buttons use, each only where the two
    // differ. Their answers are dropped, so the caller has to see to the drawing. The order
    // counts: the mode comes before the pulses, because switching to discrete resets them, and the
    // time comes last, because the steps before set it to 0.
    if (info != Infoseite::keine) infoanzeige_beenden();
    sprache_setzen(a.sprache);
    if (z.kont_modus != a.kont_modus) kontdisk_umschalten();
    if (z.bez_ea != a.bez_ea) bezeichnung_umschalten();
    if (z.hg_schwarz != a.hg_schwarz) hintergrund_umschalten();
    // A signal missing from the job does not remove one already stored.
    if (a.e_eigen) z.eigen_e = a.e_eigen;
    if (a.g_eigen) z.eigen_g = a.g_eigen;
    // A stored signal with the same formula is kept and not built again; the loops below then make
    // the choice.
    if (!a.e_formel.empty() && (!z.eigen_e || z.eigen_e->formel != a.e_formel))
        eigenen_eingang_setzen(a.e_formel);
    if (!a.g_formel.empty() && (!z.eigen_g || z.eigen_g->formel != a.g_formel))
        eigene_antwort_setzen(a.g_formel);
    // From 5 to 2 takes three clicks without an own signal: 6, 1, 2. The bound ends the loop even
    // when the wanted choice cannot be reached, as with wahl_eigen and nothing stored.
    for (int i = 0; i < wahl_eigen && z.wahl_e != a.wahl_e; ++i) knopf(Knopf::uein);
    for (int i = 0; i < wahl_eigen && z.wahl_g != a.wahl_g; ++i) knopf(Knopf::eia);
    pulse_setzen(a.pulse);
    if (z.terme.ohne_umklappen != a.ohne_umklappen) ohne_umklappen_umschalten();
    if (z.terme.tauschen != a.tauschen) tauschen_umschalten();
    term_setzen(a.term);
    if (a.info != Infoseite::keine) infoanzeige_zeigen(a.info);
    // Also stops a running animation and fills in the output before this time.
    zeit_setzen(zeit);
}

Exportauftrag auftrag_aus(const Steuerung& s)
{
    const Anzeigezustand& z = s.zustand();
    const Bedienung b = s.bedienung();
    Exportauftrag a;
    a.wahl_e = z.wahl_e;
    a.wahl_g = z.wahl_g;
    // An own signal goes along only while it is chosen; one merely stored is left out of the job.
    if (z.wahl_e == wahl_eigen) a.e_eigen = z.eigen_e;
    if (z.wahl_g == wahl_eigen) a.g_eigen = z.eigen_g;
    a.zeit = z.zeitindex;
    a.kont_modus = z.kont_modus;
    a.hg_schwarz = z.hg_schwarz;
    a.bez_ea = z.bez_ea;
    a.info = b.info;
    a.bildzeit_ms = b.intervall_ms;
    a.sprache = z.sprache;
    // What the linked terms show goes with the job, and so does the CSV's refinement.
    a.term = z.terme.term;
    a.pulse = z.terme.pulse;
    a.pulse_gegeben = z.terme.an();
    a.ohne_umklappen = z.terme.ohne_umklappen;
    a.tauschen = z.terme.tauschen;
    return a;
}

std::string hilfe_text(Sprache s)
{
    std::string tasten;
    // The key lines come from the key table, so a new entry there appears in the help by itself.
    for (const Tastenzeile& z : tastentabelle) tasten += "  " + tastenzeile(z, s) + "\n";
    return aufrufhilfe(s, tasten);
}

} // namespace sigmora
