// A fixed number of passes of the window's canvas, for counting under callgrind: the same
// instructions and cache misses in every run, however busy the machine is. First the steps
// 0 to 55 once, each on the kept background of the one before; then `passes` times either
// the next step in turn (schritt) or step 55 drawn whole (voll).
//   valgrind --tool=callgrind --toggle-collect='sigmora::BehaltenerDurchgang::zeichnen(*'
//            --toggle-collect='sigmora::bild_zeichnen(*'
//            build/bench/sigmora_zaehllauf [k|d] [schritt|voll] [passes] [scale]
// With a scale other than 1, the scaled picture the window keeps at that scale; voll there
// draws another pair and then step 55, both whole.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/rasterleinwand.hpp"
#include "app/skaliertesbild.hpp"
#include "render/behaltenerdurchgang.hpp"
#include "render/bild.hpp"
#include "tests/support/zeilenmemo.hpp"

using namespace sigmora;

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const bool kont = !(argc > 1 && std::strcmp(argv[1], "d") == 0);
    const bool voll = argc > 2 && std::strcmp(argv[2], "voll") == 0;
    const int n = argc > 3 ? std::atoi(argv[3]) : 200;
    Anzeigezustand z;
    z.kont_modus = kont;
    RasterLeinwand lw;
    lw.schrift.farbe = z.farben.text;
    Zeilenmemo l, ro, rm, ru;
    Memos memos{l, ro, rm, ru};
    const double s = argc > 4 ? std::atof(argv[4]) : 1.0;
    if (s != 1.0) {
        SkaliertesBild bild;
        for (int k = 0; k <= 55; ++k)
            bild.zeichnen(s, z, memos, lw, &lw, {1, 1}, static_cast<std::uint8_t>(k));
        unsigned long summe = 0;
        for (int i = 0; i < n; ++i) {
            if (voll) bild.zeichnen(s, z, memos, lw, &lw, {2, 1}, 55); // another pair: all anew
            bild.zeichnen(s, z, memos, lw, &lw, {1, 1},
                          static_cast<std::uint8_t>(voll ? 55 : i % 56));
            summe += bild.bild().constBits()[i % 4096];
        }
        std::printf("%lu\n", summe);
        return 0;
    }
    BehaltenerDurchgang behalten;
    for (int k = 0; k <= 55; ++k)
        behalten.zeichnen(z, lw, lw, memos, {1, 1}, static_cast<std::uint8_t>(k));
    unsigned long summe = 0;
    for (int i = 0; i < n; ++i) {
        if (voll)
            bild_zeichnen(z, lw, memos, {1, 1}, 55);
        else
            behalten.zeichnen(z, lw, lw, memos, {1, 1}, static_cast<std::uint8_t>(i % 56));
        summe += reinterpret_cast<const unsigned char*>(lw.pixel())[i % 4096];
    }
    std::printf("%lu\n", summe);
    return 0;
}
