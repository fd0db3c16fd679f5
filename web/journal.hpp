// The scaled canvas for the page: every device operation becomes a few numbers the page's
// Canvas 2D replays, and the kept background lives in the page as a copy of its canvas.
#pragma once
#include <vector>

#include "render/skalierteleinwand.hpp"

namespace sigmora {

// The operations, each a code followed by its numbers (colours as 0x00BBGGRR).
enum class Journalop {
    flaeche = 1, // x1 y1 x2 y2 farbe: fill the device rectangle
    schraeg = 2, // x1 y1 x2 y2 breite farbe: a smooth line with round ends
    glyphe = 3,  // zeichen x1 grundlinie pixelgroesse farbe: one character on its filled cell
    merken = 4,  // copy the canvas into the kept picture
    holen = 5,   // n, then n × (x1 y1 x2 y2): put the kept picture back there
    klippen = 6, // n, then n × (x1 y1 x2 y2): draw only there
    frei = 7,    // draw everywhere again
};

class Journalleinwand : public SkalierteLeinwand, public Hintergrundablage {
public:
    Journalleinwand(Massstab m, int breite, int hoehe) : SkalierteLeinwand(m, breite, hoehe) {}

    const std::vector<double>& eintraege() const { return j; }
    // A new pass starts a new journal; what the page keeps stays.
    void neuer_durchgang() { j.clear(); }

    void hintergrund_behalten() override;
    void hintergrund_zurueck(const std::vector<Rechteck>& bereich) override;
    void ausschnitte_setzen(std::vector<Rechteck> rechtecke) override;

protected:
    void flaeche(const Feld& f, Farbe farbe) override;
    void balken(const Feld& f, bool waagrecht, Farbe farbe) override;
    void schraeg(double x1, double y1, double x2, double y2, double breite, Farbe farbe) override;
    void glyphe(const Glyphe& g) override;

private:
    std::vector<double> j;
    bool geklippt = false;
    void op(Journalop o, std::initializer_list<double> werte);
    // After the operation's code: the number of device rectangles and each, those of layout
    // rectangles made wider by what the round ends and the smoothing add, disjoint.
    void felder(Journalop o, const std::vector<Rechteck>& rechtecke);
};

} // namespace sigmora
