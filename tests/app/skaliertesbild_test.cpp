// The scene at other scales, drawn on the kept background: after every event the same pixels
// as a fresh scaled pass, and every pixel that changed inside the rectangles said to change.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "app/bildexport.hpp"
#include "app/malerleinwand.hpp"
#include "app/skaliertesbild.hpp"
#include "render/bild.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/frischer_durchgang.hpp"
#include "tests/support/zeilenmemo.hpp"

using namespace sigmora;

namespace {

// The picture before with the changed rectangles taken from the picture after: equal to the
// picture after when nothing changed outside them.
QImage nur_veraendertes(const QImage& vorher, const QImage& nachher, const QRegion& veraendert)
{
    QImage bild = vorher.copy();
    QPainter p(&bild);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : veraendert) p.drawImage(r.topLeft(), nachher, r);
    return bild;
}

using Schritt = std::function<void(Testfenster&)>;

struct Fall {
    const char* name;
    std::vector<Schritt> folge;
    bool nur_schritte = false; // every event a time step: all from the kept background
};

std::vector<Fall> faelle()
{
    auto knopf_ = [](const char* name) { return [name](Testfenster& w) { w.klick(name); }; };
    auto taste = [](Qt::Key k) {
        return [k](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), k); };
    };
    auto schritte = [](int n) {
        return [n](Testfenster& w) {
            for (int i = 0; i < n; ++i) w.klick("B_einzel");
        };
    };
    // The pointer pressed on the right view at step k, and dragged to step k2.
    auto zeiger = [](int k, int k2) {
        return [k, k2](Testfenster& w) {
            const double s = w.f.massstab();
            const QPoint versatz((w.f.width() - static_cast<int>(std::lround(bild_breite * s))) / 2,
                                 (w.f.height() - static_cast<int>(std::lround(bild_hoehe * s))) /
                                     2);
            const auto punkt = [&](int schritt) {
                return versatz + QPoint(static_cast<int>((x0_rechts + 1 + 5 * schritt) * s),
                                        static_cast<int>(600 * s));
            };
            QTest::mousePress(&w.f, Qt::LeftButton, Qt::NoModifier, punkt(k));
            QMouseEvent ziehen(QEvent::MouseMove, punkt(k2), w.f.mapToGlobal(punkt(k2)),
                               Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w.f, &ziehen);
            QTest::mouseRelease(&w.f, Qt::LeftButton, Qt::NoModifier, punkt(k2));
        };
    };
    auto tick = [](Testfenster& w) { w.f.Zeitschritt(); };
    // Steps one by one past the rows, after each of the events given.
    auto einzeln_nach = [&](std::vector<Schritt> vorher, int n) {
        std::vector<Schritt> folge;
        for (Schritt& v : vorher) {
            folge.push_back(std::move(v));
            for (int i = 0; i < n; ++i) folge.push_back(schritte(1));
        }
        return folge;
    };
    return {
        {"Ausgänge behalten, andere Paare",
         einzeln_nach({schritte(6), knopf_("B_uein"), knopf_("B_eia"), knopf_("B_uein")}, 9)},
        {"Ausgänge behalten, diskret und weiß",
         einzeln_nach({knopf_("B_kontdisk"), knopf_("B_invert"), taste(Qt::Key_PageUp)}, 8)},
        {"Ausgänge behalten bis zum Ende", einzeln_nach({schritte(44)}, 13)},
        {"schrittweise", {schritte(1), schritte(1), taste(Qt::Key_PageDown)}, true},
        {"über alle Zeilen", {schritte(5), schritte(1), schritte(1), schritte(3)}, true},
        {"zurück",
         {taste(Qt::Key_End), taste(Qt::Key_PageUp), taste(Qt::Key_Left), taste(Qt::Key_Home)}},
        {"Zeiger", {schritte(2), zeiger(20, 24), zeiger(3, 2), zeiger(40, 41)}},
        {"Paarwechsel", {schritte(8), knopf_("B_uein"), schritte(7), knopf_("B_eia"), schritte(1)}},
        {"Darstellung", {schritte(9), knopf_("B_kontdisk"), schritte(1), knopf_("B_kontdisk")}},
        {"Farben", {schritte(7), knopf_("B_invert"), schritte(1), knopf_("B_invert")}},
        {"Namen", {schritte(7), knopf_("b_bez"), schritte(1), knopf_("b_bez")}},
        {"Infoanzeige",
         {schritte(7), knopf_("B_info_links"), schritte(1), knopf_("B_zurueck"), schritte(1)}},
        {"Animation über das Ende",
         {taste(Qt::Key_End), knopf_("B_start"), tick, tick, tick, knopf_("B_start")}},
        // The same steps again from the same pictures.
        {"dieselben Schritte noch einmal",
         {schritte(9), schritte(1), schritte(1), taste(Qt::Key_Home), schritte(9), schritte(1),
          schritte(1), taste(Qt::Key_Home), schritte(9), schritte(1), knopf_("B_kontdisk"),
          schritte(1), knopf_("B_kontdisk"), schritte(1)}},
        // Over the end into the next round, whose steps the first did before.
        {"zweite Runde", einzeln_nach({schritte(50),
                                       [&](Testfenster& w) {
                                           for (int i = 0; i < 12; ++i) tick(w);
                                       }},
                                      1)},
    };
}

// The window at scale 2 on a desktop that enlarges, and in full screen at 1920×1080.
struct Skalierung {
    const char* name;
    Bildschirmdaten schirm;
    bool vollbild;
    double massstab;
};
const Skalierung skalierungen[] = {
    {"s = 2", {2048, 1536, 96, 2.0}, false, 2.0},
    {"s = 1.51", {1920, 1080, 96}, true, 1080.0 / 715.0},
};

void vorbereiten(Testfenster& w, const Skalierung& sk)
{
    ASSERT_TRUE(w.zeigen());
    if (sk.vollbild) {
        w.f.vollbild_umschalten();
        w.f.setGeometry(0, 0, sk.schirm.breite, sk.schirm.hoehe);
    }
    ASSERT_NEAR(w.f.massstab(), sk.massstab, 1e-12);
}

} // namespace

TEST(SkaliertesBild, GleichesBildWieEinFrischerDurchgang)
{
    for (const Skalierung& sk : skalierungen) {
        for (const Fall& fall : faelle()) {
            SCOPED_TRACE(std::string(sk.name) + ", " + fall.name);
            Testfenster w(sk.schirm);
            vorbereiten(w, sk);
            const SkaliertesBild& bild = Fensterzugang::skaliertes_bild(w.f);
            int i = 0;
            for (const Schritt& schritt : fall.folge) {
                const QImage vorher = bild.bild().copy();
                const long durchgaenge = w.f.durchgaenge();
                schritt(w);
                const QImage& nachher = bild.bild();
                EXPECT_TRUE(nachher ==
                            frischer_durchgang(w.f.anzeigezustand(), sk.massstab, nachher.size()))
                    << "nach Ereignis " << i;
                // From the second step on: the first starts from the pen the start-up left.
                if (fall.nur_schritte && i > 0) {
                    EXPECT_TRUE(bild.nur_bereich()) << i;
                }
                // What the last pass changed, when the event ran one.
                if (bild.nur_bereich() && w.f.durchgaenge() == durchgaenge + 1) {
                    EXPECT_TRUE(nur_veraendertes(vorher, nachher, bild.veraendert()) == nachher)
                        << "außerhalb des Gemeldeten geändert, nach Ereignis " << i;
                }
                ++i;
            }
            EXPECT_TRUE(w.dialoge.fehler_texte.empty());
        }
    }
}

TEST(SkaliertesBild, ZufaelligeFolgenWieFrischeDurchgaenge)
{
    // Seeded random events of every kind a pass follows, at both scales: each picture as a
    // fresh scaled pass gives it, and nothing changed outside what the pass reports.
    auto knopf_ = [](const char* name) { return [name](Testfenster& w) { w.klick(name); }; };
    auto taste = [](Qt::Key k) {
        return [k](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), k); };
    };
    const std::vector<Schritt> ereignisse{
        knopf_("B_einzel"),   knopf_("B_einzel"),
        knopf_("B_einzel"),   [](Testfenster& w) { w.f.Zeitschritt(); },
        taste(Qt::Key_Left),  taste(Qt::Key_PageUp),
        taste(Qt::Key_End),   taste(Qt::Key_Home),
        knopf_("B_uein"),     knopf_("B_eia"),
        knopf_("B_kontdisk"), knopf_("B_invert"),
        knopf_("b_bez"),
    };
    for (const Skalierung& sk : skalierungen)
        for (unsigned saat : {7u, 8u}) {
            SCOPED_TRACE(std::string(sk.name) + ", Saat " + std::to_string(saat));
            Testfenster w(sk.schirm);
            vorbereiten(w, sk);
            const SkaliertesBild& bild = Fensterzugang::skaliertes_bild(w.f);
            std::mt19937 zufall(saat);
            std::uniform_int_distribution<std::size_t> wahl(0, ereignisse.size() - 1);
            for (int i = 0; i < 50; ++i) {
                const QImage vorher = bild.bild().copy();
                const long durchgaenge = w.f.durchgaenge();
                ereignisse[wahl(zufall)](w);
                const QImage& nachher = bild.bild();
                ASSERT_TRUE(nachher ==
                            frischer_durchgang(w.f.anzeigezustand(), sk.massstab, nachher.size()))
                    << "nach Ereignis " << i;
                if (bild.nur_bereich() && w.f.durchgaenge() == durchgaenge + 1) {
                    ASSERT_TRUE(nur_veraendertes(vorher, nachher, bild.veraendert()) == nachher)
                        << "außerhalb des Gemeldeten geändert, nach Ereignis " << i;
                }
            }
        }
}

TEST(SkaliertesBild, ZeitschrittZeigtNurDenVeraendertenTeil)
{
    Testfenster w(skalierungen[0].schirm);
    vorbereiten(w, skalierungen[0]);
    for (int i = 0; i < 30; ++i) w.klick("B_einzel");
    const SkaliertesBild& bild = Fensterzugang::skaliertes_bild(w.f);
    ASSERT_TRUE(bild.nur_bereich());
    // The time parts only: far less than the whole scene.
    qint64 flaeche = 0;
    for (const QRect& r : bild.veraendert()) flaeche += qint64{r.width()} * r.height();
    EXPECT_LT(flaeche, qint64{bild.bild().width()} * bild.bild().height() / 2);
}

TEST(SkaliertesBild, ExportAllerSchritteWieJederSchrittFuerSich)
{
    // The GIF's frames come from the kept background of one model window; each must be the
    // picture a model window made for that step alone shows.
    Exportauftrag a;
    a.format = Exportformat::gif;
    a.skala = 1.5;
    a.wahl_e = 2;
    a.wahl_g = 3;
    Testdialoge dialoge;
    TForm1 vorlage(dialoge, {1024, 768, 96});
    for (int zeit : {0, 1, 2, 6, 7, 8, 30, 31, 55, 0, 1}) {
        SCOPED_TRACE(zeit);
        vorlage.zustand_herstellen(a, zeit);
        QImage bild(a.bild_breite(), a.bild_hoehe(), QImage::Format_RGB32);
        bild.fill(Qt::black);
        {
            QPainter maler(&bild);
            vorlage.abbild_zeichnen(maler, a.skala, false, a.bereich);
        }
        EXPECT_TRUE(bild == exportbild(a, zeit));
    }
}
