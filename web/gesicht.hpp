// What the window does around the controller, without Qt: the raster canvas with the pen,
// font and brush the handlers set, the memos, and the pass after each action. The page's
// core and the hash walker under Node both use it, so that the walker checks the page's code.
#pragma once
#include <memory>
#include <string>

#include "render/behaltenerdurchgang.hpp"
#include "render/bild.hpp"
#include "render/rasterleinwand.hpp"
#include "web/journal.hpp"
#include "zustand/steuerung.hpp"

namespace sigmora {

class Zeilenmemo : public Memo {
public:
    std::string text; // the lines joined by '\n', a stored '\r' as '\n', as the window shows them
    void zeilen_loeschen() override
    {
        text.clear();
        zeilen = 0;
    }
    void zeile_anfuegen(const std::string& utf8) override;

private:
    int zeilen = 0; // an empty first line counts too
};

class Gesicht {
public:
    Gesicht();

    Steuerung steuerung;
    RasterLeinwand raster;
    Zeilenmemo links, rechts_o, rechts_m, rechts_u;
    Memos memos{links, rechts_o, rechts_m, rechts_u};

    // The window's handlers after an action: the colours of a new scheme, then the pass
    // onto the raster at scale 1 or onto the journal at any other.
    void ausfuehren(const Wirkung& w);

    // Device pixels per layout pixel from now on; another scale drops what was kept.
    void massstab_setzen(double s);
    double massstab() const { return skala; }
    // The journal of the last pass at a scale other than 1; nullptr at scale 1.
    Journalleinwand* journal() const { return journalleinwand.get(); }
    // The kept pass on the raster canvas: where its last pass changed the picture.
    const BehaltenerDurchgang& raster_durchgang() const { return raster_behalten; }
    // Everything drawn anew, nothing kept.
    void neu();

    // The raster picture of the state, drawn now if the scale kept it out of date.
    const RasterLeinwand& raster_aktuell();

private:
    double skala = 1.0;
    bool farben_schwarz;
    bool raster_gueltig = false;
    std::unique_ptr<Journalleinwand> journalleinwand;
    BehaltenerDurchgang raster_behalten, journal_behalten;
    void raster_zeichnen();
    void journal_zeichnen();
};

} // namespace sigmora
