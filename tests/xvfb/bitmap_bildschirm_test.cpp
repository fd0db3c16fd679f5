#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/bildexport.hpp"
#include "app/bitmap_speichern.hpp"
#include "app/dialoge.hpp"
#include "app/form1.hpp"
#include "export/bitmapexport.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/musterfenster.hpp"
#include "tests/support/testdialoge.hpp"

using namespace sigmora;

namespace {

// Unlike the stand-in, the question shows as a real box over the window, answered with Return,
// so the screen grab must come after that box has gone; the other boxes are only recorded.
struct EchteFrage : Testdialoge {
    Meldungsfenster echt;

    explicit EchteFrage(QWidget* fenster) : echt(fenster) {}
    Antwort zeigen(Meldungsart art, const QString& text, Knoepfe knoepfe) override
    {
        if (knoepfe != Knoepfe::ja_nein) return Testdialoge::zeigen(art, text, knoepfe);
        aufzeichnen(art, text, knoepfe);
        QTimer antworten;
        QObject::connect(&antworten, &QTimer::timeout, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (box && box->isVisible() && QTest::qWaitForWindowExposed(box)) {
                QTest::qWait(100); // let the box reach the screen over the window
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        antworten.start(50);
        return echt.zeigen(art, text, knoepfe);
    }
};

} // namespace

// Windows at a known place, inside and partly outside the 1024×768 screen.
TEST(BitmapAmBildschirm, DateiGleichtDemBildschirm)
{
    const struct {
        QPoint ort;
        QSize groesse;
    } faelle[] = {{{37, 45}, {400, 300}}, {{850, 600}, {400, 300}}, {{-60, -30}, {250, 200}}};
    for (const auto& f : faelle) {
        ArbeitsVerzeichnis verzeichnis;
        Musterfenster fenster(f.groesse);
        fenster.move(f.ort);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        QTest::qWait(50);
        const QRect rahmen = fenster.frameGeometry();
        ASSERT_EQ(rahmen, QRect(f.ort, f.groesse)) << "no window manager expected";
        EchteFrage dialoge(&fenster);

        bitmap_speichern(fenster, dialoge);

        ASSERT_EQ(dialoge.boxen.size(), 2u);
        EXPECT_EQ(dialoge.boxen[0].knoepfe, Knoepfe::ja_nein);
        EXPECT_TRUE(dialoge.boxen[1].text.contains(">>SIGMORA_01.BMP<<"));
        const QImage datei = QImage("SIGMORA_01.BMP", "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(datei.size(), f.groesse);

        // On the screen: what the screen shows now, and that is the window's picture; off it:
        // black.
        QScreen* schirm = QGuiApplication::primaryScreen();
        const QRect sichtbar = rahmen.intersected(schirm->geometry());
        const QImage bildschirm =
            schirm->grabWindow(0, sichtbar.x(), sichtbar.y(), sichtbar.width(), sichtbar.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QRect teil = sichtbar.translated(-rahmen.topLeft());
        EXPECT_TRUE(datei.copy(teil) == bildschirm) << f.ort.x() << "," << f.ort.y();
        EXPECT_TRUE(datei.copy(teil) == fenster.muster.copy(teil)) << f.ort.x() << "," << f.ort.y();
        int fremd = 0;
        for (int y = 0; y < datei.height(); ++y)
            for (int x = 0; x < datei.width(); ++x)
                if (!teil.contains(x, y) && datei.pixel(x, y) != qRgb(0, 0, 0)) ++fremd;
        EXPECT_EQ(fremd, 0) << f.ort.x() << "," << f.ort.y();
    }
}

TEST(BitmapBildschirm, ProgrammfensterMitSzeneUndNummernfolge)
{
    ArbeitsVerzeichnis verzeichnis;
    EchteFrage dialoge(nullptr);
    TForm1 form(dialoge, bildschirm_abfragen());
    dialoge.boxen.clear(); // start-up checks are not the subject here
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int i = 0; i < 7; ++i) klick(knopf(form, "B_einzel"));
    QTest::qWait(100);

    klick(knopf(form, "B_bmp"));
    klick(knopf(form, "B_bmp"));
    ASSERT_TRUE(dialoge.fehler_texte.empty());
    ASSERT_EQ(dialoge.boxen.size(), 4u);
    EXPECT_TRUE(dialoge.boxen[1].text.endsWith(">>SIGMORA_01.BMP<<  abgespeichert."));
    EXPECT_TRUE(dialoge.boxen[3].text.endsWith(">>SIGMORA_02.BMP<<  abgespeichert."));
    EXPECT_EQ(form.anzeigezustand().zeitindex, 7); // the export changes no display state

    const QImage datei(QStringLiteral("SIGMORA_01.BMP"));
    ASSERT_FALSE(datei.isNull());
    EXPECT_EQ(datei.size(), form.frameGeometry().size());
    const QPoint innen = form.geometry().topLeft() - form.frameGeometry().topLeft();
    // The scene as drawn: frame lines and the corners of the middle boxes.
    const QImage& szene = als_qimage(form.leinwand());
    for (QPoint p : {QPoint(500, 108), QPoint(928, 400), QPoint(335, 190), QPoint(587, 364),
                     QPoint(345, 435), QPoint(40, 300), QPoint(700, 600)})
        EXPECT_EQ(datei.pixel(p + innen), szene.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(datei.pixel(QPoint(500, 108) + innen), qRgb(255, 255, 255));
}

// The whole-window export draws what the window's own bitmap grabs from the screen, on a
// black and on a white scene: the buttons' rounded corners included.
TEST(BitmapBildschirm, FensterexportGleichtDerBitmap)
{
    ArbeitsVerzeichnis verzeichnis;
    EchteFrage dialoge(nullptr);
    TForm1 form(dialoge, bildschirm_abfragen());
    dialoge.boxen.clear();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int i = 0; i < 7; ++i) klick(knopf(form, "B_einzel"));
    for (int n = 1; n <= 2; ++n) {
        if (n == 2) klick(knopf(form, "B_invert"));
        QTest::qWait(100);
        klick(knopf(form, "B_bmp"));
        ASSERT_TRUE(dialoge.fehler_texte.empty());
        const QImage datei = QImage(QString::fromStdString(bitmap_dateiname(n)))
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(datei.size(), form.size()) << "no window manager expected";

        const Anzeigezustand& z = form.anzeigezustand();
        Exportauftrag a = auftrag_aus(form.steuerung);
        a.bereich = Bildbereich::fenster;
        const QImage bild = exportbild(a, a.zeit);
        ASSERT_EQ(bild.size(), datei.size());
        int abweichend = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                abweichend += bild.pixel(x, y) != datei.pixel(x, y);
        EXPECT_EQ(abweichend, 0) << (z.hg_schwarz ? "schwarz" : "weiß");
    }
}
