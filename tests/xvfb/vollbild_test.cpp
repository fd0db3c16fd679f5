// Full screen on a real X server of 1920×1080: the whole program scaled, centred, working.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/bildexport.hpp"
#include "app/form1.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/testdialoge.hpp"

using namespace sigmora;

TEST(Vollbild, ZeigtAllesGrossUndMittigUndBleibtBedienbar)
{
    const QSize schirm = QGuiApplication::primaryScreen()->geometry().size();
    if (schirm.width() < 1920) GTEST_SKIP() << "needs a 1920×1080 screen";
    Testdialoge dialoge;
    TForm1 f(dialoge, bildschirm_abfragen());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::keyClick(f.focusWidget(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.size() == schirm; }, 3000));
    const double s = 1080.0 / 715.0;
    EXPECT_NEAR(f.massstab(), s, 1e-9);

    // Scene centred: equal black margins left and right, the frame line scaled.
    QCoreApplication::processEvents();
    const QImage bild = f.grab().toImage();
    const int rand = (1920 - static_cast<int>(std::lround(1018 * s))) / 2;
    EXPECT_EQ(bild.pixel(rand - 2, 500), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(rand + static_cast<int>(std::lround(928 * s)) - 1, 500),
              qRgb(255, 255, 255));

    // A scaled button works where the screen shows it.
    QPushButton* einzel = knopf(f, "B_einzel");
    EXPECT_NEAR(einzel->width(), 80 * s, 1.0);
    QTest::mouseClick(einzel, Qt::LeftButton);
    EXPECT_EQ(f.anzeigezustand().zeitindex, 1);
    // The pointer on a picture: step 20 of the right view, in screen coordinates.
    const QPoint p(rand + static_cast<int>((631 + 5 * 20) * s), static_cast<int>(600 * s));
    QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(f.anzeigezustand().zeitindex, 20);

    // Esc: back to the window at its place, drawn exactly at scale 1 again.
    QTest::keyClick(f.focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.size() == QSize(1018, 715); }, 3000));
    EXPECT_EQ(f.massstab(), 1.0);
    EXPECT_EQ(f.pos(), fenster_position(schirm.width(), schirm.height()));
    EXPECT_TRUE(dialoge.fehler_texte.empty());
}

TEST(Bildschirm, SchritteZeigenGenauDasBild)
{
    // Each step repaints only what it changed: the screen must still show the whole image.
    Testdialoge dialoge;
    TForm1 f(dialoge, bildschirm_abfragen());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    for (int i = 0; i < 40; ++i) {
        QTest::mouseClick(knopf(f, "B_einzel"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QTest::qWait(50);
    QGuiApplication::sync();
    const QImage schirm =
        f.screen()->grabWindow(0, f.x(), f.y(), szene_breite, bild_hoehe).toImage();
    const QImage soll = f.leinwand().bild().copy(0, 0, szene_breite, bild_hoehe);
    const QImage ist = schirm.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ist.size(), soll.size());
    // Everywhere but under the two info buttons that lie on the scene.
    QRegion knoepfe;
    for (const char* name : {"B_info_links", "B_info_rechts"})
        knoepfe += knopf(f, name)->geometry();
    int anders = 0;
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x)
            if (!knoepfe.contains(QPoint(x, y)) && ist.pixel(x, y) != soll.pixel(x, y) &&
                anders++ < 3)
                ADD_FAILURE() << "Pixel " << x << "," << y;
    EXPECT_EQ(anders, 0);
}
