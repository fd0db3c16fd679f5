#include "app/rasterleinwand.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "render/zeichensatz.hpp"

namespace sigmora {

QRgb als_qrgb(Farbe f) { return qRgb(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF); }

QFont courier_schrift(int pixelgroesse)
{
    QFont f("Liberation Mono");
    f.setPixelSize(pixelgroesse);
    f.setFixedPitch(true);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

RasterLeinwand::RasterLeinwand(int b, int h)
    : img(b, h, QImage::Format_RGB32), breite(b), hoehe(h), schriftart(courier_schrift()),
      schmutz(static_cast<std::size_t>(h), 0), gesichert(static_cast<std::size_t>(h), 0)
{
    bits = reinterpret_cast<QRgb*>(img.bits());
    const QFontMetrics fm(schriftart);
    zell_hoehe = fm.height();
    grundlinie = fm.ascent();
    img.fill(als_qrgb(pinsel));
}

void RasterLeinwand::sauber() { std::fill(schmutz.begin(), schmutz.end(), 0); }

namespace {

// Calls f(x1, x2) for each run of blocks in a row's mask, in pixels, cut to the width.
template <class F> void je_lauf(std::uint64_t m, int block, int breite, F f)
{
    while (m) {
        const int a = std::countr_zero(m);
        const int n = std::countr_one(m >> a);
        m &= n + a >= 64 ? 0 : ~0ULL << (a + n);
        const int x1 = a * block, x2 = std::min((a + n) * block, breite);
        if (x1 >= x2) break;
        f(x1, x2);
    }
}

} // namespace

void RasterLeinwand::sichern(int y, std::uint64_t neu)
{
    je_lauf(neu, block, breite, [&](int x1, int x2) {
        const std::size_t i = static_cast<std::size_t>(y) * breite + x1;
        std::copy(bits + i, bits + i + (x2 - x1),
                  hintergrund.begin() + static_cast<std::ptrdiff_t>(i));
    });
    gesichert[static_cast<std::size_t>(y)] |= neu;
}

void RasterLeinwand::hintergrund_merken(const Hintergrundschluessel& schluessel)
{
    hintergrund.resize(static_cast<std::size_t>(breite) * hoehe);
    sauber();
    std::fill(gesichert.begin(), gesichert.end(), 0);
    verfolgen = true;
    hintergrund_schluessel = schluessel;
    hintergrund_stift = stift;
    hintergrund_schrift = schrift;
    hintergrund_pinsel = pinsel;
}

bool RasterLeinwand::hintergrund_holen(const Hintergrundschluessel& schluessel)
{
    benutzt = verfolgen && schluessel == hintergrund_schluessel;
    if (!benutzt) return false;
    zurueckgeholt = schmutz;
    // Only what was drawn over since goes back, block run by block run.
    for (int y = 0; y < hoehe; ++y)
        je_lauf(schmutz[static_cast<std::size_t>(y)], block, breite, [&](int x1, int x2) {
            const std::size_t i = static_cast<std::size_t>(y) * breite + x1;
            std::copy(hintergrund.begin() + static_cast<std::ptrdiff_t>(i),
                      hintergrund.begin() + static_cast<std::ptrdiff_t>(i + (x2 - x1)), bits + i);
        });
    sauber();
    stift = hintergrund_stift;
    schrift = hintergrund_schrift;
    pinsel = hintergrund_pinsel;
    return true;
}

QRegion RasterLeinwand::veraendert() const
{
    QRegion r;
    const auto maske = [&](int y) {
        return schmutz[static_cast<std::size_t>(y)] |
               (zurueckgeholt.empty() ? 0 : zurueckgeholt[static_cast<std::size_t>(y)]);
    };
    // Rows with the same blocks form one band; each run of blocks in it one rectangle.
    for (int y = 0; y < hoehe;) {
        const std::uint64_t m = maske(y);
        int y2 = y + 1;
        while (y2 < hoehe && maske(y2) == m) ++y2;
        je_lauf(m, block, breite, [&](int x1, int x2) { r += QRect(x1, y, x2 - x1, y2 - y); });
        y = y2;
    }
    return r;
}

void RasterLeinwand::loeschen(Farbe fensterfarbe)
{
    pinsel = fensterfarbe;
    verfolgen = false; // the whole picture changes: the kept background is gone
    std::fill(bits, bits + static_cast<std::size_t>(breite) * hoehe, als_qrgb(fensterfarbe));
}

void RasterLeinwand::waagrecht(int x1, int x2, int y, QRgb c)
{
    if (y < 0 || y >= hoehe) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, breite - 1);
    if (x1 > x2) return;
    markieren(y, x1, x2);
    std::fill(bits + y * breite + x1, bits + y * breite + x2 + 1, c);
}

void RasterLeinwand::linie(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx == 0 && dy == 0) return;
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    const bool x_haupt = dx >= dy;
    const int schritte = x_haupt ? dx : dy;
    // The pen's width spreads across the main direction, centred on the line.
    const int von = -(stift.breite / 2), bis = (stift.breite - 1) / 2;
    const QRgb farbe = als_qrgb(stift.farbe), luecke = als_qrgb(pinsel);
    const bool punktiert = stift.stil == Stiftstil::punktiert;
    // The line's box, before drawing, once per line rather than per pixel: its pieces are
    // short or straight.
    const int ax = std::max(std::min(x1, x2) + (x_haupt ? 0 : von), 0);
    const int bx = std::min(std::max(x1, x2) + (x_haupt ? 0 : bis), breite - 1);
    const int ay = std::max(std::min(y1, y2) + (x_haupt ? von : 0), 0);
    const int by = std::min(std::max(y1, y2) + (x_haupt ? bis : 0), hoehe - 1);
    if (ax <= bx)
        for (int zeile = ay; zeile <= by; ++zeile) markieren(zeile, ax, bx);

    // Solid lines inside the picture, most of the scene: no checks per pixel, and straight
    // ones as runs. The pixels are those of the general loop below.
    const bool innen = std::min(x1, x2) + (x_haupt ? 0 : von) >= 0 &&
                       std::max(x1, x2) + (x_haupt ? 0 : bis) < breite &&
                       std::min(y1, y2) + (x_haupt ? von : 0) >= 0 &&
                       std::max(y1, y2) + (x_haupt ? bis : 0) < hoehe;
    if (innen && !punktiert) {
        if (dy == 0) {
            const int links = sx > 0 ? x1 : x1 - dx + 1;
            for (int w = von; w <= bis; ++w)
                std::fill_n(bits + (y1 + w) * breite + links, dx, farbe);
            return;
        }
        if (dx == 0) {
            for (int i = 0, y = y1; i < dy; ++i, y += sy)
                std::fill_n(bits + y * breite + x1 + von, bis - von + 1, farbe);
            return;
        }
        int x = x1, y = y1;
        int fehler = schritte / 2;
        for (int i = 0; i < schritte; ++i) {
            if (x_haupt) {
                for (int w = von; w <= bis; ++w) bits[(y + w) * breite + x] = farbe;
                x += sx;
                fehler -= dy;
                if (fehler < 0) y += sy, fehler += dx;
            } else {
                std::fill_n(bits + y * breite + x + von, bis - von + 1, farbe);
                y += sy;
                fehler -= dx;
                if (fehler < 0) x += sx, fehler += dy;
            }
        }
        return;
    }

    int x = x1, y = y1;
    int fehler = (x_haupt ? dx : dy) / 2;
    for (int i = 0; i < schritte; ++i) {
        // Dots: three pixels on, three off; the gaps are painted in the brush colour.
        const QRgb c = (punktiert && (i / 3) % 2) ? luecke : farbe;
        if (x_haupt) {
            for (int w = von; w <= bis; ++w) punkt_roh(x, y + w, c);
            x += sx;
            fehler -= dy;
            if (fehler < 0) y += sy, fehler += dx;
        } else {
            for (int w = von; w <= bis; ++w) punkt_roh(x + w, y, c);
            y += sy;
            fehler -= dx;
            if (fehler < 0) x += sx, fehler += dy;
        }
    }
}

void RasterLeinwand::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const QRgb innen = als_qrgb(pinsel), rand = als_qrgb(stift.farbe);
    const int w = std::max(stift.breite, 1);
    for (int y = y1; y < y2; ++y) {
        const bool randzeile = y < y1 + w || y >= y2 - w;
        if (randzeile) {
            waagrecht(x1, x2 - 1, y, rand);
        } else {
            waagrecht(x1, x1 + w - 1, y, rand);
            waagrecht(x1 + w, x2 - w - 1, y, innen);
            waagrecht(x2 - w, x2 - 1, y, rand);
        }
    }
}

const RasterLeinwand::Zelle& RasterLeinwand::zelle(char32_t zeichen, QRgb vorne, QRgb hinten)
{
    const std::uint64_t schluessel = (static_cast<std::uint64_t>(zeichen) << 48) ^
                                     (static_cast<std::uint64_t>(vorne & 0xFFFFFF) << 24) ^
                                     (hinten & 0xFFFFFF);
    auto it = zellen.find(schluessel);
    if (it != zellen.end()) return it->second;

    QImage z(zellbreite, zell_hoehe, QImage::Format_RGB32);
    z.fill(hinten);
    {
        QPainter p(&z);
        p.setFont(schriftart);
        p.setPen(QColor::fromRgb(vorne));
        p.drawText(0, grundlinie, QString::fromUcs4(&zeichen, 1));
    }
    Zelle neu;
    neu.pixel.resize(static_cast<std::size_t>(zellbreite) * zell_hoehe);
    for (int y = 0; y < zell_hoehe; ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(z.constScanLine(y));
        std::copy(zeile, zeile + zellbreite, neu.pixel.begin() + y * zellbreite);
    }
    return zellen.emplace(schluessel, std::move(neu)).first->second;
}

void RasterLeinwand::text_out(int x, int y, const std::string& utf8)
{
    const QRgb vorne = als_qrgb(schrift.farbe), hinten = als_qrgb(pinsel);
    for (char32_t c : anzeigezeichen(schrift.name, utf8)) {
        const Zelle& z = zelle(c, vorne, hinten);
        // The cell cut to the image, row by row.
        const int x1 = std::max(x, 0), x2 = std::min(x + zellbreite, breite);
        if (x1 < x2) {
            for (int zy = 0; zy < zell_hoehe; ++zy) {
                const int py = y + zy;
                if (py < 0 || py >= hoehe) continue;
                const QRgb* quelle = z.pixel.data() + zy * zellbreite + (x1 - x);
                markieren(py, x1, x2 - 1);
                std::copy(quelle, quelle + (x2 - x1), bits + py * breite + x1);
            }
        }
        x += zellbreite;
    }
}

} // namespace sigmora
