#include "app/malerleinwand.hpp"

#include "render/pixelfuellen.hpp"

#include <QFontMetricsF>

#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace sigmora {

namespace {

QRect als_rect(const Feld& f) { return QRect(f.x1, f.y1, f.x2 - f.x1, f.y2 - f.y1); }

Feld schnitt(const Feld& a, const Feld& b)
{
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

bool rasterformat(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

// One pre-rendered cell per character, colours, font size and cell geometry: drawing a glyph
// costs far more than copying its cell. Kept per thread across passes and canvases.
struct Zellschluessel {
    char32_t zeichen;
    QRgb vorne, hinten;
    int pixelgroesse, breite, hoehe, grundlinie;
    QImage::Format format;
    bool operator==(const Zellschluessel&) const = default;
};

struct Zellhash {
    std::size_t operator()(const Zellschluessel& k) const
    {
        std::size_t h = k.zeichen;
        for (std::size_t w :
             {std::size_t{k.vorne}, std::size_t{k.hinten}, static_cast<std::size_t>(k.pixelgroesse),
              static_cast<std::size_t>(k.breite), static_cast<std::size_t>(k.hoehe),
              static_cast<std::size_t>(k.grundlinie), static_cast<std::size_t>(k.format)})
            h = h * 1000003u ^ w;
        return h;
    }
};

// Far more than one scene at a few scales needs; a long run through many scales starts afresh.
constexpr std::size_t zellpixel_hoechstens = std::size_t{8} << 20;

thread_local std::unordered_map<Zellschluessel, QImage, Zellhash> zellen;
thread_local std::size_t zellpixel = 0;

} // namespace

MalerLeinwand::MalerLeinwand(QPainter& m, double massstab, QPointF versatz, QSize layout)
    : SkalierteLeinwand({massstab, versatz.x(), versatz.y()}, layout.width(), layout.height()),
      maler(m), schriftart(courier_schrift(pixelgroesse()))
{
    // Only a raster engine shows what a cached glyph image shows; everything else gets text.
    const QTransform t = maler.combinedTransform();
    const bool ganz_verschoben = t.type() <= QTransform::TxTranslate &&
                                 t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
    vektor = !(maler.paintEngine() && maler.paintEngine()->type() == QPaintEngine::Raster &&
               ganz_verschoben);

    QPaintDevice* geraet = maler.device();
    if (!vektor && geraet && geraet->devType() == QInternal::Image && t.isIdentity() &&
        !maler.hasClipping() && maler.opacity() == 1.0 &&
        maler.compositionMode() == QPainter::CompositionMode_SourceOver) {
        QImage* img = static_cast<QImage*>(geraet);
        if (rasterformat(img->format()) && img->devicePixelRatio() == 1.0) {
            ziel = img;
            bits = reinterpret_cast<QRgb*>(img->bits());
            zeilenlaenge = static_cast<int>(img->bytesPerLine() / 4);
        }
    }

    const Feld g = geraetefeld();
    grund = ziel ? schnitt(g, {0, 0, ziel->width(), ziel->height()}) : g;
    klipp = grund;
    maler.save();
    maler.setClipRect(als_rect(g));
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setBrush(Qt::NoBrush);
    maler.setFont(schriftart);
    stift_fuer(0, 0, false);
}

MalerLeinwand::~MalerLeinwand() { maler.restore(); }

void MalerLeinwand::klippen(const Feld& f)
{
    const Feld neu = schnitt(f, grund);
    if (neu.x1 == klipp.x1 && neu.y1 == klipp.y1 && neu.x2 == klipp.x2 && neu.y2 == klipp.y2)
        return;
    klipp = neu;
    // Direct drawing cuts to klipp itself; the painter's clip is set only when it draws.
    if (ziel)
        maler_klipp_alt = true;
    else
        maler.setClipRect(als_rect(klipp));
}

void MalerLeinwand::stift_fuer(QRgb farbe, double breite, bool rund)
{
    if (farbe == stiftfarbe && breite == stiftbreite && rund == glatt) return;
    QPen p(QColor::fromRgb(farbe));
    p.setWidthF(breite);
    p.setCapStyle(rund ? Qt::RoundCap : Qt::FlatCap);
    p.setJoinStyle(rund ? Qt::RoundJoin : Qt::MiterJoin);
    maler.setPen(p);
    if (rund != glatt) maler.setRenderHint(QPainter::Antialiasing, rund);
    stiftfarbe = farbe, stiftbreite = breite, glatt = rund;
}

void MalerLeinwand::direkt_fuellen(Feld f, QRgb c)
{
    f = schnitt(f, klipp);
    if (f.leer()) return;
    QRgb* anfang = bits + static_cast<std::ptrdiff_t>(f.y1) * zeilenlaenge;
    const auto breite = static_cast<std::size_t>(f.x2 - f.x1);
    // Whole rows, as an erase fills them, in one sweep.
    if (f.x1 == 0 && f.x2 == zeilenlaenge)
        return pixel_fuellen(anfang, breite * static_cast<std::size_t>(f.y2 - f.y1), c);
    for (int y = f.y1; y < f.y2; ++y, anfang += zeilenlaenge) {
        if (breite >= 256)
            pixel_fuellen(anfang + f.x1, breite, c);
        else
            std::fill(anfang + f.x1, anfang + f.x2, c);
    }
}

void MalerLeinwand::flaeche(const Feld& f, Farbe farbe)
{
    if (ziel)
        direkt_fuellen(f, als_qrgb(farbe));
    else
        maler.fillRect(als_rect(f), QColor::fromRgb(als_qrgb(farbe)));
}

void MalerLeinwand::balken(const Feld& f, bool waagrecht, Farbe farbe)
{
    if (ziel) {
        direkt_fuellen(f, als_qrgb(farbe));
        return;
    }
    // A line of flat ends along the centre covers exactly f, also for a vector device.
    if (waagrecht) {
        stift_fuer(als_qrgb(farbe), f.y2 - f.y1, false);
        const double y = (f.y1 + f.y2) / 2.0;
        maler.drawLine(QPointF(f.x1, y), QPointF(f.x2, y));
    } else {
        stift_fuer(als_qrgb(farbe), f.x2 - f.x1, false);
        const double x = (f.x1 + f.x2) / 2.0;
        maler.drawLine(QPointF(x, f.y1), QPointF(x, f.y2));
    }
}

void MalerLeinwand::schraeg(double x1, double y1, double x2, double y2, double breite, Farbe farbe)
{
    if (maler_klipp_alt) {
        maler.setClipRect(als_rect(klipp));
        maler_klipp_alt = false;
    }
    stift_fuer(als_qrgb(farbe), breite, true);
    maler.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void MalerLeinwand::punktlinie(const Feld& f, bool waagrecht, const std::vector<int>& kanten,
                               Farbe farbe, Farbe luecke)
{
    if (vektor && kanten.size() > 2) {
        // Two strokes for a file: the whole line in the gap colour, the dots dashed on top.
        balken(f, waagrecht, luecke);
        const double dicke = waagrecht ? f.y2 - f.y1 : f.x2 - f.x1;
        const double mitte = waagrecht ? (f.y1 + f.y2) / 2.0 : (f.x1 + f.x2) / 2.0;
        const double punkt = std::abs(kanten[1] - kanten[0]);
        QPen p(QColor::fromRgb(als_qrgb(farbe)));
        p.setWidthF(dicke);
        p.setCapStyle(Qt::FlatCap);
        p.setDashPattern({punkt / dicke, punkt / dicke});
        maler.setPen(p);
        stiftbreite = -1; // the next stift_fuer sets its pen again
        const QPointF von =
            waagrecht ? QPointF(kanten.front(), mitte) : QPointF(mitte, kanten.front());
        const QPointF bis =
            waagrecht ? QPointF(kanten.back(), mitte) : QPointF(mitte, kanten.back());
        maler.drawLine(von, bis);
        return;
    }
    if (!ziel) {
        SkalierteLeinwand::punktlinie(f, waagrecht, kanten, farbe, luecke);
        return;
    }
    // The grid's thousands of dots in one sweep rather than one call each.
    const QRgb c[2] = {als_qrgb(farbe), als_qrgb(luecke)};
    for (std::size_t k = 0; k + 1 < kanten.size(); ++k)
        direkt_fuellen(punktstueck(f, waagrecht, kanten[k], kanten[k + 1]), c[k % 2]);
}

const QImage& MalerLeinwand::zelle(const Glyphe& g)
{
    const Zellschluessel k{g.zeichen,
                           als_qrgb(g.vorne),
                           als_qrgb(g.hinten),
                           g.pixelgroesse,
                           g.zelle.x2 - g.zelle.x1,
                           g.zelle.y2 - g.zelle.y1,
                           g.grundlinie - g.zelle.y1,
                           ziel ? ziel->format() : QImage::Format_RGB32};
    auto it = zellen.find(k);
    if (it != zellen.end()) return it->second;
    zellpixel += static_cast<std::size_t>(k.breite) * static_cast<std::size_t>(k.hoehe);
    if (zellpixel > zellpixel_hoechstens) {
        zellen.clear();
        zellpixel = 0;
    }
    QImage bild(k.breite, k.hoehe, k.format);
    bild.fill(k.hinten);
    {
        QPainter p(&bild);
        p.setFont(schriftart);
        p.setPen(QColor::fromRgb(k.vorne));
        p.drawText(QPointF(0, k.grundlinie), QString::fromUcs4(&g.zeichen, 1));
    }
    return zellen.emplace(k, std::move(bild)).first->second;
}

void MalerLeinwand::wort(const std::vector<Glyphe>& glyphen)
{
    if (!vektor || glyphen.size() < 2) {
        SkalierteLeinwand::wort(glyphen);
        return;
    }
    // One piece of text per word, spaced so that each letter stays on its cell: selectable
    // and editable as words in a PDF or SVG.
    QString text;
    for (const Glyphe& g : glyphen) text += QString::fromUcs4(&g.zeichen, 1);
    const double zelle = static_cast<double>(glyphen.back().zelle.x1 - glyphen.front().zelle.x1) /
                         static_cast<double>(glyphen.size() - 1);
    QFont f = schriftart;
    const double vorschub = QFontMetricsF(f, maler.device()).horizontalAdvance(QLatin1Char('M'));
    f.setLetterSpacing(QFont::AbsoluteSpacing, zelle - vorschub);
    maler.setFont(f);
    stift_fuer(als_qrgb(glyphen.front().vorne), 1, false);
    maler.drawText(QPointF(glyphen.front().zelle.x1, glyphen.front().grundlinie), text);
    maler.setFont(schriftart);
}

void MalerLeinwand::glyphe(const Glyphe& g)
{
    if (vektor) {
        // Real text, one character per cell so that it stays on the cell grid.
        stift_fuer(als_qrgb(g.vorne), 1, false);
        maler.drawText(QPointF(g.zelle.x1, g.grundlinie), QString::fromUcs4(&g.zeichen, 1));
        return;
    }
    const QImage& z = zelle(g);
    if (!ziel) {
        maler.drawImage(QPoint(g.zelle.x1, g.zelle.y1), z);
        return;
    }
    const Feld f = schnitt(g.zelle, klipp);
    if (f.leer()) return;
    // Row by row from the cell's memory, without a call per row to find it.
    const auto zellspanne = static_cast<std::ptrdiff_t>(z.bytesPerLine() / 4);
    const QRgb* von = reinterpret_cast<const QRgb*>(z.constBits()) +
                      (f.y1 - g.zelle.y1) * zellspanne + (f.x1 - g.zelle.x1);
    QRgb* nach = bits + static_cast<std::ptrdiff_t>(f.y1) * zeilenlaenge + f.x1;
    const int n = f.x2 - f.x1;
    for (int y = f.y1; y < f.y2; ++y, von += zellspanne, nach += zeilenlaenge)
        std::copy_n(von, n, nach);
}

} // namespace sigmora
