// The scene at any scale through a QPainter: into an image for PNG files and scaled screens,
// onto an SVG or PDF generator as lines and selectable text. At s = 1 the window keeps the
// exact RasterLeinwand.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSize>

#include "app/rasterleinwand.hpp"
#include "render/skalierteleinwand.hpp"

namespace sigmora {

class MalerLeinwand : public SkalierteLeinwand {
public:
    // Draws with `maler`, which must stay active on its device while this canvas draws:
    // `massstab` device pixels per layout pixel, the layout origin at `versatz` on the device,
    // nothing outside the layout. The painter's state is restored on destruction.
    MalerLeinwand(QPainter& maler, double massstab, QPointF versatz = {},
                  QSize layout = {bild_breite, bild_hoehe});
    ~MalerLeinwand() override;
    MalerLeinwand(const MalerLeinwand&) = delete;
    MalerLeinwand& operator=(const MalerLeinwand&) = delete;

    // Whether texts and lines go to the device as such rather than as cached glyph images.
    bool vektoriell() const { return vektor; }
    // Whether crisp areas and glyph cells are written straight into the image's memory.
    bool direkt() const { return ziel != nullptr; }

protected:
    void flaeche(const Feld& f, Farbe farbe) override;
    void balken(const Feld& f, bool waagrecht, Farbe farbe) override;
    void schraeg(double x1, double y1, double x2, double y2, double breite, Farbe farbe) override;
    void glyphe(const Glyphe& g) override;
    void wort(const std::vector<Glyphe>& glyphen) override;
    void punktlinie(const Feld& f, bool waagrecht, const std::vector<int>& kanten, Farbe farbe,
                    Farbe luecke) override;

    // Restricts drawing to f on the device (within the layout), until the next call.
    void klippen(const Feld& f);
    // The layout on the device, within the image: where drawing goes without a restriction.
    const Feld& grundfeld() const { return grund; }

private:
    QPainter& maler;
    bool vektor;
    QImage* ziel = nullptr; // set when the painter changes no pixel on the way
    QRgb* bits = nullptr;
    int zeilenlaenge = 0;         // in pixels
    Feld grund;                   // the layout on the device, within the image
    Feld klipp;                   // where drawing goes now: grund or a part of it
    bool maler_klipp_alt = false; // the painter's clip is not yet klipp
    QFont schriftart;

    // The painter's pen and antialiasing, set only when they change.
    QRgb stiftfarbe = 0;
    double stiftbreite = -1;
    bool glatt = false;

    void stift_fuer(QRgb farbe, double breite, bool rund);
    void direkt_fuellen(Feld f, QRgb c);
    const QImage& zelle(const Glyphe& g);
};

} // namespace sigmora
