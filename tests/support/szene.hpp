// The core tests' scene: a display state, a recording canvas and four memos, with whole render
// passes by signal, response and time step.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "render/bild.hpp"
#include "tests/support/aufzeichnung.hpp"
#include "tests/support/zeilenmemo.hpp"
#include "texts/infotexte.hpp"

namespace sigmora {

// The four info memos as plain line lists.
struct Memosatz {
    Zeilenmemo links, rechts_o, rechts_m, rechts_u;
    Memos memos{links, rechts_o, rechts_m, rechts_u};

    Memosatz() = default;
    // A copy would still write into the original's memos.
    Memosatz(const Memosatz&) = delete;
    Memosatz& operator=(const Memosatz&) = delete;

    // Every memo's lines by its window name.
    std::map<std::string, std::vector<std::string>> alle() const;
};

struct Szene {
    Anzeigezustand z;
    Aufzeichnung lw;
    Memosatz infomemos;

    // The program's start state in the given presentation and naming.
    explicit Szene(bool kont = true, bool ea = true);

    // One colour per role, so that a wrong colour cannot hide behind an equal one.
    void farben_unterscheiden();

    // One whole pass onto an emptied journal; the state carries over, as in the window.
    void zeichnen(int wahl_g = 1, int wahl_e = 1, int zeit = 0);
    // After a reset, step by step up to `bis`, as the step button does.
    void schritte(int wahl_g, int wahl_e, int bis);
    // Samples and the pass's values fixed, nothing drawn: for drawing single regions.
    Durchgang vorbereiten(int wahl_g, int wahl_e, int zeit);
};

// One scene state for the scaled canvases: presentation, pair, time step, colours.
struct Zustand {
    bool kont;
    int g, e, zeit;
    bool weiss;
};

// A scene at time `zeit` after the steps before it, as the window would have drawn them,
// ready to be drawn once more onto any canvas.
struct Schrittszene {
    Zustand zu;
    Anzeigezustand z;
    Memosatz infomemos;

    explicit Schrittszene(const Zustand& zustand);
    void zeichnen(Leinwand& lw, int zeit);
    void zeichnen(Leinwand& lw) { zeichnen(lw, zu.zeit); }
};

} // namespace sigmora
