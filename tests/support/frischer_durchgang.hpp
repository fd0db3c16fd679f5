// A state drawn from nothing by the painter canvas at scale s, as before any background was
// kept: what the window's scaled pictures must equal.
#pragma once
#include <QImage>
#include <QPainter>

#include "app/malerleinwand.hpp"
#include "render/bild.hpp"
#include "tests/support/zeilenmemo.hpp"

namespace sigmora {

inline QImage frischer_durchgang(const Anzeigezustand& zustand, double s, QSize groesse,
                                 bool fuer_lupe = false)
{
    Anzeigezustand z = zustand;
    QImage bild(groesse, QImage::Format_RGB32);
    QPainter maler(&bild);
    MalerLeinwand lw(maler, s);
    lw.stift.farbe = z.farben.text;
    lw.schrift.farbe = z.farben.text;
    Zeilenmemo m1, m2, m3, m4;
    Memos memos{m1, m2, m3, m4};
    bild_zeichnen(z, lw, memos, z.paar(), z.zeitindex, fuer_lupe);
    return bild;
}

} // namespace sigmora
