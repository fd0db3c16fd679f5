#include "app/bitmap_speichern.hpp"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "app/dialoge.hpp"
#include "export/bitmapexport.hpp"

namespace sigmora {

namespace {

const QString frage = QStringLiteral("Möchten Sie die aktuelle Bildschirm- Anzeige\r\r  wirklich "
                                     "als  BITMAP- DATEI  abspeichern ?\r\r"
                                     "              [ Dateigröße ca. 3-5 MB ] \r\r");

const QString keine_nummer =
    QStringLiteral("     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r"
                   "      Alle Nummern von 01 mit 99 sind bereits belegt.\r\r"
                   " Die Bildschirm- Anzeige kann  N I C H T  gespeichert werden.\r\r"
                   "    Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");

struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The outer rectangle as the screens show it; parts on no screen stay black.
QImage fenster_abbild(QWidget& fenster)
{
    // The window must stand on the screen again where the question box was.
    fenster.repaint();
    QGuiApplication::sync();

    const QRect rahmen = fenster.frameGeometry();
    QImage bild(rahmen.size(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    for (QScreen* schirm : QGuiApplication::screens()) {
        const QRect teil = rahmen.intersected(schirm->geometry());
        if (teil.isEmpty()) continue;
        const QPoint im_schirm = teil.topLeft() - schirm->geometry().topLeft();
        const QPixmap stueck =
            schirm->grabWindow(0, im_schirm.x(), im_schirm.y(), teil.width(), teil.height());
        maler.drawPixmap(QRect(teil.topLeft() - rahmen.topLeft(), teil.size()), stueck);
    }
    maler.end();
    return bild;
}

} // namespace

void bitmap_speichern(QWidget& fenster, Dialoge& dialoge)
{
    if (dialoge.zeigen(Meldungsart::bestaetigung, frage, Knoepfe::ja_nein) == Antwort::nein) return;
    try {
        const std::filesystem::path verzeichnis = ".";
        const std::optional<int> nummer = freie_bitmap_nummer(verzeichnis);
        if (!nummer) {
            dialoge.zeigen(Meldungsart::warnung, keine_nummer, Knoepfe::ok);
            return;
        }
        const std::string name = bitmap_dateiname(*nummer);
        {
            Sanduhr sanduhr;
            const QImage bild = fenster_abbild(fenster);
            const auto bytes =
                bmp_kodieren(bild.width(), bild.height(),
                             reinterpret_cast<const std::uint32_t*>(bild.constBits()),
                             static_cast<std::size_t>(bild.bytesPerLine()) / 4);
            neue_datei_schreiben(verzeichnis / name, bytes);
        }
        dialoge.zeigen(Meldungsart::bestaetigung,
                       QStringLiteral("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit "
                                      "SIGMORA\r\rals Datei  >>") +
                           QString::fromStdString(name) + QStringLiteral("<<  abgespeichert."),
                       Knoepfe::ok);
    } catch (const Exportfehler& e) {
        dialoge.fehler(QString::fromStdString(e.what()));
    }
}

} // namespace sigmora
