// The window's own boxes in English: the screen hints at start, the bitmap boxes, the central
// error handler and the title; the same boxes stay German in German.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/anwendung.hpp"
#include "app/bitmap_speichern.hpp"
#include "app/form1.hpp"
#include "app/sprachwahl.hpp"
#include "export/bitmapexport.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/dateigrenze.hpp"
#include "tests/support/fenster.hpp"
#include "tests/support/musterfenster.hpp"
#include "tests/support/testdialoge.hpp"

using namespace sigmora;

namespace {

// Drives the start-up hints, the window title, the bitmap boxes and the central error handler in
// English, and compares the exact wording that reaches the user. A Testdialoge stands in for real
// message boxes: its language is set first, the code under test runs, then the recorded boxes or
// error texts are read back. Title, handler and Qt's own texts are also checked in German, so a
// text stuck in one language fails. The constant below is the opening shared by both start-up
// hints.
const QString kopf = QStringLiteral(
    "For SIGMORA to work at its best,\rthe display needs the following setting:\r\r");

} // namespace

// The start chooses the language before the window exists; its hints come in it.
TEST(MeldungenEnglisch, HinweiseBeimStart)
{
    Testdialoge dialoge;
    dialoge.sprache = Sprache::englisch;
    // The hints are raised during construction, so the language has to be set beforehand. The
    // values miss both requirements, 800 × 600 against 1024 × 768 and 120 dpi against 96, so two
    // boxes are expected, resolution first.
    TForm1 f(dialoge, {800, 600, 120});
    EXPECT_EQ(dialoge.boxen,
              (std::vector<Box>{
                  {Meldungsart::information,
                   kopf + QStringLiteral("  +  Minimum resolution   1024 pixels * 768 pixels \r\r"),
                   Knoepfe::ok},
                  {Meldungsart::information,
                   kopf + QStringLiteral("  +  System font   s m a l l   ( 96 dpi )\r\r"),
                   Knoepfe::ok}}));
}

TEST(MeldungenEnglisch, TitelFolgtDerSprache)
{
    Testfenster w;
    const QString deutsch = w.f.windowTitle();
    EXPECT_TRUE(deutsch.startsWith(QStringLiteral("SIGMORA  -  Faltung von Signalen")))
        << deutsch.toStdString();
    w.f.sprache_waehlen(Sprache::englisch, false);
    // Splitting at "Version " compares the translated part literally, while the rest only has to
    // equal its German counterpart; the test thus needs no edit when the version changes.
    EXPECT_EQ(w.f.windowTitle().section(QStringLiteral("Version "), 0, 0),
              QStringLiteral("SIGMORA  -  Convolution of signals, step by step  -  "));
    EXPECT_EQ(w.f.windowTitle().section(QStringLiteral("Version "), 1),
              deutsch.section(QStringLiteral("Version "), 1));
    w.f.sprache_waehlen(Sprache::deutsch, false);
    EXPECT_EQ(w.f.windowTitle(), deutsch);
}

TEST(MeldungenEnglisch, BitmapFrageMeldungUndFehler)
{
    Musterfenster fenster;
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const QString frage =
        QStringLiteral("Do you really want to save the current screen\r\r  as a  BITMAP FILE ?\r\r"
                       "              [ file size about 3-5 MB ] \r\r");
    ArbeitsVerzeichnis verzeichnis;
    Testdialoge dialoge;
    dialoge.sprache = Sprache::englisch;
    {
        // The file system refuses: the error names the file and the cause in English.
        Dateigrenze grenze(4096);
        // The picture needs far more than 4096 bytes, so writing fails. The limit ends with this
        // block, which lets the later saves succeed.
        bitmap_speichern(fenster, dialoge);
    }
    ASSERT_EQ(dialoge.fehler_texte.size(), 1u);
    EXPECT_EQ(
        dialoge.fehler_texte[0],
        QStringLiteral("The file “SIGMORA_01.BMP” could not be saved: the file is too large."));
    // The failed attempt must not use up a number: this save gets 01 again.
    bitmap_speichern(fenster, dialoge);
    EXPECT_EQ(dialoge.boxen.back(),
              (Box{Meldungsart::bestaetigung,
                   QStringLiteral("The current screen has been saved in the current folder\r\ras "
                                  "the file  >>SIGMORA_01.BMP<<."),
                   Knoepfe::ok, false}));
    // Number 01 exists from the save above, so filling 02 upwards leaves none free. Each temporary
    // stream closes at the end of its statement, so the file is there before the next save looks
    // for it.
    for (int n = 2; n <= hoechste_bitmap_nummer; ++n) std::ofstream(bitmap_dateiname(n)) << "alt";
    bitmap_speichern(fenster, dialoge);
    EXPECT_EQ(dialoge.boxen.back().art, Meldungsart::warnung);
    EXPECT_TRUE(
        dialoge.boxen.back().text.contains(QStringLiteral("All numbers from 01 to 99 are taken")))
        << dialoge.boxen.back().text.toStdString();
    // Goes over the boxes of all three calls, so the question must read the same each time it was
    // asked.
    for (const Box& b : dialoge.boxen) {
        EXPECT_FALSE(b.text.contains(QStringLiteral("BITMAP- DATEI"))) << b.text.toStdString();
        if (b.knoepfe == Knoepfe::ja_nein) EXPECT_EQ(b.text, frage);
    }
}

TEST(MeldungenEnglisch, ZentralerHandler)
{
    // Built by hand, so the test needs no real symbolic link loop on disk.
    const std::error_code schleife(ELOOP, std::generic_category());
    const struct {
        // An exception_ptr lets one table hold unrelated types, even the plain int 42, which has
        // no what() to report.
        std::exception_ptr fehler;
        const char* englisch;
        const char* deutsch;
    } faelle[] = {
        {std::make_exception_ptr(
             std::filesystem::filesystem_error("symlink_status", "a/b.png", schleife)),
         "“a/b.png” could not be accessed: the path goes through too many symbolic links, "
         "perhaps in a loop.",
         "Auf »a/b.png« konnte nicht zugegriffen werden: der Pfad führt über zu viele "
         "symbolische Verknüpfungen, vielleicht im Kreis."},
        {std::make_exception_ptr(std::filesystem::filesystem_error(
             "cannot get current path", std::error_code(ENOENT, std::generic_category()))),
         "A file access failed: the folder does not exist.",
         "Ein Dateizugriff ist gescheitert: das Verzeichnis existiert nicht."},
        {std::make_exception_ptr(std::bad_alloc()), "Not enough memory.",
         "Nicht genügend Arbeitsspeicher."},
        {std::make_exception_ptr(42), "Unknown error.", "Unbekannter Fehler."},
        // An export's failure reaches the handler with both of its sentences.
        {std::make_exception_ptr(
             exportfehler([](Sprache s) { return s == Sprache::englisch ? "en" : "de"; })),
         "en", "de"},
    };
    for (const auto& f : faelle) {
        for (const Sprache s : {Sprache::englisch, Sprache::deutsch}) {
            // A fresh recorder per language keeps the count at one; the same exception_ptr serves
            // both rounds.
            Testdialoge dialoge;
            dialoge.sprache = s;
            fehler_melden(dialoge, f.fehler);
            ASSERT_EQ(dialoge.fehler_texte.size(), 1u);
            EXPECT_EQ(dialoge.fehler_texte[0].toStdString(),
                      s == Sprache::englisch ? f.englisch : f.deutsch);
        }
    }
}

// Qt's own texts (here the file dialog's column) follow a switch while the program runs.
TEST(MeldungenEnglisch, QtsEigeneTexteFolgenDemUmschalten)
{
    // Looks the text up anew at each call, so it reflects the translation installed at that
    // moment.
    const auto spalte = [] { return QCoreApplication::translate("QFileSystemModel", "Size"); };
    qt_sprache_setzen(Sprache::deutsch);
    // Without a catalogue, translate() returns the source text unchanged, so "Size" here means
    // there is nothing to switch to.
    if (spalte() == QStringLiteral("Size")) GTEST_SKIP() << "Qt's German catalogue is missing";
    EXPECT_EQ(spalte(), QStringLiteral("Größe"));
    Testfenster w;
    w.f.sprache_waehlen(Sprache::englisch, false);
    EXPECT_EQ(spalte(), QStringLiteral("Size"));
    w.f.sprache_waehlen(Sprache::deutsch, false);
    EXPECT_EQ(spalte(), QStringLiteral("Größe"));
    // Translations belong to the application object, not to the window, and would otherwise stay
    // German for tests that follow.
    qt_sprache_setzen(Sprache::englisch);
}
