// A seeded random-event exerciser of the window: clicks, keys, the pointer, the interval box,
// timer ticks, full screen and the dialogs, with the display state's invariants checked after
// every event. A failure prints the seed and the event.
//   sigmora_ereignisse [--anzahl N] [--saat S]
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "app/anwendung.hpp"
#include "app/form1.hpp"
#include "signals/faltungssumme.hpp"
#include "signals/signale.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/testdialoge.hpp"

using namespace sigmora;

namespace {

const char* const knoepfe[] = {"B_uein",        "B_eia",     "B_einzel", "B_start",
                               "B_kontdisk",    "b_bez",     "B_invert", "B_info_links",
                               "B_info_rechts", "B_zurueck", "B_bmp",    "B_beenden"};
const Qt::Key tasten[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left,
                          Qt::Key_Home,     Qt::Key_End,    Qt::Key_F5,    Qt::Key_F11,
                          Qt::Key_Escape,   Qt::Key_F1,     Qt::Key_Space, Qt::Key_Return,
                          Qt::Key_Tab,      Qt::Key_A,      Qt::Key_Up,    Qt::Key_Down};

struct Pruefer {
    TForm1& f;
    Testdialoge& dialoge;

    // An empty text when everything holds, otherwise what broke.
    std::string verletzt() const
    {
        const Anzeigezustand& z = f.anzeigezustand();
        if (z.zeitindex > 55) return "Zeit außerhalb 0..55";
        if (z.wahl_e < 1 || z.wahl_e > 6 || z.wahl_g < 1 || z.wahl_g > 6)
            return "Wahl außerhalb 1..6";
        const Farbsatz& s = z.hg_schwarz ? farbsatz_schwarz : farbsatz_weiss;
        if (z.farben.hintergrund != s.hintergrund || z.farben.text != s.text ||
            z.farben.raster != s.raster || z.farben.eingang != s.eingang ||
            z.farben.antwort != s.antwort || z.farben.summe != s.summe ||
            z.farben.beitrag != s.beitrag || z.farben.zeitmarke != s.zeitmarke)
            return "Farbsatz passt nicht zum Hintergrund";
        if ((z.zeichen_e == u'e') != z.bez_ea || (z.zeichen_a == u'a') != z.bez_ea)
            return "Buchstaben passen nicht zur Bezeichnung";
        if (z.anim_laeuft != zeitgeber(f)->isActive()) return "Animation und Timer uneins";
        const bool info = knopf(f, "B_zurueck")->isVisibleTo(&f);
        if (info == knopf(f, "B_info_links")->isVisibleTo(&f) ||
            info == knopf(f, "B_kontdisk")->isEnabled() || info == knopf(f, "b_bez")->isEnabled() ||
            info == knopf(f, "B_invert")->isEnabled())
            return "Knöpfe passen nicht zur Infoanzeige";
        if (!info &&
            (memo(f, "M_links")->isVisibleTo(&f) || memo(f, "M_rechts_o")->isVisibleTo(&f)))
            return "Infotext ohne Infoanzeige";
        Abtastwerte g, e;
        eia_berechnen(z.wahl_g, g);
        signal_berechnen(z.wahl_e, e);
        for (int k = 0; k <= 56; ++k) {
            const long double soll = k <= z.zeitindex ? faltungssumme(g, e, k) : 0.0L;
            if (z.ausgang_werte[k] != soll) return "a[" + std::to_string(k) + "] falsch";
        }
        if (!dialoge.fehler_texte.empty())
            return "Fehlermeldung: " + dialoge.fehler_texte.front().toStdString();
        return {};
    }
};

// The offscreen platform says for every popup that it cannot raise or grab; that is no news.
void meldungen(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, ort, text)));
}

} // namespace

int main(int argc, char** argv)
{
    long anzahl = 3000;
    unsigned long saat = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--anzahl") == 0) anzahl = std::atol(argv[i + 1]);
        if (std::strcmp(argv[i], "--saat") == 0) saat = std::strtoul(argv[i + 1], nullptr, 10);
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    umgebung_vorbereiten();
    qInstallMessageHandler(meldungen);
    Testdialoge dialoge;
    Anwendung app(argc, argv, dialoge);
    ArbeitsVerzeichnis verzeichnis; // bitmaps the exerciser saves go here
    TForm1 f(dialoge, {1024, 768, 96});
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) return 1;
    Pruefer pruefer{f, dialoge};

    std::mt19937_64 zufall(saat);
    auto wuerfeln = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    std::string ereignis;
    for (long i = 0; i < anzahl; ++i) {
        dialoge.antworten = {wuerfeln(20) == 0 ? Antwort::ja : Antwort::nein};
        switch (wuerfeln(7)) {
        case 0: {
            const char* name = knoepfe[wuerfeln(std::size(knoepfe))];
            ereignis = std::string("Klick ") + name;
            QPushButton* k = knopf(f, name);
            if (k->isVisible()) QTest::mouseClick(k, Qt::LeftButton);
            break;
        }
        case 1:
        case 2: {
            const Qt::Key t = tasten[wuerfeln(std::size(tasten))];
            ereignis = "Taste " + QKeySequence(t).toString().toStdString();
            QWidget* ziel = f.focusWidget() ? f.focusWidget() : &f;
            QTest::keyClick(ziel, t);
            break;
        }
        case 3: {
            const int intervall = wuerfeln(5);
            ereignis = "Intervall " + std::to_string(intervall);
            auswahl(f)->setCurrentIndex(intervall);
            break;
        }
        case 4:
            ereignis = "Zeitschritt";
            f.Zeitschritt();
            break;
        case 5: {
            const QPoint p(wuerfeln(f.width()), wuerfeln(f.height()));
            ereignis = "Zeiger " + std::to_string(p.x()) + "," + std::to_string(p.y());
            QTest::mousePress(&f, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseMove(&f, QPoint(wuerfeln(f.width()), p.y()));
            QTest::mouseRelease(&f, Qt::LeftButton, Qt::NoModifier, p);
            break;
        }
        case 6:
            ereignis = "Exportdialog, abgebrochen";
            dialoge.exportantwort.reset();
            QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_S, Qt::ControlModifier);
            break;
        }
        // The end button closes the window; a user would start it again.
        if (!f.isVisible()) f.show();
        QCoreApplication::processEvents();
        const std::string fehler = pruefer.verletzt();
        if (!fehler.empty()) {
            std::fprintf(stderr, "Saat %lu, Ereignis %ld (%s): %s\n", saat, i, ereignis.c_str(),
                         fehler.c_str());
            return 1;
        }
    }
    std::printf("%ld Ereignisse mit Saat %lu: alles in Ordnung.\n", anzahl, saat);
    return 0;
}
