/*
 * Operates the shown main window through its buttons, interval list and timer, and checks that the
 * display follows the controller. Passes are counted with durchgaenge(), and Fensterzugang writes
 * into the state directly to plant values or an invalid choice. Errors are followed on two paths:
 * one raised in a button's handler lands in the window's own test dialogs, one that escapes from
 * any other event lands in fehlerprotokoll(). That log outlives a single window, so a test must
 * clear it before waiting for an entry.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "app/anwendung.hpp"
#include "app/form1.hpp"
#include "signals/abtastwerte.hpp"
#include "tests/support/fenster.hpp"
#include "testumgebung.hpp"

using namespace sigmora;

namespace {

// Every handler test starts from the shown window.
struct Fenster : Testfenster {
    // EXPECT and not ASSERT, because the fatal form returns from the function, which a constructor
    // does not allow.
    Fenster() { EXPECT_TRUE(zeigen()); }
};

constexpr int merkstelle = 50; // an output element no pass in these tests writes

} // namespace

// The state machine itself is tested as tables against the controller (kern_tests, Steuerung.*);
// these tests keep the window's wiring honest: clicks reach the controller, and timer, captions,
// memos and passes follow what it says.

TEST(Handler, KlicksZeichnenWieDieSteuerungSagt)
{
    const struct {
        const char* knopf;
        bool neu_gezeichnet;
        bool animation;
    } faelle[] = {
        {"B_start", false, true},  {"B_einzel", true, false},      {"B_uein", true, false},
        {"B_eia", true, false},    {"B_kontdisk", true, false},    {"b_bez", true, false},
        {"B_invert", true, false}, {"B_info_links", false, false},
    };
    for (const auto& fall : faelle) {
        // A new window for each row, so that an animation started by one button cannot add passes
        // to the next.
        Fenster w;
        Fensterzugang::zustand(w.f).ausgang_werte[merkstelle] = 7.0L;
        // Showing the window has already drawn a scene, so only the difference counts. B_start
        // draws nothing itself; its first pass comes with the next timer tick.
        const long vorher = w.f.durchgaenge();
        w.klick(fall.knopf);
        EXPECT_EQ(w.f.durchgaenge() > vorher, fall.neu_gezeichnet) << fall.knopf;
        EXPECT_EQ(w.animation(), fall.animation) << fall.knopf;
        EXPECT_EQ(w.f.anzeigezustand().anim_laeuft, fall.animation) << fall.knopf;
        EXPECT_TRUE(w.dialoge.fehler_texte.empty()) << fall.knopf;
    }
}

TEST(Handler, TimerLaeuftUmUndSetztZurueck)
{
    Fenster w;
    auswahl(w.f)->setCurrentIndex(0);
    EXPECT_EQ(zeitgeber(w.f)->interval(), 100);
    EXPECT_FALSE(w.animation()); // changing the interval starts nothing
    // Takes the time index from 0 to 54, close to the end, so that a few ticks of 100 ms reach the
    // wrap within the waiting time.
    for (int i = 0; i < 54; ++i) w.klick("B_einzel");
    // A planted value that only the reset at the wrap can bring back to zero. It is checked at
    // index 0, before the new run gets to step 3.
    Fensterzugang::zustand(w.f).ausgang_werte[3] = 5.0L;
    w.klick("B_start");
    EXPECT_EQ(knopf(w.f, "B_start")->text(), "    Stop       Animation");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.f.anzeigezustand().zeitindex == 0; }, 2000));
    EXPECT_EQ(w.f.anzeigezustand().ausgang_werte[3], 0.0L);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.f.anzeigezustand().zeitindex == 2; }, 2000));
    EXPECT_NE(w.f.anzeigezustand().ausgang_werte[1], 0.0L);

    // A step by hand stops the animation; Start resumes from that step.
    w.klick("B_einzel");
    const int z = w.f.anzeigezustand().zeitindex;
    EXPECT_FALSE(w.animation());
    // This caption has more spaces than the one after a stop with B_start, so the two ways of
    // stopping can be told apart. The exact string matters.
    EXPECT_EQ(knopf(w.f, "B_start")->text(), "    Start         Animation");
    w.klick("B_start");
    EXPECT_EQ(knopf(w.f, "B_start")->text(), "    Stop       Animation");
    // Starting again must not move the index; only the timer does that.
    EXPECT_EQ(w.f.anzeigezustand().zeitindex, z);
    w.klick("B_start");
    EXPECT_EQ(knopf(w.f, "B_start")->text(), "    Start       Animation");
    EXPECT_FALSE(w.animation());
}

TEST(Handler, IntervalleDerListe)
{
    Fenster w;
    const int erwartet[] = {100, 250, 500, 750, 1000};
    w.klick("B_start");
    // The animation runs throughout, so changing the interval must neither stop it nor leave the
    // old one in place.
    for (int i = 0; i < 5; ++i) {
        auswahl(w.f)->setCurrentIndex(i);
        EXPECT_EQ(zeitgeber(w.f)->interval(), erwartet[i]);
        EXPECT_TRUE(w.animation());
    }
}

TEST(Handler, KnoepfeZeigenDieBeschriftungDerSteuerung)
{
    Fenster w;
    TForm1& f = w.f;
    w.klick("b_bez"); // continuous: the short caption
    EXPECT_EQ(knopf(f, "B_kontdisk")->text(), "kont -> disk");
    EXPECT_EQ(knopf(f, "B_uein")->text(), " Wahl  x ( t )");
    EXPECT_EQ(knopf(f, "B_eia")->text(), " Wahl  g ( t )");
    w.klick("B_kontdisk");
    EXPECT_EQ(knopf(f, "B_kontdisk")->text(), "Zeitkontin.      Signale        zeichnen");
    EXPECT_EQ(knopf(f, "B_uein")->text(), " Wahl  x [ i ]");
    EXPECT_EQ(knopf(f, "b_bez")->text(), "e(t) <--> x(t)  a(t) <--> y(t)");

    w.klick("B_invert");
    // The caption names the background the next click will bring, not the present one: the picture
    // is white now and the button offers black.
    EXPECT_EQ(knopf(f, "B_invert")->text(), "Hintergrund      schwarz");
    EXPECT_EQ(als_qimage(f.leinwand()).pixel(5, 300), qRgb(255, 255, 255));
    w.klick("B_invert");
    EXPECT_EQ(knopf(f, "B_invert")->text(), "Hintergrund        weiß");
    EXPECT_EQ(als_qimage(f.leinwand()).pixel(5, 300), qRgb(0, 0, 0));
}

TEST(Handler, InfoanzeigeDecktAbUndSperrtUmschalter)
{
    Fenster w;
    TForm1& f = w.f;
    // Started before the memos open, to show that the info display does not stop it.
    w.klick("B_start");
    w.klick("B_info_rechts");
    EXPECT_TRUE(memo(f, "M_rechts_o")->isVisible() && memo(f, "M_rechts_m")->isVisible() &&
                memo(f, "M_rechts_u")->isVisible());
    EXPECT_FALSE(memo(f, "M_links")->isVisible());
    EXPECT_FALSE(knopf(f, "B_info_links")->isVisible() || knopf(f, "B_info_rechts")->isVisible());
    EXPECT_TRUE(knopf(f, "B_zurueck")->isVisible());
    EXPECT_FALSE(knopf(f, "B_kontdisk")->isEnabled() || knopf(f, "b_bez")->isEnabled() ||
                 knopf(f, "B_invert")->isEnabled());
    for (QWidget* k :
         {static_cast<QWidget*>(knopf(f, "B_uein")), static_cast<QWidget*>(knopf(f, "B_eia")),
          static_cast<QWidget*>(knopf(f, "B_einzel")), static_cast<QWidget*>(knopf(f, "B_start")),
          static_cast<QWidget*>(auswahl(f)), static_cast<QWidget*>(knopf(f, "B_bmp")),
          static_cast<QWidget*>(knopf(f, "B_beenden"))})
        EXPECT_TRUE(k->isEnabled() && k->isVisible());
    EXPECT_EQ(memo(f, "M_rechts_o")->palette().color(QPalette::Base), QColor(0x30, 0x30, 0x30));
    EXPECT_EQ(memo(f, "M_rechts_o")->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_TRUE(w.animation()); // the animation goes on behind the memos
    const long vorher = f.durchgaenge();
    // Called directly instead of waiting for a tick. The pass draws behind the memos and must not
    // hide them.
    f.Zeitschritt();
    EXPECT_GT(f.durchgaenge(), vorher);
    EXPECT_TRUE(memo(f, "M_rechts_o")->isVisible());

    w.klick("B_zurueck");
    for (Infomemo* m :
         {memo(f, "M_links"), memo(f, "M_rechts_o"), memo(f, "M_rechts_m"), memo(f, "M_rechts_u")})
        EXPECT_FALSE(m->isVisible());
    EXPECT_TRUE(knopf(f, "B_info_links")->isVisible() && knopf(f, "B_info_rechts")->isVisible());
    EXPECT_FALSE(knopf(f, "B_zurueck")->isVisible());
    EXPECT_TRUE(knopf(f, "B_kontdisk")->isEnabled() && knopf(f, "b_bez")->isEnabled() &&
                knopf(f, "B_invert")->isEnabled());

    // Possible only now that closing the info display has unlocked the button. The memo opened
    // next must take the light colours, where the first ones had the dark.
    w.klick("B_invert");
    w.klick("B_info_links");
    EXPECT_TRUE(memo(f, "M_links")->isVisible());
    EXPECT_FALSE(memo(f, "M_rechts_o")->isVisible());
    EXPECT_EQ(memo(f, "M_links")->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(memo(f, "M_links")->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST(Handler, BeendenUndSchliessfeldSchliessenDasFenster)
{
    // Round 0 uses the button, round 1 the window's own close; both must end with the window
    // hidden.
    for (int weg = 0; weg < 2; ++weg) {
        Fenster w;
        if (weg == 0)
            w.klick("B_beenden");
        else
            w.f.close();
        EXPECT_FALSE(w.f.isVisible());
    }
}

TEST(Fehler, BereichsfehlerImDurchgangWirdGemeldetUndDasProgrammLaeuftWeiter)
{
    Fenster w;
    TForm1& f = w.f;
    // Time step 56 is the last that draws: row 0 reads sample 281.
    EXPECT_NO_THROW(f.bild_zeichnen({1, 1}, 56));
    // Called directly, the pass throws to its caller. Turning the error into a message is the job
    // of the handlers and the central error path, not of the drawing.
    EXPECT_THROW(f.bild_zeichnen({1, 1}, 57), Bereichsfehler);

    // Through a handler the error reaches the error box and the next pass draws normally.
    Fensterzugang::zustand(w.f).wahl_e = 7;
    w.klick("B_einzel");
    ASSERT_EQ(w.dialoge.fehler_texte.size(), 1u);
    EXPECT_TRUE(w.dialoge.fehler_texte[0].contains("Bereichsfehler"));
    Fensterzugang::zustand(w.f).wahl_e = 1;
    w.klick("B_einzel");
    EXPECT_EQ(w.dialoge.fehler_texte.size(), 1u);
    // Both clicks count, the failing one too: the index went from 0 to 1 before the error and then
    // to 2.
    EXPECT_EQ(f.anzeigezustand().zeitindex, 2);
}

TEST(Fehler, WasEinemEreignisEntkommtMeldetDerZentraleHandler)
{
    Fenster w;
    TForm1& f = w.f;
    // Row 0's time axis: drawn only when the pass gets as far as the time-dependent part.
    auto zeile_0 = [&] { return als_qimage(f.leinwand()).pixel(100, 220); };
    EXPECT_EQ(zeile_0(), qRgb(255, 255, 255));
    // Entries left by earlier tests would end the wait below at once.
    fehlerprotokoll().fehler_texte.clear();

    // Step 57 runs past the last sample when a[57] is computed, before anything that shows it.
    QTimer::singleShot(0, &f, [&] { f.bild_zeichnen({1, 1}, 57); });
    ASSERT_TRUE(QTest::qWaitFor([] { return !fehlerprotokoll().fehler_texte.empty(); }, 2000));
    EXPECT_TRUE(fehlerprotokoll().fehler_texte[0].contains("Bereichsfehler"));
    // The partly drawn picture stays: frame, strip and both input pictures, no response row.
    EXPECT_EQ(als_qimage(f.leinwand()).pixel(500, 108), qRgb(255, 255, 255));
    EXPECT_EQ(als_qimage(f.leinwand()).pixel(35, 300), qRgb(255, 255, 255));
    EXPECT_EQ(als_qimage(f.leinwand()).pixel(630, 300), qRgb(255, 255, 255));
    EXPECT_EQ(zeile_0(), qRgb(0, 0, 0));

    w.klick("B_einzel");
    // No second entry, and the axis is back: the next step draws a complete picture over the
    // partial one.
    EXPECT_EQ(fehlerprotokoll().fehler_texte.size(), 1u);
    EXPECT_EQ(zeile_0(), qRgb(255, 255, 255));
    EXPECT_TRUE(f.isVisible());
}

TEST(Fehler, DateisystemfehlerAlsDeutscherSatz)
{
    // The library's own text is English; the box shows the German cause instead.
    const std::error_code schleife(ELOOP, std::generic_category());
    // The first error carries a path, which the sentence must name; the second has none and gets
    // the general wording. In both the cause comes from the error code, ELOOP or ENOENT.
    const struct {
        std::exception_ptr fehler;
        const char* text;
    } faelle[] = {
        {std::make_exception_ptr(
             std::filesystem::filesystem_error("symlink_status", "a/b.png", schleife)),
         "Auf »a/b.png« konnte nicht zugegriffen werden: der Pfad führt über zu viele "
         "symbolische Verknüpfungen, vielleicht im Kreis."},
        {std::make_exception_ptr(std::filesystem::filesystem_error(
             "cannot get current path", std::error_code(ENOENT, std::generic_category()))),
         "Ein Dateizugriff ist gescheitert: das Verzeichnis existiert nicht."},
    };
    for (const auto& f : faelle) {
        Testdialoge dialoge;
        // Takes the stored exception directly, so nothing has to be thrown through a window here.
        fehler_melden(dialoge, f.fehler);
        ASSERT_EQ(dialoge.fehler_texte.size(), 1u);
        EXPECT_EQ(dialoge.fehler_texte[0].toStdString(), f.text);
    }
}
