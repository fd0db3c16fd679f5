/*
 * Copies the window from the screen and stores it as a numbered BMP file in the working directory.
 * bitmap_speichern asks the user, finds a free number, grabs, encodes and writes the picture, then
 * names the file in a closing message. The question has to be answered before the grab, because
 * the pixels come from the screen itself and an open box would be in the picture. Export errors
 * from any of these steps end in one error box.
 */
#include "app/bitmap_speichern.hpp"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "app/dialoge.hpp"
#include "app/sprachwahl.hpp"
#include "export/bitmapexport.hpp"

namespace sigmora {

namespace {

// Stays in German here; ui_text looks up the translation when the box is shown and the language is
// known.
const char* const frage =
    zu_uebersetzen("Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich "
                   "als  BITMAP- DATEI  abspeichern ?\r\r"
                   "              [ Dateigröße ca. 3-5 MB ] \r\r");

const char* const keine_nummer =
    zu_uebersetzen("     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r"
                   "      Alle Nummern von 01 mit 99 sind bereits belegt.\r\r"
                   " Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.\r\r"
                   "    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");

// Shows the wait cursor for the life of the object. Qt keeps override cursors on a stack, so each
// set needs exactly one restore; the destructor provides it on exceptions too.
struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    // A copy would restore a second time for a single set.
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The outer rectangle as the screens show it; parts on no screen stay black.
QImage fenster_abbild(QWidget& fenster)
{
    // The window must stand on the screen again where the question box was.
    fenster.repaint();
    // Brings the window system up to date with the repaint before its pixels are read.
    QGuiApplication::sync();

    const QRect rahmen = fenster.frameGeometry();
    QImage bild(rahmen.size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    for (QScreen* schirm : QGuiApplication::screens()) {
        // A window at x = 1800, 400 wide, on two screens that meet at x = 1920 gives two parts:
        // 120 pixels drawn at 0, and 280 pixels drawn at 120.
        const QRect teil = rahmen.intersected(schirm->geometry());
        if (teil.isEmpty()) continue;
        const QPoint im_schirm = teil.topLeft() - schirm->geometry().topLeft();
        // Window id 0 stands for the whole screen, with coordinates counted from that screen's
        // corner.
        const QPixmap stueck =
            schirm->grabWindow(0, im_schirm.x(), im_schirm.y(), teil.width(), teil.height());
        // Drawn into a rectangle of the part's size, so a pixmap with more device pixels is scaled
        // to fit.
        maler.drawPixmap(QRect(teil.topLeft() - rahmen.topLeft(), teil.size()), stueck);
    }
    maler.end();
    return bild;
}

} // namespace

void bitmap_speichern(QWidget& fenster, Dialoge& dialoge)
{
    const Sprache sp = dialoge.sprache;
    // Only nein stops here. With Meldungsfenster, Escape arrives as nein as well.
    if (dialoge.zeigen(Meldungsart::bestaetigung, ui_text(frage, sp), Knoepfe::ja_nein) ==
        Antwort::nein)
        return;
    try {
        const std::filesystem::path verzeichnis = ".";
        const std::optional<int> nummer = freie_bitmap_nummer(verzeichnis);
        if (!nummer) {
            dialoge.zeigen(Meldungsart::warnung, ui_text(keine_nummer, sp), Knoepfe::ok);
            return;
        }
        const std::string name = bitmap_dateiname(*nummer);
        {
            // The inner block ends the wait cursor before the closing message opens.
            Sanduhr sanduhr;
            const QImage bild = fenster_abbild(fenster);
            const auto bytes =
                bmp_kodieren(bild.width(), bild.height(),
                             reinterpret_cast<const std::uint32_t*>(bild.constBits()),
                             static_cast<std::size_t>(bild.bytesPerLine()) / 4);
            neue_datei_schreiben(verzeichnis / name, bytes);
        }
        dialoge.zeigen(Meldungsart::bestaetigung,
                       ui_text("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit "
                               "SIGMORA\r\rals Datei  >>%1<<  abgespeichert.",
                               sp)
                           .arg(QString::fromStdString(name)),
                       Knoepfe::ok);
    } catch (const Exportfehler& e) {
        // The wait cursor is already gone: unwinding destroyed Sanduhr before this handler runs.
        dialoge.fehler(QString::fromStdString(e.meldung(sp)));
    }
}

} // namespace sigmora
