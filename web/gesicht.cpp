#include "web/gesicht.hpp"

#include <algorithm>

namespace sigmora {

void Zeilenmemo::zeile_anfuegen(const std::string& utf8)
{
    if (zeilen++ > 0) text += '\n';
    const std::size_t anfang = text.size();
    text += utf8;
    std::replace(text.begin() + static_cast<std::ptrdiff_t>(anfang), text.end(), '\r', '\n');
}

Gesicht::Gesicht()
{
    // As the window starts: the picture in the window colour, pen and font in the text colour.
    const Anzeigezustand& z = steuerung.zustand();
    raster.loeschen(z.farben.hintergrund);
    raster.stift.farbe = z.farben.text;
    raster.schrift.farbe = z.farben.text;
    farben_schwarz = z.hg_schwarz;
}

void Gesicht::ausfuehren(const Wirkung& w)
{
    const Anzeigezustand& z = steuerung.zustand();
    if (z.hg_schwarz != farben_schwarz) {
        farben_schwarz = z.hg_schwarz;
        raster.stift.farbe = z.farben.text;
        raster.schrift.farbe = z.farben.text;
    }
    if (w.durchlauf == Durchlauf::keiner) return;
    if (skala == 1.0)
        raster_zeichnen();
    else
        journal_zeichnen();
}

void Gesicht::raster_zeichnen()
{
    Anzeigezustand& z = steuerung.zustand_fuer_durchgang();
    raster_gueltig = false;
    raster_behalten.zeichnen(z, raster, raster, memos, z.paar(), z.zeitindex);
    raster_gueltig = true;
}

void Gesicht::journal_zeichnen()
{
    Anzeigezustand& z = steuerung.zustand_fuer_durchgang();
    Journalleinwand& j = *journalleinwand;
    raster_gueltig = false;
    // The handlers' pen, font and brush live on the raster canvas, as in the window, and
    // take what the pass leaves, also when it fails.
    j.stift = raster.stift;
    j.schrift = raster.schrift;
    j.pinsel = raster.pinsel;
    j.neuer_durchgang();
    struct Zurueck {
        const Leinwand& von;
        Leinwand& nach;
        ~Zurueck()
        {
            nach.stift = von.stift;
            nach.schrift = von.schrift;
            nach.pinsel = von.pinsel;
        }
    } zurueck{j, raster};
    journal_behalten.zeichnen(z, j, j, memos, z.paar(), z.zeitindex);
}

void Gesicht::massstab_setzen(double s)
{
    if (s == skala && (s == 1.0 || journalleinwand)) return;
    skala = s;
    journalleinwand.reset(
        s == 1.0 ? nullptr : new Journalleinwand(Massstab{s, 0, 0}, bild_breite, bild_hoehe));
    neu();
}

void Gesicht::neu()
{
    if (skala == 1.0) {
        raster.loeschen(steuerung.zustand().farben.hintergrund);
        raster_behalten.vergessen();
        raster_zeichnen();
    } else {
        journalleinwand.reset(new Journalleinwand(Massstab{skala, 0, 0}, bild_breite, bild_hoehe));
        journal_behalten.vergessen();
        journal_zeichnen();
    }
}

const RasterLeinwand& Gesicht::raster_aktuell()
{
    if (!raster_gueltig) raster_zeichnen();
    return raster;
}

} // namespace sigmora
