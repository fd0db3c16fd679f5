// Program entry: one window, the message loop, nothing read or kept.
#include <QIcon>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

#include "app/anwendung.hpp"
#include "app/form1.hpp"

namespace {

// Without any display Qt would abort; say instead what to do.
bool anzeige_vorhanden()
{
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* w = std::getenv(v);
        if (w && *w) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (!anzeige_vorhanden()) {
        std::fputs("SIGMORA braucht eine grafische Oberfläche, aber es ist kein Bildschirm "
                   "eingestellt (DISPLAY ist leer).\n"
                   "Starten Sie SIGMORA auf dem Desktop oder mit einem virtuellen Bildschirm:\n"
                   "  xvfb-run -a -s \"-screen 0 1024x768x24\" ./build/sigmora\n",
                   stderr);
        return 2;
    }
    sigmora::umgebung_vorbereiten();
    sigmora::Meldungsfenster dialoge;
    sigmora::Anwendung app(argc, argv, dialoge);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/sigmora.png")));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    sigmora::TForm1 form1(dialoge, sigmora::bildschirm_abfragen());
    dialoge.eltern_setzen(&form1); // the start-up checks came before, centred on the screen
    form1.show();
    return app.exec();
}
