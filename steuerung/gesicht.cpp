/*
 * Carries an action's answer from the controller to the picture. The controller has already
 * changed its state when ausfuehren runs, which then sets the colours, shows the controls, draws
 * and hands on what follows, in that order.
 */
#include "steuerung/gesicht.hpp"

#include <algorithm>

namespace sigmora {

void Textmemo::zeile_anfuegen(const std::string& utf8)
{
    if (zeilen++ > 0) text += '\n';
    const std::size_t anfang = text.size();
    text += utf8;
    // Only the appended part is searched, from its first byte on.
    std::replace(text.begin() + static_cast<std::ptrdiff_t>(anfang), text.end(), '\r', '\n');
}

Gesicht::Gesicht()
{
    const Anzeigezustand& z = steuerung.zustand();
    raster.loeschen(z.farben.hintergrund);
    raster.stift.farbe = z.farben.text;
    raster.schrift.farbe = z.farben.text;
    farben_schwarz = z.hg_schwarz;
}

Memos Gesicht::memos() { return {texte[0], texte[1], texte[2], texte[3]}; }

bool Gesicht::ausfuehren(const Wirkung& w)
{
    const Anzeigezustand& z = steuerung.zustand();
    // Pen and font are set anew only when the scheme changes; otherwise they keep what was last
    // set on them.
    if (z.hg_schwarz != farben_schwarz) {
        farben_schwarz = z.hg_schwarz;
        raster.stift.farbe = z.farben.text;
        raster.schrift.farbe = z.farben.text;
    }
    bedienung_zeigen();
    if (w.durchlauf != Durchlauf::keiner) zeichnen();
    if (w.folge != Folge::keine) folgen(w.folge);
    return w.genommen;
}

void Gesicht::klicken(Knopf k)
{
    if (steuerung.bedienung()[k].aktiv) ausfuehren(steuerung.knopf(k));
}

void Gesicht::zeichnen()
{
    Anzeigezustand& z = steuerung.zustand_fuer_durchgang();
    Memos m = memos();
    raster_durchgang.zeichnen(z, raster, raster, m, z.paar(), z.zeitindex);
}

} // namespace sigmora
