// What a time step did to a kept picture, for the canvases that keep one: the animation runs
// the same steps round after round, each from the same picture to the same picture, and doing
// one again is copying the blocks it changed instead of drawing.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/bloecke.hpp"
#include "render/leinwand.hpp"

namespace sigmora {

class Schrittgedaechtnis {
public:
    using Schluessel = Leinwand::Hintergrundschluessel;

    // A row of a step: the blocks it wrote, and what it left of the canvas's other masks of
    // the row (those telling its kept pictures where the picture differs from them).
    struct Zeile {
        int y;
        std::uint64_t geschrieben;
        std::array<std::uint64_t, 2> masken;
    };
    // A step from stand `vorher` to stand `nachher`: both pictures follow from the stands, so
    // the blocks it wrote get the same pixels each time, and the rest stays as it was.
    struct Schritt {
        std::size_t streuwert = 0;
        Schluessel vorher, nachher;
        std::vector<Zeile> zeilen;        // in order, those with a block set
        std::vector<std::uint32_t> pixel; // of the blocks written, row by row
        std::vector<Leinwand::Rechteck> behalten;
        Stift stift;
        Schrift schrift;
        Farbe pinsel = 0;
        // Once done again, only the blocks whose pixels it really changes are left.
        bool verdichtet = false;
    };

    // Before a pass from stand `stand` that will finish with `danach` (none: not a step from
    // the last picture), on kept pictures with keys `grund`: the step to do again, if it was
    // done before, else none, and then whether this pass is to be remembered is noted.
    // Remembers no more than `hoechstens` pixels.
    Schritt* vorher(const std::vector<Schluessel>& grund, const Schluessel& stand,
                    const Schluessel* danach, std::size_t hoechstens);
    // At the end of a pass that finished with `stand`, on kept pictures `grund`, having
    // started from one (`benutzt`): a step to fill in and pass to ablegen(), or none.
    Schritt* nachher(const std::vector<Schluessel>& grund, const Schluessel& stand, bool benutzt);
    void ablegen(); // the step nachher() gave is filled in

    // Fills in a step from the rows a canvas gives, `zeile(y)` for y in 0..hoehe - 1: each
    // row's masks (none set: not part of it) and its pixels `bild`, in blocks of 2^bits pixels
    // cut to `breite`.
    template <class F> void zeilen_anhaengen(Schritt& s, int hoehe, int bits, int breite, F zeile)
    {
        // Counted first: the pixels are copied once, into memory taken once.
        std::size_t zeilen = 0, pixel = 0;
        for (int y = 0; y < hoehe; ++y) {
            const Zeile z = zeile(y).first;
            if (!(z.geschrieben | z.masken[0] | z.masken[1])) continue;
            ++zeilen;
            je_blocklauf(z.geschrieben, bits, breite,
                         [&](int x1, int x2) { pixel += static_cast<std::size_t>(x2 - x1); });
        }
        s.zeilen.reserve(zeilen);
        s.pixel.reserve(pixel);
        for (int y = 0; y < hoehe; ++y) {
            const auto [z, b] = zeile(y);
            const std::uint32_t* bild = b; // the web's compiler lets no lambda take a binding
            if (!(z.geschrieben | z.masken[0] | z.masken[1])) continue;
            s.zeilen.push_back(z);
            je_blocklauf(z.geschrieben, bits, breite, [&](int x1, int x2) {
                s.pixel.insert(s.pixel.end(), bild + x1, bild + x2);
            });
        }
    }
    // Before a step is done again the first time, on the picture it starts from (rows
    // `spanne` pixels apart): drops the blocks whose pixels it would not change.
    void verdichten(Schritt& s, const std::uint32_t* bild, std::size_t spanne, int bits,
                    int breite);

    void an(bool ja)
    {
        merken = ja;
        if (!ja) vergessen();
    }
    void vergessen()
    {
        schritte.clear();
        pixel = 0;
        aufnahme = false;
    }
    long treffer() const { return wiederholt; }

private:
    std::vector<Schritt> schritte;
    std::vector<Schluessel> schluessel; // of the kept pictures the steps were done on
    std::size_t pixel = 0;              // of all steps
    long wiederholt = 0;
    bool merken = true;
    bool aufnahme = false;
    Schritt neu;
};

} // namespace sigmora
