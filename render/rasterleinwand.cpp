#include "render/rasterleinwand.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

#include "render/bloecke.hpp"
#include "render/glyphen.hpp"
#include "render/pixelfuellen.hpp"
#include "render/zeichensatz.hpp"

namespace sigmora {

namespace {

// Rows of whole cache lines, an odd number of them, so that a block is one line and the rows
// of a column spread over the cache's sets instead of crowding into a few.
int spanne_fuer(int breite)
{
    const int zeilen = (breite + 15) / 16;
    return 16 * (zeilen | 1);
}

} // namespace

RasterLeinwand::RasterLeinwand(int breite, int hoehe)
    : speicher(pixelspeicher(static_cast<std::size_t>(spanne_fuer(breite)) * hoehe)),
      bits(speicher.get()), b(breite), h(hoehe), zeilenspanne(spanne_fuer(breite)),
      block_bits(
          std::max(4, static_cast<int>(std::bit_width(static_cast<unsigned>(breite - 1) / 64)))),
      block(1 << block_bits), schmutz(static_cast<std::size_t>(hoehe), 0),
      gesichert(static_cast<std::size_t>(hoehe), 0), bleibt(static_cast<std::size_t>(hoehe), 0)
{
    k = {0, 0, b, h};
    loeschen(pinsel);
}

void RasterLeinwand::sauber() { std::fill(schmutz.begin(), schmutz.end(), 0); }

namespace {

// Copies pixels x1..x2 - 1 of a row, mostly a block or two: in 16-pixel pieces of a known
// size, which the compiler writes out, rather than a call to a copy routine each time.
void kopieren(const Pixel* von, Pixel* nach, int x1, int x2)
{
    constexpr int stueck = 16;
    int x = x1;
    for (; x + stueck <= x2; x += stueck) std::memcpy(nach + x, von + x, stueck * sizeof(Pixel));
    std::copy(von + x, von + x2, nach + x);
}

} // namespace

void RasterLeinwand::sichern(int y, std::uint64_t neu)
{
    const std::size_t zeile = static_cast<std::size_t>(y) * zeilenspanne;
    je_blocklauf(neu, block_bits, zeilenspanne, [&](int x1, int x2) {
        kopieren(bits + zeile, hintergrund.get() + zeile, x1, x2);
    });
    gesichert[static_cast<std::size_t>(y)] |= neu;
}

void RasterLeinwand::hintergrund_merken(const Hintergrundschluessel& schluessel)
{
    if (!hintergrund) hintergrund = pixelspeicher(static_cast<std::size_t>(zeilenspanne) * h);
    // A pass that started from a background and keeps another: what it drew before still
    // changed the picture.
    if (benutzt)
        for (std::size_t y = 0; y < schmutz.size(); ++y) zurueckgeholt[y] |= schmutz[y];
    sauber();
    std::fill(gesichert.begin(), gesichert.end(), 0);
    std::fill(bleibt.begin(), bleibt.end(), 0);
    behalten.clear();
    verfolgen = true;
    hintergrund_schluessel = schluessel;
    hintergrund_stift = stift;
    hintergrund_schrift = schrift;
    hintergrund_pinsel = pinsel;
}

bool RasterLeinwand::hintergrund_holen(const Hintergrundschluessel& schluessel)
{
    return holen(schluessel, {});
}

bool RasterLeinwand::hintergrund_holen_ausser(const Hintergrundschluessel& schluessel,
                                              const std::vector<Rechteck>& ausser)
{
    return holen(schluessel, ausser);
}

// A step puts back a block or two in each of hundreds of rows, after a pause in which other
// programs ran: each a wait for memory. Asked for some rows ahead, they arrive together.
void RasterLeinwand::vorab_laden(int y) const
{
    if (y >= h) return;
    const auto i = static_cast<std::size_t>(y);
    const std::size_t zeile = i * zeilenspanne;
    for (std::uint64_t m = schmutz[i] | bleibt[i]; m; m &= m - 1) {
        const std::size_t x = static_cast<std::size_t>(std::countr_zero(m)) << block_bits;
        for (std::size_t d = 0; d < static_cast<std::size_t>(block); d += 16) {
            __builtin_prefetch(hintergrund.get() + zeile + x + d, 0, 3);
            __builtin_prefetch(bits + zeile + x + d, 1, 3);
        }
    }
}

bool RasterLeinwand::holen(const Hintergrundschluessel& schluessel,
                           const std::vector<Rechteck>& ausser)
{
    stand.clear(); // from here on the picture is no longer what the last pass left
    nachgemacht = false;
    behalten.clear();
    benutzt = verfolgen && schluessel == hintergrund_schluessel;
    if (!benutzt) return false;
    for (Rechteck r : ausser) {
        r = {std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, b), std::min(r.y2, h)};
        if (r.x1 < r.x2 && r.y1 < r.y2) behalten.push_back(r);
    }
    std::sort(behalten.begin(), behalten.end(),
              [](const Rechteck& p, const Rechteck& q) { return p.x1 < q.x1; });
    zurueckgeholt.assign(static_cast<std::size_t>(h), 0);
    for (int y = 0; y < vorlauf_zeilen; ++y) vorab_laden(y);
    // Only what was drawn over since goes back, block run by block run, but for the pixels
    // left as they were.
    std::vector<Rechteck> zeile_behalten;
    for (int y = 0; y < h; ++y) {
        const auto i = static_cast<std::size_t>(y);
        const std::size_t zeile = i * zeilenspanne;
        vorab_laden(y + vorlauf_zeilen);
        const std::uint64_t alt = schmutz[i] | bleibt[i];
        if (!alt) continue; // most rows: nothing to put back, nothing left
        const auto zurueck = [&](int x1, int x2) {
            kopieren(hintergrund.get() + zeile, bits + zeile, x1, x2);
        };
        zeile_behalten.clear();
        std::uint64_t innen = 0, beruehrt = 0;
        for (const Rechteck& r : behalten) {
            if (y < r.y1 || y >= r.y2) continue;
            zeile_behalten.push_back(r);
            beruehrt |= bloecke(r.x1, r.x2 - 1);
            // The blocks wholly inside.
            const int a = (r.x1 + block - 1) >> block_bits, e = (r.x2 >> block_bits) - 1;
            if (a <= e) innen |= bloecke(a << block_bits, (e << block_bits) + block - 1);
        }
        const std::uint64_t kopiert = alt & ~innen;
        zurueckgeholt[i] = kopiert;
        bleibt[i] = alt & beruehrt;
        je_blocklauf(kopiert, block_bits, zeilenspanne, [&](int x1, int x2) {
            int x = x1;
            for (const Rechteck& r : zeile_behalten) {
                if (r.x2 <= x) continue;
                if (r.x1 >= x2) break;
                if (r.x1 > x) zurueck(x, r.x1);
                x = r.x2;
            }
            if (x < x2) zurueck(x, x2);
        });
    }
    sauber();
    stift = hintergrund_stift;
    schrift = hintergrund_schrift;
    pinsel = hintergrund_pinsel;
    return true;
}

bool RasterLeinwand::schritt_wiederholen(const Hintergrundschluessel* danach)
{
    std::vector<Hintergrundschluessel> grund;
    if (verfolgen) grund.push_back(hintergrund_schluessel);
    // Enough for every step of the animation twice over (a round takes 7 MiB).
    const std::size_t hoechstens = std::size_t{6} * static_cast<std::size_t>(zeilenspanne) * h;
    Schrittgedaechtnis::Schritt* s = schritte.vorher(grund, stand, danach, hoechstens);
    if (!s) return false;
    schritt_nachmachen(*s);
    return true;
}

void RasterLeinwand::stand_merken(const Hintergrundschluessel& s)
{
    stand = s;
    std::vector<Hintergrundschluessel> grund;
    if (verfolgen) grund.push_back(hintergrund_schluessel);
    Schrittgedaechtnis::Schritt* neu = schritte.nachher(grund, s, benutzt);
    if (!neu) return;
    neu->behalten = behalten;
    neu->stift = stift;
    neu->schrift = schrift;
    neu->pinsel = pinsel;
    schritte.zeilen_anhaengen(*neu, h, block_bits, zeilenspanne, [&](int y) {
        const auto i = static_cast<std::size_t>(y);
        return std::pair{
            Schrittgedaechtnis::Zeile{y, zurueckgeholt[i] | schmutz[i], {schmutz[i], bleibt[i]}},
            bits + i * zeilenspanne};
    });
    schritte.ablegen();
}

// The picture is the one the step started from, the kept background the one it used: the
// blocks it changed get its pixels, everywhere else it left the picture as it found it.
void RasterLeinwand::schritt_nachmachen(Schrittgedaechtnis::Schritt& s)
{
    schritte.verdichten(s, bits, zeilenspanne, block_bits, zeilenspanne);
    stand.clear();
    benutzt = true;
    nachgemacht = true;
    zurueckgeholt.assign(static_cast<std::size_t>(h), 0);
    std::fill(schmutz.begin(), schmutz.end(), 0);
    std::fill(bleibt.begin(), bleibt.end(), 0);
    const Pixel* p = s.pixel.data();
    const std::size_t n = s.zeilen.size();
    // The rows lie cold after a pause, as for putting back: asked for some rows ahead.
    const auto vorab = [&](std::size_t j) {
        if (j >= n) return;
        const Schrittgedaechtnis::Zeile& z = s.zeilen[j];
        const std::size_t zeile = static_cast<std::size_t>(z.y) * zeilenspanne;
        for (std::uint64_t m = z.geschrieben; m; m &= m - 1) {
            const std::size_t x = static_cast<std::size_t>(std::countr_zero(m)) << block_bits;
            for (std::size_t d = 0; d < static_cast<std::size_t>(block); d += 16)
                __builtin_prefetch(bits + zeile + x + d, 1, 3);
        }
    };
    for (std::size_t j = 0; j < std::min<std::size_t>(n, vorlauf_zeilen); ++j) vorab(j);
    for (std::size_t j = 0; j < n; ++j) {
        vorab(j + vorlauf_zeilen);
        const Schrittgedaechtnis::Zeile& z = s.zeilen[j];
        const auto i = static_cast<std::size_t>(z.y);
        const auto [dreck, bleibend] = z.masken;
        // What the kept background has not saved yet is still in the picture: saved first.
        if (const std::uint64_t neu = (z.geschrieben | dreck | bleibend) & ~gesichert[i])
            sichern(z.y, neu);
        Pixel* zeile = bits + i * zeilenspanne;
        je_blocklauf(z.geschrieben, block_bits, zeilenspanne, [&](int x1, int x2) {
            std::memcpy(zeile + x1, p, static_cast<std::size_t>(x2 - x1) * sizeof(Pixel));
            p += x2 - x1;
        });
        zurueckgeholt[i] = z.geschrieben;
        schmutz[i] = dreck;
        bleibt[i] = bleibend;
    }
    behalten = s.behalten;
    stift = s.stift;
    schrift = s.schrift;
    pinsel = s.pinsel;
    stand = s.nachher;
}

std::vector<Leinwand::Rechteck> RasterLeinwand::veraendert() const
{
    // Few rectangles rather than a tight fit: each rectangle costs a repaint about as much as
    // seven thousand pixels do. So bands of 16 rows, gaps of up to two blocks closed.
    constexpr int band = 16, luecke = 2;
    std::vector<Rechteck> r;
    for (int y = 0; y < h; y += band) {
        const int y2 = std::min(y + band, h);
        std::uint64_t m = 0;
        for (int i = y; i < y2; ++i) {
            // A step done again knows which blocks it changed; its dirt may be older.
            if (!nachgemacht) m |= schmutz[static_cast<std::size_t>(i)];
            if (!zurueckgeholt.empty()) m |= zurueckgeholt[static_cast<std::size_t>(i)];
        }
        m = luecken_schliessen(m, luecke);
        je_blocklauf(m, block_bits, b, [&](int x1, int x2) { r.push_back({x1, y, x2, y2}); });
    }
    return r;
}

void RasterLeinwand::loeschen(Farbe fensterfarbe)
{
    pinsel = fensterfarbe;
    stand.clear();
    nachgemacht = false;
    behalten.clear();
    pixel_fuellen(bits, static_cast<std::size_t>(zeilenspanne) * h, als_pixel(fensterfarbe));
    verfolgen = false; // the whole picture changes: the kept background is gone
}

void RasterLeinwand::waagrecht(int x1, int x2, int y, Pixel c)
{
    if (y < k.y1 || y >= k.y2) return;
    x1 = std::max(x1, k.x1);
    x2 = std::min(x2, k.x2 - 1);
    if (x1 > x2) return;
    markieren(y, x1, x2);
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
    // Where they meet what the last putting back left, the kept background comes back first,
    // so that what is drawn there is drawn as on a picture put back.
    for (const Rechteck& a : ausschnitte)
        for (const Rechteck& r : behalten) {
            const Rechteck s{std::max(a.x1, r.x1), std::max(a.y1, r.y1), std::min(a.x2, r.x2),
                             std::min(a.y2, r.y2)};
            if (s.x1 >= s.x2 || s.y1 >= s.y2) continue;
            const std::uint64_t m = bloecke(s.x1, s.x2 - 1);
            for (int y = s.y1; y < s.y2; ++y) {
                const auto i = static_cast<std::size_t>(y);
                const std::uint64_t n = bleibt[i] & m;
                if (!n) continue;
                const std::size_t zeile = i * zeilenspanne;
                je_blocklauf(n, block_bits, zeilenspanne, [&](int x1, int x2) {
                    kopieren(hintergrund.get() + zeile, bits + zeile, std::max(x1, s.x1),
                             std::min(x2, s.x2));
                });
                schmutz[i] |= n;
            }
        }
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
    markieren_zeilen(ay, by + 1, bloecke(ax, bx));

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
    const std::uint64_t m = bloecke(xs.front(), xs.back());
    for (int i = i_von; i < i_bis; ++i) {
        const int y = y1 + i * sy;
        // Dots counted from the start of each line.
        const Pixel c = punkt_luecke(i) ? luecke : farbe;
        markieren_zeilen(y, y + 1, m);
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
        const std::uint64_t maske = bloecke(x1, x2 - 1);
        const Pixel* quelle = z->pixel.data() + (x1 - x);
        Pixel* ziel = bits + x1;
        markieren_zeilen(y + zy1, y + zy2, maske);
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
