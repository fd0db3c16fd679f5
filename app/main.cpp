// Program entry: one window, the message loop, nothing read or kept.
#include <QStyleFactory>
#include <cstdio>

#include "app/anwendung.hpp"
#include "app/form1.hpp"
#include "app/startpruefung.hpp"

int main(int argc, char** argv)
{
    // Where Qt would abort without a screen, say in German what to do.
    const sigmora::Startbefund start = sigmora::startpruefung(argc, argv);
    if (start.meldung) {
        std::fputs(start.meldung->c_str(), stderr);
        return 2;
    }
    // The desktop's scaling wish, read before Qt's own scaling is switched off; not used yet.
    [[maybe_unused]] const sigmora::Skalenwunsch skalenwunsch = sigmora::umgebung_vorbereiten();
    sigmora::Meldungsfenster dialoge;
    sigmora::Anwendung app(argc, argv, dialoge);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    sigmora::TForm1 form1(dialoge, sigmora::bildschirm_abfragen());
    dialoge.eltern_setzen(&form1); // the start-up checks came before, centred on the screen
    form1.show();
    return app.exec();
}
