// The core's time step alone, as the face glue runs it for the window and the page at scale 1: each
// of the 36 pairs opened in turn and its 56 steps drawn once (nothing of the pair drawn before), on
// the kept background. Built natively and for Node (web/), so that the two can be set side by side:
//   build/werkzeug/sigmora_kernzeit [runden]      node build-web/web-bau/sigmora_kernzeit_knoten.js
//   [runden]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "steuerung/gesicht.hpp"

using namespace sigmora;

int main(int argc, char** argv)
{
    const int runden = argc > 1 ? std::atoi(argv[1]) : 5;
    Gesicht g;
    g.ausfuehren(g.steuerung.aktivieren());
    for (int r = 0; r < runden; ++r) {
        using Uhr = std::chrono::steady_clock;
        Uhr::duration schritte{};
        int n = 0;
        for (int e = 0; e < 6; ++e) {
            for (int h = 0; h < 6; ++h) {
                const auto t0 = Uhr::now();
                for (int k = 0; k < 56; ++k) g.ausfuehren(g.steuerung.zeitschritt());
                schritte += Uhr::now() - t0;
                n += 56;
                // The next pair, outside the timing: its whole pass is not a time step.
                g.klicken(Knopf::eia);
            }
            g.klicken(Knopf::uein);
        }
        std::printf("Runde %d: %.4f ms je Zeitschritt (%d Schritte über 36 Paare)\n", r + 1,
                    std::chrono::duration<double, std::milli>(schritte).count() / n, n);
    }
    return 0;
}
