// The scaled canvas for the page: every device operation becomes a few numbers the page's
// Canvas 2D replays, and the kept backgrounds live in the page as copies of its canvas.
#pragma once
#include <vector>

#include "render/skalierteleinwand.hpp"

namespace sigmora {

// The operations, each a code followed by its numbers (colours as 0x00BBGGRR).
enum class Journalop {
    flaeche = 1, // x1 y1 x2 y2 farbe: fill the device rectangle
    schraeg = 2, // x1 y1 x2 y2 breite farbe: a smooth line with round ends
    glyphe = 3,  // zeichen x1 grundlinie pixelgroesse farbe: one character on its filled cell
    merken = 4,  // ebene: copy the canvas into kept picture 0 or 1
    holen = 5,   // ebene: copy kept picture 0 or 1 onto the canvas
    klippen = 6, // n, then n × (x1 y1 x2 y2): put kept picture 0 back there, draw only there
    frei = 7,    // draw everywhere again
};

class Journalleinwand : public SkalierteLeinwand {
public:
    Journalleinwand(Massstab m, int breite, int hoehe) : SkalierteLeinwand(m, breite, hoehe) {}

    const std::vector<double>& eintraege() const { return j; }
    // A new pass starts a new journal; what the page keeps stays.
    void neuer_durchgang() { j.clear(); }

    void loeschen(Farbe fensterfarbe) override;
    void hintergrund_merken(const Hintergrundschluessel& k) override;
    bool hintergrund_holen(const Hintergrundschluessel& k) override;
    void ausschnitte_setzen(std::vector<Rechteck> rechtecke) override;

protected:
    void flaeche(const Feld& f, Farbe farbe) override;
    void balken(const Feld& f, bool waagrecht, Farbe farbe) override;
    void schraeg(double x1, double y1, double x2, double y2, double breite, Farbe farbe) override;
    void glyphe(const Glyphe& g) override;

private:
    struct Ebene {
        Hintergrundschluessel schluessel;
        Stift stift;
        Schrift schrift;
        Farbe pinsel = 0;
    };
    std::vector<double> j;
    Ebene ebenen[2];
    int ebenen_zahl = 0;
    bool geklippt = false;
    void op(Journalop o, std::initializer_list<double> werte);
};

} // namespace sigmora
