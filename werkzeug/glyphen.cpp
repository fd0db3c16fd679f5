// Makes the glyph table of the text cells at build time: draws each character the scene can
// show into a cell of the window's font, white on black, as the desktop's painter draws it,
// and writes the coverage of each pixel as a C++ source for the Qt-free raster canvas.
//   sigmora_glyphen DATEI.cpp
// Stored are the characters whose cell differs from that of a character the font lacks
// (the missing-glyph box) and whose cell the one blend of the canvas gives exactly in every
// colour pair of both schemes; every other character shows as that box. The painter draws a
// few glyphs (negated arrows and relations such as ≉ ↛) in overlapping layers that no single
// coverage gives; the scene has none of them, and the file names those left out.
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "anzeige/anzeigezustand.hpp"
#include "anzeige/farbe.hpp"
#include "app/schrift.hpp"
#include "render/glyphen.hpp"

using namespace sigmora;

namespace {

[[noreturn]] void abbrechen(const std::string& text)
{
    std::fprintf(stderr, "sigmora_glyphen: %s\n", text.c_str());
    std::exit(1);
}

// What the scene may show: ASCII and Latin-1 (the German letters, ·, ×, ±, « »), the Greek
// letters (τ, ε, Σ), punctuation (– „ “ ” …), currency, arrows and mathematical operators.
std::vector<char32_t> zeichenvorrat()
{
    const struct {
        char32_t von, bis;
    } bereiche[] = {{0x0000, 0x00FF}, {0x0370, 0x03FF}, {0x2000, 0x206F},
                    {0x20A0, 0x20CF}, {0x2190, 0x21FF}, {0x2200, 0x22FF}};
    std::vector<char32_t> z;
    for (auto [von, bis] : bereiche)
        for (char32_t c = von; c <= bis; ++c) z.push_back(c);
    return z;
}

// The cell as the raster canvas drew it with a painter: filled, the glyph on the baseline.
QImage maler_zelle(const QFont& schrift, char32_t zeichen, QRgb vorne, QRgb hinten)
{
    QImage z(zellbreite, zellhoehe, QImage::Format_RGB32);
    z.fill(hinten);
    QPainter p(&z);
    p.setFont(schrift);
    p.setPen(QColor::fromRgb(vorne));
    p.drawText(0, zellgrundlinie, QString::fromUcs4(&zeichen, 1));
    return z;
}

// The coverage: the cell white on black.
Deckung zelle(const QFont& schrift, char32_t zeichen)
{
    const QImage z = maler_zelle(schrift, zeichen, qRgb(255, 255, 255), qRgb(0, 0, 0));
    Deckung d;
    for (int y = 0; y < zellhoehe; ++y)
        for (int x = 0; x < zellbreite; ++x) {
            const QRgb p = z.pixel(x, y);
            // One coverage for all three channels, or the blend of the canvas cannot hold.
            if (qGreen(p) != qRed(p) || qBlue(p) != qRed(p))
                abbrechen("Die Schrift wird farbig (Subpixel) geglättet; erwartet ist Graustufen.");
            d[static_cast<std::size_t>(y * zellbreite + x)] = static_cast<std::uint8_t>(qRed(p));
        }
    return d;
}

// Whether the blend of the coverage gives the painter's cell in every colour pair.
bool mischung_genau(const QFont& schrift, char32_t zeichen, const Deckung& d)
{
    std::set<Farbe> farben;
    for (const Farbsatz& s : {farbsatz_schwarz, farbsatz_weiss})
        for (Farbe f : {s.hintergrund, s.text, s.raster, s.eingang, s.antwort, s.summe, s.beitrag,
                        s.zeitmarke, s.memo})
            farben.insert(f);
    for (Farbe vorne : farben)
        for (Farbe hinten : farben) {
            const QImage z = maler_zelle(schrift, zeichen, als_pixel(vorne), als_pixel(hinten));
            for (int y = 0; y < zellhoehe; ++y)
                for (int x = 0; x < zellbreite; ++x)
                    if (z.pixel(x, y) !=
                        pixel_mischen(als_pixel(vorne), als_pixel(hinten),
                                      d[static_cast<std::size_t>(y * zellbreite + x)]))
                        return false;
        }
    return true;
}

void deckung_schreiben(std::ofstream& aus, const Deckung& d)
{
    aus << '{';
    for (std::size_t i = 0; i < d.size(); ++i) aus << (i ? "," : "") << int{d[i]};
    aus << '}';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) abbrechen("Aufruf: sigmora_glyphen DATEI.cpp");
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QFont schrift = courier_schrift();
    const QString familie = QFontInfo(schrift).family();
    if (familie != QStringLiteral("Liberation Mono"))
        abbrechen("Die Schrift Liberation Mono fehlt (gefunden: " + familie.toStdString() +
                  "); bitte fonts-liberation2 installieren.");
    constexpr char32_t fehlt = 0xE000; // a private-use character no font of ours has
    if (QFontMetrics(schrift).inFontUcs4(fehlt)) abbrechen("Die Schrift hat U+E000.");
    const Deckung ersatz = zelle(schrift, fehlt);

    std::ofstream aus(argv[1]);
    if (!aus) abbrechen(std::string("Kann ") + argv[1] + " nicht schreiben.");
    aus << "// Made by sigmora_glyphen from " << familie.toStdString() << " " << schriftpixel
        << " px, full hinting, with Qt " << qVersion() << ". Do not edit.\n"
        << "#include \"render/glyphen.hpp\"\n\nnamespace sigmora {\n\nconst Glyphe "
           "glyphentabelle[] = {\n";
    std::size_t n = 0;
    std::string ungenau;
    for (char32_t c : zeichenvorrat()) {
        const Deckung d = zelle(schrift, c);
        if (d == ersatz) continue;
        if (!mischung_genau(schrift, c, d)) {
            ungenau +=
                " U+" + QString::number(c, 16).toUpper().rightJustified(4, u'0').toStdString();
            continue;
        }
        aus << "    {0x" << std::hex << static_cast<unsigned>(c) << std::dec << ", ";
        deckung_schreiben(aus, d);
        aus << "},\n";
        ++n;
    }
    aus << "};\n// Left out, drawn in layers no single coverage gives:" << ungenau << "\n"
        << "const std::size_t glyphenzahl = " << n << ";\nconst Deckung glyphe_ersatz = ";
    deckung_schreiben(aus, ersatz);
    aus << ";\n\n} // namespace sigmora\n";
    aus.close();
    if (!aus) abbrechen(std::string("Fehler beim Schreiben von ") + argv[1] + ".");
    return 0;
}
