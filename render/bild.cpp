/*
 * Prepares and draws one pass of the convolution picture. durchgang_vorbereiten fills the samples
 * in the Anzeigezustand and gathers scales, canvas and step in a Durchgang, which the drawing
 * functions read. bild_zeichnen then draws the background, computes the output value of this step
 * and draws the foreground that shows it. BehaltenerDurchgang uses the same halves but keeps the
 * first between steps, so the split between what depends on the time and what does not has to
 * hold. Small helpers for axes, grid and stems at the end serve both views.
 */
#include "render/bild.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "render/eigeneskala.hpp"
#include "render/lernbild.hpp"
#include "render/terme.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"

namespace sigmora {

int tabelle_lesen(const Tabelle& t, Paar wahl)
{
    const int wahl_e = wahl.e, wahl_g = wahl.g;
    // Checked before the subtraction below, which would turn 0 into a huge index. The input picks
    // the row and the response the column: e = 1, g = 6 reads t[0][5].
    if (wahl_e < 1 || wahl_e > 6 || wahl_g < 1 || wahl_g > 6)
        throw Bereichsfehler("Bereichsfehler: Signalpaar " + std::to_string(wahl_e) + "/" +
                             std::to_string(wahl_g) + " liegt außerhalb von 1..6.");
    return t[static_cast<std::size_t>(wahl_e - 1)][static_cast<std::size_t>(wahl_g - 1)];
}

Notation notation(const Anzeigezustand& z)
{
    // Both lists are positional and have to follow the member order of Notation.
    return z.kont_modus ? Notation{"(t)", "(s)", "t", "t", "(", ")"}
                        : Notation{"[k]", "(z)", "k", "[k]", "[", "]"};
}

namespace {

// The reference points into the optional, so it holds until that signal is replaced or reset.
const EigenesSignal& eigenes(const std::optional<EigenesSignal>& s, const char* was)
{
    if (!s)
        throw Bereichsfehler(std::string("Bereichsfehler: kein eigenes ") + was + " festgelegt.");
    return *s;
}

// The samples of the pair into the state; returns sprung_flag.
bool signale_fuellen(Anzeigezustand& z, Paar wahl)
{
    // The response is filled first: if the own input turns out not to be set, the exception leaves
    // eia_werte already overwritten.
    if (wahl.g == wahl_eigen)
        z.eia_werte = eigenes(z.eigen_g, "Impulsantwort").werte;
    else
        eia_berechnen(wahl.g, z.eia_werte);
    if (wahl.e != wahl_eigen) return signal_berechnen(wahl.e, z.signal_werte);
    const EigenesSignal& e = eigenes(z.eigen_e, "Eingangssignal");
    z.signal_werte = e.werte;
    return e.sprung_flag;
}

// The built-in pairs' tables; an own pair's scales by the same room (render/eigeneskala.hpp).
Skalen skalen(const Anzeigezustand& z, Paar wahl)
{
    if (wahl.e != wahl_eigen && wahl.g != wahl_eigen) {
        // For built-in pairs one table entry serves as both input and output scale.
        const int s = tabelle_lesen(skala_tabelle, wahl);
        return {s, s, tabelle_lesen(nulllinie_tabelle, wahl)};
    }
    Anzeigezustand::EigeneSkalen& k = z.eigene_skalen;
    // An own signal can change while the choice stays the same, so the stored scales count only if
    // the samples match bit for bit too. Stepping through time then reuses them, and skalen_fuer
    // runs again after a change of pair or samples.
    if (!k.belegt || !(k.wahl == wahl) || !bitgleich(k.e, z.signal_werte) ||
        !bitgleich(k.g, z.eia_werte)) {
        const Skalen s = skalen_fuer(z.signal_werte, z.eia_werte, wahl);
        k = {true, wahl, z.signal_werte, z.eia_werte, s.eingang, s.ausgang, s.nulllinie};
    }
    return {k.eingang, k.ausgang, k.nulllinie};
}

} // namespace

std::pair<int, int> skala_und_nulllinie(const Abtastwerte& g, const Abtastwerte& e, Paar wahl)
{
    if (wahl.e != wahl_eigen && wahl.g != wahl_eigen)
        return {tabelle_lesen(skala_tabelle, wahl), tabelle_lesen(nulllinie_tabelle, wahl)};
    // skalen_fuer takes the input first, this function the response first. Nothing is stored here,
    // as there is no state to keep it in.
    const Skalen s = skalen_fuer(e, g, wahl);
    return {s.ausgang, s.nulllinie};
}

Durchgang durchgang_vorbereiten(Anzeigezustand& z, Leinwand& lw, Paar wahl, int zeitindex)
{
    // Has to come before skalen, which compares and measures the samples filled here.
    const bool sprung = signale_fuellen(z, wahl);
    const Skalen s = skalen(z, wahl);
    // Starting from 0 keeps the zero line within the range: a response running from -3 to -1 gives
    // hoch 0 and tief -3.
    long double hoch = 0.0L, tief = 0.0L;
    for (int c = 0; c < anzahl_abtastwerte; ++c) {
        hoch = std::max(hoch, z.eia_werte[c]);
        tief = std::min(tief, z.eia_werte[c]);
    }
    return Durchgang{
        .z = z,
        .lw = lw,
        .wahl = wahl,
        .zeitindex = zeitindex,
        .skala_eingang = s.eingang,
        .skala_ausgang = s.ausgang,
        .nulllinie_ausgang = s.nulllinie,
        .sprung_flag = sprung,
        .g_hoch = hoch,
        .g_tief = tief,
    };
}

// Writes the one slot zeitindex and leaves the others alone. The samples must be in the state
// already, from durchgang_vorbereiten or verlauf_berechnen.
void ausgang_berechnen(Anzeigezustand& z, int zeitindex)
{
    // Finer pulses give their own sum; folded either way round it is the same.
    if (z.terme.pulse != pulse_normal) {
        const Faltungspaar p = faltungspaar(z.wahl_e, z.signal_werte, z.wahl_g, z.eia_werte);
        z.ausgang_werte[zeitindex] = pulssumme(p, z.terme.pulse, zeitindex).summe;
        return;
    }
    z.ausgang_werte[zeitindex] = faltungssumme(z.eia_werte, z.signal_werte, zeitindex);
}

// Rebuilds the outputs as if the time had run from 0 to zeit, both included. The slots after zeit
// stay as ausgang_loeschen leaves them.
void verlauf_berechnen(Anzeigezustand& z, int zeit)
{
    signale_fuellen(z, z.paar());
    ausgang_loeschen(z);
    for (int k = 0; k <= zeit; ++k) ausgang_berechnen(z, k);
}

// Puts the current letters into a translated template: with x as the input letter, "%e" becomes
// "x" and "%E" becomes "X".
std::string formel(const Durchgang& d, const char* deutsch)
{
    const std::string vorlage = d.tr(deutsch);
    std::string s;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        // A percent sign at the very end has no letter after it and is copied. So is one before
        // another character, which is then looked at in its own round: "%%e" gives "%x".
        const char c = i + 1 < vorlage.size() && vorlage[i] == '%' ? vorlage[i + 1] : '\0';
        const char16_t zeichen = c == 'e' || c == 'E'   ? d.z.zeichen_e
                                 : c == 'a' || c == 'A' ? d.z.zeichen_a
                                 : c == 'g' || c == 'G' ? d.z.zeichen_g
                                                        : u'\0';
        if (zeichen == u'\0') {
            s += vorlage[i];
            continue;
        }
        s += als_text(c >= 'a' ? zeichen : gross(zeichen));
        // Steps over the letter after the percent sign; the loop steps over the sign itself.
        ++i;
    }
    return s;
}

std::string eigene_beschreibung(const Durchgang& d, const EigenesSignal& s, std::size_t zeichen)
{
    const std::string text = s.formel.empty() ? std::string(d.tr("gezeichnet")) : s.formel;
    // Counts characters, not bytes: a translation may hold letters of two or more bytes.
    std::size_t anzahl = 0, schnitt = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // schnitt is the byte where character number `zeichen` begins. Cutting there leaves room
        // for the ellipsis: with zeichen = 5, "abcdefg" becomes "abcd…", five characters again.
        if (++anzahl == zeichen) schnitt = i;
    }
    if (anzahl <= zeichen || zeichen == 0) return text;
    return text.substr(0, schnitt) + "…";
}

// Points into the state, so it must not be kept beyond a change of the own signal; nullptr when a
// built-in input is shown.
const EigenesSignal* eigener_eingang_im_bild(const Durchgang& d)
{
    return d.wahl.e == wahl_eigen && d.z.eigen_e ? &*d.z.eigen_e : nullptr;
}

const EigenesSignal* eigene_antwort_im_bild(const Durchgang& d)
{
    return d.wahl.g == wahl_eigen && d.z.eigen_g ? &*d.z.eigen_g : nullptr;
}

namespace {

// The row of a middle box that stays blank for the built-in signals, naming an own one:
// "< e(t) = …" in the left box (30 cells), "  g(t) = …  >" in the right one (29 cells, a blank
// before the closing ">"), as wide as the rows around them.
std::string kastenzeile(const Durchgang& d, const EigenesSignal& s, char16_t zeichen, bool links)
{
    // The right box counts 28 here because its closing ">" is added at the end.
    const std::size_t breite = links ? 30 : 28;
    std::string zeile = (links ? "< " : "  ") + als_text(zeichen) + "(t) = ";
    // The opening such as "< e(t) = " takes 9 cells, which leaves 21 for the description on the
    // left. On the right one more is held back for the blank before ">", leaving 18.
    zeile += eigene_beschreibung(d, s, breite - 9 - (links ? 0 : 1));
    std::size_t anzahl = 0;
    for (char c : zeile) anzahl += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // The test also guards the subtraction, which is unsigned and would wrap round for a row that
    // is too long.
    if (anzahl < breite) zeile.append(breite - anzahl, ' ');
    return links ? zeile : zeile + ">";
}

void auswahl_und_rahmen(const Durchgang& d)
{
    // "[ Nr=eigen ]" would run past the window's edge: an own signal's label has no "Nr=".
    const auto nr = [&d](int w) {
        return w == wahl_eigen ? "[ " + std::string(d.tr("eigen")) + " ]"
                               : d.tr("[ Nr=") + std::to_string(w) + " ]";
    };
    d.lw.text_out(940, 35, nr(d.wahl.e));
    d.lw.text_out(940, 90, nr(d.wahl.g));

    d.lw.stift_setzen(d.z.farben.text, 2);
    d.lw.strecke(0, 108, 928, 108);
    d.lw.strecke(928, 768, 928, 0);
}

} // namespace

void mittelkasten(const Durchgang& d)
{
    // Rows are replaced by index further down: 4, 5 and 6 here, 5, 6 and 7 in the right box.
    // Adding or moving a row means changing those numbers as well.
    const char* links[] = {
        "< < < < < < < < < < < < < < <",        d.tr("< Der linke Bildteil zeigt    "),
        d.tr("< eine anschauliche Erklärung "), d.tr("< der Faltungsoperation.      "),
        "<                             ",       d.tr("<  Nähere Informationen dazu  "),
        d.tr("<      erhalten Sie hier      "), "<                             ",
        "<                             ",       "< < < < < < < < < < < < < < < ",
    };
    const char* rechts[] = {
        "> > > > > > > > > > > > > > >",
        d.tr("  Der rechte Bildteil zeigt >"),
        d.tr("  die Faltungsoperation, so >"),
        d.z.kont_modus ? d.tr("  wie sie mit dem Faltungs- >")
                       : d.tr("  wie sie mit der Faltungs- >"),
        d.z.kont_modus ? d.tr("  Integral ausgeführt wird. >")
                       : d.tr("  Summe ausgeführt wird.    >"),
        "                            >",
        d.tr("  Nähere Informationen dazu >"),
        d.tr("      erhalten Sie hier     >"),
        "                            >",
        "                            >",
        "> > > > > > > > > > > > > > >",
    };
    // Under the Lupe the Info buttons are hidden: no rows point at them.
    if (d.fuer_lupe) {
        links[5] = links[6] = "<                             ";
        rechts[6] = rechts[7] = "                            >";
    }
    d.lw.stift_setzen(d.z.farben.text, 1);
    d.lw.rectangle(335, 190, 588, 365);
    // An own signal takes the blank row of its box: the input the left, the response the right.
    std::string eigene_zeile_links, eigene_zeile_rechts;
    // The arrays hold bare pointers into the two strings, which are therefore declared outside the
    // ifs and live until the rows are drawn.
    if (const EigenesSignal* e = eigener_eingang_im_bild(d)) {
        eigene_zeile_links = kastenzeile(d, *e, d.z.zeichen_e, true);
        links[4] = eigene_zeile_links.c_str();
    }
    if (const EigenesSignal* g = eigene_antwort_im_bild(d)) {
        eigene_zeile_rechts = kastenzeile(d, *g, d.z.zeichen_g, false);
        rechts[5] = eigene_zeile_rechts.c_str();
    }
    int y = 195;
    // Ten rows of 16 pixels put the last at 339, within the frame ending at 365. The right box has
    // eleven, the last at 600 of 620.
    for (const char* zeile : links) d.lw.text_out(340, y, zeile), y += 16;
    d.lw.rectangle(345, 435, 588, 620);
    y = 440;
    for (const char* zeile : rechts) d.lw.text_out(350, y, zeile), y += 16;
    d.lw.text_out(350, 645, d.tr("Beide Betrachtungen führen   "));
    d.lw.text_out(350, 661, d.tr("  zum gleichen Ergebnis!     "));
}

// Nothing drawn here may depend on the step, since BehaltenerDurchgang keeps this picture while
// the time moves on. Whatever else it depends on belongs in hintergrundschluessel.
void hintergrund_zeichnen(const Durchgang& d)
{
    // The right input shares no pixel with the left view's rows, so it can come before them.
    auswahl_und_rahmen(d);
    mittelkasten(d);
    systemstreifen_zeichnen(d);
    eingangsbild_links_zeichnen(d);
    eingangsbild_rechts_zeichnen(d);
}

// Needs the output value of the step in the state already. What is drawn here has to lie within
// zeitteile, or a partial pass clips it away and leaves old pixels standing.
void vordergrund_zeichnen(const Durchgang& d)
{
    antworten_links_zeichnen(d);
    ausgangsbild_links_zeichnen(d);
    faltungsbild_rechts_zeichnen(d);
    terme_zeichnen(d);
    // A learning function's drawing, after the output it is read against; nothing when off.
    lernbild_zeichnen(d);
}

std::vector<Leinwand::Rechteck> zeitteile(const Durchgang& d)
{
    // The linked terms follow the time in the panel, the rows, both views and the outputs.
    if (d.z.terme.an()) return {{0, 0, 928, 715}};
    // The parts of both views may overlap; zeitbereich passes them through vereinigt before they
    // are used.
    std::vector<Leinwand::Rechteck> r = zeitteile_links(d);
    for (const Leinwand::Rechteck& q : zeitteile_rechts(d)) r.push_back(q);
    return r;
}

// ganz_zeichnen in render/behaltenerdurchgang.cpp goes through the same steps, so a change of
// order here has to be made there too.
void bild_zeichnen(Anzeigezustand& z, Leinwand& lw, Memos& memos, Paar wahl, std::uint8_t zeitindex,
                   bool fuer_lupe)
{
    info_texte_fuellen(z, memos);
    lw.loeschen(z.farben.hintergrund);
    Durchgang d = durchgang_vorbereiten(z, lw, wahl, zeitindex);
    // Set before the background, because mittelkasten reads it to blank the rows about the Info
    // buttons.
    d.fuer_lupe = fuer_lupe;
    hintergrund_zeichnen(d);
    // Both views show a[z]; it is computed once, before anything that shows it is drawn.
    ausgang_berechnen(z, zeitindex);
    vordergrund_zeichnen(d);
}

// For input values; outputs go through pixel_y with skala_ausgang instead.
int wert_y(const Durchgang& d, int y0, long double v) { return pixel_y(y0, d.skala_eingang, v); }

void zeitachse_zeichnen(const Durchgang& d, int x_anfang, int x0, int y)
{
    // The last step, k = 56, stands at x0 + 281; ueberstand carries the tip beyond it.
    const int spitze = x0 + 281 + d.ueberstand;
    d.lw.strecke(x_anfang, y, spitze, y);
    d.lw.strecke(spitze, y, spitze - 6, y + 6);
    d.lw.strecke(spitze, y, spitze - 6, y - 6);
}

void hochachse_zeichnen(const Durchgang& d, int x0, int y_oben, int y_unten)
{
    d.lw.strecke(x0, y_oben, x0, y_unten);
    d.lw.strecke(x0, y_oben, x0 - 6, y_oben + 6);
    d.lw.strecke(x0, y_oben, x0 + 6, y_oben + 6);
}

// Changes the pen and does not put it back, so callers set their own before drawing on.
void zeitraster_zeichnen(const Durchgang& d, int x0, int y_oben)
{
    d.lw.stift_setzen(d.z.farben.raster, 1, Stiftstil::punktiert);
    std::array<int, 56> xs;
    // Fills all 56 entries, from x0 + 6 to x0 + 281; the array starts out uninitialised.
    for (int k = 1; k <= 56; ++k) xs[static_cast<std::size_t>(k - 1)] = x0 + 5 * k + 1;
    d.lw.senkrechte_strecken(xs, y_oben, 760);
}

void abtastmarken(const Durchgang& d, int x0, int y0, int k_von)
{
    for (int k = k_von; k <= 56; ++k) stab_zeichnen(d, x0 + 5 * k + 1, y0 + 1, y0 - 2);
}

void symbol_ausgeben(const Durchgang& d, std::initializer_list<std::pair<int, int>> stellen)
{
    const Schriftwahl symbol(d.lw, schrift_symbol);
    for (auto [x, y] : stellen) d.lw.text_out(x, y, als_text(d.z.zeichen_var));
}

// Three strokes side by side cover x - 1 to x + 1 with a pen of width 1, which leaves two free
// columns between stems 5 pixels apart. The colour is that of the caller's pen.
void stab_zeichnen(const Durchgang& d, int x, int y_von, int y_bis)
{
    for (int dx = -1; dx <= 1; ++dx) d.lw.strecke(x + dx, y_von, x + dx, y_bis);
}

// Points downwards, the shaft ending at y_spitze, unlike the head of hochachse_zeichnen, which
// points up.
void zeitpfeil_zeichnen(const Durchgang& d, int x, int y_spitze)
{
    d.lw.strecke(x, y_spitze - 20, x, y_spitze);
    d.lw.strecke(x - 6, y_spitze - 6, x, y_spitze);
    d.lw.strecke(x + 6, y_spitze - 6, x, y_spitze);
}

} // namespace sigmora
