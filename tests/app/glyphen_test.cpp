// The glyph table made at build time against the painter it replaces: each cell the raster
// canvas draws is the cell a QPainter draws in the window's font, in every colour pair.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>
#include <string>
#include <vector>

#include "anzeige/anzeigezustand.hpp"
#include "app/rasterleinwand.hpp"
#include "render/glyphen.hpp"

using namespace sigmora;

namespace {

std::string utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The cell as the canvas drew it before the table: a painter on a filled image.
QImage maler_zelle(const QFont& schrift, char32_t c, QRgb vorne, QRgb hinten)
{
    QImage z(zellbreite, zellhoehe, QImage::Format_RGB32);
    z.fill(hinten);
    QPainter p(&z);
    p.setFont(schrift);
    p.setPen(QColor::fromRgb(vorne));
    p.drawText(0, zellgrundlinie, QString::fromUcs4(&c, 1));
    return z;
}

// Every colour of both schemes.
std::vector<Farbe> alle_farben()
{
    std::set<Farbe> f;
    for (const Farbsatz& s : {farbsatz_schwarz, farbsatz_weiss})
        for (Farbe c : {s.hintergrund, s.text, s.raster, s.eingang, s.antwort, s.summe, s.beitrag,
                        s.zeitmarke, s.memo})
            f.insert(c);
    return {f.begin(), f.end()};
}

} // namespace

TEST(Glyphen, JedeZelleInJedemFarbpaarWieVomMaler)
{
    // The whole table, and characters it lacks: a missing one of the plane, a private one, a
    // control character, one above the plane.
    std::vector<char32_t> zeichen;
    for (std::size_t i = 0; i < glyphenzahl; ++i) zeichen.push_back(glyphentabelle[i].zeichen);
    for (char32_t c : {U'\u4E00', U'\uE000', U'\x01', U'\U0001F600', U'\U00010041'})
        zeichen.push_back(c);
    std::string text;
    for (char32_t c : zeichen) text += utf8(c);

    const QFont schrift = courier_schrift();
    const std::vector<Farbe> farben = alle_farben();
    ASSERT_GE(farben.size(), 9u);
    RasterLeinwand lw(static_cast<int>(zeichen.size()) * zellbreite, zellhoehe);
    for (Farbe vorne : farben)
        for (Farbe hinten : farben) {
            lw.loeschen(hinten);
            lw.schrift.farbe = vorne;
            lw.text_out(0, 0, text);
            const QImage bild = als_qimage(lw);
            for (std::size_t i = 0; i < zeichen.size(); ++i) {
                const QImage soll =
                    maler_zelle(schrift, zeichen[i], als_qrgb(vorne), als_qrgb(hinten));
                ASSERT_EQ(bild.copy(static_cast<int>(i) * zellbreite, 0, zellbreite, zellhoehe),
                          soll)
                    << "U+" << std::hex << static_cast<unsigned>(zeichen[i]) << " in " << vorne
                    << " auf " << hinten;
            }
        }
}
