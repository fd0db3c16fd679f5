/*
 * Draws the scene at a scale other than 1 into an image kept between passes. zeichnen() makes a
 * new image when the scale changes, then gives the kept pass a painter canvas to draw on and this
 * object as the store for its background. Both share the list `ausschnitte`: the canvas fills it
 * from layout rectangles, and its drawing methods cut to it. Clipping, restoring and reporting all
 * take their device pixels from geraetebereich(), so the area put back is the area redrawn.
 */
#include "app/skaliertesbild.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/malerleinwand.hpp"
#include "app/rasterleinwand.hpp"
#include "render/bild.hpp"

namespace sigmora {

namespace {

// Rows of whole cache lines, an odd number of them, as the raster canvas lays out its picture.
int zeilenspanne(int breite)
{
    // A width of 1527 gives 96 lines of 16 pixels, made odd as 97, so a row step of 1552.
    const int zeilen = (breite + 15) / 16;
    return 16 * (zeilen | 1);
}

Feld schnitt(const Feld& a, const Feld& b)
{
    // Boxes that do not meet give x1 >= x2 or y1 >= y2, so the caller has to ask leer().
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

} // namespace

// The painter canvas on the kept picture, with the clip the kept pass sets.
class BehalteneLeinwand final : public MalerLeinwand {
public:
    BehalteneLeinwand(QPainter& maler, SkaliertesBild& b) : MalerLeinwand(maler, b.skala), b(b)
    {
        b.ausschnitte.clear();
    }
    // The list belongs to the picture and outlives this canvas, so it is emptied here too when a
    // pass ends by an exception.
    ~BehalteneLeinwand() override { b.ausschnitte.clear(); }

    void ausschnitte_setzen(std::vector<Rechteck> rechtecke) override;

protected:
    void flaeche(const Feld& f, Farbe farbe) override
    {
        je_ausschnitt(f, [&] { MalerLeinwand::flaeche(f, farbe); });
    }
    void balken(const Feld& f, bool waagrecht, Farbe farbe) override
    {
        je_ausschnitt(f, [&] { MalerLeinwand::balken(f, waagrecht, farbe); });
    }
    void schraeg(double x1, double y1, double x2, double y2, double breite, Farbe farbe) override
    {
        // The round ends reach half the width past the points, the smoothing a pixel more.
        const double r = breite / 2 + 2;
        // In device pixels, rounded outwards: width 2 gives r = 3, so x from 10.5 to 20 becomes 7
        // to 23.
        const Feld f{static_cast<int>(std::floor(std::min(x1, x2) - r)),
                     static_cast<int>(std::floor(std::min(y1, y2) - r)),
                     static_cast<int>(std::ceil(std::max(x1, x2) + r)),
                     static_cast<int>(std::ceil(std::max(y1, y2) + r))};
        je_ausschnitt(f, [&] { MalerLeinwand::schraeg(x1, y1, x2, y2, breite, farbe); });
    }
    void glyphe(const Glyphe& g) override
    {
        je_ausschnitt(g.zelle, [&] { MalerLeinwand::glyphe(g); });
    }
    void punktlinie(const Feld& f, bool waagrecht, const std::vector<int>& kanten, Farbe farbe,
                    Farbe luecke) override
    {
        je_ausschnitt(f, [&] { MalerLeinwand::punktlinie(f, waagrecht, kanten, farbe, luecke); });
    }

private:
    SkaliertesBild& b;

    // Draws once per rectangle the box f meets, cut to it; without rectangles, once. Once
    // only: a smooth line drawn twice on a pixel would darken it.
    template <class F> void je_ausschnitt(const Feld& f, F zeichnen)
    {
        if (b.ausschnitte.empty()) return zeichnen();
        for (const QRect& r : b.ausschnitte) {
            // QRect::right() and bottom() name the last pixel inside; Feld ends one past it.
            const Feld a{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
            if (schnitt(f, a).leer()) continue;
            // The clip is not put back afterwards: while the list has entries, each drawing call
            // sets its own, and ausschnitte_setzen() starts again from the whole field.
            klippen(a);
            zeichnen();
        }
    }
};

void SkaliertesBild::neu_anlegen(double s)
{
    skala = s;
    breite = static_cast<int>(std::lround(bild_breite * s));
    hoehe = static_cast<int>(std::lround(bild_hoehe * s));
    spanne = zeilenspanne(breite);
    const std::size_t pixel = static_cast<std::size_t>(spanne) * static_cast<std::size_t>(hoehe);
    // The image shares the memory and frees it with its last copy.
    QRgb* bits = pixelspeicher(pixel).release();
    // release() gives up ownership, so this cleanup function is what frees the pixels; std::free
    // has to match the way pixelspeicher() allocates.
    img = QImage(
        reinterpret_cast<uchar*>(bits), breite, hoehe,
        static_cast<qsizetype>(spanne) * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32,
        [](void* p) { std::free(p); }, bits);
    // What the pass remembers refers to the old image, and the new one holds no picture yet to
    // build on.
    durchgang.vergessen();
}

QRegion SkaliertesBild::geraetebereich(const std::vector<Leinwand::Rechteck>& r) const
{
    const Massstab m{skala};
    QRegion gebiet;
    for (const Leinwand::Rechteck& q : r) {
        // Two layout pixels and one device pixel are added on each side, then the box is cut to
        // the image; one wholly outside ends up empty and is dropped below. Overlapping boxes
        // merge in the QRegion, whose rectangles are disjoint, as je_ausschnitt() needs.
        const int x1 = std::max(m.kante_x(q.x1 - 2) - 1, 0);
        const int y1 = std::max(m.kante_y(q.y1 - 2) - 1, 0);
        const int x2 = std::min(m.kante_x(q.x2 + 2) + 1, breite);
        const int y2 = std::min(m.kante_y(q.y2 + 2) + 1, hoehe);
        if (x1 < x2 && y1 < y2) gebiet += QRect(x1, y1, x2 - x1, y2 - y1);
    }
    return gebiet;
}

void SkaliertesBild::hintergrund_behalten()
{
    hintergrund.behalten(reinterpret_cast<const QRgb*>(img.constBits()), breite, hoehe, spanne);
}

void SkaliertesBild::hintergrund_zurueck(const std::vector<Leinwand::Rechteck>& bereich)
{
    std::vector<Leinwand::Rechteck> felder;
    for (const QRect& r : geraetebereich(bereich))
        felder.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    hintergrund.zurueck(reinterpret_cast<QRgb*>(img.bits()), felder);
}

void BehalteneLeinwand::ausschnitte_setzen(std::vector<Rechteck> rechtecke)
{
    // Everything is reset first, so an empty argument leaves the canvas unclipped.
    b.ausschnitte.clear();
    klippen(grundfeld());
    auslassen_ausser({});
    ausschnitte_merken({});
    if (rechtecke.empty()) return;
    for (const QRect& r : b.geraetebereich(rechtecke)) b.ausschnitte.push_back(r);
    // An empty list would mean no clip. QRect() has right() == -1, so its box runs from 0 to 0 and
    // meets nothing.
    if (b.ausschnitte.empty()) b.ausschnitte.push_back(QRect()); // nothing to draw at all
    // The same in the layout, a pixel wider each way: what misses these draws nothing.
    const Massstab& m = massstab();
    std::vector<Rechteck> im_layout;
    // The way back from device to layout, rounded outwards: at scale 1.5 without offset, device 10
    // to 20 becomes 5 to 15.
    for (const QRect& r : b.ausschnitte)
        im_layout.push_back(
            {static_cast<int>(std::floor((r.left() - m.versatz_x) / m.s)) - 1,
             static_cast<int>(std::floor((r.top() - m.versatz_y) / m.s)) - 1,
             static_cast<int>(std::ceil((r.right() + 1 - m.versatz_x) / m.s)) + 1,
             static_cast<int>(std::ceil((r.bottom() + 1 - m.versatz_y) / m.s)) + 1});
    // Has to come before the next line, which moves the vector away.
    ausschnitte_merken(im_layout);
    auslassen_ausser(std::move(im_layout));
}

void SkaliertesBild::zeichnen(double s, Anzeigezustand& z, Memos& memos, const Leinwand& anfang,
                              Leinwand* ende, Paar wahl, std::uint8_t zeitindex)
{
    // skala starts at 0, so the first pass allocates here. This must precede the painter, since it
    // replaces the image the painter would be working on.
    if (s != skala) neu_anlegen(s);
    QPainter maler(&img);
    BehalteneLeinwand lw(maler, *this);
    lw.stift = anfang.stift;
    lw.schrift = anfang.schrift;
    lw.pinsel = anfang.pinsel;
    // Declared after lw, so its destructor runs while lw still exists, on an exception too.
    // `anfang` and `ende` may be the same canvas: one is read before the pass, the other written
    // after it.
    struct Zurueck {
        const Leinwand& von;
        Leinwand* nach;
        ~Zurueck()
        {
            if (!nach) return;
            nach->stift = von.stift;
            nach->schrift = von.schrift;
            nach->pinsel = von.pinsel;
        }
    } zurueck{lw, ende};
    durchgang.zeichnen(z, lw, *this, memos, wahl, zeitindex);
}

QRegion SkaliertesBild::veraendert() const { return geraetebereich(durchgang.veraendert()); }

} // namespace sigmora
