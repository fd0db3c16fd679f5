// The kept background: a pass that starts from it gives the picture a full pass gives.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>

#include "app/rasterleinwand.hpp"
#include "render/bild.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/zeilenmemo.hpp"

using namespace sigmora;

namespace {

// The same state drawn from nothing, on a fresh canvas.
QImage ohne_hintergrund(const Anzeigezustand& zustand)
{
    Anzeigezustand z = zustand;
    RasterLeinwand lw;
    lw.stift.farbe = z.farben.text;
    lw.schrift.farbe = z.farben.text;
    Zeilenmemo m1, m2, m3, m4;
    Memos memos{m1, m2, m3, m4};
    bild_zeichnen(z, lw, memos, z.paar(), z.zeitindex);
    return als_qimage(lw).copy();
}

} // namespace

TEST(Hintergrund, GleichesBildWieOhne)
{
    using Schritt = std::function<void(Testfenster&)>;
    auto knopf_ = [](const char* name) { return [name](Testfenster& w) { w.klick(name); }; };
    auto taste = [](Qt::Key k) {
        return [k](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), k); };
    };
    auto schritte = [](int n) {
        return [n](Testfenster& w) {
            for (int i = 0; i < n; ++i) w.klick("B_einzel");
        };
    };
    // Rounds of the animation, tick by tick: from the second on every step is one done
    // before, from the same picture; in between a step back, a change and back again.
    const auto runden = [&] {
        std::vector<Schritt> f{schritte(50)};
        const auto einzeln = [&](int n) {
            for (int i = 0; i < n; ++i) f.push_back([](Testfenster& w) { w.f.Zeitschritt(); });
        };
        einzeln(2 * 57 + 3);
        f.push_back(taste(Qt::Key_Left));
        einzeln(3);
        f.push_back(knopf_("B_invert"));
        einzeln(60);
        f.push_back(knopf_("B_invert"));
        einzeln(4);
        return f;
    };
    const struct {
        const char* name;
        std::vector<Schritt> folge;
    } faelle[] = {
        {"schrittweise", {knopf_("B_einzel"), knopf_("B_einzel"), taste(Qt::Key_PageDown)}},
        {"zurück", {taste(Qt::Key_End), taste(Qt::Key_PageUp), taste(Qt::Key_Left)}},
        {"Paarwechsel",
         {knopf_("B_einzel"), knopf_("B_uein"), knopf_("B_einzel"), knopf_("B_eia")}},
        {"Darstellung", {knopf_("B_einzel"), knopf_("B_kontdisk"), knopf_("B_einzel")}},
        {"Farben",
         {knopf_("B_einzel"), knopf_("B_invert"), knopf_("B_einzel"), knopf_("B_invert")}},
        {"Namen", {knopf_("B_einzel"), knopf_("b_bez"), knopf_("B_einzel")}},
        {"Infoanzeige",
         {knopf_("B_einzel"), knopf_("B_info_links"), knopf_("B_einzel"), knopf_("B_zurueck"),
          knopf_("B_einzel")}},
        {"Animation", {knopf_("B_start"), [](Testfenster& w) { w.f.Zeitschritt(); }}},
        // From step 6 on the rows are kept as well; across that step, and changes beyond it.
        {"über alle Zeilen",
         {schritte(5), knopf_("B_einzel"), knopf_("B_einzel"), taste(Qt::Key_Left),
          taste(Qt::Key_Left), taste(Qt::Key_Left), knopf_("B_einzel")}},
        {"Wechsel nach Schritt 6",
         {taste(Qt::Key_End), knopf_("B_kontdisk"), taste(Qt::Key_End), knopf_("B_invert"),
          taste(Qt::Key_Left), knopf_("b_bez"), taste(Qt::Key_Left), knopf_("B_uein"),
          taste(Qt::Key_End), knopf_("B_info_rechts"), knopf_("B_zurueck"), knopf_("B_einzel")}},
        {"bis zum Ende und von vorn",
         {taste(Qt::Key_End), knopf_("B_einzel"), knopf_("B_einzel"), knopf_("B_einzel")}},
        // A step right after the one before keeps the output pictures as they were; steps
        // that do not follow, and changes between them, draw them anew.
        {"Ausgänge behalten",
         {schritte(6),         knopf_("B_einzel"), knopf_("B_einzel"),     knopf_("B_einzel"),
          taste(Qt::Key_Left), knopf_("B_einzel"), knopf_("B_einzel"),     knopf_("B_kontdisk"),
          knopf_("B_einzel"),  knopf_("B_einzel"), knopf_("B_invert"),     knopf_("B_einzel"),
          knopf_("b_bez"),     knopf_("B_einzel"), knopf_("B_info_links"), knopf_("B_einzel"),
          knopf_("B_zurueck"), knopf_("B_einzel"), knopf_("B_uein"),       knopf_("B_einzel"),
          knopf_("B_einzel"),  schritte(40),       knopf_("B_einzel"),     knopf_("B_einzel"),
          knopf_("B_einzel"),  knopf_("B_einzel")}},
        {"Runden", runden()},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testfenster w;
        ASSERT_TRUE(w.zeigen());
        int i = 0;
        for (const auto& schritt : fall.folge) {
            const QImage vorher = als_qimage(w.f.leinwand()).copy();
            const long durchgaenge = w.f.durchgaenge();
            schritt(w);
            const QImage nachher = als_qimage(w.f.leinwand());
            EXPECT_EQ(nachher, ohne_hintergrund(w.f.anzeigezustand())) << "nach Schritt " << i;
            // A pass on the kept background changes nothing outside what it reports.
            if (w.f.leinwand().hintergrund_benutzt() && w.f.durchgaenge() == durchgaenge + 1) {
                QImage gemeldet = vorher.copy();
                for (const QRect& r : als_region(w.f.leinwand().veraendert()))
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        for (int x = r.left(); x <= r.right(); ++x)
                            gemeldet.setPixel(x, y, nachher.pixel(x, y));
                EXPECT_EQ(gemeldet, nachher) << "außerhalb des Gemeldeten, nach Schritt " << i;
                // The window repaints the same region, taken as bands without uniting them.
                const QRegion fenster = als_region_aus_baendern(w.f.leinwand().veraendert());
                EXPECT_TRUE((fenster ^ als_region(w.f.leinwand().veraendert())).isEmpty()) << i;
            }
            // From the second step on: the first starts from the pen the start-up left.
            if (std::string(fall.name) == "schrittweise" && i > 0) {
                EXPECT_TRUE(w.f.leinwand().hintergrund_benutzt()) << "nach Schritt " << i;
            }
            ++i;
        }
        if (std::string(fall.name) == "Runden") {
            EXPECT_GT(w.f.leinwand().wiederholte_schritte(), 80);
        }
        EXPECT_TRUE(w.dialoge.fehler_texte.empty());
    }
}

TEST(Hintergrund, SchrittNachDemVorigenMeldetWeniger)
{
    // A step right after the one before keeps the output pictures and redraws only their time
    // column: it reports less to repaint than the same step reached backwards.
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    const auto flaeche = [&] {
        EXPECT_TRUE(w.f.leinwand().hintergrund_benutzt());
        long a = 0;
        for (const QRect& r : als_region(w.f.leinwand().veraendert()))
            a += long{r.width()} * r.height();
        return a;
    };
    for (int i = 0; i < 31; ++i) w.klick("B_einzel");
    const long vorwaerts = flaeche();
    w.klick("B_einzel");
    QTest::keyClick(w.f.focusWidget(), Qt::Key_Left);
    const long rueckwaerts = flaeche();
    EXPECT_LT(vorwaerts, rueckwaerts);
}
