#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/rasterleinwand.hpp"

using namespace sigmora;

namespace {

constexpr Farbe weiss = 0xFFFFFF, rot = 0x0000FF, schwarz = 0x000000;

QRgb bei(const RasterLeinwand& lw, int x, int y) { return als_qimage(lw).pixel(x, y); }

bool ist(const RasterLeinwand& lw, int x, int y, Farbe f) { return bei(lw, x, y) == als_qrgb(f); }

} // namespace

TEST(Rasterleinwand, FarbwertIstBlauGruenRot)
{
    EXPECT_EQ(als_qrgb(0x0000FF), qRgb(255, 0, 0));
    EXPECT_EQ(als_qrgb(0xC0DCC0), qRgb(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(als_qrgb(0x00FFFF), qRgb(255, 255, 0));
}

TEST(Rasterleinwand, LinieLaesstEndpunktAus)
{
    RasterLeinwand lw(40, 40);
    lw.loeschen(schwarz);
    lw.stift_setzen(weiss, 1);
    const struct {
        int x1, y1, x2, y2;
    } linien[] = {
        {2, 5, 10, 5},  {10, 8, 2, 8},    {5, 10, 5, 20},
        {7, 20, 7, 10}, {20, 20, 26, 26}, {30, 30, 30, 30},
    };
    for (auto l : linien) {
        lw.move_to(l.x1, l.y1);
        lw.line_to(l.x2, l.y2);
    }
    EXPECT_TRUE(ist(lw, 2, 5, weiss));
    EXPECT_TRUE(ist(lw, 9, 5, weiss));
    EXPECT_TRUE(ist(lw, 10, 5, schwarz));
    EXPECT_TRUE(ist(lw, 10, 8, weiss)); // right to left: start painted
    EXPECT_TRUE(ist(lw, 2, 8, schwarz));
    EXPECT_TRUE(ist(lw, 5, 19, weiss));
    EXPECT_TRUE(ist(lw, 5, 20, schwarz));
    EXPECT_TRUE(ist(lw, 7, 11, weiss));
    EXPECT_TRUE(ist(lw, 7, 10, schwarz));
    EXPECT_TRUE(ist(lw, 25, 25, weiss));
    EXPECT_TRUE(ist(lw, 26, 26, schwarz));
    EXPECT_TRUE(ist(lw, 30, 30, schwarz)); // zero length paints nothing
}

TEST(Rasterleinwand, BreiteDreiMittigQuerZurLinie)
{
    RasterLeinwand lw(40, 40);
    lw.loeschen(schwarz);
    lw.stift_setzen(rot, 3);
    lw.move_to(10, 30);
    lw.line_to(10, 20);
    for (int x = 9; x <= 11; ++x) {
        EXPECT_TRUE(ist(lw, x, 30, rot)) << x;
        EXPECT_TRUE(ist(lw, x, 21, rot)) << x;
        EXPECT_TRUE(ist(lw, x, 20, schwarz)) << x;
    }
    EXPECT_TRUE(ist(lw, 8, 25, schwarz));
    EXPECT_TRUE(ist(lw, 12, 25, schwarz));

    lw.move_to(20, 5);
    lw.line_to(30, 5);
    for (int y = 4; y <= 6; ++y) EXPECT_TRUE(ist(lw, 20, y, rot)) << y;
    EXPECT_TRUE(ist(lw, 20, 3, schwarz));
    EXPECT_TRUE(ist(lw, 20, 7, schwarz));
    EXPECT_TRUE(ist(lw, 30, 5, schwarz));
}

TEST(Rasterleinwand, PunktiertDreiAnDreiAusInPinselfarbe)
{
    RasterLeinwand lw(40, 40);
    lw.loeschen(schwarz);
    lw.stift_setzen(rot, 1);
    lw.move_to(0, 10);
    lw.line_to(30, 10); // solid underneath
    lw.stift_setzen(weiss, 1, Stiftstil::punktiert);
    lw.move_to(0, 10);
    lw.line_to(13, 10);
    const Farbe erwartet[] = {weiss, weiss, weiss,   schwarz, schwarz, schwarz, weiss,
                              weiss, weiss, schwarz, schwarz, schwarz, weiss,   rot};
    for (int x = 0; x < 14; ++x) EXPECT_TRUE(ist(lw, x, 10, erwartet[x])) << x;
}

TEST(Rasterleinwand, RechteckRandMitStiftInnenMitPinsel)
{
    RasterLeinwand lw(40, 40);
    lw.loeschen(schwarz);
    lw.stift_setzen(rot, 1);
    lw.move_to(0, 15);
    lw.line_to(40, 15); // covered by the fill
    lw.rectangle(5, 10, 20, 25);
    EXPECT_TRUE(ist(lw, 5, 10, rot));
    EXPECT_TRUE(ist(lw, 19, 24, rot));
    EXPECT_TRUE(ist(lw, 20, 24, schwarz)); // right and bottom edges exclusive
    EXPECT_TRUE(ist(lw, 19, 25, schwarz));
    EXPECT_TRUE(ist(lw, 10, 15, schwarz)); // inside filled with the brush
    EXPECT_TRUE(ist(lw, 25, 15, rot));
}

TEST(Rasterleinwand, SchriftIstLiberationMonoMitAchtPixelZellen)
{
    const QFont f = courier_schrift();
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontMetricsF(f).horizontalAdvance(QStringLiteral("0123456789")), 80.0);
    EXPECT_EQ(QFontMetricsF(f).horizontalAdvance(QString(QChar(0x03C4))), 8.0);
    // The cells the canvas draws are the layout's: the font fills them as the rules say.
    EXPECT_EQ(QFontMetricsF(f).horizontalAdvance(QChar(u'0')), zellbreite);
    EXPECT_EQ(QFontMetrics(f).height(), zellhoehe);
    EXPECT_EQ(QFontMetrics(f).ascent(), zellgrundlinie);
}

TEST(Rasterleinwand, TextZellenDeckendUndSymbolZeigtGriechisch)
{
    RasterLeinwand lw(80, 40);
    lw.loeschen(schwarz);
    lw.stift_setzen(rot, 1);
    for (int y = 0; y < 40; ++y) lw.move_to(0, y), lw.line_to(80, y);
    lw.schrift.farbe = weiss;
    lw.text_out(10, 5, "  ");
    // Blank cells paint the brush colour over what was there.
    for (int x = 10; x < 26; ++x)
        for (int y = 5; y < 5 + zellhoehe; ++y)
            ASSERT_TRUE(ist(lw, x, y, schwarz)) << x << "," << y;
    EXPECT_TRUE(ist(lw, 26, 5, rot));
    EXPECT_TRUE(ist(lw, 10, 5 + zellhoehe, rot));

    auto zelle = [&](int x, int y) { return als_qimage(lw).copy(x, y, 8, zellhoehe); };
    RasterLeinwand ref(80, 40);
    ref.loeschen(schwarz);
    ref.schrift.farbe = weiss;
    ref.text_out(0, 0, "τε");
    lw.schrift.name = schrift_symbol;
    lw.text_out(40, 20, "te");
    EXPECT_EQ(zelle(40, 20), als_qimage(ref).copy(0, 0, 8, zellhoehe));
    EXPECT_EQ(zelle(48, 20), als_qimage(ref).copy(8, 0, 8, zellhoehe));
    lw.schrift.name = schrift_courier;
    lw.text_out(40, 20, "t");
    EXPECT_NE(zelle(40, 20), als_qimage(ref).copy(0, 0, 8, zellhoehe));
}

TEST(Rasterleinwand, AusschnitteGebenInnenGenauDieselbenPixel)
{
    // Every kind of operation, also across the picture's edge and in both directions.
    auto zeichnen = [](RasterLeinwand& lw) {
        lw.schrift.farbe = weiss;
        for (int breite : {1, 2, 3})
            for (Stiftstil stil : {Stiftstil::durchgezogen, Stiftstil::punktiert}) {
                lw.stift_setzen(breite == 2 ? rot : weiss, breite, stil);
                const int v = 7 * breite + (stil == Stiftstil::punktiert ? 3 : 0);
                lw.strecke(-5, v, 95, v);           // across, both edges
                lw.strecke(70 - v, 60, 70 - v, -4); // upwards, out at the top
                lw.strecke(v, 2, v + 30, 47);       // steep
                lw.strecke(90, v + 20, 3, v + 5);   // shallow, leftwards
            }
        lw.stift_setzen(rot, 1);
        lw.rectangle(30, 20, 62, 41);
        lw.text_out(-3, 28, "a[k]=ä");
        lw.schrift.name = schrift_symbol;
        lw.text_out(50, 44, "te");
        lw.schrift.name = schrift_courier;
    };
    RasterLeinwand voll(80, 50);
    voll.loeschen(schwarz);
    zeichnen(voll);

    const std::vector<Leinwand::Rechteck> ausschnitte{
        {-10, 10, 12, 30}, {40, -5, 47, 70}, {20, 40, 100, 46}, {60, 0, 62, 2}};
    RasterLeinwand teil(80, 50);
    teil.loeschen(schwarz);
    teil.ausschnitte_setzen(ausschnitte);
    zeichnen(teil);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 80; ++x) {
            const bool innen = std::any_of(ausschnitte.begin(), ausschnitte.end(), [&](auto r) {
                return x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2;
            });
            ASSERT_EQ(bei(teil, x, y), innen ? bei(voll, x, y) : als_qrgb(schwarz))
                << x << "," << y;
        }

    // Without rectangles it draws everywhere again.
    teil.ausschnitte_setzen({});
    zeichnen(teil);
    EXPECT_EQ(als_qimage(teil), als_qimage(voll));
}

// The columns a piece of drawing in some rows may still paint: the runs of the rectangles, cut
// to the picture, that reach into those rows; with none set, all columns.
TEST(Rasterleinwand, SpaltenSindDieLaeufeDerRechteckeInDenZeilen)
{
    using Laeufe = std::vector<std::pair<int, int>>;
    RasterLeinwand lw(80, 50);
    const auto spalten = [&lw](int y1, int y2) {
        std::vector<Leinwand::Spaltenlauf> l;
        lw.spalten(y1, y2, l);
        Laeufe r;
        for (const auto& [x1, x2] : l) r.emplace_back(x1, x2);
        return r;
    };
    EXPECT_EQ(spalten(0, 49), (Laeufe{{Leinwand::alle_spalten.x1, Leinwand::alle_spalten.x2}}));
    lw.ausschnitte_setzen({{-10, 10, 12, 30}, {40, -5, 47, 70}, {20, 40, 100, 46}, {60, 0, 62, 2}});
    const struct {
        int y1, y2;
        Laeufe laeufe;
    } faelle[] = {
        {0, 5, {{40, 47}, {60, 62}}},
        {28, 41, {{0, 12}, {20, 80}}}, // the run of 40..46 lies inside 20..79
        {30, 39, {{40, 47}}},          // 10..29 ends before, 40..45 starts after
        {46, 49, {{40, 47}}},
    };
    for (const auto& f : faelle) EXPECT_EQ(spalten(f.y1, f.y2), f.laeufe) << f.y1 << ".." << f.y2;
    lw.ausschnitte_setzen({});
    EXPECT_EQ(spalten(0, 49), (Laeufe{{Leinwand::alle_spalten.x1, Leinwand::alle_spalten.x2}}));
}

TEST(Rasterleinwand, WasNochLoeschfarbeIstGibtDasGleicheBild)
{
    // Drawing on an erased picture, keeping it as a background, drawing over it and putting it
    // back, also a second background kept in place of the first: each picture is that of a
    // canvas that drew the same on a black it filled itself, and putting back gives the kept
    // picture.
    auto grund = [](RasterLeinwand& lw) {
        lw.stift_setzen(rot, 3);
        lw.strecke(5, 3, 70, 30);
        lw.schrift.farbe = weiss;
        lw.text_out(90, 40, "Zeit");
        lw.stift_setzen(weiss, 1);
        lw.rectangle(20, 10, 110, 50); // filled with the brush, partly over drawn blocks
        lw.stift_setzen(rot, 1, Stiftstil::punktiert);
        std::vector<int> xs;
        for (int x = 3; x < 125; x += 5) xs.push_back(x);
        lw.senkrechte_strecken(xs, 2, 58); // gaps in the brush colour
    };
    auto darueber = [](RasterLeinwand& lw, int v) {
        lw.stift_setzen(weiss, 3);
        for (int x = v; x < 130; x += 19) lw.strecke(x, 0, x + 4, 60);
        lw.text_out(30 + v, 45, "abc");
    };
    // The reference: erased to red, then black by a rectangle.
    auto referenz = [&] {
        auto ref = std::make_unique<RasterLeinwand>(130, 60);
        ref->loeschen(rot);
        ref->pinsel = schwarz;
        ref->stift_setzen(schwarz, 1);
        ref->rectangle(-1, -1, 131, 61);
        grund(*ref);
        return ref;
    };
    RasterLeinwand lw(130, 60);
    lw.loeschen(schwarz);
    grund(lw);
    ASSERT_EQ(als_qimage(lw), als_qimage(*referenz()));

    const std::vector<Leinwand::Rechteck> alles{{-5, -5, 200, 100}};
    lw.hintergrund_behalten();
    const QImage hintergrund = als_qimage(lw).copy();
    for (int v : {0, 7, 3}) {
        darueber(lw, v);
        auto ref = referenz();
        darueber(*ref, v);
        ASSERT_EQ(als_qimage(lw), als_qimage(*ref)) << v;
        lw.hintergrund_zurueck(alles);
        ASSERT_EQ(als_qimage(lw), hintergrund) << v;
    }

    // A second background kept in place of the first.
    lw.stift_setzen(rot, 1);
    lw.strecke(0, 20, 130, 22);
    lw.hintergrund_behalten();
    const QImage zweiter = als_qimage(lw).copy();
    for (int v : {5, 11}) {
        darueber(lw, v);
        lw.hintergrund_zurueck(alles);
        ASSERT_EQ(als_qimage(lw), zweiter) << v;
    }

    // An erase covers everything, in the colour of the last erase as in another.
    lw.loeschen(schwarz);
    grund(lw);
    EXPECT_EQ(als_qimage(lw), als_qimage(*referenz()));
    lw.loeschen(weiss);
    QImage weiss_ueberall(130, 60, QImage::Format_RGB32);
    weiss_ueberall.fill(als_qrgb(weiss));
    EXPECT_EQ(als_qimage(lw), weiss_ueberall);
}

TEST(Rasterleinwand, ZurueckNurInDenRechtecken)
{
    // A background, drawing over it, then putting it back in rectangles, some reaching past
    // the picture and overlapping: inside them the background returns, elsewhere the drawing
    // stays; drawing clipped to the same rectangles then changes only pixels inside them.
    const std::vector<Leinwand::Rechteck> bereich{
        {37, 20, 101, 50}, {-4, 52, 12, 70}, {90, 0, 140, 8}, {95, 5, 110, 30}};
    const auto innen = [&](int x, int y) {
        return std::any_of(bereich.begin(), bereich.end(), [&](const Leinwand::Rechteck& r) {
            return x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2;
        });
    };
    RasterLeinwand lw(130, 60);
    lw.loeschen(schwarz);
    lw.stift_setzen(rot, 1);
    lw.rectangle(2, 2, 128, 58);
    lw.hintergrund_behalten();
    const QImage hintergrund = als_qimage(lw).copy();
    lw.stift_setzen(weiss, 3);
    for (int x = 0; x < 130; x += 6) lw.strecke(x, 0, x + 3, 60);
    const QImage gezeichnet = als_qimage(lw).copy();

    lw.hintergrund_zurueck(bereich);
    const QImage zurueck = als_qimage(lw).copy();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 130; ++x)
            ASSERT_EQ(zurueck.pixel(x, y), (innen(x, y) ? hintergrund : gezeichnet).pixel(x, y))
                << x << "," << y;

    lw.ausschnitte_setzen(bereich);
    lw.stift_setzen(rot, 1);
    lw.strecke(0, 30, 130, 30);
    lw.strecke(0, 4, 130, 4);
    lw.ausschnitte_setzen({});
    const QImage nachher = als_qimage(lw).copy();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 130; ++x) {
            const QRgb soll = !innen(x, y)        ? zurueck.pixel(x, y)
                              : y == 30 || y == 4 ? als_qrgb(rot)
                                                  : hintergrund.pixel(x, y);
            ASSERT_EQ(nachher.pixel(x, y), soll) << x << "," << y;
        }
}
