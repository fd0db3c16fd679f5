#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "render/bild.hpp"
#include "render/skalierteleinwand.hpp"
#include "tests/support/aufzeichnung.hpp"
#include "tests/support/szene.hpp"

using namespace sigmora;

namespace {

// One device operation with every number it carries, in device pixels.
struct Geraetevorgang {
    enum class Art { flaeche, balken, schraeg, glyphe } art;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the area, the line's ends or the glyph's cell
    double breite = 0;                     // schraeg: pen width
    double grundlinie = 0, pixelgroesse = 0;
    bool waagrecht = false;
    char32_t zeichen = 0;
    Farbe farbe = 0, hinten = 0;
};

class Geraeteprotokoll : public SkalierteLeinwand {
public:
    using SkalierteLeinwand::SkalierteLeinwand;
    std::vector<Geraetevorgang> vorgaenge;

protected:
    void flaeche(const Feld& f, Farbe farbe) override
    {
        vorgaenge.push_back(
            {Geraetevorgang::Art::flaeche, double(f.x1), double(f.y1), double(f.x2), double(f.y2)});
        vorgaenge.back().farbe = farbe;
    }
    void balken(const Feld& f, bool waagrecht, Farbe farbe) override
    {
        vorgaenge.push_back(
            {Geraetevorgang::Art::balken, double(f.x1), double(f.y1), double(f.x2), double(f.y2)});
        vorgaenge.back().waagrecht = waagrecht;
        vorgaenge.back().farbe = farbe;
    }
    void schraeg(double x1, double y1, double x2, double y2, double breite, Farbe farbe) override
    {
        vorgaenge.push_back({Geraetevorgang::Art::schraeg, x1, y1, x2, y2, breite});
        vorgaenge.back().farbe = farbe;
    }
    void glyphe(const Glyphe& g) override
    {
        Geraetevorgang v{Geraetevorgang::Art::glyphe, double(g.zelle.x1), double(g.zelle.y1),
                         double(g.zelle.x2), double(g.zelle.y2)};
        v.grundlinie = g.grundlinie;
        v.pixelgroesse = g.pixelgroesse;
        v.zeichen = g.zeichen;
        v.farbe = g.vorne;
        v.hinten = g.hinten;
        vorgaenge.push_back(v);
    }
};

std::string name(const Zustand& z)
{
    std::ostringstream o;
    o << (z.kont ? "kont" : "diskret") << " g=" << z.g << " e=" << z.e << " t=" << z.zeit
      << (z.weiss ? " weiss" : "");
    return o.str();
}

// The shared step scene, with what this file draws it onto.
struct Journalszene : Schrittszene {
    using Schrittszene::Schrittszene;
    using Schrittszene::zeichnen;
    std::vector<Geraetevorgang> journal(Massstab m)
    {
        Geraeteprotokoll lw(m, 1018, 715);
        zeichnen(lw, zu.zeit);
        return lw.vorgaenge;
    }
};

// The operation in layout units: the offset taken off and divided by s.
Geraetevorgang zurueck(Geraetevorgang v, const Massstab& m)
{
    v.x1 = (v.x1 - m.versatz_x) / m.s, v.x2 = (v.x2 - m.versatz_x) / m.s;
    v.y1 = (v.y1 - m.versatz_y) / m.s, v.y2 = (v.y2 - m.versatz_y) / m.s;
    v.breite /= m.s;
    if (v.art == Geraetevorgang::Art::glyphe) v.grundlinie = (v.grundlinie - m.versatz_y) / m.s;
    v.pixelgroesse /= m.s;
    return v;
}

// Empty when a and b agree: crisp edges, baseline and font size within `rundung` layout
// pixels, smooth lines exactly.
std::string unterschied(const Geraetevorgang& a, const Geraetevorgang& b, double rundung)
{
    if (a.art != b.art || a.farbe != b.farbe || a.hinten != b.hinten || a.zeichen != b.zeichen ||
        a.waagrecht != b.waagrecht)
        return "andere Art, Farbe oder anderes Zeichen";
    const double genau = 1e-9,
                 kante = (a.art == Geraetevorgang::Art::schraeg ? 0 : rundung) + genau;
    const struct {
        const char* was;
        double a, b, toleranz;
    } werte[] = {
        {"x1", a.x1, b.x1, kante},
        {"y1", a.y1, b.y1, kante},
        {"x2", a.x2, b.x2, kante},
        {"y2", a.y2, b.y2, kante},
        {"breite", a.breite, b.breite, genau},
        {"grundlinie", a.grundlinie, b.grundlinie, rundung + genau},
        {"pixelgroesse", a.pixelgroesse, b.pixelgroesse, rundung + genau},
    };
    for (const auto& w : werte)
        if (std::abs(w.a - w.b) > w.toleranz)
            return std::string(w.was) + " " + std::to_string(w.a) + " statt " + std::to_string(w.b);
    return {};
}

} // namespace

// The pass at s device pixels per layout pixel, moved back to layout units, is the pass at
// s = 1: every coordinate, pen width, dot, cell and font size follows s. For whole s the
// match is exact; otherwise crisp edges, baseline and font size round to whole device pixels.
TEST(SkalierteLeinwand, JournalBeiMassstabSGleichDemBeiEinsNachTeilen)
{
    const Zustand zustaende[] = {
        {true, 1, 1, 0, false},  {true, 1, 1, 55, false}, {false, 3, 5, 17, false},
        {false, 6, 2, 55, true}, {true, 4, 6, 30, true},
    };
    const Massstab massstaebe[] = {{2.0, 0, 0}, {3.0, 5, -7}, {1.5, 0, 0}, {1.25, 0.5, 0.25}};
    for (const auto& zu : zustaende) {
        Journalszene szene(zu);
        const auto ref = szene.journal({});
        std::size_t arten[4] = {};
        for (const auto& v : ref) ++arten[static_cast<int>(v.art)];
        for (std::size_t n : arten) ASSERT_GT(n, 0u) << name(zu);

        for (const Massstab& m : massstaebe) {
            const bool ganz = m.s == std::floor(m.s) && m.versatz_x == std::floor(m.versatz_x) &&
                              m.versatz_y == std::floor(m.versatz_y);
            const double rundung = ganz ? 0.0 : 0.5 / m.s;
            const auto vs = szene.journal(m);
            ASSERT_EQ(vs.size(), ref.size()) << name(zu) << " s=" << m.s;
            for (std::size_t i = 0; i < vs.size(); ++i)
                ASSERT_EQ(unterschied(zurueck(vs[i], m), ref[i], rundung), "")
                    << name(zu) << " s=" << m.s << ", Vorgang " << i;
        }
    }
}

// Below scale 1 the dotted time grids keep every column: a line falling between two device
// edges keeps the pixel its middle lies in, and no two lines share a column.
TEST(SkalierteLeinwand, ZeitrasterBehaeltUnterEinsJedeSpalte)
{
    for (const bool weiss : {false, true}) {
        Journalszene szene({true, 1, 1, 17, weiss});
        const Farbe raster = szene.z.farben.raster;
        const auto spalten = [&](const Massstab& m) {
            std::set<std::pair<int, int>> s;
            for (const auto& v : szene.journal(m))
                if (v.art == Geraetevorgang::Art::balken && !v.waagrecht && v.farbe == raster)
                    s.insert({int(v.x1), int(v.x2)});
            // Each column one device pixel or more wide, none overlapping the next.
            int rechts = -1;
            for (const auto& [x1, x2] : s) {
                EXPECT_GT(x2, x1);
                EXPECT_GE(x1, rechts) << "s=" << m.s;
                rechts = x2;
            }
            return s.size();
        };
        const std::size_t bei_eins = spalten({});
        ASSERT_GT(bei_eins, 100u); // both views
        for (const double s : {0.933, 0.885, 0.806, 0.754, 0.545, 0.41})
            EXPECT_EQ(spalten({s, 0, 0}), bei_eins) << "s=" << s << (weiss ? " weiss" : "");
    }
}
