// The window's enlarged part: the same render pass at the part's scale, shifted so that the
// part fills the window, drawn sharp by the scaled canvas; the controls hide meanwhile.
#include "app/lupe.hpp"

#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "app/form1.hpp"
#include "app/malerleinwand.hpp"
#include "render/bild.hpp"

namespace sigmora {

QRect lupenbereich(Lupe lupe)
{
    const Lupenteil t = lupenteil(lupe);
    return {t.x, t.y, t.breite, t.hoehe};
}

double lupenmassstab(QSize bereich, QSize flaeche)
{
    if (bereich.isEmpty() || flaeche.isEmpty()) return 1.0;
    return std::min(flaeche.width() / static_cast<double>(bereich.width()),
                    flaeche.height() / static_cast<double>(bereich.height()));
}

void TForm1::lupe_anwenden(Lupe lupe)
{
    if (gezeigte_lupe == Lupe::aus) {
        versteckt_fuer_lupe.clear();
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) versteckt_fuer_lupe.push_back(w);
    }
    gezeigte_lupe = lupe;
    // Keys still reach the window's filter with every control hidden.
    if (lupe != Lupe::aus) setFocus();
    for (QWidget* w : versteckt_fuer_lupe) w->setVisible(lupe == Lupe::aus);
    if (lupe == Lupe::aus) {
        versteckt_fuer_lupe.clear();
        B_uein->setFocus();
    }
    // The part shown before covered the whole window: a step's small repaint would leave it.
    update();
}

QPoint TForm1::lupe_ins_layout(QPoint p) const
{
    const QRect b = lupenbereich(gezeigte_lupe);
    const double s = lupenmassstab(b.size(), size());
    return b.topLeft() + (QPointF(p - lupenversatz) / s).toPoint();
}

void TForm1::lupe_zeichnen(Paar wahl, std::uint8_t zeitindex)
{
    const QRect b = lupenbereich(gezeigte_lupe);
    const double s = lupenmassstab(b.size(), size());
    const QSize groesse(static_cast<int>(std::lround(b.width() * s)),
                        static_cast<int>(std::lround(b.height() * s)));
    lupenversatz = QPoint((width() - groesse.width()) / 2, (height() - groesse.height()) / 2);
    if (lupenbild.size() != groesse) lupenbild = QImage(groesse, QImage::Format_RGB32);
    // The whole layout at scale s, shifted by whole pixels: the part lands exactly where a
    // pass of the whole scene at that scale puts it, and the image clips the rest.
    const QPointF verschiebung(-std::lround(b.left() * s), -std::lround(b.top() * s));
    QPainter maler(&lupenbild);
    MalerLeinwand lw(maler, s, verschiebung);
    lw.stift = raster.stift;
    lw.schrift = raster.schrift;
    lw.pinsel = raster.pinsel;
    struct Zurueck {
        Leinwand &von, &nach;
        ~Zurueck()
        {
            nach.stift = von.stift;
            nach.schrift = von.schrift;
            nach.pinsel = von.pinsel;
        }
    } zurueck{lw, raster};
    Memos m = memos();
    sigmora::bild_zeichnen(steuerung.zustand_fuer_durchgang(), lw, m, wahl, zeitindex, true);
}

void TForm1::lupe_malen(QPainter& p, const QPaintEvent& e)
{
    const QRect teil(lupenversatz, lupenbild.size());
    for (const QRect& r : QRegion(e.rect()).subtracted(teil))
        p.fillRect(r, QColor::fromRgb(als_qrgb(steuerung.zustand().farben.hintergrund)));
    p.drawImage(lupenversatz, lupenbild);
}

} // namespace sigmora
