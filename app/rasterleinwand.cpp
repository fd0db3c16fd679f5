/*
 * Hands the raster canvas to Qt: the pixels without a copy, their row step turned from pixels into
 * bytes, and half-open rectangles as a region.
 */
#include "app/rasterleinwand.hpp"

namespace sigmora {

QImage als_qimage(const RasterLeinwand& lw)
{
    return QImage(reinterpret_cast<const uchar*>(lw.pixel()), lw.breite(), lw.hoehe(),
                  static_cast<qsizetype>(lw.spanne()) * sizeof(Pixel), QImage::Format_RGB32);
}

QRegion als_region(const std::vector<Leinwand::Rechteck>& rechtecke)
{
    QRegion r;
    for (const Leinwand::Rechteck& q : rechtecke) r += QRect(q.x1, q.y1, q.x2 - q.x1, q.y2 - q.y1);
    return r;
}

} // namespace sigmora
