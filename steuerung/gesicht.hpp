// What every face does around the controller, once and without Qt: the raster canvas with the
// pen and font the handlers set, the memos, and after each action the controls, the pass and
// what follows. The window, the page, the hash walks, the exerciser and the exports all run it.
#pragma once
#include <array>
#include <string>

#include "render/behaltenerdurchgang.hpp"
#include "render/bild.hpp"
#include "render/rasterleinwand.hpp"
#include "steuerung/steuerung.hpp"

namespace sigmora {

// An info memo as a text box holds it: the lines joined by '\n', a stored '\r' a line break too.
class Textmemo : public Memo {
public:
    std::string text;
    void zeilen_loeschen() override
    {
        text.clear();
        zeilen = 0;
    }
    void zeile_anfuegen(const std::string& utf8) override;

private:
    int zeilen = 0; // an empty first line counts too
};

class Gesicht {
public:
    // As a window starts: the picture in the window colour, pen and font in the text colour.
    Gesicht();
    virtual ~Gesicht() = default;
    Gesicht(const Gesicht&) = delete;
    Gesicht& operator=(const Gesicht&) = delete;

    Steuerung steuerung;
    // The scene at scale 1, exact to the pixel; the handlers' pen, font and brush live on it.
    RasterLeinwand raster;
    // The passes on it, each on the picture the one before left.
    BehaltenerDurchgang raster_durchgang;
    // Left, right top, right middle, right bottom, as the last pass wrote them.
    std::array<Textmemo, 4> texte;

    // What a face does with an action's answer: the pen and font of a new scheme, the
    // controls, the pass if one is asked for, then what follows. False for a key that is not
    // the program's and passes on.
    bool ausfuehren(const Wirkung& w);
    // A click on a button as its control takes it: none while it is disabled.
    void klicken(Knopf k);

    // The memos the pass writes: by default the text memos.
    virtual Memos memos();

protected:
    // The face's controls, as the controller says they show now.
    virtual void bedienung_zeigen() {}
    // The pass of the state, by default onto the raster canvas.
    virtual void zeichnen();
    // What follows an action besides the picture: dialogs, full screen, closing.
    virtual void folgen(Folge) {}

private:
    bool farben_schwarz;
};

} // namespace sigmora
