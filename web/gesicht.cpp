/*
 * Sends each pass to one of two targets: the raster at scale 1, the journal of device operations
 * at any other. While the journal is in use the raster goes stale, and raster_aktuell() redraws it
 * on demand. A change of scale ends in neu(), which forgets the target's kept background before it
 * draws.
 */
#include "web/gesicht.hpp"

namespace sigmora {

void Seitengesicht::zeichnen()
{
    if (skala == 1.0)
        raster_zeichnen();
    else
        journal_zeichnen();
}

void Seitengesicht::raster_zeichnen()
{
    // Cleared first, so a pass that throws leaves the raster marked stale and the next
    // raster_aktuell() draws it again.
    raster_gueltig = false;
    Gesicht::zeichnen();
    raster_gueltig = true;
}

void Seitengesicht::journal_zeichnen()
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
    Memos m = memos();
    // j goes in twice: as the canvas and as the store of the kept background.
    journal_behalten.zeichnen(z, j, j, m, z.paar(), z.zeitindex);
}

void Seitengesicht::massstab_setzen(double s)
{
    if (s == skala && (s == 1.0 || journalleinwand)) return;
    skala = s;
    journalleinwand.reset(
        s == 1.0 ? nullptr : new Journalleinwand(Massstab{s, 0, 0}, bild_breite, bild_hoehe));
    neu();
}

void Seitengesicht::neu()
{
    if (skala == 1.0) {
        raster.loeschen(steuerung.zustand().farben.hintergrund);
        raster_durchgang.vergessen();
        raster_zeichnen();
    } else {
        journalleinwand.reset(new Journalleinwand(Massstab{skala, 0, 0}, bild_breite, bild_hoehe));
        journal_behalten.vergessen();
        journal_zeichnen();
    }
}

const RasterLeinwand& Seitengesicht::raster_aktuell()
{
    if (!raster_gueltig) raster_zeichnen();
    return raster;
}

} // namespace sigmora
