// Program entry: the command line first (help, version, export need no display), then one
// window and the message loop.
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>

#include "app/anwendung.hpp"
#include "app/bildexport.hpp"
#include "app/eigenesignalspeicher.hpp"
#include "app/einstellungen.hpp"
#include "app/form1.hpp"
#include "app/sprachwahl.hpp"
#include "app/startmessung.hpp"
#include "app/startpruefung.hpp"
#include "export/kommandozeile.hpp"

namespace {

int fenster_starten(int argc, char** argv, const sigmora::Aufruf& aufruf)
{
    // --sprache holds for this start; otherwise what the user chose last time. The settings
    // are read without the application object, so that even its absence is told in the language.
    // Settings that are no regular file are not read: their message speaks the language of
    // --sprache, German without it, since the language chosen last time is kept in them.
    const std::optional<sigmora::Einstellungsfehler> ungelesen = sigmora::einstellungen_pruefen();
    const sigmora::Sprache sprache = aufruf.sprache.value_or(sigmora::gespeicherte_sprache());
    if (ungelesen)
        std::fprintf(
            stderr, "sigmora: %s\n",
            sigmora::einstellungen_ungelesen_text(*ungelesen, sprache).toUtf8().constData());
    // Where Qt would abort without a screen, say what to do.
    const sigmora::Startbefund start = sigmora::startpruefung(argc, argv, sprache);
    if (start.meldung) {
        std::fputs(start.meldung->c_str(), stderr);
        return sigmora::exit_aufruffehler;
    }
    sigmora::startmarke("Bildschirm geprüft");
    // The desktop's scaling wish, read before Qt's own scaling is switched off.
    const sigmora::Skalenwunsch wunsch = sigmora::umgebung_vorbereiten();
    sigmora::Meldungsfenster dialoge;
    dialoge.sprache = sprache; // the start-up boxes come before the window takes the language
    sigmora::startmarke("Qt-Anwendung beginnt");
    sigmora::Anwendung app(argc, argv, dialoge);
    sigmora::startmarke("Qt-Anwendung steht");
    if (const auto schrift = sigmora::schriftpruefung(sprache)) {
        std::fputs(schrift->meldung.c_str(), stderr);
        if (schrift->keine_schrift) return sigmora::exit_aufruffehler;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/sigmora.png")));
    // Qt's own dialogs (the file dialog) speak the program's language too.
    sigmora::qt_sprache_setzen(sprache);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    sigmora::Bildschirmdaten schirm = sigmora::bildschirm_abfragen();
    schirm.skala = sigmora::desktop_skala(wunsch, schirm.dpi_x);
    sigmora::startmarke("Fenster wird angelegt");
    sigmora::TForm1 form1(dialoge, schirm, aufruf.vollbild);
    sigmora::startmarke("Fenster angelegt");
    dialoge.eltern_setzen(&form1); // the start-up checks came before, centred on the screen
    form1.eigene_signale_laden(sigmora::gespeicherte_eigene_signale());
    if (sprache != sigmora::Sprache::deutsch) form1.sprache_waehlen(sprache, false);
    form1.show();
    if (aufruf.vollbild) form1.vollbild_umschalten();
    if (aufruf.aufgabe) form1.aufgaben_starten(sigmora::saat_text(*aufruf.aufgabe));
    if (ungelesen)
        QTimer::singleShot(0, &form1, [&] { form1.einstellungen_melden(ungelesen, true); });
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    sigmora::startmarke("main");
    sigmora::Aufruf aufruf;
    try {
        aufruf = sigmora::kommandozeile_lesen(argc, argv);
    } catch (const sigmora::Aufruffehler& e) {
        std::fprintf(stderr, "sigmora: %s\n%s\n", e.what(),
                     sigmora::uebersetzt(sigmora::aufruf_hinweis, e.sprache()));
        return sigmora::exit_aufruffehler;
    }
    switch (aufruf.art) {
    case sigmora::Startart::hilfe:
        std::fputs(sigmora::hilfe_text(aufruf.sprache.value_or(sigmora::Sprache::deutsch)).c_str(),
                   stdout);
        return sigmora::exit_erfolg;
    case sigmora::Startart::version:
        std::fputs(sigmora::version_text().c_str(), stdout);
        return sigmora::exit_erfolg;
    case sigmora::Startart::exportieren:
        return sigmora::exportieren_ohne_fenster(argc, argv, aufruf.auftrag);
    case sigmora::Startart::fenster: break;
    }
    return fenster_starten(argc, argv, aufruf);
}
