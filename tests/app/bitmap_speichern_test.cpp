/*
 * Runs bitmap_speichern against a real, shown window while a scripted Testdialoge stands in for
 * the message boxes and records them. The cases check the recorded boxes, the directory's contents
 * and the override cursor after each save, so a wrong file number, an overwritten file or a cursor
 * left behind all show up. File names are relative, so each of these tests creates its
 * ArbeitsVerzeichnis before it touches a file. The last test needs no window: it has Qt decode
 * what bmp_kodieren produced and compares the pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "app/bitmap_speichern.hpp"
#include "export/bitmapexport.hpp"
#include "tests/support/arbeitsverzeichnis.hpp"
#include "tests/support/dateigrenze.hpp"
#include "tests/support/musterfenster.hpp"
#include "tests/support/testdialoge.hpp"

using namespace sigmora;

namespace {

// Compared character for character with the recorded box, so the runs of blanks and each \r count.
// The text is still as the caller passed it, before a real box turns \r into \n.
const QString frage = QStringLiteral("Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich "
                                     "als  BITMAP- DATEI  abspeichern ?\r\r"
                                     "              [ Dateigröße ca. 3-5 MB ] \r\r");
const QString warnung = QStringLiteral("     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r  "
                                       "    Alle Nummern von 01 mit 99 sind "
                                       "bereits belegt.\r\r Die Bildschirm- Anzeige kann  N I C H "
                                       "T  gespeichert werden.\r\r    Abhilfe: "
                                       "Löschen Sie eine nicht mehr benötigte Datei.");

QString erfolg(const char* name)
{
    return QStringLiteral("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit "
                          "SIGMORA\r\rals Datei  >>") +
           name + QStringLiteral("<<  abgespeichert.");
}

// GoogleTest builds a new fixture, and so a new window, for each test. The window must be exposed
// before a test saves it; if that fails, the ASSERT in SetUp keeps the test body from running.
class BitmapSpeichern : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster.move(37, 45);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }
    Musterfenster fenster;
};

} // namespace

TEST_F(BitmapSpeichern, FrageNummerUndMeldungen)
{
    const struct {
        const char* fall;
        std::vector<int> vorhanden;
        Antwort antwort;
        std::vector<Box> erwartet;
        const char* neue_datei; // nullptr: nothing written
    } faelle[] = {
        {"Nein",
         {},
         Antwort::nein,
         {{Meldungsart::bestaetigung, frage, Knoepfe::ja_nein, false}},
         nullptr},
        {"Ja, leer",
         {},
         Antwort::ja,
         {{Meldungsart::bestaetigung, frage, Knoepfe::ja_nein, false},
          {Meldungsart::bestaetigung, erfolg("SIGMORA_01.BMP"), Knoepfe::ok, false}},
         "SIGMORA_01.BMP"},
        {"Box anders geschlossen, 01 und 03",
         {1, 3},
         Antwort::abbruch,
         {{Meldungsart::bestaetigung, frage, Knoepfe::ja_nein, false},
          {Meldungsart::bestaetigung, erfolg("SIGMORA_02.BMP"), Knoepfe::ok, false}},
         "SIGMORA_02.BMP"},
        {"alle belegt",
         [] {
             // Occupies 1 to 99 without a gap, so the search for a free number must fail. With a
             // loop ending at 98, the save would still find 99.
             std::vector<int> v;
             for (int n = 1; n <= 99; ++n) v.push_back(n);
             return v;
         }(),
         Antwort::ja,
         {{Meldungsart::bestaetigung, frage, Knoepfe::ja_nein, false},
          {Meldungsart::warnung, warnung, Knoepfe::ok, false}},
         nullptr},
    };
    for (const auto& f : faelle) {
        ArbeitsVerzeichnis verzeichnis;
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before bitmap_speichern looks for used numbers.
        for (int n : f.vorhanden) std::ofstream(bitmap_dateiname(n)) << "alt";
        const auto vorher = verzeichnis.eintraege();
        Testdialoge dialoge;
        // One answer is enough: it is for the question, and a second box, where one is expected,
        // has only an OK button.
        dialoge.antworten = {f.antwort};

        bitmap_speichern(fenster, dialoge);

        EXPECT_EQ(dialoge.boxen, f.erwartet) << f.fall;
        EXPECT_TRUE(dialoge.fehler_texte.empty()) << f.fall;
        // Comparing the whole set of names also catches a stray extra file or a vanished old one,
        // not just a missing new one.
        auto erwartet = vorher;
        if (f.neue_datei) erwartet.insert(f.neue_datei);
        EXPECT_EQ(verzeichnis.eintraege(), erwartet) << f.fall;
        // The name set cannot show an overwrite, so the old contents are read back too.
        for (int n : f.vorhanden) {
            std::ifstream alt(bitmap_dateiname(n));
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(alt), {}), "alt") << f.fall;
        }
        // A null override cursor means the wait cursor was taken back, on the paths that write
        // nothing as well.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << f.fall;
    }
}

TEST_F(BitmapSpeichern, DateiZeigtDasFensterInSeinerAeusserenGroesse)
{
    ArbeitsVerzeichnis verzeichnis;
    Testdialoge dialoge;
    // Showing the window has already painted it. Clearing the recorded cursor makes sure the value
    // checked below comes from the painting done for the save.
    fenster.cursor_beim_malen.reset();

    bitmap_speichern(fenster, dialoge);

    EXPECT_EQ(fenster.cursor_beim_malen, Qt::WaitCursor);
    const QImage bild("SIGMORA_01.BMP", "BMP");
    ASSERT_FALSE(bild.isNull());
    // frameGeometry includes the window frame, which size() alone would leave out.
    EXPECT_EQ(bild.size(), fenster.frameGeometry().size());
    // QImage's comparison also fails on differing formats, so the loaded picture is first brought
    // to RGB32.
    EXPECT_TRUE(bild.convertToFormat(QImage::Format_RGB32) == fenster.muster);
}

TEST_F(BitmapSpeichern, SchreibfehlerZeigtFehlerUndDasProgrammGehtWeiter)
{
    ArbeitsVerzeichnis verzeichnis;
    Testdialoge dialoge;
    {
        // The limit holds only within this block, so the second save below runs without it.
        Dateigrenze grenze(4096);
        bitmap_speichern(fenster, dialoge);
    }
    ASSERT_EQ(dialoge.fehler_texte.size(), 1u);
    EXPECT_EQ(dialoge.fehler_texte[0],
              QStringLiteral("Die Datei »SIGMORA_01.BMP« konnte nicht gespeichert werden: die "
                             "Datei ist zu groß."));
    EXPECT_EQ(dialoge.boxen,
              (std::vector<Box>{{Meldungsart::bestaetigung, frage, Knoepfe::ja_nein, false}}));
    // A failed write must leave no partial file. Otherwise number 01 would count as taken, and the
    // second save would end up as SIGMORA_02.BMP.
    EXPECT_TRUE(verzeichnis.eintraege().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    bitmap_speichern(fenster, dialoge);
    // The same dialogs object is used for both saves and its boxes add up, so only the last one is
    // looked at.
    EXPECT_EQ(dialoge.boxen.back(),
              (Box{Meldungsart::bestaetigung, erfolg("SIGMORA_01.BMP"), Knoepfe::ok, false}));
    EXPECT_EQ(verzeichnis.eintraege(), std::set<std::string>{"SIGMORA_01.BMP"});
}

TEST(BmpDatei, QtLiestDieselbenPixel)
{
    // The fixed seed gives the same pixels on each run, so a failure can be repeated.
    std::mt19937 zufall(3);
    // BMP rows are padded to a multiple of four bytes. At three bytes per pixel, widths 1 to 5
    // need 1, 2, 3, 0 and 1 padding bytes, which covers each possible remainder. Three rows of
    // random pixels also reveal a wrong row order.
    for (int breite : {1, 2, 3, 4, 5}) {
        QImage bild(breite, 3, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < breite; ++x)
                bild.setPixel(x, y, 0xFF000000u | (zufall() & 0xFFFFFFu));
        // The row stride is passed in pixels, hence bytesPerLine divided by the four bytes of an
        // RGB32 pixel.
        const auto bytes = bmp_kodieren(breite, bild.height(),
                                        reinterpret_cast<const std::uint32_t*>(bild.constBits()),
                                        static_cast<std::size_t>(bild.bytesPerLine()) / 4);
        const QImage gelesen =
            QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
        EXPECT_TRUE(gelesen.convertToFormat(QImage::Format_RGB32) == bild) << breite;
    }
}
