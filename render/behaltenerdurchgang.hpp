// The pass on a canvas that keeps its picture from pass to pass, as the window and the page
// do: one kept background, the picture of everything the time does not change. A pass that
// differs from the one before only by its step puts the background back inside the time parts
// of both steps and draws the rest of the pass there, clipped, in drawing order; everywhere
// else the picture already is what the pass gives.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "render/bild.hpp"
#include "render/leinwand.hpp"

namespace sigmora {

class BehaltenerDurchgang {
public:
    // One pass on lw, whose picture `ablage` keeps; lw shows nothing but the passes drawn
    // here, each on the picture the one before left.
    void zeichnen(Anzeigezustand& z, Leinwand& lw, Hintergrundablage& ablage, Memos& memos,
                  Paar wahl, std::uint8_t zeitindex);

    // Whether the last pass drew only inside veraendert(), on the picture the one before left.
    bool nur_bereich() const { return teil; }
    // Where it did, in layout pixels: disjoint rectangles, in bands top to bottom.
    const std::vector<Leinwand::Rechteck>& veraendert() const { return bereich; }
    // The next pass draws everything, as after the picture changed behind its back.
    void vergessen() { behalten = false; }

    // What the background depends on, word by word: equal keys, equal backgrounds.
    using Schluessel = std::vector<std::uint64_t>;

private:
    bool behalten = false; // a background is kept, drawn for `schluessel`
    Schluessel schluessel;
    // The pen, font and brush the first half of the pass leaves: the second starts from them.
    Stift stift;
    Schrift schrift;
    Farbe pinsel = 0;
    // The step the picture shows (-1: the last pass did not finish) and its output values.
    int zeit = -1;
    Abtastwerte ausgang{};
    bool teil = false;
    std::vector<Leinwand::Rechteck> bereich;
    // The memos the whole pass wrote: their texts depend on nothing a time step changes.
    std::array<const Memo*, 4> memos_geschrieben{};

    void ganz_zeichnen(Anzeigezustand& z, Leinwand& lw, Hintergrundablage& ablage, Memos& memos,
                       Paar wahl, std::uint8_t zeitindex, Schluessel k);
};

// The union of rectangles as disjoint ones: bands of rows top to bottom, in each the runs of
// columns left to right, a band continuing the one above where its runs are the same.
std::vector<Leinwand::Rechteck> vereinigt(const std::vector<Leinwand::Rechteck>& r);

} // namespace sigmora
