// The render pass at any scale: a canvas that turns every layout operation into device
// geometry at s device pixels per layout pixel. It holds no Qt, so that a painter can carry
// the device operations out and a test can record them.
#pragma once
#include <string>
#include <vector>

#include "render/leinwand.hpp"

namespace sigmora {

// Layout to device: device = s · layout + versatz.
struct Massstab {
    double s = 1.0;
    double versatz_x = 0.0, versatz_y = 0.0;

    double x(double lx) const { return s * lx + versatz_x; }
    double y(double ly) const { return s * ly + versatz_y; }
    // A layout pixel edge on the nearest device pixel edge: exact for whole s, and areas that
    // touch in the layout touch on the device without overlapping.
    int kante_x(int lx) const;
    int kante_y(int ly) const;
};

// Device pixels [x1, x2) × [y1, y2).
struct Feld {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool leer() const { return x2 <= x1 || y2 <= y1; }
};

// One character on its device cell; the cell has already been filled with `hinten`.
struct Glyphe {
    char32_t zeichen = U' ';
    Feld zelle;
    int grundlinie = 0;   // device y of the baseline
    int pixelgroesse = 0; // of the Courier font
    Farbe vorne = 0, hinten = 0;
};

// The part of a dotted line's area f between two device edges along it, in either order.
Feld punktstueck(const Feld& f, bool waagrecht, int kante1, int kante2);

class SkalierteLeinwand : public Leinwand {
public:
    // The layout is breite × hoehe layout pixels; nothing is drawn outside it.
    SkalierteLeinwand(Massstab m, int breite, int hoehe);

    const Massstab& massstab() const { return mass; }
    // The layout on the device.
    Feld geraetefeld() const;
    // Pixel size of the Courier font whose cells are 8·s × 15·s.
    int pixelgroesse() const;

    void loeschen(Farbe fensterfarbe) override;
    void rectangle(int x1, int y1, int x2, int y2) final;
    void text_out(int x, int y, const std::string& utf8) final;

protected:
    void linie(int x1, int y1, int x2, int y2) final;

    // The device operations, in device pixels.
    // Fills f.
    virtual void flaeche(const Feld& f, Farbe farbe) = 0;
    // A crisp axis-parallel line covering exactly f: along its centre, horizontal or vertical,
    // with flat ends and as wide as f is across.
    virtual void balken(const Feld& f, bool waagrecht, Farbe farbe) = 0;
    // A smooth line between two points with round ends, so that the pieces of a curve join.
    virtual void schraeg(double x1, double y1, double x2, double y2, double breite,
                         Farbe farbe) = 0;
    virtual void glyphe(const Glyphe& g) = 0;
    // A word: characters without a blank between them, their cells already filled. By
    // default one glyphe each; a vector device may set the word as one piece of text.
    virtual void wort(const std::vector<Glyphe>& glyphen)
    {
        for (const Glyphe& g : glyphen) glyphe(g);
    }
    // A crisp dotted line covering f: its pieces lie between the device edges `kanten` along
    // the line, in the order drawn, and take the pen and the brush colour in turn, the pen
    // first. By default one balken per piece.
    virtual void punktlinie(const Feld& f, bool waagrecht, const std::vector<int>& kanten,
                            Farbe farbe, Farbe luecke);

    // Only while drawing is restricted to parts of the device: layout rectangles that hold
    // those parts (none: no restriction). An operation that lies wholly outside them, pen
    // and smoothing included, is left out before any device work.
    void auslassen_ausser(std::vector<Rechteck> rechtecke) { sichtbar = std::move(rechtecke); }

private:
    Massstab mass;
    int layout_breite, layout_hoehe;
    std::vector<int> kanten; // of the dotted line being drawn
    std::vector<Rechteck> sichtbar;
    // Whether the layout box x1..x2 × y1..y2 (inclusive) misses every rectangle of `sichtbar`.
    bool ausgelassen(int x1, int y1, int x2, int y2) const
    {
        if (sichtbar.empty()) return false;
        for (const Rechteck& r : sichtbar)
            if (x2 >= r.x1 && x1 < r.x2 && y2 >= r.y1 && y1 < r.y2) return false;
        return true;
    }

    // Layout pixels [x1, x2) × [y1, y2), cut to the layout, on the device.
    Feld abbilden(int x1, int y1, int x2, int y2) const;
    void achsenlinie(int x1, int y1, int x2, int y2);
    void schraeglinie(int x1, int y1, int x2, int y2);
};

} // namespace sigmora
