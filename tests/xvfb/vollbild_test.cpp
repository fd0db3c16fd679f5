// Full screen on a real X server of 1920×1080: the whole program scaled, centred, working.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "app/bildexport.hpp"
#include "app/fenstermanager.hpp"
#include "app/form1.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/testdialoge.hpp"

using namespace sigmora;

namespace {

// The window shown and put into full screen by F11 (false when it did not get there).
bool im_vollbild(TForm1& f, QSize schirm)
{
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) return false;
    QTest::keyClick(f.focusWidget(), Qt::Key_F11);
    return QTest::qWaitFor([&] { return f.size() == schirm; }, 3000);
}

} // namespace

TEST(Vollbild, ZeigtAllesGrossUndMittigUndBleibtBedienbar)
{
    const QSize schirm = QGuiApplication::primaryScreen()->geometry().size();
    if (schirm.width() < 1920) GTEST_SKIP() << "needs a 1920×1080 screen";
    Testdialoge dialoge;
    TForm1 f(dialoge, bildschirm_abfragen());
    ASSERT_TRUE(im_vollbild(f, schirm));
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

TEST(Vollbild, SchritteZeigenGenauDasBild)
{
    // The time steps in full screen repaint only what they changed, straight into the backing
    // store: the screen must show what the window paints afresh, also after a change of pair.
    const QSize schirm = QGuiApplication::primaryScreen()->geometry().size();
    if (schirm.width() < 1920) GTEST_SKIP() << "needs a 1920×1080 screen";
    Testdialoge dialoge;
    TForm1 f(dialoge, bildschirm_abfragen());
    ASSERT_TRUE(im_vollbild(f, schirm));
    const auto schritte = [&](int n) {
        for (int i = 0; i < n; ++i) {
            QTest::mouseClick(knopf(f, "B_einzel"), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    };
    schritte(30);
    QTest::mouseClick(knopf(f, "B_uein"), Qt::LeftButton);
    QCoreApplication::processEvents();
    schritte(10);
    ASSERT_EQ(f.anzeigezustand().zeitindex, 10);
    QTest::qWait(50);
    QGuiApplication::sync();
    const QImage ist = f.screen()
                           ->grabWindow(0, f.x(), f.y(), f.width(), f.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    const QImage soll = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ist.size(), soll.size());
    int anders = 0;
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y) && anders++ < 3)
                ADD_FAILURE() << "Pixel " << x << "," << y;
    EXPECT_EQ(anders, 0);
    EXPECT_TRUE(dialoge.fehler_texte.empty());
}

namespace {

// Pixels where the screen differs from the window's image, but under the two info buttons.
int abweichungen_am_schirm(TForm1& f)
{
    QTest::qWait(50);
    QGuiApplication::sync();
    const QImage schirm =
        f.screen()->grabWindow(0, f.x(), f.y(), szene_breite, bild_hoehe).toImage();
    const QImage soll = als_qimage(f.leinwand()).copy(0, 0, szene_breite, bild_hoehe);
    const QImage ist = schirm.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(ist.size(), soll.size());
    if (ist.size() != soll.size()) return -1;
    QRegion knoepfe;
    for (const char* name : {"B_info_links", "B_info_rechts"})
        knoepfe += knopf(f, name)->geometry();
    int anders = 0;
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x)
            if (!knoepfe.contains(QPoint(x, y)) && ist.pixel(x, y) != soll.pixel(x, y) &&
                anders++ < 3)
                ADD_FAILURE() << "Pixel " << x << "," << y;
    return anders;
}

} // namespace

TEST(Bildschirm, SchritteZeigenGenauDasBild)
{
    // Each step repaints only what it changed: the screen must still show the whole image,
    // also after the enlarged parts covered the window and went.
    for (const int lupe : {0, 4}) {
        Testdialoge dialoge;
        TForm1 f(dialoge, bildschirm_abfragen());
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        for (int i = 0; i < 40; ++i) {
            QTest::mouseClick(knopf(f, "B_einzel"), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < lupe; ++i) {
            QTest::keyClick(&f, Qt::Key_L);
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(&f, Qt::Key_PageDown);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(abweichungen_am_schirm(f), 0) << lupe << " Mal L";
    }
}

namespace {

// An openbox for the length of a test, on the test's X server; none where it is missing.
struct Fenstermanager {
    QProcess openbox;
    bool laeuft = false;
    Fenstermanager()
    {
        openbox.start(QStringLiteral("openbox"), {});
        laeuft = openbox.waitForStarted(3000) &&
                 QTest::qWaitFor([] { return fenstermanager_da(); }, 5000);
        // Until it has taken over the screen, windows it has not seen yet are not shown.
        QTest::qWait(500);
    }
    ~Fenstermanager()
    {
        openbox.terminate();
        openbox.waitForFinished(3000);
    }
};

QString netz_zustand(const QWidget& f)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(f.winId()),
                                          QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished(3000);
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// Full screen granted by the window manager: the state set, the whole screen covered.
bool im_vollbild_des_fenstermanagers(const QWidget& f, QSize schirm)
{
    return QTest::qWaitFor(
        [&] {
            return f.geometry() == QRect(QPoint(0, 0), schirm) &&
                   netz_zustand(f).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"));
        },
        5000);
}

} // namespace

TEST(Fenstermanager, VollbildBeimErstenMalUndMitVollbildwunsch)
{
    Fenstermanager wm;
    if (!wm.laeuft) GTEST_SKIP() << "needs openbox (and xprop from x11-utils)";
    const QSize schirm = QGuiApplication::primaryScreen()->geometry().size();
    // F11 on the shown window, and full screen asked for right after showing, as --vollbild
    // does: both every time.
    for (int versuch = 0; versuch < 3; ++versuch) {
        Testdialoge dialoge;
        TForm1 f(dialoge, bildschirm_abfragen(), true);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QTest::keyClick(f.focusWidget(), Qt::Key_F11);
        EXPECT_TRUE(im_vollbild_des_fenstermanagers(f, schirm)) << "F11, " << versuch;
        // Esc back to the decorated window, F11 again.
        QTest::keyClick(f.focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return f.size() == QSize(1018, 715) && !netz_zustand(f).contains("FULLSCREEN"); },
            5000));
        // F11 right after Esc, before the manager's answers have arrived.
        QTest::keyClick(f.focusWidget(), Qt::Key_F11);
        EXPECT_TRUE(im_vollbild_des_fenstermanagers(f, schirm))
            << "F11 nochmals, " << versuch << " " << f.geometry().width() << "x"
            << f.geometry().height() << "+" << f.geometry().y() << " "
            << netz_zustand(f).toStdString();

        Testdialoge dialoge2;
        TForm1 g(dialoge2, bildschirm_abfragen(), true);
        g.show();
        g.vollbild_umschalten();
        EXPECT_TRUE(im_vollbild_des_fenstermanagers(g, schirm)) << "--vollbild, " << versuch;
        EXPECT_TRUE(dialoge.boxen.empty() && dialoge2.boxen.empty());
    }
}
