// Program entry: the command line first (help, version, export need no display), then one
// window and the message loop.
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app/anwendung.hpp"
#include "app/bildexport.hpp"
#include "app/form1.hpp"
#include "export/kommandozeile.hpp"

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

int fenster_starten(int argc, char** argv, bool vollbild)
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
    // Qt's own dialogs (the file dialog) speak German too.
    QTranslator qt_deutsch;
    if (qt_deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_deutsch);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    sigmora::TForm1 form1(dialoge, sigmora::bildschirm_abfragen());
    dialoge.eltern_setzen(&form1); // the start-up checks came before, centred on the screen
    form1.show();
    if (vollbild) form1.vollbild_umschalten();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    sigmora::Aufruf aufruf;
    try {
        aufruf = sigmora::kommandozeile_lesen(argc, argv);
    } catch (const sigmora::Aufruffehler& e) {
        std::fprintf(stderr, "sigmora: %s\n%s\n", e.what(),
                     std::string(sigmora::aufruf_hinweis).c_str());
        return sigmora::exit_aufruffehler;
    }
    switch (aufruf.art) {
    case sigmora::Startart::hilfe:
        std::fputs(sigmora::hilfe_text().c_str(), stdout);
        return sigmora::exit_erfolg;
    case sigmora::Startart::version:
        std::fputs(sigmora::version_text().c_str(), stdout);
        return sigmora::exit_erfolg;
    case sigmora::Startart::exportieren:
        return sigmora::exportieren_ohne_fenster(argc, argv, aufruf.auftrag);
    case sigmora::Startart::fenster: break;
    }
    return fenster_starten(argc, argv, aufruf.vollbild);
}
