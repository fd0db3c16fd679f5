// The scene at a scale other than 1, kept from pass to pass: like the raster canvas, a time
// step puts back the picture of everything the time does not change, at the device's
// resolution, draws the rest of the pass there and tells which device rectangles changed.
#pragma once
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "app/rasterleinwand.hpp"
#include "render/behaltenerdurchgang.hpp"
#include "texts/infotexte.hpp"

namespace sigmora {

class SkaliertesBild : private Hintergrundablage {
public:
    // One render pass at s device pixels per layout pixel into bild(), starting from the pen,
    // font and brush of `anfang`; `ende`, if given, takes those the pass leaves, also when it
    // fails. A change of scale drops everything kept.
    void zeichnen(double s, Anzeigezustand& z, Memos& memos, const Leinwand& anfang, Leinwand* ende,
                  Paar wahl, std::uint8_t zeitindex);

    const QImage& bild() const { return img; }
    double massstab() const { return skala; }
    // Whether the last pass drew only inside veraendert(), on the picture the one before left.
    bool nur_bereich() const { return durchgang.nur_bereich(); }
    // Where, in device pixels of bild().
    QRegion veraendert() const;

private:
    friend class BehalteneLeinwand;

    QImage img;
    Pixelkopie hintergrund;
    double skala = 0;
    int breite = 0, hoehe = 0, spanne = 0; // spanne: pixels from one row to the next
    BehaltenerDurchgang durchgang;
    std::vector<QRect> ausschnitte; // while set: drawing only inside, disjoint

    void neu_anlegen(double s);
    // The device pixels a clip to layout rectangles covers: wider than asked by what round
    // ends and smoothing add, a larger area redone being still exact.
    QRegion geraetebereich(const std::vector<Leinwand::Rechteck>& r) const;
    void hintergrund_behalten() override;
    void hintergrund_zurueck(const std::vector<Leinwand::Rechteck>& bereich) override;
};

} // namespace sigmora
