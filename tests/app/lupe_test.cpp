// One part enlarged in the window: exactly the pixels a scaled pass of the whole scene puts
// there, the controls hidden meanwhile and back afterwards, the pointer still on the time.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <cmath>

#include "app/lupe.hpp"
#include "app/malerleinwand.hpp"
#include "render/bild.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/frischer_durchgang.hpp"
#include "tests/support/zeilenmemo.hpp"

using namespace sigmora;

namespace {

// The whole scene of a state at scale s, as the full screen draws it, or as the Lupe does
// (its middle boxes point at no hidden Info button).
QImage ganze_szene(const Anzeigezustand& zustand, double s, bool fuer_lupe = false)
{
    return frischer_durchgang(zustand, s,
                              QSize(static_cast<int>(std::lround(bild_breite * s)),
                                    static_cast<int>(std::lround(bild_hoehe * s))),
                              fuer_lupe);
}

} // namespace

TEST(Lupe, TeilGleichDemSkaliertenGanzenUndSteuerelementeZurueck)
{
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    for (int i = 0; i < 12; ++i) w.klick("B_einzel");
    for (const Lupe teil : {Lupe::links, Lupe::rechts, Lupe::streifen}) {
        QTest::keyClick(&w.f, Qt::Key_L);
        ASSERT_EQ(w.f.lupe(), teil);
        EXPECT_FALSE(knopf(w.f, "B_einzel")->isVisible());
        const QRect b = lupenbereich(teil);
        const double s = lupenmassstab(b.size(), w.f.size());
        const QSize groesse(static_cast<int>(std::lround(b.width() * s)),
                            static_cast<int>(std::lround(b.height() * s)));
        const QPoint ort((w.f.width() - groesse.width()) / 2,
                         (w.f.height() - groesse.height()) / 2);
        const QRect teilbild(QPoint(static_cast<int>(std::lround(b.left() * s)),
                                    static_cast<int>(std::lround(b.top() * s))),
                             groesse);
        const QImage soll = ganze_szene(w.f.anzeigezustand(), s, true).copy(teilbild);
        const QImage ist =
            w.f.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(ort, groesse));
        EXPECT_EQ(ist, soll) << static_cast<int>(teil);
        // The right part holds both middle boxes: they no longer point at Info buttons.
        if (teil == Lupe::rechts) {
            EXPECT_NE(ist, ganze_szene(w.f.anzeigezustand(), s).copy(teilbild));
        }
        // The keys step the time as before.
        QTest::keyClick(&w.f, Qt::Key_Right);
    }
    EXPECT_EQ(w.f.anzeigezustand().zeitindex, 15);
    QTest::keyClick(&w.f, Qt::Key_L);
    EXPECT_EQ(w.f.lupe(), Lupe::aus);
    for (const char* name : {"B_einzel", "B_info_links", "B_beenden"})
        EXPECT_TRUE(knopf(w.f, name)->isVisible()) << name;
    EXPECT_FALSE(knopf(w.f, "B_zurueck")->isVisible());
    EXPECT_TRUE(w.dialoge.fehler_texte.empty());
}

TEST(Lupe, ZeigerSetztDieZeitImVergroessertenBild)
{
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    QTest::keyClick(&w.f, Qt::Key_L);
    // Step 20 of the left view, at its place in the enlarged picture.
    const QRect b = lupenbereich(Lupe::links);
    const double s = lupenmassstab(b.size(), w.f.size());
    const int breite = static_cast<int>(std::lround(b.width() * s));
    const QPoint p((w.f.width() - breite) / 2 + static_cast<int>((36 + 5 * 20 - b.left()) * s),
                   static_cast<int>((400 - b.top()) * s));
    QTest::mouseClick(&w.f, Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(w.f.anzeigezustand().zeitindex, 20);
}

TEST(Lupe, ExportUnterDerLupeWieOhne)
{
    // The same steps with and without the enlarged part; then both export alike, the
    // exact raster of the scene and the whole window with its controls.
    Testfenster mit, ohne;
    ASSERT_TRUE(mit.zeigen() && ohne.zeigen());
    QTest::keyClick(&mit.f, Qt::Key_L);
    ohne.f.setFocus();
    for (Testfenster* w : {&mit, &ohne})
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_Left})
            QTest::keyClick(&w->f, k);
    ASSERT_EQ(mit.f.lupe(), Lupe::links);
    for (const Bildbereich bereich : {Bildbereich::szene, Bildbereich::fenster}) {
        QImage a(fenster_breite, bild_hoehe, QImage::Format_RGB32), b = a;
        a.fill(Qt::gray);
        b.fill(Qt::gray);
        {
            QPainter pa(&a), pb(&b);
            mit.f.abbild_zeichnen(pa, 1.0, false, bereich);
            ohne.f.abbild_zeichnen(pb, 1.0, false, bereich);
        }
        EXPECT_EQ(a, b) << static_cast<int>(bereich);
    }
}
