// The page's face: the face glue of every face, with the scaled picture the page shows at any
// scale other than 1 as a journal of device operations it replays.
#pragma once
#include <memory>

#include "steuerung/gesicht.hpp"
#include "web/journal.hpp"

namespace sigmora {

class Seitengesicht : public Gesicht {
public:
    // Device pixels per layout pixel from now on; another scale drops what was kept.
    void massstab_setzen(double s);
    double massstab() const { return skala; }
    // The journal of the last pass at a scale other than 1; nullptr at scale 1.
    Journalleinwand* journal() const { return journalleinwand.get(); }
    // Everything drawn anew, nothing kept.
    void neu();

    // The raster picture of the state, drawn now if the scale kept it out of date.
    const RasterLeinwand& raster_aktuell();

protected:
    // The pass onto the raster at scale 1 or onto the journal at any other.
    void zeichnen() override;

private:
    double skala = 1.0;
    bool raster_gueltig = false;
    std::unique_ptr<Journalleinwand> journalleinwand;
    BehaltenerDurchgang journal_behalten;
    void raster_zeichnen();
    void journal_zeichnen();
};

} // namespace sigmora
