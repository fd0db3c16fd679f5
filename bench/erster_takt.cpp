// The window's first round after the program starts, as a student meets it on opening: the
// pair chosen (untimed), then its 55 ticks, each with the repaint it asks for; the mean in
// milliseconds. Run as a fresh process each time (werkzeug/webzeit.py sets it beside the
// page's first round after loading):  QT_QPA_PLATFORM=offscreen sigmora_erster_takt E G
#include <QAbstractButton>
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/form1.hpp"
#include "tests/support/testdialoge.hpp"

using namespace sigmora;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int e = argc > 1 ? std::atoi(argv[1]) : 1, g = argc > 2 ? std::atoi(argv[2]) : 1;
    if (e < 1 || e > 6 || g < 1 || g > 6) {
        std::fprintf(stderr, "Aufruf: sigmora_erster_takt [E G], beide 1 bis 6\n");
        return 2;
    }
    Testdialoge dialoge;
    TForm1 f(dialoge, {1024, 768, 96});
    f.show();
    QCoreApplication::processEvents();
    for (int i = 1; i < e; ++i) f.findChild<QAbstractButton*>("B_uein")->click();
    for (int i = 1; i < g; ++i) f.findChild<QAbstractButton*>("B_eia")->click();
    QCoreApplication::processEvents();
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 55; ++k) {
        f.Zeitschritt();
        QCoreApplication::processEvents();
    }
    const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
    std::printf("%.4f\n", d.count() / 55);
    return 0;
}
