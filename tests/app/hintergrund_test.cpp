// The kept background: a pass that starts from it gives the picture a full pass gives.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <random>
#include <string>

#include "app/rasterleinwand.hpp"
#include "render/bild.hpp"
#include "signals/faltungssumme.hpp"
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

using Schritt = std::function<void(Testfenster&)>;

// One event on the window; then the picture is that of a fresh pass, and a pass drawn on the
// kept background changed nothing outside what it reports.
void pruefen(Testfenster& w, const Schritt& schritt, const std::string& wo)
{
    const BehaltenerDurchgang& behalten = Fensterzugang::raster_durchgang(w.f);
    const QImage vorher = als_qimage(w.f.leinwand()).copy();
    const long durchgaenge = w.f.durchgaenge();
    schritt(w);
    const QImage nachher = als_qimage(w.f.leinwand());
    EXPECT_EQ(nachher, ohne_hintergrund(w.f.anzeigezustand())) << wo;
    if (behalten.nur_bereich() && w.f.durchgaenge() == durchgaenge + 1) {
        QImage gemeldet = vorher.copy();
        for (const QRect& r : als_region(behalten.veraendert()).intersected(nachher.rect()))
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    gemeldet.setPixel(x, y, nachher.pixel(x, y));
        EXPECT_EQ(gemeldet, nachher) << "außerhalb des Gemeldeten, " << wo;
    }
}

} // namespace

TEST(Hintergrund, GleichesBildWieOhne)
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
    // Rounds of the animation, tick by tick, over the wrap; in between a step back, a change
    // and back again.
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
        // Up to step 6 each step adds a row; across that step, and changes beyond it.
        {"über alle Zeilen",
         {schritte(5), knopf_("B_einzel"), knopf_("B_einzel"), taste(Qt::Key_Left),
          taste(Qt::Key_Left), taste(Qt::Key_Left), knopf_("B_einzel")}},
        {"Wechsel nach Schritt 6",
         {taste(Qt::Key_End), knopf_("B_kontdisk"), taste(Qt::Key_End), knopf_("B_invert"),
          taste(Qt::Key_Left), knopf_("b_bez"), taste(Qt::Key_Left), knopf_("B_uein"),
          taste(Qt::Key_End), knopf_("B_info_rechts"), knopf_("B_zurueck"), knopf_("B_einzel")}},
        {"bis zum Ende und von vorn",
         {taste(Qt::Key_End), knopf_("B_einzel"), knopf_("B_einzel"), knopf_("B_einzel")}},
        // Steps after the one before and steps that do not follow, with changes between them.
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
        for (const auto& schritt : fall.folge)
            pruefen(w, schritt, "nach Schritt " + std::to_string(i++));
        EXPECT_TRUE(w.dialoge.fehler_texte.empty());
    }
}

TEST(Hintergrund, JederSchrittNurInSeinenZeitteilen)
{
    // Steps by hand and by the timer, forwards, backwards and over the wrap from 55 to 0: each
    // drawn on the kept background, in a small part of the picture.
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    const BehaltenerDurchgang& behalten = Fensterzugang::raster_durchgang(w.f);
    const auto flaeche = [&] {
        long a = 0;
        for (const QRect& r :
             als_region(behalten.veraendert()).intersected(QRect(0, 0, bild_breite, bild_hoehe)))
            a += long{r.width()} * r.height();
        return a;
    };
    w.klick("B_einzel");
    const long ganz = long{bild_breite} * bild_hoehe;
    const struct {
        const char* name;
        Schritt schritt;
        long hoechstens; // of the picture's area, in hundredths
    } schritte[] = {
        {"vorwärts", [](Testfenster& w) { w.klick("B_einzel"); }, 25},
        {"Bild ab", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_PageDown); },
         25},
        {"zurück", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_Left); }, 25},
        {"Takt", [](Testfenster& w) { w.f.Zeitschritt(); }, 25},
    };
    for (const auto& s : schritte)
        for (int i = 0; i < 70; ++i) {
            const std::string wo = std::string(s.name) + " " + std::to_string(i);
            pruefen(w, s.schritt, wo);
            ASSERT_TRUE(behalten.nur_bereich()) << wo;
            // Up to step 6 a row comes or goes, at the wrap all of the output: more to redo.
            const int zeit = w.f.anzeigezustand().zeitindex;
            if (zeit > hoechste_zeile + 1) {
                EXPECT_LT(flaeche(), ganz * s.hoechstens / 100) << wo;
            }
        }
}

TEST(Hintergrund, JederSchrittBeiJedemSignal)
{
    // A whole round and the wrap for every input and every response, in both presentations:
    // their heights and scales move the time parts against what lies around them.
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    const Schritt neue_zeit = [](Testfenster& w) { w.klick("B_einzel"); };
    for (const char* darstellung : {"", "B_kontdisk"})
        for (const char* knopf_ : {"B_uein", "B_eia"})
            for (int i = 0; i < 6; ++i) {
                if (*darstellung && i == 0 && std::string(knopf_) == "B_uein") w.klick(darstellung);
                w.klick(knopf_);
                for (int k = 0; k < 57; ++k) {
                    const Anzeigezustand& z = w.f.anzeigezustand();
                    pruefen(w, neue_zeit,
                            std::string(knopf_) + " " + std::to_string(z.wahl_e) + "/" +
                                std::to_string(z.wahl_g) + ", Schritt " +
                                std::to_string(z.zeitindex));
                    if (::testing::Test::HasFailure()) return;
                }
            }
}

TEST(Hintergrund, ZufaelligeFolgenWieFrischeDurchgaenge)
{
    // Seeded random events of every kind a pass follows: each picture as a fresh pass gives it.
    const std::vector<std::pair<const char*, Schritt>> ereignisse{
        {"B_einzel", [](Testfenster& w) { w.klick("B_einzel"); }},
        {"B_einzel", [](Testfenster& w) { w.klick("B_einzel"); }},
        {"Takt", [](Testfenster& w) { w.f.Zeitschritt(); }},
        {"links", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_Left); }},
        {"Bild auf", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_PageUp); }},
        {"Ende", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_End); }},
        {"Pos1", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_Home); }},
        {"B_uein", [](Testfenster& w) { w.klick("B_uein"); }},
        {"B_eia", [](Testfenster& w) { w.klick("B_eia"); }},
        {"B_kontdisk", [](Testfenster& w) { w.klick("B_kontdisk"); }},
        {"B_invert", [](Testfenster& w) { w.klick("B_invert"); }},
        {"b_bez", [](Testfenster& w) { w.klick("b_bez"); }},
        // The linked terms: on, along, finer, unfolded, swapped, and off again.
        {"runter", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_Down); }},
        {"hoch", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_Up); }},
        {"F", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_F); }},
        {"U", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_U); }},
        {"T", [](Testfenster& w) { QTest::keyClick(w.f.focusWidget(), Qt::Key_T); }},
    };
    for (unsigned saat : {1u, 2u, 3u}) {
        Testfenster w;
        ASSERT_TRUE(w.zeigen());
        std::mt19937 zufall(saat);
        std::uniform_int_distribution<std::size_t> wahl(0, ereignisse.size() - 1);
        for (int i = 0; i < 80; ++i) {
            const auto& [name, schritt] = ereignisse[wahl(zufall)];
            pruefen(w, schritt,
                    "Saat " + std::to_string(saat) + ", Ereignis " + std::to_string(i) + " " +
                        name);
            if (::testing::Test::HasFailure()) return;
        }
    }
}
