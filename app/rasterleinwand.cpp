/*
 * Wraps the raster canvas's pixels and rectangles for Qt, turning exclusive right and bottom edges
 * into widths and heights.
 */
#include "app/rasterleinwand.hpp"

namespace sigmora {

QImage als_qimage(const RasterLeinwand& lw)
{
    // The row stride counts pixels, Qt wants bytes; writing to this image would detach it.
    return QImage(reinterpret_cast<const uchar*>(lw.pixel()), lw.breite(), lw.hoehe(),
                  static_cast<qsizetype>(lw.spanne()) * sizeof(Pixel), QImage::Format_RGB32);
}

QRegion als_region(const std::vector<Leinwand::Rechteck>& rechtecke)
{
    QRegion r;
    for (const Leinwand::Rechteck& q : rechtecke) r += QRect(q.x1, q.y1, q.x2 - q.x1, q.y2 - q.y1);
    return r;
}

QRegion als_region_aus_baendern(const std::vector<QRect>& rechtecke)
{
    QRegion r;
    // setRects neither sorts nor unites: overlapping rectangles would give an invalid region.
    r.setRects(rechtecke.data(), static_cast<int>(rechtecke.size()));
    return r;
}

QRegion als_region_aus_baendern(const std::vector<Leinwand::Rechteck>& rechtecke)
{
    std::vector<QRect> r;
    r.reserve(rechtecke.size());
    for (const Leinwand::Rechteck& q : rechtecke)
        r.emplace_back(q.x1, q.y1, q.x2 - q.x1, q.y2 - q.y1);
    return als_region_aus_baendern(r);
}

} // namespace sigmora
