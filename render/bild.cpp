#include "render/bild.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "render/terme.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"

namespace sigmora {

int tabelle_lesen(const Tabelle& t, Paar wahl)
{
    const int wahl_e = wahl.e, wahl_g = wahl.g;
    if (wahl_e < 1 || wahl_e > 6 || wahl_g < 1 || wahl_g > 6)
        throw Bereichsfehler("Bereichsfehler: Signalpaar " + std::to_string(wahl_e) + "/" +
                             std::to_string(wahl_g) + " liegt außerhalb von 1..6.");
    return t[static_cast<std::size_t>(wahl_e - 1)][static_cast<std::size_t>(wahl_g - 1)];
}

Notation notation(const Anzeigezustand& z)
{
    return z.kont_modus ? Notation{"(t)", "(s)", "t", "t", "(", ")"}
                        : Notation{"[k]", "(z)", "k", "[k]", "[", "]"};
}

namespace {

const EigenesSignal& eigenes(const std::optional<EigenesSignal>& s, const char* was)
{
    if (!s)
        throw Bereichsfehler(std::string("Bereichsfehler: kein eigenes ") + was + " festgelegt.");
    return *s;
}

// The samples of the pair into the state; returns sprung_flag.
bool signale_fuellen(Anzeigezustand& z, Paar wahl)
{
    if (wahl.g == wahl_eigen)
        z.eia_werte = eigenes(z.eigen_g, "Impulsantwort").werte;
    else
        eia_berechnen(wahl.g, z.eia_werte);
    if (wahl.e != wahl_eigen) return signal_berechnen(wahl.e, z.signal_werte);
    const EigenesSignal& e = eigenes(z.eigen_e, "Eingangssignal");
    z.signal_werte = e.werte;
    return e.sprung_flag;
}

// The band the output of an own pair fills: the built-in pairs' tables keep to about it.
constexpr int ausgang_unten = 706;
constexpr int ausgang_band = 220;

// An own pair has no table entry: the scale is the largest (up to the built-ins' largest, 46)
// at which the output's range over all 57 steps fits the band, its lowest value at the bottom.
std::pair<int, int> skala_und_nulllinie(const Anzeigezustand& z, Paar wahl)
{
    if (wahl.e != wahl_eigen && wahl.g != wahl_eigen)
        return {tabelle_lesen(skala_tabelle, wahl), tabelle_lesen(nulllinie_tabelle, wahl)};
    long double hoch = 0.0L, tief = 0.0L;
    for (int k = 0; k <= 56; ++k) {
        const long double a = faltungssumme(z.eia_werte, z.signal_werte, k);
        hoch = std::max(hoch, a);
        tief = std::min(tief, a);
    }
    int skala = 46;
    while (skala > 1 && static_cast<long double>(skala) * (hoch - tief) > ausgang_band) --skala;
    return {skala, plus(ausgang_unten, gerundet(skala, tief))};
}

} // namespace

Durchgang durchgang_vorbereiten(Anzeigezustand& z, Leinwand& lw, Paar wahl, int zeitindex)
{
    const bool sprung = signale_fuellen(z, wahl);
    const auto [skala, nulllinie] = skala_und_nulllinie(z, wahl);
    return Durchgang{
        .z = z,
        .lw = lw,
        .wahl = wahl,
        .zeitindex = zeitindex,
        .skala_eingang = skala,
        .skala_ausgang = skala,
        .nulllinie_ausgang = nulllinie,
        .sprung_flag = sprung,
    };
}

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

void verlauf_berechnen(Anzeigezustand& z, int zeit)
{
    signale_fuellen(z, z.paar());
    ausgang_loeschen(z);
    for (int k = 0; k <= zeit; ++k) ausgang_berechnen(z, k);
}

std::string formel(const Durchgang& d, const char* deutsch)
{
    const std::string vorlage = d.tr(deutsch);
    std::string s;
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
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
        if (++anzahl == zeichen) schnitt = i;
    }
    if (anzahl <= zeichen || zeichen == 0) return text;
    return text.substr(0, schnitt) + "…";
}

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
    const std::size_t breite = links ? 30 : 28;
    std::string zeile = (links ? "< " : "  ") + als_text(zeichen) + "(t) = ";
    zeile += eigene_beschreibung(d, s, breite - 9 - (links ? 0 : 1));
    std::size_t anzahl = 0;
    for (char c : zeile) anzahl += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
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
    d.lw.stift_setzen(d.z.farben.text, 1);
    d.lw.rectangle(335, 190, 588, 365);
    // An own signal takes the blank row of its box: the input the left, the response the right.
    std::string eigene_zeile_links, eigene_zeile_rechts;
    if (const EigenesSignal* e = eigener_eingang_im_bild(d)) {
        eigene_zeile_links = kastenzeile(d, *e, d.z.zeichen_e, true);
        links[4] = eigene_zeile_links.c_str();
    }
    if (const EigenesSignal* g = eigene_antwort_im_bild(d)) {
        eigene_zeile_rechts = kastenzeile(d, *g, d.z.zeichen_g, false);
        rechts[5] = eigene_zeile_rechts.c_str();
    }
    int y = 195;
    for (const char* zeile : links) d.lw.text_out(340, y, zeile), y += 16;
    d.lw.rectangle(345, 435, 588, 620);
    y = 440;
    for (const char* zeile : rechts) d.lw.text_out(350, y, zeile), y += 16;
    d.lw.text_out(350, 645, d.tr("Beide Betrachtungen führen   "));
    d.lw.text_out(350, 661, d.tr("  zum gleichen Ergebnis!     "));
}

namespace {

// Marks the key of a background that holds the rows as well.
constexpr std::uint64_t zeilen_merkmal = 0x5A45494C454EULL;

void proben_anhaengen(Leinwand::Hintergrundschluessel& k, const Abtastwerte& a)
{
    for (long i = 0; i < anzahl_abtastwerte; ++i) {
        std::array<std::uint64_t, 2> bits{};
        // The 80 bits of the x87 format, or all of WebAssembly's 128.
        constexpr std::size_t n = std::numeric_limits<long double>::digits == 64 ? 10 : 16;
        static_assert(sizeof(long double) >= n);
        std::memcpy(bits.data(), &a[i], n);
        k.insert(k.end(), bits.begin(), bits.end());
    }
}

// What the time-independent part of the picture depends on: the pair, the presentation,
// the letters, the language, the colours, and the canvas's pen, font and brush at the start.
Leinwand::Hintergrundschluessel hintergrundschluessel(const Anzeigezustand& z, const Leinwand& lw,
                                                      Paar wahl)
{
    Leinwand::Hintergrundschluessel k{static_cast<std::uint64_t>(wahl.g),
                                      static_cast<std::uint64_t>(wahl.e),
                                      z.kont_modus,
                                      z.zeichen_e,
                                      z.zeichen_a,
                                      z.zeichen_g,
                                      z.zeichen_var,
                                      z.farben.hintergrund,
                                      z.farben.text,
                                      z.farben.raster,
                                      z.farben.eingang,
                                      z.farben.antwort,
                                      z.farben.summe,
                                      z.farben.beitrag,
                                      z.farben.zeitmarke,
                                      lw.pinsel,
                                      lw.stift.farbe,
                                      static_cast<std::uint64_t>(lw.stift.breite),
                                      static_cast<std::uint64_t>(lw.stift.stil),
                                      lw.schrift.farbe,
                                      static_cast<std::uint64_t>(z.sprache)};
    for (char c : lw.schrift.name) k.push_back(static_cast<unsigned char>(c));
    // An own signal changes under the same choice: its samples are part of the key.
    if (wahl.e == wahl_eigen && z.eigen_e) proben_anhaengen(k, z.eigen_e->werte);
    if (wahl.g == wahl_eigen && z.eigen_g) proben_anhaengen(k, z.eigen_g->werte);
    return k;
}

// What a finished pass at step `zeit` drew, beyond its background: the step and the output
// values, but for the next step's, which that step draws anew in its time parts.
Leinwand::Hintergrundschluessel stand(const Leinwand::Hintergrundschluessel& k,
                                      const Anzeigezustand& z, int zeit)
{
    Leinwand::Hintergrundschluessel s = k;
    s.push_back(static_cast<std::uint64_t>(zeit));
    for (int i = 0; i <= 56; ++i) {
        if (i == zeit + 1) continue;
        std::array<std::uint64_t, 2> bits{};
        std::memcpy(bits.data(), &z.ausgang_werte[i], 10); // the 80 bits of the x87 format
        s.insert(s.end(), bits.begin(), bits.end());
    }
    return s;
}

// The output pictures of both views, where a step after the one before changes nothing but
// the time column: below everything else the views draw at this step and the one before.
// None where they come too close.
std::vector<Leinwand::Rechteck> ausgangsbilder(const Durchgang& d)
{
    const int y_a = d.nulllinie_ausgang;
    int oben = y_a - 22; // the name and the arrowhead
    for (int k = 0; k <= 56; ++k)
        oben = std::min(oben, pixel_y(y_a, d.skala_ausgang, d.z.ausgang_werte[k]));
    oben -= 4;
    const int grenze = std::max({antworten_links_unten(d), faltungsbild_unten(d, d.zeitindex),
                                 faltungsbild_unten(d, d.zeitindex - 1)});
    if (oben <= grenze + 4) return {};
    return {{x0_links - 40, oben, x0_links + 300, 760},
            {x0_rechts - 40, oben, x0_rechts + 300, 760}};
}

} // namespace

void bild_zeichnen(Anzeigezustand& z, Leinwand& lw, Memos& memos, Paar wahl, std::uint8_t zeitindex)
{
    info_texte_fuellen(z, memos);
    if (z.terme.an()) {
        // The linked terms change pictures the kept ones hold: all drawn anew, none kept.
        lw.schritt_wiederholen(nullptr);
        // A key no background has: the canvas forgets what the last pass left and shows all.
        lw.hintergrund_holen({~std::uint64_t{0}});
        lw.loeschen(z.farben.hintergrund);
        const Durchgang d = durchgang_vorbereiten(z, lw, wahl, zeitindex);
        auswahl_und_rahmen(d);
        mittelkasten(d);
        systemstreifen_zeichnen(d);
        eingangsbild_links_zeichnen(d);
        eingangsbild_rechts_zeichnen(d);
        ausgang_berechnen(z, zeitindex);
        antworten_links_zeichnen(d);
        ausgangsbild_links_zeichnen(d);
        faltungsbild_rechts_zeichnen(d);
        terme_zeichnen(d);
        return;
    }
    const auto schluessel = hintergrundschluessel(z, lw, wahl);
    // From the step where all rows stand, the rows without their time parts are kept too
    // (up to the last step: a pass beyond it fails before the rows and must not show them).
    const bool alle_zeilen = zeitindex >= hoechste_zeile && zeitindex <= 56;
    auto schluessel_zeilen = schluessel;
    schluessel_zeilen.push_back(zeilen_merkmal);
    // A step after the one before may keep the output pictures that pass left: the values
    // and the regions first, without drawing. A failure here comes again below, in order.
    std::optional<Durchgang> frueh;
    std::vector<Leinwand::Rechteck> behalten;
    if (alle_zeilen && zeitindex > hoechste_zeile &&
        lw.stand_gleich(stand(schluessel_zeilen, z, zeitindex - 1))) {
        try {
            frueh.emplace(durchgang_vorbereiten(z, lw, wahl, zeitindex));
            ausgang_berechnen(z, zeitindex);
            behalten = ausgangsbilder(*frueh);
        } catch (const std::exception&) {
            frueh.reset();
            behalten.clear();
        }
    }
    // The same step from the same picture: what it did before, it does again.
    const Leinwand::Hintergrundschluessel danach =
        frueh ? stand(schluessel_zeilen, z, zeitindex) : Leinwand::Hintergrundschluessel{};
    if (lw.schritt_wiederholen(frueh ? &danach : nullptr)) return;
    const bool ausgaenge_behalten =
        !behalten.empty() && lw.hintergrund_holen_ausser(schluessel_zeilen, behalten);
    const bool zeilen_gemerkt =
        ausgaenge_behalten || (alle_zeilen && lw.hintergrund_holen(schluessel_zeilen));
    const bool gemerkt = zeilen_gemerkt || lw.hintergrund_holen(schluessel);
    if (!gemerkt) lw.loeschen(z.farben.hintergrund);

    const Durchgang d = frueh ? *frueh : durchgang_vorbereiten(z, lw, wahl, zeitindex);
    if (!gemerkt) {
        // Everything up to here is the same at every time step of the pair; the right input
        // shares no pixel with the left view's rows, so it can come before them.
        auswahl_und_rahmen(d);
        mittelkasten(d);
        systemstreifen_zeichnen(d);
        eingangsbild_links_zeichnen(d);
        eingangsbild_rechts_zeichnen(d);
        lw.hintergrund_merken(schluessel);
    }

    // Both views show a[z]; it is computed once, before anything that shows it is drawn.
    ausgang_berechnen(z, zeitindex);
    if (gemerkt && alle_zeilen) {
        if (!zeilen_gemerkt) {
            // Kept with the pen, font and brush the rows start from.
            const Stift stift = lw.stift;
            const Schrift schrift = lw.schrift;
            const Farbe pinsel = lw.pinsel;
            antworten_links_ohne_zeit(d);
            lw.stift = stift, lw.schrift = schrift, lw.pinsel = pinsel;
            lw.hintergrund_merken(schluessel_zeilen);
        }
        // The rows over again, where their time parts fall: there the order of drawing
        // decides, everywhere else the kept rows are already what they give.
        struct Ausschnitt {
            Leinwand& lw;
            ~Ausschnitt() { lw.ausschnitte_setzen({}); }
        } ausschnitt{lw};
        lw.ausschnitte_setzen(zeitteile_links(d));
        antworten_links_zeichnen(d);
        // The kept output picture changes only in the time column, which holds both the
        // step before and this one.
        if (ausgaenge_behalten) ausgangsbild_links_zeichnen(d);
    } else {
        antworten_links_zeichnen(d);
    }
    if (ausgaenge_behalten) {
        // The right view up to its output picture, then everything it draws once more in its
        // time column over the output picture.
        faltungsbild_rechts_ohne_ausgang(d);
        struct Ausschnitt {
            Leinwand& lw;
            ~Ausschnitt() { lw.ausschnitte_setzen({}); }
        } ausschnitt{lw};
        const int x_t = x0_rechts + 1 + 5 * zeitindex;
        const Leinwand::Rechteck& rechts = behalten[1];
        lw.ausschnitte_setzen({{x_t - 6, rechts.y1, x_t + 7, rechts.y2}});
        faltungsbild_rechts_zeichnen(d);
    } else {
        ausgangsbild_links_zeichnen(d);
        faltungsbild_rechts_zeichnen(d);
    }
    if (alle_zeilen) lw.stand_merken(frueh ? danach : stand(schluessel_zeilen, z, zeitindex));
}

int wert_y(const Durchgang& d, int y0, long double v) { return pixel_y(y0, d.skala_eingang, v); }

void zeitachse_zeichnen(const Durchgang& d, int x_anfang, int x0, int y)
{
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

void zeitraster_zeichnen(const Durchgang& d, int x0, int y_oben)
{
    d.lw.stift_setzen(d.z.farben.raster, 1, Stiftstil::punktiert);
    std::array<int, 56> xs;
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

void stab_zeichnen(const Durchgang& d, int x, int y_von, int y_bis)
{
    for (int dx = -1; dx <= 1; ++dx) d.lw.strecke(x + dx, y_von, x + dx, y_bis);
}

void zeitpfeil_zeichnen(const Durchgang& d, int x, int y_spitze)
{
    d.lw.strecke(x, y_spitze - 20, x, y_spitze);
    d.lw.strecke(x - 6, y_spitze - 6, x, y_spitze);
    d.lw.strecke(x + 6, y_spitze - 6, x, y_spitze);
}

} // namespace sigmora
