/*
 * Checks the main window as it starts: its place and notices for a given screen, the layout and
 * state of its controls, how captions break, the decimal point, the memo selection and the tab
 * order. Most tests build a Testfenster from screen data and read back the window and the message
 * boxes its test dialogs have collected. Construction settles position, notices, captions and
 * palettes, but the first scene is drawn only when the window is shown, so tests that need
 * visibility or a drawn scene call zeigen() first. Texts are compared exactly, spaces included,
 * because the spaces steer the line breaks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <clocale>
#include <cmath>

#include "app/form1.hpp"
#include "signals/abtastwerte.hpp"
#include "tests/support/fenster.hpp"

using namespace sigmora;

namespace {

// The carriage returns and runs of spaces are part of the expected text; the boxes are compared
// character by character.
const QString aufloesungstext = QStringLiteral(
    "Für den optimalen Betrieb des Programms  SIGMORA\rist die folgende Einstellung für die "
    "Anzeige erforderlich:\r\r  +  Minimalauflösung   1024 pixel * 768 pixel \r\r");
const QString dpitext = QStringLiteral(
    "Für den optimalen Betrieb des Programms  SIGMORA\rist die folgende Einstellung für die "
    "Anzeige erforderlich:\r\r  +  Systemschrift   k l e i n   ( 96 dpi )\r\r");

} // namespace

// Each row gives a screen, the expected corner and the expected notices in order. On 1280 by 1024
// the corner is 128, 128, half the surplus over 1024 by 768 in both directions. One short side is
// enough for the resolution notice, as 1280 by 720 and 1023 by 768 show, and 120 dpi adds its own
// notice independently.
TEST(Start, PositionUndPruefmeldungenJeBildschirm)
{
    const struct {
        Bildschirmdaten schirm;
        QPoint pos;
        std::vector<QString> boxen;
    } faelle[] = {
        {{1024, 768, 96}, {0, 0}, {}},
        {{1280, 1024, 96}, {128, 128}, {}},
        // Too small: shrunk to fit at the top left after the notice.
        {{800, 600, 96}, {0, 0}, {aufloesungstext}},
        {{1280, 720, 96}, {0, 0}, {aufloesungstext}},
        {{1023, 768, 96}, {0, 0}, {aufloesungstext}},
        {{1024, 768, 120}, {0, 0}, {dpitext}},
        {{800, 600, 120}, {0, 0}, {aufloesungstext, dpitext}},
    };
    for (const auto& fall : faelle) {
        Testfenster w(fall.schirm);
        const QString name = QString("%1x%2@%3")
                                 .arg(fall.schirm.breite)
                                 .arg(fall.schirm.hoehe)
                                 .arg(fall.schirm.dpi_x);
        EXPECT_EQ(w.f.pos(), fall.pos) << name.toStdString();
        EXPECT_EQ(w.f.ist_96_dpi(), fall.schirm.dpi_x == 96);
        // Kind, text, buttons and order all count, so with both notices due the resolution must
        // come before the dpi.
        std::vector<Box> erwartet;
        for (const QString& text : fall.boxen)
            erwartet.push_back({Meldungsart::information, text, Knoepfe::ok});
        EXPECT_EQ(w.dialoge.boxen, erwartet) << name.toStdString();
        EXPECT_TRUE(w.dialoge.fehler_texte.empty()) << name.toStdString();
        // The boxes come before the window is shown.
        EXPECT_FALSE(w.f.isVisible());
        EXPECT_EQ(w.f.durchgaenge(), 0);
    }
}

TEST(Start, PlattformLiefertBildschirmUndDpi)
{
    // Another ctest entry runs this with other screens; it names what to expect.
    const char* e = std::getenv("SIGMORA_ERWARTET");
    // These values stand when the variable is not set; otherwise sscanf overwrites them through
    // the pointers.
    Bildschirmdaten soll{1024, 768, 96};
    if (e) std::sscanf(e, "%dx%d@%d", &soll.breite, &soll.hoehe, &soll.dpi_x);
    const Bildschirmdaten ist = bildschirm_abfragen();
    EXPECT_EQ(ist.breite, soll.breite);
    EXPECT_EQ(ist.hoehe, soll.hoehe);
    EXPECT_EQ(ist.dpi_x, soll.dpi_x);
    Testfenster w(ist);
    ASSERT_TRUE(w.zeigen());
    // Shrunk to the top left where the specified window does not fit.
    const double s = fensterskala(ist);
    // A screen that holds 1024 by 768 must give exactly 1.0. For a smaller one no fixed number is
    // expected, only that the free function and the window agree on the scale.
    EXPECT_EQ(s, soll.breite >= 1024 && soll.hoehe >= 768 ? 1.0 : w.f.massstab());
    // lround rounds halves away from zero: a scale of 0.75 would turn 763.5 by 536.25 into 764 by
    // 536.
    EXPECT_EQ(w.f.size(), QSize(static_cast<int>(std::lround(1018 * s)),
                                static_cast<int>(std::lround(715 * s))));
    EXPECT_EQ(w.f.pos(), s < 1.0 ? QPoint(0, 0) : fenster_position(soll.breite, soll.hoehe));
    // frameGeometry() includes the window frame, so title bar and borders have to fit on the
    // screen too, not just the client area.
    EXPECT_TRUE(QRect(0, 0, soll.breite, soll.hoehe).contains(w.f.frameGeometry()));
}

TEST(Start, VollbildwunschUebergehtDenAufloesungshinweis)
{
    // The same small screen gives one notice for a normal window and none when full screen is
    // wanted.
    for (const bool vollbild : {false, true}) {
        Testdialoge dialoge;
        TForm1 f(dialoge, {800, 600, 96}, vollbild);
        EXPECT_EQ(dialoge.boxen.size(), vollbild ? 0u : 1u);
    }
    // The dpi notice stays: it is about the desktop, not the window's size.
    Testdialoge dialoge;
    TForm1 f(dialoge, {1024, 768, 120}, true);
    ASSERT_EQ(dialoge.boxen.size(), 1u);
    EXPECT_EQ(dialoge.boxen[0].text, dpitext);
}

TEST(Start, SteuerelementeNachDemStart)
{
    Testfenster w;
    ASSERT_TRUE(w.zeigen());
    TForm1& f = w.f;
    EXPECT_TRUE(f.windowTitle().contains("SIGMORA"));
    EXPECT_TRUE(f.windowTitle().contains(SIGMORA_VERSION));
    EXPECT_EQ(f.size(), QSize(1018, 715));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());

    // Expected widget, geometry, caption, visibility and font size in pixels. Only B_zurueck
    // starts hidden, since there is no info display to leave yet.
    const struct {
        QWidget* w;
        QRect r;
        QString text;
        bool sichtbar;
        int pixel;
    } knoepfe[] = {
        {knopf(f, "B_uein"), {934, 10, 80, 25}, " Wahl  e ( t )", true, 13},
        {knopf(f, "B_eia"), {934, 65, 80, 25}, " Wahl  g ( t )", true, 13},
        {knopf(f, "B_zurueck"), {934, 120, 80, 49}, "Infoanzeige     beenden", false, 13},
        {knopf(f, "B_kontdisk"),
         {934, 180, 80, 60},
         "Zeitdiskrete    Signale        zeichnen",
         true,
         15},
        {knopf(f, "B_einzel"), {934, 258, 80, 45}, "Neue Zeit:       t : = t + 1", true, 13},
        {knopf(f, "B_start"), {939, 330, 70, 45}, "      Start       Animation", true, 15},
        {knopf(f, "B_invert"), {934, 470, 80, 45}, "Hintergrund        weiß", true, 13},
        {knopf(f, "b_bez"), {934, 530, 80, 45}, "e(t) <--> x(t)  a(t) <--> y(t)", true, 13},
        {knopf(f, "B_bmp"),
         {934, 590, 80, 60},
         "    Bild als          Bitmap        speichern   ",
         true,
         13},
        {knopf(f, "B_beenden"), {934, 665, 80, 45}, "Programm      beenden", true, 13},
        {knopf(f, "B_info_links"), {385, 312, 160, 25}, "Info links", true, 13},
        {knopf(f, "B_info_rechts"), {385, 573, 160, 25}, "Info rechts", true, 13},
    };
    for (const auto& k : knoepfe) {
        const auto* b = static_cast<QPushButton*>(k.w);
        EXPECT_EQ(b->geometry(), k.r) << k.text.toStdString();
        EXPECT_EQ(b->text(), k.text);
        EXPECT_EQ(b->isVisible(), k.sichtbar) << k.text.toStdString();
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(b->font().pixelSize(), k.pixel);
        // QFontInfo reports the font actually used, not the one asked for, so a silent
        // substitution on a machine without this family fails here.
        EXPECT_EQ(QFontInfo(b->font()).family(), QStringLiteral("Liberation Sans"));
    }
    // The memos meet or overlap: M_rechts_o ends at 110 + 255 = 365, where M_rechts_m begins,
    // while M_rechts_m ends at 365 + 80 = 445 and so covers the first ten rows of M_rechts_u,
    // which starts at 435. That is why their stacking order is checked further down.
    const struct {
        Infomemo* m;
        QRect r;
    } memos[] = {
        {memo(f, "M_links"), {331, 110, 595, 605}},
        {memo(f, "M_rechts_o"), {0, 110, 593, 255}},
        {memo(f, "M_rechts_u"), {0, 435, 593, 285}},
        {memo(f, "M_rechts_m"), {0, 365, 333, 80}},
    };
    for (const auto& m : memos) {
        EXPECT_EQ(m.m->geometry(), m.r);
        EXPECT_FALSE(m.m->isVisible());
        EXPECT_TRUE(m.m->isReadOnly());
        EXPECT_EQ(QFontInfo(m.m->font()).family(), QStringLiteral("Liberation Mono"));
    }
    EXPECT_EQ(element<QFrame>(f, "P_intervall")->geometry(), QRect(934, 320, 80, 135));
    EXPECT_EQ(element<QFrame>(f, "P_intervall")->palette().color(QPalette::Window),
              QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(element<QLabel>(f, "Label1")->text(), "Timer-");
    EXPECT_EQ(element<QLabel>(f, "Label1")->geometry(), QRect(20, 62, 39, 16));
    EXPECT_EQ(element<QLabel>(f, "L_intervall")->text(), "Intervall");
    EXPECT_EQ(element<QLabel>(f, "L_intervall")->geometry(), QRect(15, 77, 46, 16));
    EXPECT_EQ(auswahl(f)->geometry(), QRect(6, 98, 72, 24));
    EXPECT_EQ(auswahl(f)->count(), 5);
    EXPECT_EQ(auswahl(f)->itemText(0), " 100 ms");
    EXPECT_EQ(auswahl(f)->itemText(4), "1000 ms");
    // Row 2 is preselected and the timer already carries its 500 ms, though it does not run until
    // the animation is started.
    EXPECT_EQ(auswahl(f)->currentIndex(), 2);
    EXPECT_FALSE(auswahl(f)->isEditable());
    EXPECT_FALSE(zeitgeber(f)->isActive());
    EXPECT_EQ(zeitgeber(f)->interval(), 500);

    // B_start lies over the panel, the memos in their creation order.
    const QObjectList kinder = f.children();
    // For sibling widgets the order of children() is also the stacking order, later ones on top.
    // B_start lies wholly inside P_intervall's rectangle, so below the panel it would be hidden.
    EXPECT_GT(kinder.indexOf(knopf(f, "B_start")),
              kinder.indexOf(element<QFrame>(f, "P_intervall")));
    EXPECT_GT(kinder.indexOf(memo(f, "M_rechts_m")), kinder.indexOf(memo(f, "M_rechts_u")));

    // Start state, first scene drawn once.
    const Anzeigezustand& z = f.anzeigezustand();
    EXPECT_EQ(f.durchgaenge(), 1);
    EXPECT_EQ(z.wahl_g, 1);
    EXPECT_EQ(z.wahl_e, 1);
    EXPECT_EQ(z.zeitindex, 0);
    EXPECT_TRUE(z.kont_modus && z.bez_ea && z.hg_schwarz);
    EXPECT_FALSE(z.anim_laeuft);
    EXPECT_EQ(z.farben.memo, 0x303030u);
    EXPECT_EQ(z.farben.raster, 0x505050u);
    EXPECT_EQ(f.focusWidget(), knopf(f, "B_uein"));

    // Returning from another application draws nothing anew.
    QEvent aktiv(QEvent::WindowActivate);
    // sendEvent() delivers the event before it returns, so the pass count can be compared at once.
    QApplication::sendEvent(&f, &aktiv);
    EXPECT_EQ(f.durchgaenge(), 1);
}

TEST(Start, BeschriftungenBrechenWieIhreLeerzeichenEsWollen)
{
    Testfenster w;
    TForm1& f = w.f;
    // Spaces at a break vanish, while those at the start of a caption stay and shift its first
    // line, as in B_start.
    const struct {
        Umbruchknopf* k;
        QStringList zeilen;
    } faelle[] = {
        {knopf(f, "B_uein"), {" Wahl  e ( t )"}},
        {knopf(f, "B_kontdisk"), {"Zeitdiskrete", "Signale", "zeichnen"}},
        {knopf(f, "B_einzel"), {"Neue Zeit:", "t : = t + 1"}},
        {knopf(f, "B_start"), {"      Start", "Animation"}},
        {knopf(f, "B_invert"), {"Hintergrund", "weiß"}},
        {knopf(f, "b_bez"), {"e(t) <--> x(t)", "a(t) <--> y(t)"}},
        {knopf(f, "B_bmp"), {"    Bild als", "Bitmap", "speichern"}},
        {knopf(f, "B_beenden"), {"Programm", "beenden"}},
        {knopf(f, "B_zurueck"), {"Infoanzeige", "beenden"}},
        {knopf(f, "B_info_links"), {"Info links"}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(fall.k->zeilen(), fall.zeilen) << fall.k->text().toStdString();

    // The captions that handlers set later break as intended too.
    const struct {
        Umbruchknopf* k;
        const char* text;
        QStringList zeilen;
    } spaeter[] = {
        {knopf(f, "B_start"), "    Stop       Animation", {"    Stop", "Animation"}},
        {knopf(f, "B_start"), "    Start         Animation", {"    Start", "Animation"}},
        {knopf(f, "B_kontdisk"),
         "Zeitkontin.      Signale        zeichnen",
         {"Zeitkontin.", "Signale", "zeichnen"}},
        {knopf(f, "B_kontdisk"), "kont -> disk", {"kont ->", "disk"}},
        {knopf(f, "B_invert"), "Hintergrund      schwarz", {"Hintergrund", "schwarz"}},
        {knopf(f, "B_eia"), " Wahl  g [ k ]", {" Wahl  g [ k ]"}},
    };
    // Every row sets its own caption first, so a button can appear in several rows without one
    // affecting the next.
    for (const auto& fall : spaeter) {
        fall.k->setText(QString::fromUtf8(fall.text));
        EXPECT_EQ(fall.k->zeilen(), fall.zeilen) << fall.text;
    }
}

TEST(Umbruch, RegelnAmBeispiel)
{
    // Ten pixels per character make the widths easy to count and keep the rules independent of any
    // font.
    auto breite = [](const QString& s) { return static_cast<int>(s.size()) * 10; };
    // Six characters are 60 pixels and just fit, so the inner spaces survive. With a third space
    // the next case needs 70, breaks, and loses the whole run.
    EXPECT_EQ(zeilen_umbrechen("ab  cd", 60, breite), QStringList({"ab  cd"}));
    EXPECT_EQ(zeilen_umbrechen("ab   cd", 60, breite), QStringList({"ab", "cd"}));
    // The first word with its indent takes 120 of 50 pixels and still stays whole: a line breaks
    // only at spaces after a word, never inside one or after the indent.
    EXPECT_EQ(zeilen_umbrechen("  langeswort x", 50, breite), QStringList({"  langeswort", "x"}));
    // Trailing spaces go even though all 60 pixels would fit into 100.
    EXPECT_EQ(zeilen_umbrechen("a b   ", 100, breite), QStringList({"a b"}));
    // Empty text yields no line at all, not one empty line.
    EXPECT_EQ(zeilen_umbrechen("", 100, breite), QStringList());
}

TEST(Start, DezimalpunktUnabhaengigVomGebietsschema)
{
    // Set before the window is built, because building it is what must bring the point back. Qt's
    // default locale and the C library's locale are separate settings, hence the two checks.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Testfenster w;
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

TEST(Start, AuswahlBleibtNurImLinkenMemoSichtbar)
{
    Testfenster w;
    const QPalette links = memo(w.f, "M_links")->palette(),
                   rechts = memo(w.f, "M_rechts_o")->palette();
    // The inactive colour group applies while the window is not the active one. In the left memo
    // the selection then still stands out; in the right one it takes the base colour and
    // disappears.
    EXPECT_NE(links.color(QPalette::Inactive, QPalette::Highlight),
              links.color(QPalette::Inactive, QPalette::Base));
    EXPECT_EQ(rechts.color(QPalette::Inactive, QPalette::Highlight),
              rechts.color(QPalette::Inactive, QPalette::Base));
}

TEST(Start, TabulatorfolgeDerSteuerelemente)
{
    Testfenster w;
    TForm1& f = w.f;
    // B_zurueck and the memos are hidden at this point but keep their places in the chain, so they
    // are expected too.
    const QList<QWidget*> erwartet = {knopf(f, "B_uein"),        knopf(f, "B_eia"),
                                      knopf(f, "B_beenden"),     knopf(f, "B_bmp"),
                                      knopf(f, "b_bez"),         knopf(f, "B_info_links"),
                                      knopf(f, "B_info_rechts"), knopf(f, "B_zurueck"),
                                      memo(f, "M_links"),        memo(f, "M_rechts_o"),
                                      memo(f, "M_rechts_u"),     memo(f, "M_rechts_m"),
                                      knopf(f, "B_kontdisk"),    auswahl(f),
                                      knopf(f, "B_start"),       knopf(f, "B_einzel"),
                                      knopf(f, "B_invert")};
    QList<QWidget*> folge;
    QWidget* k = knopf(f, "B_uein");
    // The focus chain is a ring through all widgets of the window, including labels and inner
    // parts, so others are skipped and the walk ends on return to B_uein. The test comes after the
    // step because start and end are the same widget.
    do {
        if (erwartet.contains(k) && !folge.contains(k)) folge << k;
        k = k->nextInFocusChain();
    } while (k != knopf(f, "B_uein"));
    EXPECT_EQ(folge, erwartet);
}
