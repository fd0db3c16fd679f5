/*
 * Builds a job's whole result as bytes in memory and writes it to disk in one last step. The
 * picture formats bring a face without a window to the wanted time step, then paint scene, memos
 * and controls through one QPainter routine onto an image, an SVG or a PDF page. CSV and the
 * exercise sheet skip that routine. A writer that is cancelled returns an empty optional and one
 * that fails throws, so in both cases the file system has not been touched yet.
 */
#include "app/bildexport.hpp"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

#include "app/anwendung.hpp"
#include "app/aufgabenblatt.hpp"
#include "app/bedienbild.hpp"
#include "app/malerleinwand.hpp"
#include "app/rasterleinwand.hpp"
#include "app/skaliertesbild.hpp"
#include "app/sprachwahl.hpp"
#include "app/startpruefung.hpp"
#include "export/bitmapexport.hpp"
#include "export/gifkodierer.hpp"
#include "export/rechenweg.hpp"
#include "export/svgaufbereitung.hpp"
#include "render/bild.hpp"
#include "render/zeichensatz.hpp"
#include "signals/eigenesignal.hpp"
#include "signals/signale.hpp"

namespace sigmora {

namespace {

// The face of the job's state without a window: the controller brought there by the same
// actions as the controls, the exact raster at scale 1, the memos' texts, and for any other
// scale the steps one after the other, each on the background the last kept.
struct Vorlage {
    Gesicht g;
    SkaliertesBild skaliert;
    // Has to run before abbild_zeichnen for each step, since that function reads the state, the
    // memos and the raster out of g.
    void herstellen(const Exportauftrag& a, int zeit)
    {
        g.steuerung.herstellen(a, zeit);
        g.ausfuehren({true, Durchlauf::ganz, Folge::keine});
    }
};

// Copies by length, not up to a zero byte, so binary data passes whole and an empty array gives an
// empty vector.
std::vector<std::uint8_t> als_bytes(const QByteArray& b)
{
    return {reinterpret_cast<const std::uint8_t*>(b.constData()),
            reinterpret_cast<const std::uint8_t*>(b.constData()) + b.size()};
}

// What the window shows of the state at scale s from the painter's origin: the scene by the
// render pass (the exact raster at s = 1 on an image unless vektor), then the memos and the
// controls the area holds, drawn by the style.
void abbild_zeichnen(Vorlage& v, QPainter& maler, double s, bool vektor, Bildbereich bereich)
{
    const int breite = bereich == Bildbereich::szene ? szene_breite : fenster_breite;
    Gesicht& g = v.g;
    // Save and restore bracket the clip and the scale; a PDF uses the same painter for all its
    // pages, and without the pair the scale would multiply from page to page.
    maler.save();
    // Set before the painter is scaled, hence the factor s: an area 500 wide is clipped at 1000
    // for s = 2.
    maler.setClipRect(QRectF(0, 0, breite * s, bild_hoehe * s));
    Anzeigezustand& z = g.steuerung.zustand_fuer_durchgang();
    Memos memos = g.memos();
    if (s == 1.0 && !vektor) {
        maler.drawImage(0, 0, als_qimage(g.raster));
    } else if (!vektor) {
        v.skaliert.zeichnen(s, z, memos, g.raster, nullptr, z.paar(), z.zeitindex);
        maler.drawImage(0, 0, v.skaliert.bild());
    } else {
        // The canvas takes s itself and starts the pass with the pen, font and brush that the
        // raster holds.
        MalerLeinwand lw(maler, s);
        lw.stift = g.raster.stift;
        lw.schrift = g.raster.schrift;
        lw.pinsel = g.raster.pinsel;
        bild_zeichnen(z, lw, memos, z.paar(), z.zeitindex);
    }
    // Scaled only now, because the scene above already has its final size while bedienung_malen
    // draws at scale 1. Scaling earlier at s = 2 would make the scene four times as wide instead
    // of twice.
    maler.scale(s, s);
    bedienung_malen(maler, g, bereich);
    maler.restore();
}

QImage bild_von(Vorlage& v, const Exportauftrag& a, int zeit)
{
    v.herstellen(a, zeit);
    // RGB32 gives four bytes per pixel, which gif_inhalt relies on when it reads the pixels
    // directly.
    QImage bild(a.bild_breite(), a.bild_hoehe(), QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter maler(&bild);
    abbild_zeichnen(v, maler, a.skala, false, a.bereich);
    return bild;
}

// An empty callback means carry on; only a callback that returns false cancels.
bool weiter(const Fortschritt& f, int fertig, int gesamt) { return !f || f(fertig, gesamt); }

QString titel(const Exportauftrag& a)
{
    // An own signal comes before a formula and a formula before the number of the choice. An own
    // signal without formula text is one that was drawn.
    const auto name = [&a](int wahl, const std::string& formel,
                           const std::optional<EigenesSignal>& eigen) {
        if (eigen)
            return eigen->formel.empty() ? ui_text("gezeichnet", a.sprache)
                                         : QString::fromStdString(eigen->formel);
        return formel.empty() ? QString::number(wahl) : QString::fromStdString(formel);
    };
    // Both names go into one arg call, which replaces the two places in a single pass; chained
    // calls could take a percent sign and digit inside a formula for a place to fill.
    return ui_text("SIGMORA – Faltung, Eingangssignal %1, Impulsantwort %2", a.sprache)
        .arg(name(a.wahl_e, a.e_formel, a.e_eigen), name(a.wahl_g, a.g_formel, a.g_eigen));
}

} // namespace

// Takes a new Vorlage per call, so no background from another step can enter the picture.
QImage exportbild(const Exportauftrag& auftrag, int zeit)
{
    Vorlage v;
    return bild_von(v, auftrag, zeit);
}

namespace {

// The writers, one per format; each returns the file's bytes, or nothing when cancelled.
using Inhalt = std::optional<std::vector<std::uint8_t>>;

Inhalt csv_inhalt(const Exportauftrag& a)
{
    const Schreibweise schreibweise{a.kont_modus, a.bez_ea, a.sprache};
    const Signalpaar p = abtastwerte_aus(a);
    // The job for all times wins over a pulse choice, which counts only for the table of a single
    // time.
    const std::string csv = a.alle_zeiten         ? rechenweg_alle_csv(p.e, p.g, schreibweise)
                            : pulswahl_gegeben(a) ? rechenweg_csv(faltungspaar_aus(a, p), a.zeit,
                                                                  pulswahl(a), schreibweise)
                                                  : rechenweg_csv(p.e, p.g, a.zeit, schreibweise);
    return std::vector<std::uint8_t>(csv.begin(), csv.end());
}

Inhalt png_inhalt(const Exportauftrag& a)
{
    Vorlage v;
    // A PNG holds one picture, so only the first step is drawn; the job must have at least one.
    const QImage bild = bild_von(v, a, a.zeitschritte().front());
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    // The error carries a function instead of a finished text, so the sentence is put into words
    // in the language of whoever reports it.
    if (!bild.save(&puffer, "PNG"))
        throw exportfehler(
            [](Sprache s) { return uebersetzt("Das PNG-Bild konnte nicht erzeugt werden.", s); });
    return als_bytes(png);
}

Inhalt gif_inhalt(const Exportauftrag& a, const Fortschritt& fortschritt)
{
    // One Vorlage serves all frames, because the scaled picture builds on what the step before
    // left in it.
    Vorlage v;
    const std::vector<int> schritte = a.zeitschritte();
    const int n = static_cast<int>(schritte.size());
    GifKodierer gif(a.bildzeit_ms);
    for (int i = 0; i < n; ++i) {
        const QImage bild = bild_von(v, a, schritte[static_cast<std::size_t>(i)]);
        // The last argument is the row length in pixels, not bytes: 2000 bytes per line make 500.
        // It comes from the image because a row may be longer than its visible width.
        gif.bild_hinzufuegen(bild.width(), bild.height(),
                             reinterpret_cast<const std::uint32_t*>(bild.constBits()),
                             static_cast<std::size_t>(bild.bytesPerLine()) / 4);
        // Asked after each frame, the last one included, so a false at n of n still discards the
        // whole animation.
        if (!weiter(fortschritt, i + 1, n)) return std::nullopt;
    }
    return gif.abschliessen();
}

// Vector formats: lines as lines, text as text, from the same pass.
Inhalt vektor_inhalt(const Exportauftrag& a, const Fortschritt& fortschritt)
{
    Vorlage v;
    const std::vector<int> schritte = a.zeitschritte();
    const int n = static_cast<int>(schritte.size());
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    const QSize groesse(a.bild_breite(), a.bild_hoehe());
    // Exactly one of the two is created, and a null svg later stands for PDF. Both are declared
    // before the painter, so on an early return the painter is destroyed first, while its device
    // and the buffer still exist.
    std::unique_ptr<QSvgGenerator> svg;
    std::unique_ptr<QPdfWriter> pdf;
    QPaintDevice* geraet;
    if (a.format == Exportformat::svg) {
        svg = std::make_unique<QSvgGenerator>();
        svg->setOutputDevice(&puffer);
        svg->setSize(groesse);
        svg->setViewBox(QRect(QPoint(), groesse));
        svg->setResolution(96);
        svg->setTitle(titel(a));
        svg->setDescription(ui_text("Erzeugt mit SIGMORA", a.sprache));
        geraet = svg.get();
    } else {
        pdf = std::make_unique<QPdfWriter>(&puffer);
        pdf->setResolution(96);
        // One scene pixel is 1/96 inch: 0.75 points.
        pdf->setPageSize(QPageSize(QSizeF(groesse.width() * 0.75, groesse.height() * 0.75),
                                   QPageSize::Point, QString(), QPageSize::ExactMatch));
        // Without margins the painter's origin is the corner of the page and the picture fills it
        // to the edge.
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf->setTitle(titel(a));
        pdf->setCreator(QStringLiteral("SIGMORA"));
        geraet = pdf.get();
    }
    QPainter maler(geraet);
    if (!maler.isActive())
        throw exportfehler(
            [](Sprache s) { return uebersetzt("Das Dokument konnte nicht angelegt werden.", s); });
    for (int i = 0; i < n; ++i) {
        // The writer starts with its first page open, so only later steps need a new one. For SVG
        // pdf is null, so such a job must have a single step.
        if (i > 0) pdf->newPage();
        v.herstellen(a, schritte[static_cast<std::size_t>(i)]);
        abbild_zeichnen(v, maler, a.skala, true, a.bereich);
        if (!weiter(fortschritt, i + 1, n)) return std::nullopt;
    }
    // Ends the painting before daten is read, because both devices complete their document only
    // then.
    maler.end();
    if (!svg) return als_bytes(daten);
    const std::string text = svg_aufbereiten(
        daten.toStdString(), {static_cast<double>(groesse.width()),
                              static_cast<double>(groesse.height()), zellbreite * a.skala});
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

Inhalt inhalt_von(const Exportauftrag& a, const Fortschritt& fortschritt)
{
    // --aufgabe: the seed's exercise sheet, not a picture of the scene.
    if (a.aufgabe) return aufgabenblatt_pdf(a);
    switch (a.format) {
    case Exportformat::png: return png_inhalt(a);
    case Exportformat::svg:
    case Exportformat::pdf: return vektor_inhalt(a, fortschritt);
    case Exportformat::gif: return gif_inhalt(a, fortschritt);
    case Exportformat::csv: return csv_inhalt(a);
    }
    throw exportfehler(
        [](Sprache s) { return uebersetzt("Für das gewählte Format gibt es keinen Export.", s); });
}

} // namespace

// Rendering is finished before the file is opened, so a long export that is cancelled halfway has
// nothing to clean up.
bool exportieren(const Exportauftrag& a, const Fortschritt& fortschritt)
{
    const Inhalt inhalt = inhalt_von(a, fortschritt);
    if (!inhalt) return false;
    datei_schreiben(a.datei, *inhalt,
                    a.ersetzen ? Schreibart::ersetzen_erlaubt : Schreibart::nur_neu);
    return true;
}

bool name_belegt(const std::filesystem::path& datei)
{
    std::error_code fehler;
    // symlink_status looks at the link itself and not at its target. An error gives an unknown
    // status, which exists reports as false without throwing.
    return std::filesystem::exists(std::filesystem::symlink_status(datei, fehler));
}

std::filesystem::path exportordner()
{
    std::error_code fehler;
    std::filesystem::path ordner = std::filesystem::current_path(fehler);
    // The directory is tested only if a path was obtained; either failure leads to the home
    // folder.
    if (fehler || !std::filesystem::is_directory(ordner, fehler))
        ordner = QDir::homePath().toStdString();
    return ordner;
}

int exportieren_ohne_fenster(int argc, char** argv, const Exportauftrag& auftrag)
{
    // No display needed: Qt draws into memory.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    umgebung_vorbereiten();
    // Qt chooses its platform while this object is built, so the environment has to be set before
    // it.
    QApplication app(argc, argv);
    if (const auto schrift = schriftpruefung(auftrag.sprache)) {
        std::fprintf(stderr, "sigmora: %s", schrift->meldung.c_str());
        // Any other finding is only a notice on stderr, and the export goes on.
        if (schrift->keine_schrift) return exit_aufruffehler;
    }
    // The progress line overwrites itself with a carriage return, which would only clutter a
    // redirected log.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    try {
        const bool fertig = exportieren(auftrag, [&](int i, int n) {
            if (terminal)
                std::fprintf(stderr, uebersetzt("\rSchritt %d von %d", auftrag.sprache), i, n);
            return true;
        });
        if (terminal && auftrag.zeitschritte().size() > 1) std::fputs("\n", stderr);
        if (!fertig) return exit_export_gescheitert;
    } catch (const Exportfehler& e) {
        if (terminal && auftrag.zeitschritte().size() > 1) std::fputs("\n", stderr);
        std::fprintf(stderr, "sigmora: %s\n", e.meldung(auftrag.sprache));
        // Asked after the failure, so the hint about replacing appears only when the name really
        // is taken.
        if (!auftrag.ersetzen && name_belegt(auftrag.datei))
            std::fputs(
                uebersetzt("Mit --ersetzen wird eine vorhandene Datei ersetzt.\n", auftrag.sprache),
                stderr);
        return exit_export_gescheitert;
    }
    std::error_code fehler;
    // The file is already saved here, so a failure to resolve the path changes only what is
    // printed, not the exit code.
    const auto pfad = std::filesystem::absolute(auftrag.datei, fehler);
    std::printf(uebersetzt("Gespeichert: %s\n", auftrag.sprache),
                (fehler ? auftrag.datei : pfad).string().c_str());
    return exit_erfolg;
}

} // namespace sigmora
