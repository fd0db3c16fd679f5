#include "render/rasterleinwand.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "render/glyphen.hpp"
#include "render/pixelfuellen.hpp"
#include "render/zeichensatz.hpp"

namespace sigmora {

namespace {

// Rows of whole cache lines, an odd number of them, so that the rows of a column spread over
// the cache's sets instead of crowding into a few.
int spanne_fuer(int breite)
{
    const int zeilen = (breite + 15) / 16;
    return 16 * (zeilen | 1);
}

} // namespace

RasterLeinwand::RasterLeinwand(int breite, int hoehe)
    : speicher(pixelspeicher(static_cast<std::size_t>(spanne_fuer(breite)) * hoehe)),
      bits(speicher.get()), b(breite), h(hoehe), zeilenspanne(spanne_fuer(breite))
{
    k = {0, 0, b, h};
    loeschen(pinsel);
}

void RasterLeinwand::hintergrund_behalten() { hintergrund.behalten(bits, b, h, zeilenspanne); }

void RasterLeinwand::hintergrund_zurueck(const std::vector<Rechteck>& bereich)
{
    hintergrund.zurueck(bits, bereich);
}

void RasterLeinwand::loeschen(Farbe fensterfarbe)
{
    pinsel = fensterfarbe;
    pixel_fuellen(bits, static_cast<std::size_t>(zeilenspanne) * h, als_pixel(fensterfarbe));
}

void RasterLeinwand::waagrecht(int x1, int x2, int y, Pixel c)
{
    if (y < k.y1 || y >= k.y2) return;
    x1 = std::max(x1, k.x1);
    x2 = std::min(x2, k.x2 - 1);
    if (x1 > x2) return;
    std::fill(bits + y * zeilenspanne + x1, bits + y * zeilenspanne + x2 + 1, c);
}

void RasterLeinwand::ausschnitte_setzen(std::vector<Rechteck> rechtecke)
{
    ausschnitte.clear();
    for (Rechteck r : rechtecke) {
        r = {std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, b), std::min(r.y2, h)};
        if (r.x1 < r.x2 && r.y1 < r.y2) ausschnitte.push_back(r);
    }
    beschnitten = !rechtecke.empty();
    ausschnitte_merken(rechtecke.empty() ? rechtecke : ausschnitte);
}

// Each operation draws once per rectangle it may touch (given by its box, x1..x2 × y1..y2
// inclusive), cut to it; without rectangles, cut to the picture.
template <class F> void RasterLeinwand::je_ausschnitt(int x1, int y1, int x2, int y2, F f)
{
    if (!beschnitten) return f();
    for (const Rechteck& r : ausschnitte) {
        if (x2 < r.x1 || x1 >= r.x2 || y2 < r.y1 || y1 >= r.y2) continue;
        k = r;
        f();
    }
    k = {0, 0, b, h};
}

void RasterLeinwand::linie(int x1, int y1, int x2, int y2)
{
    if (!beschnitten) return linie_im_ausschnitt(x1, y1, x2, y2);
    const int rand = stift.breite; // the pen's width, either way, is enough
    je_ausschnitt(std::min(x1, x2) - rand, std::min(y1, y2) - rand, std::max(x1, x2) + rand,
                  std::max(y1, y2) + rand, [&] { linie_im_ausschnitt(x1, y1, x2, y2); });
}

void RasterLeinwand::linie_im_ausschnitt(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx == 0 && dy == 0) return;
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    const bool x_haupt = dx >= dy;
    const int schritte = x_haupt ? dx : dy;
    // The pen's width spreads across the main direction, centred on the line.
    const Quer quer = stift_quer(stift.breite);
    const int von = quer.von, bis = quer.bis - 1; // both inclusive
    const Pixel farbe = als_pixel(stift.farbe), luecke = als_pixel(pinsel);
    const bool punktiert = stift.stil == Stiftstil::punktiert;
    // The line's box, before drawing, once per line rather than per pixel: its pieces are
    // short or straight.
    const int ax = std::max(std::min(x1, x2) + (x_haupt ? 0 : von), k.x1);
    const int bx = std::min(std::max(x1, x2) + (x_haupt ? 0 : bis), k.x2 - 1);
    const int ay = std::max(std::min(y1, y2) + (x_haupt ? von : 0), k.y1);
    const int by = std::min(std::max(y1, y2) + (x_haupt ? bis : 0), k.y2 - 1);
    if (ax > bx || ay > by) return;

    // Straight lines, most of the scene (axes, grids, bars, time marks): cut once, then drawn
    // as runs. The pixels are those of the general loop below.
    if (dx == 0 || dy == 0) {
        const int a0 = dx == 0 ? y1 : x1, s = dx == 0 ? sy : sx;
        const int n_von = dx == 0 ? k.y1 : k.x1, n_bis = dx == 0 ? k.y2 : k.x2;
        // Steps i whose main coordinate a0 + i·s lies in n_von..n_bis - 1.
        const int i_von = std::max(0, s > 0 ? n_von - a0 : a0 - (n_bis - 1));
        const int i_bis = std::min(schritte, s > 0 ? n_bis - a0 : a0 - n_von + 1);
        if (i_von >= i_bis) return;
        // Dots counted from the start of the line, one period of them.
        const Pixel g = punktiert ? luecke : farbe;
        Pixel muster[punkt_periode];
        for (int i = 0; i < punkt_periode; ++i) muster[i] = punkt_luecke(i) ? g : farbe;
        if (dx == 0) {
            const int xa = std::max(x1 + von, k.x1), xb = std::min(x1 + bis, k.x2 - 1);
            if (xa > xb) return;
            const std::ptrdiff_t schritt = sy * zeilenspanne;
            Pixel* const anfang = bits + (y1 + i_von * sy) * zeilenspanne + xa;
            const auto zeilen = [&]<int N>(int n) {
                Pixel* z = anfang;
                for (int i = i_von, phase = i_von % punkt_periode; i < i_bis; ++i, z += schritt) {
                    const Pixel c = muster[phase];
                    phase = phase == punkt_periode - 1 ? 0 : phase + 1;
                    for (int w = 0; w < (N ? N : n); ++w) z[w] = c;
                }
            };
            switch (const int n = xb - xa + 1) {
            case 1: zeilen.operator()<1>(n); break;
            case 3: zeilen.operator()<3>(n); break;
            default: zeilen.operator()<0>(n); break;
            }
            return;
        }
        const int ya = std::max(y1 + von, k.y1), yb = std::min(y1 + bis, k.y2 - 1);
        const int links = sx > 0 ? x1 + i_von : x1 - i_bis + 1;
        for (int y = ya; y <= yb; ++y) {
            Pixel* z = bits + y * zeilenspanne + links;
            if (!punktiert) {
                std::fill_n(z, i_bis - i_von, farbe);
                continue;
            }
            const int schritt = sx > 0 ? 1 : -1;
            Pixel* p = sx > 0 ? z : z + (i_bis - 1 - i_von);
            for (int i = i_von, phase = i_von % punkt_periode; i < i_bis; ++i, p += schritt) {
                *p = muster[phase];
                phase = phase == punkt_periode - 1 ? 0 : phase + 1;
            }
        }
        return;
    }

    // Slanted solid lines that need no cutting: no checks per pixel.
    const bool innen = std::min(x1, x2) + (x_haupt ? 0 : von) >= k.x1 &&
                       std::max(x1, x2) + (x_haupt ? 0 : bis) < k.x2 &&
                       std::min(y1, y2) + (x_haupt ? von : 0) >= k.y1 &&
                       std::max(y1, y2) + (x_haupt ? bis : 0) < k.y2;
    if (innen && !punktiert) {
        int x = x1, y = y1;
        int fehler = schritte / 2;
        for (int i = 0; i < schritte; ++i) {
            if (x_haupt) {
                for (int w = von; w <= bis; ++w) bits[(y + w) * zeilenspanne + x] = farbe;
                x += sx;
                fehler -= dy;
                if (fehler < 0) y += sy, fehler += dx;
            } else {
                std::fill_n(bits + y * zeilenspanne + x + von, bis - von + 1, farbe);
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
        const Pixel c = punktiert && punkt_luecke(i) ? luecke : farbe;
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

void RasterLeinwand::senkrechte_strecken(std::span<const int> xs, int y1, int y2)
{
    // A grid row by row, not line by line: the same pixels, a fraction of the memory traffic.
    const bool einfach =
        !beschnitten && stift.breite == 1 && !xs.empty() && y1 != y2 && xs.front() >= 0 &&
        xs.back() < b &&
        std::adjacent_find(xs.begin(), xs.end(), std::greater_equal<>()) == xs.end();
    if (!einfach) return Leinwand::senkrechte_strecken(xs, y1, y2);
    const int sy = y2 > y1 ? 1 : -1, schritte = std::abs(y2 - y1);
    const int i_von = std::max(0, sy > 0 ? -y1 : y1 - (h - 1));
    const int i_bis = std::min(schritte, sy > 0 ? h - y1 : y1 + 1);
    const Pixel farbe = als_pixel(stift.farbe);
    const Pixel luecke = stift.stil == Stiftstil::punktiert ? als_pixel(pinsel) : farbe;
    for (int i = i_von; i < i_bis; ++i) {
        const int y = y1 + i * sy;
        // Dots counted from the start of each line.
        const Pixel c = punkt_luecke(i) ? luecke : farbe;
        Pixel* zeile = bits + y * zeilenspanne;
        for (int x : xs) zeile[x] = c;
    }
    move_to(xs.back(), y2);
}

void RasterLeinwand::rectangle(int x1, int y1, int x2, int y2)
{
    je_ausschnitt(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                  [&] { rechteck_im_ausschnitt(x1, y1, x2, y2); });
}

void RasterLeinwand::rechteck_im_ausschnitt(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const Pixel innen = als_pixel(pinsel), rand = als_pixel(stift.farbe);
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

const RasterLeinwand::Zelle& RasterLeinwand::zelle(char32_t zeichen, Pixel vorne, Pixel hinten)
{
    // Keyed by the cell, not the character: all the table lacks share the missing-glyph cell.
    const std::size_t index = glyphe_suchen(zeichen);
    const std::uint64_t schluessel = static_cast<std::uint64_t>(index) << 48 ^
                                     static_cast<std::uint64_t>(vorne & 0xFFFFFF) << 24 ^
                                     (hinten & 0xFFFFFF);
    auto it = zellen.find(schluessel);
    if (it != zellen.end()) return it->second;
    const Deckung& d = deckung_an(index);
    Zelle neu;
    for (std::size_t i = 0; i < d.size(); ++i) neu.pixel[i] = pixel_mischen(vorne, hinten, d[i]);
    return zellen.emplace(schluessel, neu).first->second;
}

void RasterLeinwand::text_out(int x, int y, const std::string& utf8)
{
    // Cells are one byte wide or more: the bytes bound the width.
    const long rechts = x + static_cast<long>(utf8.size()) * zellbreite;
    je_ausschnitt(x, y, static_cast<int>(std::min<long>(rechts, b)), y + zellhoehe,
                  [&] { text_im_ausschnitt(x, y, utf8); });
}

void RasterLeinwand::text_im_ausschnitt(int x, int y, const std::string& utf8)
{
    const Pixel vorne = als_pixel(schrift.farbe), hinten = als_pixel(pinsel);
    if (vorne != ascii_vorne || hinten != ascii_hinten) {
        ascii.fill(nullptr);
        ascii_vorne = vorne, ascii_hinten = hinten;
    }
    const bool symbol = schrift.name == schrift_symbol;
    // The rows of the picture the cells cover.
    const int zy1 = std::max(0, k.y1 - y), zy2 = std::min(zellhoehe, k.y2 - y);
    if (zy1 >= zy2) return;
    for (std::size_t i = 0; i < utf8.size(); x += zellbreite) {
        char32_t c = naechstes_zeichen(utf8, i);
        if (symbol) c = symbol_zeichen(c);
        const Zelle* z;
        if (c < ascii.size()) {
            const Zelle*& gemerkt = ascii[c];
            if (!gemerkt) gemerkt = &zelle(c, vorne, hinten);
            z = gemerkt;
        } else {
            z = &zelle(c, vorne, hinten);
        }
        // The cell cut to the image, row by row.
        const int x1 = std::max(x, k.x1), x2 = std::min(x + zellbreite, k.x2);
        if (x1 >= x2) continue;
        const Pixel* quelle = z->pixel.data() + (x1 - x);
        Pixel* ziel = bits + x1;
        for (int zy = zy1; zy < zy2; ++zy) {
            const int py = y + zy;
            if (x2 - x1 == zellbreite)
                std::memcpy(ziel + py * zeilenspanne, quelle + zy * zellbreite,
                            sizeof(Pixel) * zellbreite);
            else
                std::copy(quelle + zy * zellbreite, quelle + zy * zellbreite + (x2 - x1),
                          ziel + py * zeilenspanne);
        }
    }
}

} // namespace sigmora
