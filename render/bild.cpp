#include "render/bild.hpp"

#include <string>

#include "signals/signale.hpp"

namespace sigmora {

int tabelle_lesen(const Tabelle& t, int wahl_e, int wahl_g)
{
    if (wahl_e < 1 || wahl_e > 6 || wahl_g < 1 || wahl_g > 6)
        throw Bereichsfehler("Bereichsfehler: Signalpaar " + std::to_string(wahl_e) + "/" +
                             std::to_string(wahl_g) + " liegt außerhalb von 1..6.");
    return t[static_cast<std::size_t>(wahl_e - 1)][static_cast<std::size_t>(wahl_g - 1)];
}

namespace {

void auswahl_und_rahmen(Durchgang& d)
{
    d.lw.text_out(940, 35, "[ Nr=" + std::to_string(d.wahl_e) + " ]");
    d.lw.text_out(940, 90, "[ Nr=" + std::to_string(d.wahl_g) + " ]");

    d.lw.stift_setzen(d.z.farbe_text, 2);
    d.lw.move_to(0, 108);
    d.lw.line_to(928, 108);
    d.lw.move_to(928, 768);
    d.lw.line_to(928, 0);
}

} // namespace

void mittelkasten(Durchgang& d)
{
    static constexpr const char* links[] = {
        "< < < < < < < < < < < < < < <",  "< Der linke Bildteil zeigt    ",
        "< eine anschauliche Erklärung ", "< der Faltungsoperation.      ",
        "<                             ", "<  Nähere Informationen dazu  ",
        "<      erhalten Sie hier      ", "<                             ",
        "<                             ", "< < < < < < < < < < < < < < < ",
    };
    const char* rechts[] = {
        "> > > > > > > > > > > > > > >",
        "  Der rechte Bildteil zeigt >",
        "  die Faltungsoperation, so >",
        d.z.kont_modus ? "  wie sie mit dem Faltungs- >" : "  wie sie mit der Faltungs- >",
        d.z.kont_modus ? "  Integral ausgeführt wird. >" : "  Summe ausgeführt wird.    >",
        "                            >",
        "  Nähere Informationen dazu >",
        "      erhalten Sie hier     >",
        "                            >",
        "                            >",
        "> > > > > > > > > > > > > > >",
    };
    d.lw.stift_setzen(d.z.farbe_text, 1);
    d.lw.rectangle(335, 190, 588, 365);
    int y = 195;
    for (const char* zeile : links) d.lw.text_out(340, y, zeile), y += 16;
    d.lw.rectangle(345, 435, 588, 620);
    y = 440;
    for (const char* zeile : rechts) d.lw.text_out(350, y, zeile), y += 16;
    d.lw.text_out(350, 645, "Beide Betrachtungen führen   ");
    d.lw.text_out(350, 661, "  zum gleichen Ergebnis!     ");
}

void bild_zeichnen(Anzeigezustand& z, Leinwand& lw, Memos& memos, std::uint8_t wahl_g,
                   std::uint8_t wahl_e, std::uint8_t zeitindex)
{
    info_texte_fuellen(z, memos);
    lw.loeschen(z.farbe_hintergrund);

    Durchgang d{z, lw, wahl_g, wahl_e, zeitindex};
    eia_berechnen(wahl_g, z.eia_werte);
    d.sprung_flag = signal_berechnen(wahl_e, z.signal_werte);

    auswahl_und_rahmen(d);
    mittelkasten(d);
    d.skala_eingang = tabelle_lesen(skala_tabelle, wahl_e, wahl_g);
    d.skala_ausgang = d.skala_eingang;
    d.ueberstand = 10;
    d.x_anfang = Anzeigezustand::x0_links - 20;

    systemstreifen_zeichnen(d);
    eingangsbild_links_zeichnen(d);
    antworten_links_zeichnen(d);
    ausgangsbild_links_zeichnen(d);
    eingangsbild_rechts_zeichnen(d);
    faltungsbild_rechts_zeichnen(d);
}

void zeitachse_zeichnen(Durchgang& d, int x_anfang, int x0, int y)
{
    const int spitze = x0 + 281 + d.ueberstand;
    d.lw.move_to(x_anfang, y);
    d.lw.line_to(spitze, y);
    d.lw.move_to(spitze, y);
    d.lw.line_to(spitze - 6, y + 6);
    d.lw.move_to(spitze, y);
    d.lw.line_to(spitze - 6, y - 6);
}

void hochachse_zeichnen(Durchgang& d, int x0, int y_oben, int y_unten)
{
    d.lw.move_to(x0, y_oben);
    d.lw.line_to(x0, y_unten);
    d.lw.move_to(x0, y_oben);
    d.lw.line_to(x0 - 6, y_oben + 6);
    d.lw.move_to(x0, y_oben);
    d.lw.line_to(x0 + 6, y_oben + 6);
}

void zeitraster_zeichnen(Durchgang& d, int x0, int y_oben)
{
    d.lw.stift_setzen(d.z.farbe_raster, 1, Stiftstil::punktiert);
    for (int k = 1; k <= 56; ++k) {
        d.lw.move_to(x0 + 5 * k + 1, y_oben);
        d.lw.line_to(x0 + 5 * k + 1, 760);
    }
}

void symbol_ausgeben(Durchgang& d, std::initializer_list<std::pair<int, int>> stellen)
{
    d.lw.schrift.name = schrift_symbol;
    for (auto [x, y] : stellen) d.lw.text_out(x, y, als_text(d.z.zeichen_var));
    d.lw.schrift.name = schrift_courier;
}

void stab_zeichnen(Durchgang& d, int x, int y_von, int y_bis)
{
    for (int dx = -1; dx <= 1; ++dx) {
        d.lw.move_to(x + dx, y_von);
        d.lw.line_to(x + dx, y_bis);
    }
}

void zeitpfeil_zeichnen(Durchgang& d, int x, int y_spitze)
{
    d.lw.move_to(x, y_spitze - 20);
    d.lw.line_to(x, y_spitze);
    d.lw.move_to(x - 6, y_spitze - 6);
    d.lw.line_to(x, y_spitze);
    d.lw.move_to(x + 6, y_spitze - 6);
    d.lw.line_to(x, y_spitze);
}

} // namespace sigmora
