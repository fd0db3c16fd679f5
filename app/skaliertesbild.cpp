#include "app/skaliertesbild.hpp"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ranges>
#include <span>

#include "app/malerleinwand.hpp"
#include "app/rasterleinwand.hpp"
#include "render/bild.hpp"
#include "render/bloecke.hpp"

namespace sigmora {

namespace {

// Rows of whole cache lines, an odd number of them, as the raster canvas lays out its picture.
int zeilenspanne(int breite)
{
    const int zeilen = (breite + 15) / 16;
    return 16 * (zeilen | 1);
}

Feld schnitt(const Feld& a, const Feld& b)
{
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

} // namespace

// The painter canvas on the kept picture: every device operation first marks the blocks it
// draws on, so that each kept picture saves them before they change.
class BehalteneLeinwand final : public MalerLeinwand {
public:
    BehalteneLeinwand(QPainter& maler, SkaliertesBild& b) : MalerLeinwand(maler, b.skala), b(b)
    {
        b.ausschnitte.clear();
    }
    ~BehalteneLeinwand() override { b.ausschnitte.clear(); }

    void hintergrund_merken(const Hintergrundschluessel& k) override { b.merken(k, *this); }
    bool hintergrund_holen(const Hintergrundschluessel& k) override { return b.holen(k, *this); }
    void stand_merken(const Hintergrundschluessel& stand) override { b.stand_merken(stand, *this); }
    bool schritt_wiederholen(const Hintergrundschluessel* danach) override
    {
        return b.schritt_wiederholen(danach, *this);
    }
    bool stand_gleich(const Hintergrundschluessel& stand) const override
    {
        return !b.stand_vorher.empty() && b.stand_vorher == stand;
    }
    bool hintergrund_holen_ausser(const Hintergrundschluessel& k,
                                  const std::vector<Rechteck>& behalten) override;
    void ausschnitte_setzen(std::vector<Rechteck> rechtecke) override;
    void loeschen(Farbe fensterfarbe) override
    {
        // The whole picture changes: nothing kept shows it any more.
        b.vergessen();
        b.benutzt = false;
        b.grundfarbe = als_qrgb(fensterfarbe);
        MalerLeinwand::loeschen(fensterfarbe);
    }

protected:
    void flaeche(const Feld& f, Farbe farbe) override
    {
        je_ausschnitt(f, [&] { MalerLeinwand::flaeche(f, farbe); });
    }
    void balken(const Feld& f, bool waagrecht, Farbe farbe) override
    {
        je_ausschnitt(f, [&] { MalerLeinwand::balken(f, waagrecht, farbe); });
    }
    void schraeg(double x1, double y1, double x2, double y2, double breite, Farbe farbe) override
    {
        // The round ends reach half the width past the points, the smoothing a pixel more.
        const double r = breite / 2 + 2;
        const Feld f{static_cast<int>(std::floor(std::min(x1, x2) - r)),
                     static_cast<int>(std::floor(std::min(y1, y2) - r)),
                     static_cast<int>(std::ceil(std::max(x1, x2) + r)),
                     static_cast<int>(std::ceil(std::max(y1, y2) + r))};
        je_ausschnitt(f, [&] { glatter_strich(f, x1, y1, x2, y2, breite, farbe); });
    }
    void glyphe(const Glyphe& g) override
    {
        je_ausschnitt(g.zelle, [&] { MalerLeinwand::glyphe(g); });
    }
    void punktlinie(const Feld& f, bool waagrecht, const std::vector<int>& kanten, Farbe farbe,
                    Farbe luecke) override
    {
        je_ausschnitt(f, [&] { MalerLeinwand::punktlinie(f, waagrecht, kanten, farbe, luecke); });
    }

private:
    SkaliertesBild& b;

    // A smooth line reaching no further than f: as drawn before on the same pixels, else drawn
    // and remembered.
    void glatter_strich(const Feld& f, double x1, double y1, double x2, double y2, double breite,
                        Farbe farbe);

    // Draws once per rectangle the box f meets, cut to it; without rectangles, once.
    template <class F> void je_ausschnitt(const Feld& f, F zeichnen)
    {
        if (b.ausschnitte.empty()) {
            markieren(schnitt(f, grundfeld()));
            zeichnen();
            return;
        }
        for (const QRect& r : b.ausschnitte) {
            const Feld a{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
            const Feld t = schnitt(f, a);
            if (t.leer()) continue;
            klippen(a);
            markieren(schnitt(t, grundfeld()));
            zeichnen();
        }
    }
    void markieren(const Feld& f)
    {
        if (f.leer()) return;
        b.markieren(f.y1, f.y2, b.bloecke(f.x1, f.x2));
    }
};

std::size_t SkaliertesBild::Strichhash::operator()(const Strichschluessel& k) const
{
    std::size_t h = 0;
    for (double d : {k.x1, k.y1, k.x2, k.y2, k.breite}) h = h * 1000003u ^ std::hash<double>()(d);
    for (long w : {static_cast<long>(k.farbe), long{k.fx1}, long{k.fy1}, long{k.fx2}, long{k.fy2}})
        h = h * 1000003u ^ static_cast<std::size_t>(w);
    return h;
}

void BehalteneLeinwand::glatter_strich(const Feld& f, double x1, double y1, double x2, double y2,
                                       double breite, Farbe farbe)
{
    // Enough for the lines of every step of two or three pairs (16 MiB): a cycle of the
    // animation in full screen at 1920×1080 remembers about 1.5 million pixels.
    constexpr std::size_t hoechstens = std::size_t{4} << 20;
    // A drawing remembered for as many pixels found as one line meets in a cycle: the time
    // mark's arrow draws itself over once per row.
    constexpr std::size_t fassungen = 8;
    const Feld a = schnitt(f, klippfeld());
    if (!b.merken_an || !direkt() || a.leer()) {
        MalerLeinwand::schraeg(x1, y1, x2, y2, breite, farbe);
        return;
    }
    const auto breite_a = static_cast<std::size_t>(a.x2 - a.x1);
    const auto gleich = [&](const std::vector<QRgb>& v) {
        for (int y = a.y1; y < a.y2; ++y)
            if (std::memcmp(bildzeile(y) + a.x1,
                            v.data() + static_cast<std::size_t>(y - a.y1) * breite_a,
                            breite_a * sizeof(QRgb)) != 0)
                return false;
        return true;
    };
    const auto lesen = [&] {
        std::vector<QRgb> v(breite_a * static_cast<std::size_t>(a.y2 - a.y1));
        for (int y = a.y1; y < a.y2; ++y)
            std::memcpy(v.data() + static_cast<std::size_t>(y - a.y1) * breite_a,
                        bildzeile(y) + a.x1, breite_a * sizeof(QRgb));
        return v;
    };
    const SkaliertesBild::Strichschluessel k{x1, y1, x2, y2, breite, farbe, a.x1, a.y1, a.x2, a.y2};
    std::vector<SkaliertesBild::Strich>& fassung = b.striche[k];
    for (const SkaliertesBild::Strich& s : fassung) {
        if (!gleich(s.vorher)) continue;
        for (int y = a.y1; y < a.y2; ++y)
            std::memcpy(bildzeile(y) + a.x1,
                        s.nachher.data() + static_cast<std::size_t>(y - a.y1) * breite_a,
                        breite_a * sizeof(QRgb));
        ++b.strich_treffer;
        return;
    }
    std::vector<QRgb> vorher = lesen();
    MalerLeinwand::schraeg(x1, y1, x2, y2, breite, farbe);
    b.strichpixel += 2 * vorher.size();
    if (b.strichpixel > hoechstens) {
        b.striche.clear();
        b.strichpixel = 2 * vorher.size();
    }
    std::vector<SkaliertesBild::Strich>& neu = b.striche[k];
    if (neu.size() >= fassungen) {
        b.strichpixel -= 2 * neu.front().vorher.size();
        neu.erase(neu.begin());
    }
    neu.push_back({std::move(vorher), lesen()});
}

std::uint64_t SkaliertesBild::bloecke(int x1, int x2) const
{
    const int a = x1 >> block_bits, e = (x2 - 1) >> block_bits;
    const std::uint64_t bis_e = e >= 63 ? ~0ULL : (2ULL << e) - 1;
    return bis_e & ~((1ULL << a) - 1);
}

void SkaliertesBild::neu_anlegen(double s)
{
    skala = s;
    breite = static_cast<int>(std::lround(bild_breite * s));
    hoehe = static_cast<int>(std::lround(bild_hoehe * s));
    spanne = zeilenspanne(breite);
    const std::size_t pixel = static_cast<std::size_t>(spanne) * static_cast<std::size_t>(hoehe);
    // The image shares the memory and frees it with its last copy.
    QRgb* bits = pixelspeicher(pixel).release();
    img = QImage(
        reinterpret_cast<uchar*>(bits), breite, hoehe,
        static_cast<qsizetype>(spanne) * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32,
        [](void* p) { std::free(p); }, bits);
    // At most 64 blocks a row, none narrower than a cache line.
    block_bits =
        std::max(4, static_cast<int>(std::bit_width(static_cast<unsigned>(breite - 1) / 64)));
    const auto zeilen = static_cast<std::size_t>(hoehe);
    for (Ebene& e : ebenen) {
        e.pixel = pixelspeicher(pixel);
        e.gesichert.assign(zeilen, 0);
        e.einfarbig.assign(zeilen, 0);
        e.schmutz.assign(zeilen, 0);
    }
    geaendert.assign(zeilen, 0);
    schritte.vergessen();
    striche.clear();
    strichpixel = 0;
    ebenen_zahl = 0;
    stand.clear();
    benutzt = false;
}

void SkaliertesBild::sichern(Ebene& e, std::size_t zy, std::uint64_t neu)
{
    const std::size_t zeile = zy * static_cast<std::size_t>(spanne);
    const QRgb* bild = reinterpret_cast<const QRgb*>(img.constBits()) + zeile;
    // Most blocks are all in the erase colour: those are noted, not copied, and go back by
    // filling, without reading the kept picture's memory.
    std::uint64_t farbig = 0;
    for (std::uint64_t m = neu; m; m &= m - 1) {
        const int k = std::countr_zero(m);
        const int x1 = k << block_bits, x2 = std::min((k + 1) << block_bits, breite);
        bool gleich = true;
        for (int x = x1; x < x2; ++x) gleich &= bild[x] == grundfarbe;
        if (gleich) farbig |= 1ULL << k;
    }
    je_blocklauf(neu & ~farbig, block_bits, breite, [&](int x1, int x2) {
        std::memcpy(e.pixel.get() + zeile + x1, bild + x1,
                    static_cast<std::size_t>(x2 - x1) * sizeof(QRgb));
    });
    e.einfarbig[zy] = (e.einfarbig[zy] & ~neu) | farbig;
    e.gesichert[zy] |= neu;
}

void SkaliertesBild::markieren(int y1, int y2, std::uint64_t m, int ausser)
{
    const auto a = static_cast<std::size_t>(y1), b = static_cast<std::size_t>(y2);
    for (int i = 0; i < ebenen_zahl; ++i) {
        if (i == ausser) continue;
        Ebene& e = ebenen[i];
        std::uint64_t* const g = e.gesichert.data();
        std::uint64_t* const s = e.schmutz.data();
        // Mostly the blocks are saved already: one sweep that finds out and notes the dirt,
        // a second only if not.
        std::uint64_t offen = 0;
        for (std::size_t y = a; y < b; ++y) {
            offen |= m & ~g[y];
            s[y] |= m;
        }
        if (offen)
            for (std::size_t y = a; y < b; ++y)
                if (const std::uint64_t neu = m & ~g[y]) sichern(e, y, neu);
    }
    std::uint64_t* const v = geaendert.data();
    for (std::size_t y = a; y < b; ++y) v[y] |= m;
}

void SkaliertesBild::zurueckholen(int i, int y1, int y2, int x1, int x2)
{
    Ebene& e = ebenen[i];
    QRgb* bild = reinterpret_cast<QRgb*>(img.bits());
    const std::uint64_t m = bloecke(x1, x2);
    // Blocks only partly put back may still differ from the kept picture.
    const int erster = (x1 + (1 << block_bits) - 1) >> block_bits;
    const int hinter = x2 == breite ? ((x2 - 1) >> block_bits) + 1 : x2 >> block_bits;
    std::uint64_t ganz = 0;
    for (int k = erster; k < hinter; ++k) ganz |= 1ULL << k;
    // A step puts back a block or two in each of hundreds of rows, after a pause in which
    // other programs ran: each a wait for memory. Asked for some rows ahead, they arrive
    // together.
    constexpr int vorlauf = 8;
    const auto vorab_laden = [&](int y) {
        if (y >= y2) return;
        const auto zy = static_cast<std::size_t>(y);
        const std::size_t zeile = zy * static_cast<std::size_t>(spanne);
        const std::uint64_t w = m & e.schmutz[zy];
        for (std::uint64_t r = w; r; r &= r - 1) {
            const std::size_t x = static_cast<std::size_t>(std::countr_zero(r)) << block_bits;
            const bool kopiert = !(e.einfarbig[zy] >> std::countr_zero(r) & 1);
            const std::size_t bis =
                std::min(x + (std::size_t{1} << block_bits), static_cast<std::size_t>(breite));
            for (std::size_t d = x; d < bis; d += 16) {
                if (kopiert) __builtin_prefetch(e.pixel.get() + zeile + d, 0, 3);
                __builtin_prefetch(bild + zeile + d, 1, 3);
            }
        }
    };
    for (int y = y1; y < std::min(y2, y1 + vorlauf); ++y) vorab_laden(y);
    for (int y = y1; y < y2; ++y) {
        vorab_laden(y + vorlauf);
        const auto zy = static_cast<std::size_t>(y);
        const std::uint64_t w = m & e.schmutz[zy];
        if (!w) continue;
        // For the other kept picture this is drawing like any other.
        for (int j = 0; j < ebenen_zahl; ++j) {
            if (j == i) continue;
            Ebene& andere = ebenen[j];
            if (const std::uint64_t neu = w & ~andere.gesichert[zy]) sichern(andere, zy, neu);
            andere.schmutz[zy] |= w;
        }
        geaendert[zy] |= w;
        const std::size_t zeile = zy * static_cast<std::size_t>(spanne);
        const std::uint64_t f = e.einfarbig[zy];
        je_blocklauf(w & ~f, block_bits, breite, [&](int a, int b) {
            a = std::max(a, x1), b = std::min(b, x2);
            std::memcpy(bild + zeile + a, e.pixel.get() + zeile + a,
                        static_cast<std::size_t>(b - a) * sizeof(QRgb));
        });
        je_blocklauf(w & f, block_bits, breite, [&](int a, int b) {
            a = std::max(a, x1), b = std::min(b, x2);
            std::fill(bild + zeile + a, bild + zeile + b, grundfarbe);
        });
        e.schmutz[zy] &= ~(w & ganz);
    }
}

void SkaliertesBild::merken(const Leinwand::Hintergrundschluessel& k, const Leinwand& lw)
{
    // Built on the first picture when its key begins this one, else in its place.
    const Leinwand::Hintergrundschluessel& erster = ebenen[0].schluessel;
    const bool darauf = ebenen_zahl > 0 && k.size() > erster.size() &&
                        std::equal(erster.begin(), erster.end(), k.begin());
    ebenen_zahl = darauf ? 2 : 1;
    Ebene& e = ebenen[ebenen_zahl - 1];
    e.schluessel = k;
    std::fill(e.gesichert.begin(), e.gesichert.end(), 0);
    std::fill(e.einfarbig.begin(), e.einfarbig.end(), 0);
    std::fill(e.schmutz.begin(), e.schmutz.end(), 0);
    e.stift = lw.stift;
    e.schrift = lw.schrift;
    e.pinsel = lw.pinsel;
}

bool SkaliertesBild::holen(const Leinwand::Hintergrundschluessel& k, Leinwand& lw)
{
    return holen_ausser(k, QRegion(), lw);
}

bool BehalteneLeinwand::hintergrund_holen_ausser(const Hintergrundschluessel& k,
                                                 const std::vector<Rechteck>& behalten)
{
    // Only device pixels wholly inside: the pass leaves a margin of the regions empty, so
    // their edges may as well take the picture put back.
    const Massstab& m = massstab();
    QRegion gebiet;
    for (const Rechteck& r : behalten) {
        Feld f{m.kante_x(r.x1) + 1, m.kante_y(r.y1) + 1, m.kante_x(r.x2) - 1, m.kante_y(r.y2) - 1};
        f = schnitt(f, grundfeld());
        if (!f.leer()) gebiet += QRect(f.x1, f.y1, f.x2 - f.x1, f.y2 - f.y1);
    }
    return b.holen_ausser(k, gebiet, *this);
}

bool SkaliertesBild::holen_ausser(const Leinwand::Hintergrundschluessel& k, const QRegion& behalten,
                                  Leinwand& lw)
{
    for (int i = 0; i < ebenen_zahl; ++i) {
        Ebene& e = ebenen[i];
        if (e.schluessel != k) continue;
        for (const QRect& r : QRegion(0, 0, breite, hoehe).subtracted(behalten))
            zurueckholen(i, r.top(), r.bottom() + 1, r.left(), r.right() + 1);
        lw.stift = e.stift;
        lw.schrift = e.schrift;
        lw.pinsel = e.pinsel;
        benutzt = true;
        return true;
    }
    return false;
}

void BehalteneLeinwand::ausschnitte_setzen(std::vector<Rechteck> rechtecke)
{
    b.ausschnitte.clear();
    klippen(grundfeld());
    auslassen_ausser({});
    if (rechtecke.empty()) return;
    // Wider than asked by what the round ends and the smoothing add: a larger area redone is
    // still exact. Disjoint, as smooth lines drawn twice would darken.
    QRegion gebiet;
    for (const Rechteck& r : rechtecke) {
        const Massstab& m = massstab();
        Feld f{m.kante_x(r.x1 - 2) - 1, m.kante_y(r.y1 - 2) - 1, m.kante_x(r.x2 + 2) + 1,
               m.kante_y(r.y2 + 2) + 1};
        f = schnitt(f, grundfeld());
        if (f.leer()) continue;
        gebiet += QRect(f.x1, f.y1, f.x2 - f.x1, f.y2 - f.y1);
    }
    // A smooth line blends with what lies under it: the rows are drawn again on the first
    // kept picture, the one a full pass draws them on, not over themselves.
    for (const QRect& r : gebiet) {
        b.ausschnitte.push_back(r);
        if (b.ebenen_zahl > 0) b.zurueckholen(0, r.top(), r.bottom() + 1, r.left(), r.right() + 1);
    }
    if (b.ausschnitte.empty()) b.ausschnitte.push_back(QRect()); // nothing to draw at all
    // The same in the layout, a pixel wider each way: what misses these draws nothing.
    const Massstab& m = massstab();
    std::vector<Rechteck> im_layout;
    for (const QRect& r : b.ausschnitte)
        im_layout.push_back(
            {static_cast<int>(std::floor((r.left() - m.versatz_x) / m.s)) - 1,
             static_cast<int>(std::floor((r.top() - m.versatz_y) / m.s)) - 1,
             static_cast<int>(std::ceil((r.right() + 1 - m.versatz_x) / m.s)) + 1,
             static_cast<int>(std::ceil((r.bottom() + 1 - m.versatz_y) / m.s)) + 1});
    auslassen_ausser(std::move(im_layout));
}

void SkaliertesBild::zeichnen(double s, Anzeigezustand& z, Memos& memos, const Leinwand& anfang,
                              Leinwand* ende, Paar wahl, std::uint8_t zeitindex)
{
    if (s != skala) neu_anlegen(s);
    // Only a pass that finishes notes its stand again.
    stand_vorher = std::move(stand);
    stand.clear();
    benutzt = false;
    std::fill(geaendert.begin(), geaendert.end(), 0);
    QPainter maler(&img);
    BehalteneLeinwand lw(maler, *this);
    lw.stift = anfang.stift;
    lw.schrift = anfang.schrift;
    lw.pinsel = anfang.pinsel;
    struct Zurueck {
        const Leinwand& von;
        Leinwand* nach;
        ~Zurueck()
        {
            if (!nach) return;
            nach->stift = von.stift;
            nach->schrift = von.schrift;
            nach->pinsel = von.pinsel;
        }
    } zurueck{lw, ende};
    bild_zeichnen(z, lw, memos, wahl, zeitindex);
}

std::vector<Leinwand::Hintergrundschluessel> SkaliertesBild::ebenen_schluessel() const
{
    std::vector<Leinwand::Hintergrundschluessel> k;
    for (int i = 0; i < ebenen_zahl; ++i) k.push_back(ebenen[i].schluessel);
    return k;
}

bool SkaliertesBild::schritt_wiederholen(const Leinwand::Hintergrundschluessel* danach,
                                         Leinwand& lw)
{
    // A round of the animation in full screen at 1920×1080 takes about three pictures' worth
    // (21 MiB) until made smaller; beyond 64 MiB only the first steps are remembered.
    const std::size_t bild = static_cast<std::size_t>(spanne) * static_cast<std::size_t>(hoehe);
    Schrittgedaechtnis::Schritt* s = schritte.vorher(ebenen_schluessel(), stand_vorher, danach,
                                                     std::min(8 * bild, std::size_t{16} << 20));
    if (!s) return false;
    schritt_nachmachen(*s, lw);
    return true;
}

void SkaliertesBild::stand_merken(const Leinwand::Hintergrundschluessel& s, const Leinwand& lw)
{
    stand = s;
    Schrittgedaechtnis::Schritt* neu = schritte.nachher(ebenen_schluessel(), s, benutzt);
    if (!neu) return;
    neu->stift = lw.stift;
    neu->schrift = lw.schrift;
    neu->pinsel = lw.pinsel;
    const QRgb* bits = reinterpret_cast<const QRgb*>(img.constBits());
    schritte.zeilen_anhaengen(*neu, hoehe, block_bits, breite, [&](int y) {
        const auto zy = static_cast<std::size_t>(y);
        Schrittgedaechtnis::Zeile z{y, geaendert[zy], {}};
        for (int i = 0; i < ebenen_zahl; ++i) z.masken[i] = ebenen[i].schmutz[zy];
        return std::pair{z, bits + zy * static_cast<std::size_t>(spanne)};
    });
    schritte.ablegen();
}

// As the raster canvas does it: the picture is the one the step started from, each kept
// picture the one it used, so the blocks it changed get its pixels and each kept picture the
// dirt it left, after saving what it has not saved yet.
void SkaliertesBild::schritt_nachmachen(Schrittgedaechtnis::Schritt& s, Leinwand& lw)
{
    QRgb* bits = reinterpret_cast<QRgb*>(img.bits());
    schritte.verdichten(s, bits, static_cast<std::size_t>(spanne), block_bits, breite);
    benutzt = true;
    const QRgb* p = s.pixel.data();
    const std::size_t n = s.zeilen.size();
    // The rows lie cold after a pause, as for putting back: asked for some rows ahead.
    constexpr std::size_t vorlauf = 8;
    const auto vorab = [&](std::size_t j) {
        if (j >= n) return;
        const Schrittgedaechtnis::Zeile& z = s.zeilen[j];
        QRgb* zeile = bits + static_cast<std::size_t>(z.y) * static_cast<std::size_t>(spanne);
        je_blocklauf(z.geschrieben, block_bits, breite, [&](int x1, int x2) {
            for (int x = x1; x < x2; x += 16) __builtin_prefetch(zeile + x, 1, 3);
        });
    };
    for (std::size_t j = 0; j < std::min(n, vorlauf); ++j) vorab(j);
    for (Ebene& e : std::span(ebenen, static_cast<std::size_t>(ebenen_zahl)))
        std::fill(e.schmutz.begin(), e.schmutz.end(), 0);
    for (std::size_t j = 0; j < n; ++j) {
        vorab(j + vorlauf);
        const Schrittgedaechtnis::Zeile& z = s.zeilen[j];
        const auto zy = static_cast<std::size_t>(z.y);
        for (int i = 0; i < ebenen_zahl; ++i) {
            Ebene& e = ebenen[i];
            if (const std::uint64_t neu = (z.geschrieben | z.masken[i]) & ~e.gesichert[zy])
                sichern(e, zy, neu);
            e.schmutz[zy] = z.masken[i];
        }
        QRgb* zeile = bits + zy * static_cast<std::size_t>(spanne);
        je_blocklauf(z.geschrieben, block_bits, breite, [&](int x1, int x2) {
            std::memcpy(zeile + x1, p, static_cast<std::size_t>(x2 - x1) * sizeof(QRgb));
            p += x2 - x1;
        });
        geaendert[zy] = z.geschrieben;
    }
    lw.stift = s.stift;
    lw.schrift = s.schrift;
    lw.pinsel = s.pinsel;
    stand = s.nachher;
}

QRegion SkaliertesBild::veraendert() const
{
    // Few rectangles rather than a tight fit, as for the raster canvas: each costs a repaint
    // as much as thousands of pixels. So bands as tall as 16 layout rows, gaps of up to two
    // blocks closed.
    const int band = std::max(16, static_cast<int>(16 * skala));
    constexpr int luecke = 2;
    std::vector<QRect> r;
    for (int y = 0; y < hoehe; y += band) {
        const int y2 = std::min(y + band, hoehe);
        std::uint64_t m = 0;
        for (int i = y; i < y2; ++i) m |= geaendert[static_cast<std::size_t>(i)];
        m = luecken_schliessen(m, luecke);
        je_blocklauf(m, block_bits, breite,
                     [&](int x1, int x2) { r.emplace_back(x1, y, x2 - x1, y2 - y); });
    }
    return als_region_aus_baendern(r);
}

} // namespace sigmora
