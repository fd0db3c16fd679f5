#include <gtest/gtest.h>

#include <QPaintEngine>
#include <QPicture>
#include <QPixmap>
#include <sstream>

#include "app/malerleinwand.hpp"
#include "render/bild.hpp"
#include "render/zeichensatz.hpp"
#include "tests/support/aufzeichnung.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

constexpr Farbe weiss = 0xFFFFFF, rot = 0x0000FF, schwarz = 0x000000;

// Each pixel as a k × k block: what bitmap upscaling would show.
QImage vergroessert(const QImage& b, int k)
{
    QImage r(b.width() * k, b.height() * k, QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) r.setPixel(x, y, b.pixel(x / k, y / k));
    return r;
}

QImage leeres_bild(int breite, int hoehe, QRgb farbe = als_qrgb(schwarz))
{
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(farbe);
    return b;
}

// The shared step scene, with what this file draws it onto.
struct Malszene : Schrittszene {
    using Schrittszene::Schrittszene;
    using Schrittszene::zeichnen;

    QImage raster()
    {
        RasterLeinwand lw;
        zeichnen(lw);
        return als_qimage(lw).copy();
    }
    // Through the painter canvas onto any device at scale s.
    void malen(QPaintDevice& geraet, double s)
    {
        QPainter maler(&geraet);
        MalerLeinwand lw(maler, s);
        zeichnen(lw);
    }
    QImage gemalt(double s)
    {
        QImage b = leeres_bild(static_cast<int>(bild_breite * s + 0.5),
                               static_cast<int>(bild_hoehe * s + 0.5), qRgb(1, 2, 3));
        malen(b, s);
        return b;
    }
    // Layout pixels near slanted lines, where smooth and GDI lines differ, and under
    // characters, whose shapes differ between font sizes.
    std::vector<bool> maske(bool mit_zeichen)
    {
        Aufzeichnung a;
        zeichnen(a);
        std::vector<bool> m(static_cast<std::size_t>(bild_breite) * bild_hoehe);
        const auto markieren = [&](int x1, int y1, int x2, int y2) {
            for (int y = std::max(y1, 0); y < std::min(y2, bild_hoehe); ++y)
                for (int x = std::max(x1, 0); x < std::min(x2, bild_breite); ++x)
                    m[static_cast<std::size_t>(y) * bild_breite + x] = true;
        };
        for (const auto& v : a.linien()) {
            if (v.x1 == v.x2 || v.y1 == v.y2) continue;
            const int r = v.stift.breite + 1;
            markieren(std::min(v.x1, v.x2) - r, std::min(v.y1, v.y2) - r,
                      std::max(v.x1, v.x2) + r + 1, std::max(v.y1, v.y2) + r + 1);
        }
        if (mit_zeichen)
            for (const auto& v : a.texte()) {
                const auto zeichen = anzeigezeichen(v.schrift.name, v.text);
                for (std::size_t i = 0; i < zeichen.size(); ++i)
                    if (zeichen[i] != U' ')
                        markieren(v.x1 + zellbreite * static_cast<int>(i), v.y1,
                                  v.x1 + zellbreite * static_cast<int>(i + 1), v.y1 + zellhoehe);
            }
        return m;
    }
};

std::string name(const Zustand& z)
{
    std::ostringstream o;
    o << (z.kont ? "kont" : "diskret") << " g=" << z.g << " e=" << z.e << " t=" << z.zeit
      << (z.weiss ? " weiss" : "");
    return o.str();
}

const Zustand zustaende[] = {
    {true, 1, 1, 55, false},
    {false, 3, 5, 17, true},
    {true, 6, 2, 30, false},
};

// The first pixel where a and b differ, or "".
std::string erster_unterschied(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return "Größe";
    if (a == b) return {};
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

// Lengths of the runs of equal colour along row y (or column x) from a to b, exclusive.
std::vector<int> laeufe(const QImage& b, int x, int y, int dx, int dy, int n)
{
    std::vector<int> r;
    QRgb vorher = 0;
    for (int i = 0; i < n; ++i, x += dx, y += dy) {
        const QRgb c = b.pixel(x, y);
        if (r.empty() || c != vorher)
            r.push_back(1);
        else
            ++r.back();
        vorher = c;
    }
    return r;
}

} // namespace

// At s = 2 every crisp line is exactly its GDI pixels doubled: widths spread across the line,
// the end point left out, backwards lines start at their first point, dots three on and three
// off with the gaps in the brush colour, rectangle frames and fills, all cut at the layout.
TEST(MalerLeinwand, AchsenlinienBeiZweiSindDieVerdoppeltenGdiPixel)
{
    const struct {
        int x1, y1, x2, y2, breite;
        Stiftstil stil;
    } linien[] = {
        {2, 5, 10, 5, 1, Stiftstil::durchgezogen},    {10, 8, 2, 8, 1, Stiftstil::durchgezogen},
        {5, 10, 5, 20, 3, Stiftstil::durchgezogen},   {7, 30, 7, 20, 3, Stiftstil::durchgezogen},
        {12, 12, 30, 12, 2, Stiftstil::durchgezogen}, {14, 20, 14, 36, 2, Stiftstil::durchgezogen},
        {0, 3, 13, 3, 1, Stiftstil::punktiert},       {33, 16, 19, 16, 1, Stiftstil::punktiert},
        {37, 2, 37, 29, 1, Stiftstil::punktiert},     {25, 38, 25, 22, 3, Stiftstil::punktiert},
        {-5, 39, 45, 39, 3, Stiftstil::durchgezogen}, {30, 30, 30, 30, 3, Stiftstil::durchgezogen},
    };
    const auto zeichnen = [&](Leinwand& lw) {
        lw.loeschen(schwarz);
        lw.stift_setzen(rot, 1);
        for (int y = 0; y < 40; y += 2) lw.move_to(0, y), lw.line_to(40, y); // under the dots
        lw.stift_setzen(weiss, 2);
        lw.rectangle(20, 24, 33, 35);
        lw.stift_setzen(weiss, 1);
        lw.rectangle(29, 31, 26, 28); // corners given backwards
        for (const auto& l : linien) {
            lw.stift_setzen(weiss, l.breite, l.stil);
            lw.move_to(l.x1, l.y1);
            lw.line_to(l.x2, l.y2);
        }
    };
    RasterLeinwand raster(40, 40);
    zeichnen(raster);
    QImage b = leeres_bild(80, 80);
    {
        QPainter maler(&b);
        MalerLeinwand lw(maler, 2.0, {}, QSize(40, 40));
        EXPECT_TRUE(lw.direkt());
        zeichnen(lw);
    }
    EXPECT_EQ(erster_unterschied(b, vergroessert(als_qimage(raster), 2)), "");

    // The same through the painter's own lines rather than straight into the memory.
    QPixmap p(80, 80);
    {
        QPainter maler(&p);
        MalerLeinwand lw(maler, 2.0, {}, QSize(40, 40));
        EXPECT_FALSE(lw.direkt());
        zeichnen(lw);
    }
    EXPECT_EQ(erster_unterschied(p.toImage().convertToFormat(QImage::Format_RGB32), b), "");
}

TEST(MalerLeinwand, BreitenPunkteUndEndpunktBeiZwei)
{
    QImage b = leeres_bild(80, 80);
    {
        QPainter maler(&b);
        MalerLeinwand lw(maler, 2.0, {}, QSize(40, 40));
        lw.loeschen(schwarz);
        lw.stift_setzen(weiss, 3);
        lw.move_to(10, 5), lw.line_to(10, 30);
        lw.stift_setzen(weiss, 1);
        lw.move_to(20, 5), lw.line_to(20, 30);
        lw.stift_setzen(rot, 1);
        lw.move_to(2, 35), lw.line_to(38, 35);
        lw.stift_setzen(weiss, 1, Stiftstil::punktiert);
        lw.move_to(2, 35), lw.line_to(20, 35);
    }
    const QRgb w = als_qrgb(weiss), s = als_qrgb(schwarz), r = als_qrgb(rot);
    // Across: black, 6 white pixels (layout 9..11), black, 2 white (layout 20), black.
    EXPECT_EQ(laeufe(b, 0, 30, 1, 0, 60), (std::vector<int>{18, 6, 16, 2, 18}));
    EXPECT_EQ(b.pixel(18, 30), w);
    EXPECT_EQ(b.pixel(40, 30), w);
    // Along: painted from 10 up to 59, the end point (layout y 30) stays black.
    EXPECT_EQ(b.pixel(40, 59), w);
    EXPECT_EQ(b.pixel(40, 60), s);
    EXPECT_EQ(b.pixel(40, 61), s);
    EXPECT_EQ(b.pixel(40, 9), s);
    // Dots: 6 white, 6 in the brush colour (black, not the red line beneath), from 4 to 39;
    // the red line goes on from the dotted line's end point.
    EXPECT_EQ(laeufe(b, 4, 70, 1, 0, 36), (std::vector<int>{6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(b.pixel(4, 70), w);
    EXPECT_EQ(b.pixel(10, 71), s);
    EXPECT_EQ(b.pixel(40, 70), r);
}

// A text cell at s = 2 is 16 × 30 device pixels, opaque in the brush colour, each character
// on its own cell of the doubled grid, drawn from the font at twice the size, not enlarged.
TEST(MalerLeinwand, TextzellenBeiZweiDeckendAufDemRasterUndScharf)
{
    const auto schreiben = [](Leinwand& lw, int x, int y, const std::string& text,
                              const char* schrift = schrift_courier) {
        lw.schrift.name = schrift;
        lw.schrift.farbe = weiss;
        lw.text_out(x, y, text);
    };
    QImage b = leeres_bild(160, 80);
    {
        QPainter maler(&b);
        MalerLeinwand lw(maler, 2.0, {}, QSize(80, 40));
        lw.loeschen(schwarz);
        lw.stift_setzen(rot, 1);
        for (int y = 0; y < 40; ++y) lw.move_to(0, y), lw.line_to(80, y);
        schreiben(lw, 5, 3, "AA ");
        schreiben(lw, 40, 20, "te", schrift_symbol);
        schreiben(lw, 40, 3, "τε");
    }
    // Three cells, 48 × 30 from (10, 6): none of the red beneath is left, red around them.
    int weisse = 0;
    for (int y = 6; y < 36; ++y)
        for (int x = 10; x < 58; ++x) {
            ASSERT_NE(b.pixel(x, y), als_qrgb(rot)) << x << "," << y;
            weisse += b.pixel(x, y) == als_qrgb(weiss);
        }
    EXPECT_GT(weisse, 40);
    for (int y = 5; y <= 36; ++y) EXPECT_EQ(b.pixel(58, y), als_qrgb(rot)) << y;
    for (int x = 9; x <= 58; ++x) EXPECT_EQ(b.pixel(x, 36), als_qrgb(rot)) << x;
    EXPECT_EQ(b.pixel(9, 20), als_qrgb(rot));
    EXPECT_EQ(b.pixel(20, 5), als_qrgb(rot));
    // The second 'A' lies exactly one cell (16 pixels) right of the first.
    EXPECT_EQ(b.copy(10, 6, 16, 30), b.copy(26, 6, 16, 30));
    // "Symbol" shows t and e as τ and ε.
    EXPECT_EQ(b.copy(80, 40, 32, 30), b.copy(80, 6, 32, 30));

    // Not the 13-pixel letter enlarged, but one of its own at 26 pixels.
    RasterLeinwand klein(80, 40);
    klein.loeschen(schwarz);
    schreiben(klein, 5, 3, "A");
    EXPECT_NE(b.copy(10, 6, 16, 30), vergroessert(als_qimage(klein).copy(5, 3, 8, 15), 2));
}

// At s = 1 the painter canvas draws the window's pixels, except along slanted lines, which it
// smooths; at s = 2 every other pixel becomes a 2 × 2 block of the same colour.
TEST(MalerLeinwand, SzeneBeiEinsWieRasterUndBeiZweiBlockweise)
{
    for (const auto& zu : zustaende) {
        Malszene sz(zu);
        const QImage raster = sz.raster();
        const QImage eins = sz.gemalt(1.0), zwei = sz.gemalt(2.0);
        const std::vector<bool> schraeg = sz.maske(false), schraeg_zeichen = sz.maske(true);
        int verglichen = 0;
        for (int y = 0; y < bild_hoehe; ++y)
            for (int x = 0; x < bild_breite; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * bild_breite + x;
                if (schraeg[i]) continue;
                ASSERT_EQ(eins.pixel(x, y), raster.pixel(x, y))
                    << name(zu) << " bei " << x << "," << y;
                if (schraeg_zeichen[i]) continue;
                ++verglichen;
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(zwei.pixel(2 * x + k % 2, 2 * y + k / 2), raster.pixel(x, y))
                        << name(zu) << " bei " << x << "," << y;
            }
        EXPECT_GT(verglichen, bild_breite * bild_hoehe * 4 / 5) << name(zu);
    }
}

// Whether straight into the image, through the painter's lines and cached glyphs (a pixmap)
// or as lines and real text replayed from a picture: the same pixels.
TEST(MalerLeinwand, AlleWegeMalenDasselbeBild)
{
    Malszene sz(zustaende[0]);
    for (double s : {2.0, 1.5}) {
        const QImage direkt = sz.gemalt(s);
        const QSize groesse = direkt.size();

        QPixmap pixmap(groesse);
        sz.malen(pixmap, s);
        EXPECT_EQ(
            erster_unterschied(pixmap.toImage().convertToFormat(QImage::Format_RGB32), direkt), "")
            << s;

        QPicture bild;
        sz.malen(bild, s);
        QImage abgespielt = leeres_bild(groesse.width(), groesse.height(), qRgb(1, 2, 3));
        {
            QPainter p(&abgespielt);
            p.drawPicture(0, 0, bild);
        }
        // Replayed as a vector device: the dots as dashes and words as text, so the letters'
        // edges and the dash ends may differ by a shade; fewer than one pixel in twelve may.
        int anders = 0;
        for (int y = 0; y < groesse.height(); ++y)
            for (int x = 0; x < groesse.width(); ++x)
                if (abgespielt.pixel(x, y) != direkt.pixel(x, y)) ++anders;
        EXPECT_LT(anders, groesse.width() * groesse.height() / 12) << s;
    }
}

namespace {

// A device that records what reaches its paint engine.
class Protokollmotor : public QPaintEngine {
public:
    Protokollmotor() : QPaintEngine(QPaintEngine::AllFeatures) {}
    int linien = 0, bilder = 0, sonstige = 0;
    QString text;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    using QPaintEngine::drawLines;
    void drawLines(const QLineF*, int n) override { linien += n; }
    void drawRects(const QRectF*, int) override { ++sonstige; }
    void drawPath(const QPainterPath&) override { ++sonstige; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++sonstige; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++bilder; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        ++bilder;
    }
    void drawTextItem(const QPointF&, const QTextItem& t) override { text += t.text(); }
};

class Protokollgeraet : public QPaintDevice {
public:
    mutable Protokollmotor motor;
    QPaintEngine* paintEngine() const override { return &motor; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 2 * bild_breite;
        case PdmHeight: return 2 * bild_hoehe;
        case PdmWidthMM: return 2 * bild_breite * 254 / 960;
        case PdmHeightMM: return 2 * bild_hoehe * 254 / 960;
        case PdmNumColors: return 0;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 96;
        }
    }
};

} // namespace

// A vector device (SVG, PDF) gets every line as a line and every character as text, no image.
TEST(MalerLeinwand, VektorgeraetBekommtLinienUndTextKeineBilder)
{
    Malszene sz(zustaende[1]);
    Aufzeichnung a;
    sz.zeichnen(a);
    QString erwartet;
    for (const auto& v : a.texte()) {
        const auto zeichen = anzeigezeichen(v.schrift.name, v.text);
        for (std::size_t i = 0; i < zeichen.size(); ++i)
            if (zeichen[i] != U' ' && v.x1 + zellbreite * static_cast<int>(i) < bild_breite &&
                v.y1 < bild_hoehe)
                erwartet += QString::fromUcs4(&zeichen[i], 1);
    }

    Protokollgeraet g;
    {
        QPainter maler(&g);
        MalerLeinwand lw(maler, 2.0);
        EXPECT_TRUE(lw.vektoriell());
        sz.zeichnen(lw);
    }
    EXPECT_EQ(g.motor.bilder, 0);
    // Curves piece by piece; a dotted grid line is two strokes, not one per dot.
    EXPECT_GT(g.motor.linien, 3000);
    EXPECT_LT(g.motor.linien, 6000);
    EXPECT_EQ(g.motor.text, erwartet);
    EXPECT_TRUE(g.motor.text.contains(QStringLiteral("Faltungs-Summe")));
}

// At s = 1.5 with an offset the scene fills exactly its scaled rectangle: every pixel of it
// painted, none outside, and the painter left as it was.
TEST(MalerLeinwand, VersatzUndKrummerMassstabBleibenImLayout)
{
    const QRgb marke = qRgb(1, 2, 3);
    QImage b = leeres_bild(1600, 1120, marke);
    Malszene sz(zustaende[2]);
    QPainter maler(&b);
    {
        MalerLeinwand lw(maler, 1.5, QPointF(10, 20));
        sz.zeichnen(lw);
    }
    EXPECT_FALSE(maler.hasClipping());
    maler.end();
    const QRect layout(10, 20, 1527, 1073); // round(1.5 · 1018), round(1.5 · 715)
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            ASSERT_EQ(b.pixel(x, y) == marke, !layout.contains(x, y)) << x << "," << y;
}
