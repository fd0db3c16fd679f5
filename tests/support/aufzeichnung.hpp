// A canvas that records every operation with its pen and font state: the test twin of the
// raster canvas, whose journal tests compare line by line.
#pragma once
#include <string>
#include <vector>

#include "render/leinwand.hpp"

namespace sigmora {

struct Vorgang {
    enum class Art { loeschen, linie, rechteck, text } art;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // linie: from/to; rechteck: corners; text: x1,y1
    std::string text;                   // text: what was drawn; loeschen: nothing
    Stift stift;
    Schrift schrift;
    Farbe pinsel = 0;
};

class Aufzeichnung : public Leinwand {
public:
    std::vector<Vorgang> vorgaenge;

    void loeschen(Farbe fensterfarbe) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void text_out(int x, int y, const std::string& utf8) override;

    // All texts drawn, in order.
    std::vector<Vorgang> texte() const;
    // All lines drawn, in order.
    std::vector<Vorgang> linien() const;
    // The first text op drawn at (x, y), or nullptr.
    const Vorgang* text_bei(int x, int y) const;
    // One line per operation, for comparing whole journals.
    std::string journal() const;

protected:
    void linie(int x1, int y1, int x2, int y2) override;
};

std::string farbe_hex(Farbe f);

} // namespace sigmora
