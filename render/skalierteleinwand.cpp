#include "render/skalierteleinwand.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "render/leinwandregeln.hpp"
#include "render/zeichensatz.hpp"

namespace sigmora {

namespace {

// Rounds half up; without a call into the maths library, as every edge of a pass goes here.
int kante(double v)
{
    v += 0.5;
    const int i = static_cast<int>(v);
    return i - (i > v);
}

} // namespace

Feld punktstueck(const Feld& f, bool waagrecht, int kante1, int kante2)
{
    const int von = std::min(kante1, kante2), bis = std::max(kante1, kante2);
    Feld r = f;
    if (waagrecht)
        r.x1 = std::max(f.x1, von), r.x2 = std::min(f.x2, bis);
    else
        r.y1 = std::max(f.y1, von), r.y2 = std::min(f.y2, bis);
    return r;
}

int Massstab::kante_x(int lx) const { return kante(x(lx)); }
int Massstab::kante_y(int ly) const { return kante(y(ly)); }

SkalierteLeinwand::SkalierteLeinwand(Massstab m, int breite, int hoehe)
    : mass(m), layout_breite(breite), layout_hoehe(hoehe)
{
}

Feld SkalierteLeinwand::geraetefeld() const
{
    return {mass.kante_x(0), mass.kante_y(0), mass.kante_x(layout_breite),
            mass.kante_y(layout_hoehe)};
}

int SkalierteLeinwand::pixelgroesse() const { return std::max(1, kante(schriftpixel * mass.s)); }

Feld SkalierteLeinwand::abbilden(int x1, int y1, int x2, int y2) const
{
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, layout_breite), y2 = std::min(y2, layout_hoehe);
    if (x2 <= x1 || y2 <= y1) return {};
    return {mass.kante_x(x1), mass.kante_y(y1), mass.kante_x(x2), mass.kante_y(y2)};
}

void SkalierteLeinwand::loeschen(Farbe fensterfarbe)
{
    pinsel = fensterfarbe;
    flaeche(geraetefeld(), fensterfarbe);
}

void SkalierteLeinwand::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (ausgelassen(x1, y1, x2, y2)) return;
    const int w = std::max(stift.breite, 1);
    // The same pixels as GDI: the brush inside, a pen-wide frame whose sides stand between
    // its top and bottom, so that no pixel is painted twice.
    const int oben = std::min(y1 + w, y2), unten = std::max(y2 - w, oben);
    const int links = std::min(x1 + w, x2), rechts = std::max(x2 - w, links);
    const auto teil = [&](int a, int b, int c, int d, bool waagrecht, bool rand) {
        const Feld f = abbilden(a, b, c, d);
        if (f.leer()) return;
        if (rand)
            balken(f, waagrecht, stift.farbe);
        else
            flaeche(f, pinsel);
    };
    teil(links, oben, rechts, unten, true, false);
    teil(x1, y1, x2, oben, true, true);
    teil(x1, unten, x2, y2, true, true);
    teil(x1, oben, links, unten, false, true);
    teil(rechts, oben, x2, unten, false, true);
}

void SkalierteLeinwand::text_out(int x, int y, const std::string& utf8)
{
    // Cells are one byte wide or more: the bytes bound the width.
    if (ausgelassen(x, y, x + zellbreite * static_cast<int>(utf8.size()), y + zellhoehe)) return;
    const std::vector<char32_t> zeichen = anzeigezeichen(schrift.name, utf8);
    const int n = static_cast<int>(zeichen.size());
    // All cells of the string at once: they abut, so this is the same as cell by cell.
    const Feld grund = abbilden(x, y, x + zellbreite * n, y + zellhoehe);
    if (grund.leer()) return;
    flaeche(grund, pinsel);
    const int px = pixelgroesse();
    std::vector<Glyphe> glyphen;
    for (int i = 0; i <= n; ++i) {
        const int lx = x + zellbreite * i;
        if (i == n || zeichen[static_cast<std::size_t>(i)] == U' ' ||
            abbilden(lx, y, lx + zellbreite, y + zellhoehe).leer()) {
            if (!glyphen.empty()) wort(glyphen);
            glyphen.clear();
            continue;
        }
        Glyphe g;
        g.zeichen = zeichen[static_cast<std::size_t>(i)];
        g.zelle = {mass.kante_x(lx), mass.kante_y(y), mass.kante_x(lx + zellbreite),
                   mass.kante_y(y + zellhoehe)};
        g.grundlinie = mass.kante_y(y + zellgrundlinie);
        g.pixelgroesse = px;
        g.vorne = schrift.farbe;
        g.hinten = pinsel;
        glyphen.push_back(g);
    }
}

void SkalierteLeinwand::linie(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2) return;
    if (stift.breite < 1) return;
    // The pen's width either way, and a pixel for the round ends and the smoothing.
    const int rand = stift.breite + 1;
    if (ausgelassen(std::min(x1, x2) - rand, std::min(y1, y2) - rand, std::max(x1, x2) + rand,
                    std::max(y1, y2) + rand))
        return;
    if (x1 == x2 || y1 == y2)
        achsenlinie(x1, y1, x2, y2);
    else
        schraeglinie(x1, y1, x2, y2);
}

void SkalierteLeinwand::achsenlinie(int x1, int y1, int x2, int y2)
{
    const bool waagrecht = y1 == y2;
    const int a = waagrecht ? x1 : y1, b = waagrecht ? x2 : y2, c = waagrecht ? y1 : x1;
    const int n = std::abs(b - a);
    const Quer q = stift_quer(stift.breite);
    // The end point is left out, so a line running backwards covers b+1..a.
    const int von = b > a ? a : b + 1, bis = b > a ? b : a + 1;
    Feld f = waagrecht ? abbilden(von, c + q.von, bis, c + q.bis)
                       : abbilden(c + q.von, von, c + q.bis, bis);
    // Below scale 1 a line can fall between two device edges across it: it keeps the device
    // pixel its middle lies in, or every few columns of a dotted grid would be missing.
    if (waagrecht && f.x2 > f.x1 && f.y2 <= f.y1 && c + q.von >= 0 && c + q.von < layout_hoehe) {
        f.y1 = static_cast<int>(std::floor(mass.y(c + (q.von + q.bis) / 2.0)));
        f.y2 = f.y1 + 1;
    } else if (!waagrecht && f.y2 > f.y1 && f.x2 <= f.x1 && c + q.von >= 0 &&
               c + q.von < layout_breite) {
        f.x1 = static_cast<int>(std::floor(mass.x(c + (q.von + q.bis) / 2.0)));
        f.x2 = f.x1 + 1;
    }
    if (f.leer()) return;
    if (stift.stil == Stiftstil::durchgezogen) {
        balken(f, waagrecht, stift.farbe);
        return;
    }
    // Dotted: dots and gaps in turn, the gaps in the brush colour; each pixel once. The edge
    // before step i lies at a + i, or behind pixel a - i when running backwards.
    kanten.clear();
    for (int i = 0;; i = std::min(i + punkt_an, n)) {
        const int k = b > a ? a + i : a - i + 1;
        kanten.push_back(waagrecht ? mass.kante_x(k) : mass.kante_y(k));
        if (i == n) break;
    }
    punktlinie(f, waagrecht, kanten, stift.farbe, pinsel);
}

void SkalierteLeinwand::punktlinie(const Feld& f, bool waagrecht, const std::vector<int>& kanten,
                                   Farbe farbe, Farbe luecke)
{
    for (std::size_t k = 0; k + 1 < kanten.size(); ++k) {
        const Feld stueck = punktstueck(f, waagrecht, kanten[k], kanten[k + 1]);
        if (!stueck.leer()) balken(stueck, waagrecht, k % 2 ? luecke : farbe);
    }
}

void SkalierteLeinwand::schraeglinie(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const bool x_haupt = dx >= dy;
    // Through the pixel centres along the main direction and the centre of the pen's rows
    // across it, the way the GDI pixels scatter around the line.
    const Quer q = stift_quer(stift.breite);
    const double mitte = (q.von + q.bis) / 2.0;
    const double ox = x_haupt ? 0.5 : mitte, oy = x_haupt ? mitte : 0.5;
    const double ax = mass.x(x1 + ox), ay = mass.y(y1 + oy);
    const double bx = mass.x(x2 + ox), by = mass.y(y2 + oy);
    const double breite = stift.breite * mass.s;
    if (stift.stil == Stiftstil::durchgezogen) {
        schraeg(ax, ay, bx, by, breite, stift.farbe);
        return;
    }
    // Dotted: each dot from the centre of its first pixel to that of its last; the round
    // ends make up the rest of its three pixels.
    const int n = x_haupt ? dx : dy;
    const auto bei = [&](int i, double& x, double& y) {
        const double t = static_cast<double>(i) / n;
        x = ax + t * (bx - ax), y = ay + t * (by - ay);
    };
    double lx, ly, px, py, qx, qy;
    bei(n - 1, lx, ly);
    schraeg(ax, ay, lx, ly, breite, pinsel);
    for (int i = 0; i < n; i += punkt_periode) {
        bei(i, px, py);
        bei(std::min(i + punkt_an, n) - 1, qx, qy);
        schraeg(px, py, qx, qy, breite, stift.farbe);
    }
}

} // namespace sigmora
